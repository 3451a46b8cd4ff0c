/*
 * Reads and writes contact names through an eeprom__base view. Both readers scan at most
 * MAX_LENGTH + 1 = 32 bytes and give ERROR_TEXT when no NUL is found there. Write cuts the name to
 * 31 characters before Set_StringOnEEPROM adds the NUL.
 */
#include "eeprom__contact_name.h"
#include "eeprom__base.h"

#include <cstring>

const char *const eeprom__contact_name::ERROR_TEXT = "ERROR_RELAY_NAME";

QString eeprom__contact_name::Read(const eeprom__base &view, uint32_t address)
{
    QString name;
    if (!view.Get_FieldTextOnEEPROM(address, MAX_LENGTH + 1, &name))
        return QString::fromLatin1(ERROR_TEXT);
    return name;
}

void eeprom__contact_name::Read_Raw(const eeprom__base &view, uint32_t address, unsigned char *buffer)
{
    QByteArray name;
    if (!view.Get_FieldBytesOnEEPROM(address, MAX_LENGTH + 1, &name))
        name = ERROR_TEXT;
    std::memcpy(buffer, name.constData(), size_t(name.size()));
    buffer[name.size()] = 0;
}

void eeprom__contact_name::Write(eeprom__base &view, uint32_t address, const QString &name)
{
    view.Set_StringOnEEPROM(address, name.left(MAX_LENGTH));
}
