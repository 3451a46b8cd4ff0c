#include "eeprom__contact_name.h"
#include "eeprom__base.h"

const char *const eeprom__contact_name::ERROR_TEXT = "ERROR_RELAY_NAME";

QString eeprom__contact_name::Read(const eeprom__base &view, uint32_t address)
{
    QString name;
    for (int i = 0; i <= MAX_LENGTH; ++i) {
        const uint8_t byte = view.Get_ByteOnEEPROM(address + uint32_t(i));
        if (byte == 0)
            return name;
        name.append(QChar(byte));
    }
    return QString::fromLatin1(ERROR_TEXT);
}

void eeprom__contact_name::Read_Raw(const eeprom__base &view, uint32_t address, unsigned char *buffer)
{
    const QString name = Read(view, address);
    for (int i = 0; i < name.size(); ++i) {
        const ushort code = name.at(i).unicode();
        buffer[i] = code > 255 ? 0 : uchar(code);
    }
    buffer[name.size()] = 0;
}

void eeprom__contact_name::Write(eeprom__base &view, uint32_t address, const QString &name)
{
    view.Set_StringOnEEPROM(address, name.left(MAX_LENGTH));
}
