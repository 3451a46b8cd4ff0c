#include "DoorPanelChoiceLists.h"

#include <QCoreApplication>

namespace {

QStringList Translated(const char *context, std::initializer_list<const char *> sources)
{
    QStringList items;
    for (const char *source : sources)
        items << QCoreApplication::translate(context, source);
    return items;
}

} // namespace

QStringList DoorPanelChoiceLists::VideoQualities(const char *context)
{
    return Translated(context, {"VERY LOW (MAX 150  Kbps)",
                                "LOW (MAX 250  Kbps)",
                                "MEDIUM (MAX 500  Kbps)",
                                "HIGH (MAX 800  Kbps)",
                                "VERY HIGH (MAX 3000 Kbps)"});
}

QStringList DoorPanelChoiceLists::RingtoneVolumes(const char *context)
{
    return Translated(context, {"NO VOLUME", "MEDIUM", "HIGH"});
}

QStringList DoorPanelChoiceLists::Gains(const char *context)
{
    return Translated(context, {"LOW", "MEDIUM", "HIGH"});
}

QStringList DoorPanelChoiceLists::RelayMessages(const char *context)
{
    return Translated(context, {"NONE", "DOOR", "GATE"});
}

QStringList DoorPanelChoiceLists::DeviceLanguages(const char *context)
{
    return Translated(context, {"English", "Italian", "French", "Spanish", "German", "Norwegian", "Portuguese"});
}

QStringList DoorPanelChoiceLists::VoiceLanguages(const char *context)
{
    return Translated(context, {"English", "French", "Italian", "Spanish", "Norwegian"});
}

QStringList DoorPanelChoiceLists::VoiceLanguagesWithCombinedEnglish(const char *context)
{
    return QStringList{QCoreApplication::translate(context, "English (COMBINED)")} + VoiceLanguages(context);
}
