#ifndef DOORPANELCHOICELISTS_H
#define DOORPANELCHOICELISTS_H

#include <QStringList>

// The fixed lists of the door panels' common settings, translated in the context "DoorPanelChoiceLists".
// An item's position is the value stored in the image.
class DoorPanelChoiceLists
{
public:
    static QStringList VideoQualities();
    static QStringList RingtoneVolumes();
    static QStringList Gains();
    static QStringList RelayMessages();
    static QStringList DeviceLanguages();
    // Voice languages of the panels with one English voice, and of those that add a combined one.
    static QStringList VoiceLanguages();
    static QStringList VoiceLanguagesWithCombinedEnglish();
};

#endif
