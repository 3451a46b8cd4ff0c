/*
 * Returns the fixed option lists of the door-panel choice boxes, each translated at the moment it
 * is fetched. QT_TRANSLATE_NOOP only marks each string for extraction under the
 * "DoorPanelChoiceLists" context. Translated looks the string up with QCoreApplication::translate,
 * so the language current at each call applies. Each list keeps its entries in the order written.
 */
#include "DoorPanelChoiceLists.h"

#include <QCoreApplication>

namespace {

QString Translated(const char *source)
{
    // This context must match the one given to QT_TRANSLATE_NOOP. Otherwise no translation is
    // found and the source text comes back unchanged.
    return QCoreApplication::translate("DoorPanelChoiceLists", source);
}

QStringList Translated(std::initializer_list<const char *> sources)
{
    // Builds the list in the order of the sources.
    QStringList items;
    for (const char *source : sources)
        items << Translated(source);
    return items;
}

} // namespace

QStringList DoorPanelChoiceLists::VideoQualities()
{
    // Without a translation the text is returned as written, including the double space before
    // "Kbps".
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "VERY LOW (MAX 150  Kbps)"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "LOW (MAX 250  Kbps)"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "MEDIUM (MAX 500  Kbps)"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "HIGH (MAX 800  Kbps)"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "VERY HIGH (MAX 3000 Kbps)")});
}

QStringList DoorPanelChoiceLists::RingtoneVolumes()
{
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "NO VOLUME"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "MEDIUM"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "HIGH")});
}

QStringList DoorPanelChoiceLists::Gains()
{
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "LOW"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "MEDIUM"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "HIGH")});
}

QStringList DoorPanelChoiceLists::RelayMessages()
{
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "NONE"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "DOOR"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "GATE")});
}

QStringList DoorPanelChoiceLists::DeviceLanguages()
{
    // This list gives Italian before French, while VoiceLanguages gives French before Italian and
    // has no German or Portuguese, so neither list can stand in for the other.
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "English"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Italian"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "French"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Spanish"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "German"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Norwegian"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Portuguese")});
}

QStringList DoorPanelChoiceLists::VoiceLanguages()
{
    return Translated({QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "English"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "French"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Italian"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Spanish"),
                       QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "Norwegian")});
}

QStringList DoorPanelChoiceLists::VoiceLanguagesWithCombinedEnglish()
{
    // Prepends the combined English entry, which moves each voice language one place down: English
    // becomes 1, French 2 and Norwegian 5.
    return QStringList{Translated(QT_TRANSLATE_NOOP("DoorPanelChoiceLists", "English (COMBINED)"))} + VoiceLanguages();
}
