#ifndef QUELTREPORT_BUTTONPANEL_H
#define QUELTREPORT_BUTTONPANEL_H

#include "QueltReport.h"

#include "Eeprom_OutdoorPanel.h"
#include "eeprom__button_panel_calls.h"
#include "eeprom__newer_button_panel.h"

#include <memory>

// The call and ring times, audio settings and voice announcements of a door panel, as the
// report writes them; Pafe and Pava keep them in the door-panel common section, Pado and Pemo
// at the addresses of the door-panel interface.
struct QueltReport::ButtonPanelTimes
{
    uint16_t ringingMaxTime = 0;
    uint16_t callingMaxTime = 0;
    uint32_t videoQualityToZqMonitor = 0;
    uint32_t videoQualityToLanVoipClient = 0;
    uint32_t videoQualityToWanVoipClient = 0;
    uint8_t ringtoneVolume = 0;
    uint8_t microphoneGain = 0;
    uint8_t loudspeakerGain = 0;
    bool noiseAttenuation = false;
    bool voiceAnnunciations = false;
    uint8_t voiceRelay1MessageIdx = 0;
    uint8_t voiceRelay2MessageIdx = 0;
    uint8_t voiceLanguageIdx = 0;

    static ButtonPanelTimes Of(const Eeprom_OutdoorPanel &panel);
    static ButtonPanelTimes Of(const eeprom__newer_button_panel &panel);

private:
    template <typename Panel>
    static ButtonPanelTimes Read(const Panel &panel);
};

// A button door panel's model object over a private copy of the caller's image, seen through
// what the three button panels share.
struct QueltReport::ButtonPanelView
{
    // Call-table records that the panel has; a stored button count above it is read as this.
    static constexpr uint32_t MAX_BUTTONS = eeprom__button_panel_calls::NUMBER_OF_BUTTONS;

    std::shared_ptr<void> owner;
    eeprom__button_panel_calls *calls = nullptr;
    const Eeprom_OutdoorPanel *padoPanel = nullptr;   // Pado only: cameras and voice by firmware
    uint32_t buttonCount = 0;
    ButtonPanelTimes times;
    DeviceVersion version;
    bool withVideoQuality = true;

    static ButtonPanelView Pado(const unsigned char *image);
    static ButtonPanelView Pafe(const unsigned char *image);
    static ButtonPanelView Pava(const unsigned char *image);

private:
    template <typename Model, typename TimesInterface>
    static ButtonPanelView Load(const unsigned char *image);
};

#endif
