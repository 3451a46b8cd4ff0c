/*
 * Implements eeprom__base's accessors over the borrowed image: single bytes, big-endian words and
 * dwords, NUL-terminated texts in the devices' code page, and four-byte IP addresses. The
 * base-settings getters and setters sit on those primitives at the header's fixed addresses. The
 * MAC address, hardware version and submodel are counted back from the end of the image, so their
 * positions follow its size. Get_StringOnEEPROM is the only accessor that compares an address with
 * the size.
 */
#include "eeprom__base.h"
#include "genlib_codepage.h"

#include "genlib_ipaddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <algorithm>

// With the defaults the view holds no bytes, and every accessor dereferences image, so a real
// image must be bound before any access.
eeprom__base::eeprom__base(unsigned char *image, uint32_t size)
    : image(image), size(size)
{
}

// Rebinds the view without copying anything. A pointer handed out earlier by
// Get_BaseSettings__MacAddress still points into the old bytes.
void eeprom__base::Set_EepromImagePointer(unsigned char *newImage, uint32_t newSize)
{
    image = newImage;
    size = newSize;
}

unsigned char *eeprom__base::Get_EepromImagePointer() const
{
    return image;
}

uint32_t eeprom__base::Get_EepromImageSize() const
{
    return size;
}

// Copies exactly the current size in bytes, so source must hold at least that many.
void eeprom__base::Load_EepromImage(const unsigned char *source)
{
    for (uint32_t i = 0; i < size; ++i)
        image[i] = source[i];
}

uint8_t eeprom__base::Get_ByteOnEEPROM(uint32_t address) const
{
    return image[address];
}

void eeprom__base::Set_ByteOnEEPROM(uint32_t address, uint8_t value)
{
    image[address] = value;
}

uint16_t eeprom__base::Get_WordOnEEPROM(uint32_t address) const
{
    // Big-endian: bytes 0x12 then 0x34 at address and address + 1 read as 0x1234.
    return static_cast<uint16_t>((image[address] << 8) | image[address + 1]);
}

void eeprom__base::Set_WordOnEEPROM(uint32_t address, uint16_t value)
{
    image[address] = static_cast<uint8_t>(value >> 8);
    image[address + 1] = static_cast<uint8_t>(value);
}

uint32_t eeprom__base::Get_DwordOnEEPROM(uint32_t address) const
{
    // Bytes 01 02 03 04 from address upward read as 0x01020304; the setter below writes them back
    // in the same order.
    return (uint32_t(image[address]) << 24) | (uint32_t(image[address + 1]) << 16)
           | (uint32_t(image[address + 2]) << 8) | uint32_t(image[address + 3]);
}

