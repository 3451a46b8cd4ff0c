#ifndef QUELTOPTIONSFORMIMAGES_H
#define QUELTOPTIONSFORMIMAGES_H

#include <cstdint>
#include <vector>

// The images and address bytes handed to the options dialogs, one pair per dialog, so that
// opening a device in one dialog never changes what another open dialog edits. Each stays valid
// until the next device shown in the same dialog.
class QueltOptionsFormImages
{
public:
    enum Form {
        Intercom,
        AudioIntercom,
        IntercomKenu,
        IntercomKebo,
        PdcPado,
        PdcPemo,
        PdcPafe,
        PdcPava,
        IoModuleBilo,
        IpInterfaceTarm,
        FormCount,
        NoForm = FormCount
    };
    // The families of the four details requests.
    enum Family { IntercomFamily, OutdoorPanelFamily, IoModuleFamily, IpInterfaceFamily };

    static constexpr uint32_t ImageSize = 131072;

    // The dialog that shows a model opened through a family's request; NoForm when none does.
    static Form FormFor(Family family, uint16_t modelCode);

    // Copies an image of ImageSize bytes and the 4 address bytes into the dialog's own storage.
    void Store(Form form, const unsigned char *image, const unsigned char *ip);
    unsigned char *Image(Form form);
    unsigned char *IpAddress(Form form);

private:
    struct Entry
    {
        std::vector<unsigned char> image;
        unsigned char ip[4] = {};
    };
    Entry m_entries[FormCount];
};

#endif
