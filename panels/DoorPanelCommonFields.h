#ifndef DOORPANELCOMMONFIELDS_H
#define DOORPANELCOMMONFIELDS_H

#include "widget_settings_panel.h"

#include <QComboBox>

// What the two door-panel common pages do alike over their two kinds of settings object (the
// section view of Pava and Pafe, the model object of Pado and Pemo): both name the fields the same.
class DoorPanelCommonFields
{
public:
    // Whether the list hands over its item: it shows one, and another than at the load. A list
    // without a selection, or back at its loaded item, keeps the device's bytes.
    static bool ShowsAnotherItem(const QComboBox *combo, int loadedItem)
    {
        return combo->currentIndex() >= 0 && combo->currentIndex() != loadedItem;
    }

    template <class Settings>
    static bool MarkVideoQualities(QComboBox *monitor, QComboBox *lan, QComboBox *wan, const Settings &edited,
                                   const Settings &asRead)
    {
        bool changed = widget_settings_panel::MarkChange(
            monitor, edited.Get_VideoQuality__ToZqMonitor() != asRead.Get_VideoQuality__ToZqMonitor());
        changed |= widget_settings_panel::MarkChange(
            lan, edited.Get_VideoQuality__ToLanVoipClient() != asRead.Get_VideoQuality__ToLanVoipClient());
        changed |= widget_settings_panel::MarkChange(
            wan, edited.Get_VideoQuality__ToWanVoipClient() != asRead.Get_VideoQuality__ToWanVoipClient());
        return changed;
    }

    template <class Settings>
    static bool MarkLevels(QComboBox *ringtone, QComboBox *microphone, QComboBox *loudspeaker, const Settings &edited,
                           const Settings &asRead)
    {
        bool changed = widget_settings_panel::MarkChange(ringtone, edited.Get_RingtoneVolume() != asRead.Get_RingtoneVolume());
        changed |= widget_settings_panel::MarkChange(microphone, edited.Get_MicrophoneGain() != asRead.Get_MicrophoneGain());
        changed |= widget_settings_panel::MarkChange(loudspeaker,
                                                     edited.Get_LoudspeakerGain() != asRead.Get_LoudspeakerGain());
        return changed;
    }

    template <class Settings>
    static bool MarkRelayMessages(QComboBox *relay1, QComboBox *relay2, const Settings &edited, const Settings &asRead)
    {
        bool changed = widget_settings_panel::MarkChange(relay1, edited.Get_VoiceAnnunciations_Relay1_MessageIdx()
                                                                     != asRead.Get_VoiceAnnunciations_Relay1_MessageIdx());
        changed |= widget_settings_panel::MarkChange(relay2, edited.Get_VoiceAnnunciations_Relay2_MessageIdx()
                                                                 != asRead.Get_VoiceAnnunciations_Relay2_MessageIdx());
        return changed;
    }
};

#endif