void eeprom__base::Set_DwordOnEEPROM(uint32_t address, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[address + uint32_t(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

QString eeprom__base::Get_StringOnEEPROM(uint32_t address) const
{
    // The text comes from the device: an unterminated one must not lead the read past the image.
    const uint32_t room = address < size ? size - address : 0;
    QString text;
    // TEXT_MAX_READ + 1 = 128 bytes admits a 127-byte text plus its NUL. If no NUL lies within the
    // scanned bytes, the error text replaces the partial read.
    if (!Get_FieldTextOnEEPROM(address, qMin(uint32_t(TEXT_MAX_READ + 1), room), &text))
        return QStringLiteral("ERROR_OBTAINING_PARAM");
    return text;
}

bool eeprom__base::Get_FieldBytesOnEEPROM(uint32_t address, uint32_t fieldSize, QByteArray *bytes) const
{
    // qstrnlen stops at the first NUL or after fieldSize bytes. Example: a 32-byte field holding
    // "Door" and a NUL gives length 4 and true; 32 non-NUL bytes give length 32 and false.
    const char *field = reinterpret_cast<const char *>(image + address);
    const uint32_t length = qstrnlen(field, fieldSize);
    *bytes = QByteArray(field, int(length));
    return length < fieldSize;
}

bool eeprom__base::Get_FieldTextOnEEPROM(uint32_t address, uint32_t fieldSize, QString *text) const
{
    QByteArray bytes;
    // The NUL search runs on the raw code-page bytes before decoding, and the returned flag comes
    // only from that search.
    const bool terminated = Get_FieldBytesOnEEPROM(address, fieldSize, &bytes);
    *text = GENLIB__CodePageToText(bytes);
    return terminated;
}

void eeprom__base::Set_StringOnEEPROM(uint32_t address, const QString &text)
{
    // The length is counted in QString characters before conversion: 128 passes, while 129 logs
    // and leaves the image unchanged. A passing text writes its bytes and then a NUL, so the
    // target needs room for bytes.size() + 1.
    if (text.length() > TEXT_MAX_WRITE) {
        qDebug() << "ERROR IN eeprom__base eeprom__base::Set_StringOnEEPROM";
        return;
    }
    const QByteArray bytes = GENLIB__TextToCodePage(text);
    for (int i = 0; i < bytes.size(); ++i)
        image[address + uint32_t(i)] = static_cast<uint8_t>(bytes.at(i));
    image[address + uint32_t(bytes.size())] = 0;
}

void eeprom__base::Copy_BytesOnEEPROM(const eeprom__base &other, uint32_t address, uint32_t length)
{
    std::copy(other.image + address, other.image + address + length, image + address);
}

void eeprom__base::Get_IpAddressOnEEPROM(uint32_t address, unsigned char *ip) const
{
    for (uint32_t i = 0; i < 4; ++i)
        ip[i] = image[address + i];
}

void eeprom__base::Set_IpAddressOnEEPROM(uint32_t address, const unsigned char *ip)
{
    for (uint32_t i = 0; i < 4; ++i)
        image[address + i] = ip[i];
}

QString eeprom__base::Get_IpAddressOnEEPROM_Str(uint32_t address) const
{
    return GENLIB__IpAddressToString(image + address);
}

void eeprom__base::Set_IpAddressOnEEPROM_Str(uint32_t address, const QString &text)
{
    unsigned char ip[4];
    GENLIB__IpAddressStringToBytes(text, ip);
    Set_IpAddressOnEEPROM(address, ip);
}

void eeprom__base::Set_IpAddressOnEEPROM_FourParts(uint32_t address, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return;
    for (int i = 0; i < 4; ++i)
        image[address + uint32_t(i)] = static_cast<uint8_t>(parts.at(i).toInt());
}

uint16_t eeprom__base::Get_BaseSettings__ModelID() const
{
    return Get_WordOnEEPROM(ADDRESS_MODEL_ID);
}

QString eeprom__base::Get_BaseSettings__ModelName() const
{
    // Codes outside the list, 23 among them, give NO_MODEL_NAME.
    switch (Get_BaseSettings__ModelID()) {
    case 16: return QStringLiteral("Pado");
    case 17: return QStringLiteral("Mesk");
    case 18: return QStringLiteral("PemoV");
    case 19: return QStringLiteral("Mavo");
    case 20: return QStringLiteral("Bilo");
    case 21: return QStringLiteral("Moru");
    case 22: return QStringLiteral("Corv");
    case 24: return QStringLiteral("Kenu");
    case 25: return QStringLiteral("Pafe");
    case 26: return QStringLiteral("Pilk");
    case 27: return QStringLiteral("Kebo");
    case 28: return QStringLiteral("Pava");
    default: return QStringLiteral("NO_MODEL_NAME");
    }
}

const char *eeprom__base::TypeNameSource() const
{
    // QT_TRANSLATE_NOOP marks the strings for translation extraction but returns them unchanged,
    // so one source text serves both the plain getter and the translated getter.
    switch (Get_ByteOnEEPROM(ADDRESS_DEVICE_TYPE)) {
    case 0xAA: return QT_TRANSLATE_NOOP("QObject", "VIDEO INTERCOM");
    case 0xBB: return QT_TRANSLATE_NOOP("QObject", "VIDEO DOOR PANEL");
    case 0xCC: return QT_TRANSLATE_NOOP("QObject", "I/O MODULE");
    case 0xDD: return QT_TRANSLATE_NOOP("QObject", "AUDIO INTERCOM");
    case 0xEE: return QT_TRANSLATE_NOOP("QObject", "IP INTERFACE");
    default: return QT_TRANSLATE_NOOP("QObject", "UNKNOWN DEVICE TYPE");
    }
}

QString eeprom__base::Get_BaseSettings__TypeName() const
{
    return QString::fromLatin1(TypeNameSource());
}

QString eeprom__base::Get_BaseSettings__TypeName_Translated() const
{
    return QCoreApplication::translate("QObject", TypeNameSource());
}

void eeprom__base::Get_BaseSettings__FirmwareVersion(unsigned char *version) const
{
    for (uint32_t i = 0; i < 3; ++i)
        version[i] = image[ADDRESS_FIRMWARE_VERSION + i];
}

QString eeprom__base::Get_BaseSettings__FirmwareVersion_Str() const
{
    // The byte at the highest address is printed first: bytes 3, 2, 1 at FIRMWARE_VERSION + 0, +
    // 1, + 2 give "1.2.3".
    return QStringLiteral("%1.%2.%3")
        .arg(image[ADDRESS_FIRMWARE_VERSION + 2])
        .arg(image[ADDRESS_FIRMWARE_VERSION + 1])
        .arg(image[ADDRESS_FIRMWARE_VERSION]);
}

QString eeprom__base::Get_BaseSettings__HardwareVersion_Str() const
{
    // A byte of 255 is shown as 1, and the result is padded to three digits: 7 gives "007" and 255
    // gives "001".
    uint8_t version = Get_ByteOnEEPROM(size - DISTANCE_HARDWARE_VERSION);
    if (version == 255)
        version = 1;
    return QStringLiteral("%1").arg(version, 3, 10, QLatin1Char('0'));
}

uint8_t eeprom__base::Get_BaseSettings__Submodel() const
{
    return Get_ByteOnEEPROM(size - DISTANCE_SUBMODEL);
}

unsigned char *eeprom__base::Get_BaseSettings__MacAddress() const
{
    // Points into the image rather than copying, so writes through the pointer change the image.
    return image + (size - DISTANCE_MAC_ADDRESS);
}

QString eeprom__base::Get_BaseSettings__MacAddress_Str() const
{
    const QByteArray mac(reinterpret_cast<const char *>(Get_BaseSettings__MacAddress()), 6);
    return QString::fromLatin1(mac.toHex(':').toUpper());
}

void eeprom__base::Set_BaseSettings__MacAddress(const unsigned char *mac)
{
    unsigned char *target = Get_BaseSettings__MacAddress();
    for (int i = 0; i < 6; ++i)
        target[i] = mac[i];
}

uint16_t eeprom__base::Get_BaseSettings__DeviceID() const
{
    // Little-endian, unlike Get_WordOnEEPROM: bytes 0x34 then 0x12 read as 0x1234.
    return static_cast<uint16_t>(image[ADDRESS_DEVICE_ID] | (image[ADDRESS_DEVICE_ID + 1] << 8));
}

QString eeprom__base::Get_BaseSettings__DeviceID_Str() const
{
    return QString::number(Get_BaseSettings__DeviceID());
}

void eeprom__base::Set_BaseSettings__DeviceID(uint16_t id)
{
    image[ADDRESS_DEVICE_ID] = static_cast<uint8_t>(id);
    image[ADDRESS_DEVICE_ID + 1] = static_cast<uint8_t>(id >> 8);
}

void eeprom__base::Get_BaseSettings__IpAddress(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(ADDRESS_IP_ADDRESS, ip);
}

void eeprom__base::Set_BaseSettings__IpAddress(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(ADDRESS_IP_ADDRESS, ip);
}

QString eeprom__base::Get_BaseSettings__IpAddress_Str() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_IP_ADDRESS);
}

void eeprom__base::Set_BaseSettings__IpAddress_Str(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(ADDRESS_IP_ADDRESS, text);
}

QString eeprom__base::Get_BaseSettings__SubnetMask_Str() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_SUBNET_MASK);
}

