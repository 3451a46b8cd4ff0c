/*
 * Maps a request family and model code to one dialog slot, and keeps a copied image and four
 * address bytes for each slot. Store fills a slot. Image and IpAddress hand out pointers into it,
 * and Image returns null until the slot has been stored.
 */
#include "QueltOptionsFormImages.h"

#include <cstring>

QueltOptionsFormImages::Form QueltOptionsFormImages::FormFor(Family family, uint16_t modelCode)
{
    switch (family) {
    case IntercomFamily:
        switch (modelCode) {
        case 17: case 19: case 21:
            return Intercom;
        case 22:
            return AudioIntercom;
        case 24:
            return IntercomKenu;
        case 27:
            return IntercomKebo;
        default:
            return NoForm;
        }
    case OutdoorPanelFamily:
        switch (modelCode) {
        case 16:
            return PdcPado;
        case 18:
            return PdcPemo;
        case 25:
            return PdcPafe;
        case 28:
            return PdcPava;
        default:
            return NoForm;
        }
    case IoModuleFamily:
        return modelCode == 20 ? IoModuleBilo : NoForm;
    case IpInterfaceFamily:
        return modelCode == 23 ? IpInterfaceTarm : NoForm;
    }
    return NoForm;
}

void QueltOptionsFormImages::Store(Form form, const unsigned char *image, const unsigned char *ip)
{
    // NoForm equals FormCount, so a model with no dialog is ignored here, and Image and IpAddress
    // give null for it.
    if (form >= FormCount)
        return;
    Entry &entry = m_entries[form];
    entry.image.assign(image, image + ImageSize);
    std::memcpy(entry.ip, ip, 4);
}

unsigned char *QueltOptionsFormImages::Image(Form form)
{
    if (form >= FormCount || m_entries[form].image.empty())
        return nullptr;
    return m_entries[form].image.data();
}

unsigned char *QueltOptionsFormImages::IpAddress(Form form)
{
    return form < FormCount ? m_entries[form].ip : nullptr;
}
