/*
 * Reads and writes the intercom call, ringing, privacy, ring and password fields through the byte
 * accessors of the virtual eeprom__base. Multi-byte numbers are put together little-endian by two
 * private helpers. The privacy time maps to and from a combo index through PRIVACY_TIMES. A stored
 * time missing from the table reads as index 0, and it is logged only when the model asked for
 * that at construction.
 */
#include "eeprom__intercom_fields.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

// Seconds by index: index 1 is 3600, one hour, and index 16 is 86400, one day.
const uint32_t eeprom__intercom_fields::PRIVACY_TIMES[PRIVACY_TIME_COUNT] = {
    0, 3600, 5400, 7200, 9000, 10800, 14400, 21600, 28800, 36000, 43200, 50400, 57600, 64800, 72000, 79200, 86400
};

eeprom__intercom_fields::eeprom__intercom_fields(const Addresses &addresses, const char *className,
                                                 bool reportUnknownPrivacyTime)
    : addresses(addresses), className(className), reportUnknownPrivacyTime(reportUnknownPrivacyTime)
{
}

uint16_t eeprom__intercom_fields::Get_CallingMaxTime() const
{
    return uint16_t(Get_LittleEndian(ADDRESS_CALLING_MAX_TIME, 2));
}

void eeprom__intercom_fields::Set_CallingMaxTime(uint16_t seconds)
{
    Set_LittleEndian(ADDRESS_CALLING_MAX_TIME, seconds, 2);
}

uint16_t eeprom__intercom_fields::Get_RingingMaxTime() const
{
    return uint16_t(Get_LittleEndian(ADDRESS_RINGING_MAX_TIME, 2));
}

void eeprom__intercom_fields::Set_RingingMaxTime(uint16_t seconds)
{
    Set_LittleEndian(ADDRESS_RINGING_MAX_TIME, seconds, 2);
}

uint32_t eeprom__intercom_fields::Get_PrivacyModeTime() const
{
    return Get_LittleEndian(addresses.privacyModeTime, 3);
}

void eeprom__intercom_fields::Set_PrivacyModeTime(uint32_t seconds)
{
    Set_LittleEndian(addresses.privacyModeTime, seconds, 4);
}

uint8_t eeprom__intercom_fields::Get_PrivacyModeTime_CmbIdx() const
{
    const uint32_t seconds = Get_PrivacyModeTime();
    // A linear search; the first matching index is returned, so a stored 7200 gives 3.
    for (int index = 0; index < PRIVACY_TIME_COUNT; ++index) {
        if (PRIVACY_TIMES[index] == seconds)
            return uint8_t(index);
    }
    if (reportUnknownPrivacyTime)
        qDebug().noquote() << QStringLiteral("ERROR IN %1::Get_PrivacyModeTime_CmbIdx()").arg(QLatin1String(className));
    // A stored 0 also gives 0, so this result cannot tell a known no-limit time from an unknown
    // one; Is_PrivacyModeTimeKnown separates the two.
    return 0;
}

bool eeprom__intercom_fields::Is_PrivacyModeTimeKnown() const
{
    // The same table lookup as the combo index, giving only whether a match exists.
    return std::find(std::begin(PRIVACY_TIMES), std::end(PRIVACY_TIMES), Get_PrivacyModeTime()) != std::end(PRIVACY_TIMES);
}

void eeprom__intercom_fields::Set_PrivacyModeTime_CmbIdx(uint8_t index)
{
    // The index is unsigned, so only the upper bound is checked; 17 logs and leaves the stored
    // time unchanged.
    if (index >= PRIVACY_TIME_COUNT) {
        qDebug().noquote() << QStringLiteral("ERROR IN %1::Set_PrivacyModeTime_CmbIdx()").arg(QLatin1String(className));
        return;
    }
    Set_PrivacyModeTime(PRIVACY_TIMES[index]);
}

uint8_t eeprom__intercom_fields::Get_NumberOfRings() const
{
    return Get_ByteOnEEPROM(addresses.numberOfRings);
}

void eeprom__intercom_fields::Set_NumberOfRings(uint8_t rings)
{
    Set_ByteOnEEPROM(addresses.numberOfRings, rings);
}

uint8_t eeprom__intercom_fields::Get_RingMelodyIndex() const
{
    return Get_ByteOnEEPROM(addresses.ringMelodyIndex);
}

void eeprom__intercom_fields::Set_RingMelodyIndex(uint8_t index)
{
    Set_ByteOnEEPROM(addresses.ringMelodyIndex, index);
}

bool eeprom__intercom_fields::Get_NoiseAttenuation() const
{
    // Only a byte of exactly 1 reads as true; 2 or 0xFF read as false, although the setter stores
    // any byte as given.
    return Get_ByteOnEEPROM(addresses.noiseAttenuation) == 1;
}

void eeprom__intercom_fields::Set_NoiseAttenuation(uint8_t value)
{
    Set_ByteOnEEPROM(addresses.noiseAttenuation, value);
}

QString eeprom__intercom_fields::Get_AdminPassword() const
{
    QString password;
    // The text is read up to its NUL within the 4-byte field; the call's result is not checked.
    Get_FieldTextOnEEPROM(addresses.adminPassword, ADMIN_PASSWORD_LENGTH, &password);
    return password;
}

void eeprom__intercom_fields::Set_AdminPassword(const QString &password)
{
    // The text is cut before it is written, so "123456" is stored as "1234".
    Set_StringOnEEPROM(addresses.adminPassword, password.left(ADMIN_PASSWORD_LENGTH));
}

uint32_t eeprom__intercom_fields::Get_LittleEndian(uint32_t address, int width) const
{
    uint32_t value = 0;
    // Bytes are walked from the highest address down, shifting the earlier bits up by 8 each time.
    // With width 2, 0x2C at address and 0x01 after it give 0x01, then 0x012C, which is 300.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | Get_ByteOnEEPROM(address + uint32_t(i));
    return value;
}

void eeprom__intercom_fields::Set_LittleEndian(uint32_t address, uint32_t value, int width)
{
    // The lowest byte goes to the lowest address, and bits beyond width times 8 are dropped.
    for (int i = 0; i < width; ++i)
        Set_ByteOnEEPROM(address + uint32_t(i), uint8_t(value >> (8 * i)));
}
