#ifndef EEPROM__CONTACT_NAME_H
#define EEPROM__CONTACT_NAME_H

#include <cstdint>
#include <QString>

class eeprom__base;

// Names of relays, outputs and inputs: written cut to 31 characters and a NUL.
// Relay and output names are read back only from the 32 bytes that can hold them.
class eeprom__contact_name
{
public:
    static constexpr int MAX_LENGTH = 31;

    static QString Read(const eeprom__base &view, uint32_t address);
    // The name's bytes and NUL exactly as stored (the error text's for a name without a NUL).
    static void Read_Raw(const eeprom__base &view, uint32_t address, unsigned char *buffer);
    static void Write(eeprom__base &view, uint32_t address, const QString &name);

private:
    static const char *const ERROR_TEXT;
};

#endif
