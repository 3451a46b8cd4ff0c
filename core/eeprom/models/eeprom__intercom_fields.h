#ifndef EEPROM__INTERCOM_FIELDS_H
#define EEPROM__INTERCOM_FIELDS_H

#include "eeprom__base.h"

// The call, ringing, privacy and password fields that every intercom keeps; only some of their
// addresses differ by model. The call and ringing times and the privacy time are little-endian.
class eeprom__intercom_fields : public virtual eeprom__base
{
public:
    static constexpr uint32_t ADDRESS_CALLING_MAX_TIME = 0x416;
    static constexpr uint32_t ADDRESS_RINGING_MAX_TIME = 0x420;
    static constexpr int PRIVACY_TIME_COUNT = 17;
    static constexpr int ADMIN_PASSWORD_LENGTH = 4;

    // The durations offered for the privacy mode, in seconds, by table index; 0 is no time limit.
    static const uint32_t PRIVACY_TIMES[PRIVACY_TIME_COUNT];

    // Where a model keeps the fields whose addresses differ.
    struct Addresses
    {
        uint32_t privacyModeTime;
        uint32_t numberOfRings;
        uint32_t ringMelodyIndex;
        uint32_t noiseAttenuation;
        uint32_t adminPassword;
    };

    uint16_t Get_CallingMaxTime() const;
    void Set_CallingMaxTime(uint16_t seconds);
    uint16_t Get_RingingMaxTime() const;
    void Set_RingingMaxTime(uint16_t seconds);
    // The time is written as 4 bytes and read from its first 3.
    uint32_t Get_PrivacyModeTime() const;
    void Set_PrivacyModeTime(uint32_t seconds);
    // Index 0 for a time that is not in the table.
    uint8_t Get_PrivacyModeTime_CmbIdx() const;
    // Whether the table holds the stored time.
    bool Is_PrivacyModeTimeKnown() const;
    // An index outside the table writes nothing.
    void Set_PrivacyModeTime_CmbIdx(uint8_t index);
    uint8_t Get_NumberOfRings() const;
    void Set_NumberOfRings(uint8_t rings);
    uint8_t Get_RingMelodyIndex() const;
    void Set_RingMelodyIndex(uint8_t index);
    bool Get_NoiseAttenuation() const;
    void Set_NoiseAttenuation(uint8_t value);
    // The text up to its NUL, never more than 4 characters; written cut to 4.
    QString Get_AdminPassword() const;
    void Set_AdminPassword(const QString &password);

protected:
    // className names the model in debug lines; reportUnknownPrivacyTime tells whether a stored
    // privacy time outside the table is reported.
    eeprom__intercom_fields(const Addresses &addresses, const char *className, bool reportUnknownPrivacyTime);
    eeprom__intercom_fields(const eeprom__intercom_fields &) = delete;
    eeprom__intercom_fields &operator=(const eeprom__intercom_fields &) = delete;
    ~eeprom__intercom_fields() = default;

private:
    uint32_t Get_LittleEndian(uint32_t address, int width) const;
    void Set_LittleEndian(uint32_t address, uint32_t value, int width);

    Addresses addresses;
    const char *className;
    bool reportUnknownPrivacyTime;
};

#endif
