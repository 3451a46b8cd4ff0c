#ifndef DOORPANELCHOICELISTS_H
#define DOORPANELCHOICELISTS_H

#include <QStringList>

// The fixed lists of the door panels' common settings, translated in the caller's context.
// An item's position is the value stored in the image.
class DoorPanelChoiceLists
{
public:
    static QStringList VideoQualities(const char *context);
    static QStringList RingtoneVolumes(const char *context);
    static QStringList Gains(const char *context);
    static QStringList RelayMessages(const char *context);
    static QStringList DeviceLanguages(const char *context);
    // Voice languages of the panels with one English voice, and of those that add a combined one.
    static QStringList VoiceLanguages(const char *context);
    static QStringList VoiceLanguagesWithCombinedEnglish(const char *context);
};

#endif