void eeprom__base::Set_BaseSettings__SubnetMask_Str(const QString &text)
{
    unsigned char mask[4];
    // Uses the subnet-mask converter rather than the IP one, although the getter formats the bytes
    // as it formats any address.
    GENLIB__SubnetMaskStringToBytes(text, mask);
    Set_IpAddressOnEEPROM(ADDRESS_SUBNET_MASK, mask);
}

QString eeprom__base::Get_BaseSettings__GatewayIp_Str() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_GATEWAY);
}

void eeprom__base::Set_BaseSettings__GatewayIp_Str(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(ADDRESS_GATEWAY, text);
}

bool eeprom__base::Is_BaseSettings__GatewayIpSet() const
{
    for (uint32_t i = 0; i < 4; ++i) {
        if (image[ADDRESS_GATEWAY + i] != 0)
            return true;
    }
    return false;
}

bool eeprom__base::Get_BaseSettings__GatewayIpEnabled() const
{
    // Only a stored 1 counts as enabled; 2 or 255 read as disabled.
    return Get_ByteOnEEPROM(ADDRESS_GATEWAY_ENABLED) == 1;
}

void eeprom__base::Set_BaseSettings__GatewayIpEnabled(bool enabled)
{
    Set_ByteOnEEPROM(ADDRESS_GATEWAY_ENABLED, enabled ? 1 : 0);
}

