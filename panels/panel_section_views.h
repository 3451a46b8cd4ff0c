#ifndef PANEL_SECTION_VIEWS_H
#define PANEL_SECTION_VIEWS_H

#include <cstdint>
#include <memory>

// The two views of a panel's section: over the dialog's edited image (every write goes there)
// and over the image as read from the device (only read). Rebind frees the previous pair.
template <class Section>
class PanelSectionViews
{
public:
    void Rebind(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize, uint32_t sectionBase)
    {
        edited.reset();
        asRead.reset();
        edited = std::make_unique<Section>(editedImage, imageSize, sectionBase);
        asRead = std::make_unique<Section>(imageAsRead, imageSize, sectionBase);
    }

    bool IsBound() const { return edited != nullptr; }
    Section *Edited() const { return edited.get(); }
    const Section *AsRead() const { return asRead.get(); }

private:
    std::unique_ptr<Section> edited;
    std::unique_ptr<Section> asRead;
};

#endif
