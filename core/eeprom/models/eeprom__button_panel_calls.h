#ifndef EEPROM__BUTTON_PANEL_CALLS_H
#define EEPROM__BUTTON_PANEL_CALLS_H

#include "eeprom__base.h"

class eeprom__section_outputs_settings;

// What the call buttons of a button door panel call: the table of devices each button rings,
// the per-button SIP call targets, the per-button cloud-call flags and the cascade flat records.
// Button indexes run from 0 to 43; an operation given a larger one logs and does nothing.
// Every button panel model keeps these at the same image addresses and takes this class as one
// more virtual base, built over its own image with the model's class name for debug lines.
class eeprom__button_panel_calls : protected virtual eeprom__base
{
public:
    static constexpr int NUMBER_OF_BUTTONS = 44;
    static constexpr int ENTRIES_PER_BUTTON = 16;
    static constexpr uint32_t ENTRY_SIZE = 6;
    static constexpr uint32_t CALL_RECORD_SIZE = 97;
    static constexpr uint32_t CALL_RECORD_COUNT_OFFSET = 96;
    static constexpr uint32_t CALL_TABLE_SIZE = NUMBER_OF_BUTTONS * CALL_RECORD_SIZE;
    static constexpr uint32_t SIP_CALL_RECORD_SIZE = 64;
    static constexpr uint32_t SIP_CALL_MODE_OFFSET = 63;
    static constexpr uint8_t SIP_CALL_MODE_DIRECT = 1;
    static constexpr int SIP_USER_ID_MAX_LENGTH = 30;
    static constexpr uint32_t CASCADE_RECORD_SIZE = 68;

    static constexpr uint32_t ADDRESS_CALL_TABLE = 0x480;
    static constexpr uint32_t ADDRESS_SIP_CALLS = 0x1920;
    static constexpr uint32_t ADDRESS_CLOUD_CALL_FLAGS = 0x2474;
    static constexpr uint32_t ADDRESS_CASCADE = 0x2A00;

    // Kinds of a button's SIP call target.
    enum SipCallKind : uint8_t { SIP_CALL_NONE = 0, SIP_CALL_USER_ID = 1, SIP_CALL_DIRECT_IP = 2 };

    // className names the model in debug lines.
    eeprom__button_panel_calls(unsigned char *image, uint32_t size, const char *className);

    unsigned char *Get_ButtonsIntercomsMap();
    void Get_ButtonsIntercomsMap_Copy(unsigned char *buffer) const;
    uint32_t Set_ButtonsIntercomsMap(const unsigned char *buffer);
    void Delete_ButtonsIntercomsMap_Element(uint8_t button, uint8_t index);
    unsigned char *Get_Cascade();

    // The button's SIP call record, SIP_CALL_RECORD_SIZE bytes; null for a button out of range.
    unsigned char *Get_ButtonSipCallRecord(uint16_t button);
    uint8_t Get_ButtonSipCall_Enabled(uint16_t button) const;
    QString Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(uint16_t button) const;
    void Clear_ButtonSipCall(uint16_t button);
    void Set_ButtonSipCall__SipID(uint16_t button, const QString &userId);
    // True when Set_ButtonSipCall__SipID stores the user ID as given, so that it reads back the
    // same: ASCII only, a character above it does not come back.
    static bool Is_SipIdStoredAsGiven(const QString &userId);
    void Set_ButtonSipCall__DirectIpAndPort(uint16_t button, const QString &text);

    void Set_Button_CloudCall_Enabled(uint16_t button, bool enabled);

    // True for the panel variants whose submodel byte lies in 0x80 to 0xFE.
    bool Is_SubmodelCodeHigh() const;

    // Number of entries in use of a button, as stored but never more than the record holds.
    uint8_t Get_ButtonEntryCount(uint8_t button) const;

protected:
    // The reference rules of a button panel, over its call buttons and the relays of its outputs
    // section. Removal takes every entry naming the device off every button (the IP address is not
    // compared; on firmware 2.0.1 and later the button's cascade flat record follows each removal)
    // and makes a relay that triggers the device local again.
    void Remove_ButtonAndRelayReferences(uint16_t deviceId, eeprom__section_outputs_settings &outputs);
    // Replacement rewrites every entry in use and every remote relay that names the old ID and
    // address; true when anything was rewritten, false at once when old and new are the same.
    bool Replace_ButtonAndRelayReferences(uint16_t oldId, const unsigned char *oldIp, uint16_t newId,
                                          const unsigned char *newIp, eeprom__section_outputs_settings &outputs);

private:
    void Remove_ButtonReferences(uint16_t deviceId);
    bool Replace_ButtonReferences(uint16_t oldId, const unsigned char *oldIp, uint16_t newId,
                                  const unsigned char *newIp);
    bool IsButtonInRange(uint32_t button, const char *operation) const;
    uint32_t CallRecordAddress(uint8_t button) const;
    uint32_t EntryAddress(uint8_t button, uint8_t index) const;
    uint32_t SipCallRecordAddress(uint16_t button) const;
    uint16_t Get_EntryDeviceId(uint8_t button, uint8_t index) const;
    void Set_EntryDevice(uint8_t button, uint8_t index, uint16_t deviceId, const unsigned char *ip);
    bool Remove_FirstButtonReference(uint16_t deviceId, bool maintainCascade);
    void Update_CascadeAfterRemoval(uint8_t button, uint8_t removedIndex);

    const char *className;
};

#endif