QString eeprom__base::Get_BaseSettings__Dns1_Str() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_DNS1);
}

void eeprom__base::Set_BaseSettings__Dns1_Str(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(ADDRESS_DNS1, text);
}

QString eeprom__base::Get_BaseSettings__Dns2_Str() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_DNS2);
}

void eeprom__base::Set_BaseSettings__Dns2_Str(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(ADDRESS_DNS2, text);
}

bool eeprom__base::IsUnusableDns(const QString &dottedText)
{
    // The check compares text, so it matches only the dotted form that Get_IpAddressOnEEPROM_Str
    // produces.
    return dottedText == QLatin1String("0.0.0.0") || dottedText == QLatin1String("255.255.255.255");
}

bool eeprom__base::Is_BaseSettings__DnsSet() const
{
    if (!IsUnusableDns(Get_BaseSettings__Dns1_Str()))
        return true;
    return !IsUnusableDns(Get_BaseSettings__Dns2_Str());
}

QString eeprom__base::Get_BaseSettings__Description() const
{
    QString text;
    // Scans DESCRIPTION_FIELD_SIZE - 1 = 31 bytes and ignores the terminated flag. A field with no
    // NUL in those bytes is still returned decoded instead of as an error.
    Get_FieldTextOnEEPROM(ADDRESS_DESCRIPTION, DESCRIPTION_FIELD_SIZE - 1, &text);
    return text;
}

void eeprom__base::Get_BaseSettings__Description_Raw(unsigned char *buffer) const
{
    // Copies all 32 bytes, including any bytes after the NUL, which the text getter drops.
    for (uint32_t i = 0; i < uint32_t(DESCRIPTION_FIELD_SIZE); ++i)
        buffer[i] = image[ADDRESS_DESCRIPTION + i];
}

void eeprom__base::Set_BaseSettings__Description_Raw(const unsigned char *buffer)
{
    for (uint32_t i = 0; i < uint32_t(DESCRIPTION_FIELD_SIZE); ++i)
        image[ADDRESS_DESCRIPTION + i] = buffer[i];
}

void eeprom__base::Set_BaseSettings__Description(const QString &text)
{
    // Empty texts and texts of 32 or more characters are refused with an empty debug line, and the
    // old description stays.
    if (text.isEmpty() || text.length() >= DESCRIPTION_FIELD_SIZE) {
        qDebug() << "";
        return;
    }
    Set_StringOnEEPROM(ADDRESS_DESCRIPTION, text);
}

