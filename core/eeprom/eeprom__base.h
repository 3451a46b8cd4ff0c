#ifndef EEPROM__BASE_H
#define EEPROM__BASE_H

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>


// View of one device memory image: a pointer to the bytes and their count. The view never
// owns, copies or frees the bytes and never checks an address against the size.
// Numbers are big-endian, except the device ID of the base settings (little-endian).
class eeprom__base
{
public:
    eeprom__base(unsigned char *image = nullptr, uint32_t size = 0);

    void Set_EepromImagePointer(unsigned char *image, uint32_t size);
    unsigned char *Get_EepromImagePointer() const;
    uint32_t Get_EepromImageSize() const;
    void Load_EepromImage(const unsigned char *source);

    uint8_t Get_ByteOnEEPROM(uint32_t address) const;
    void Set_ByteOnEEPROM(uint32_t address, uint8_t value);
    uint16_t Get_WordOnEEPROM(uint32_t address) const;
    void Set_WordOnEEPROM(uint32_t address, uint16_t value);
    uint32_t Get_DwordOnEEPROM(uint32_t address) const;
    void Set_DwordOnEEPROM(uint32_t address, uint32_t value);
    QString Get_StringOnEEPROM(uint32_t address) const;
    // The bytes of the text at the address, up to its NUL within fieldSize bytes; false when the
    // field holds no NUL (the bytes are then the whole field).
    bool Get_FieldBytesOnEEPROM(uint32_t address, uint32_t fieldSize, QByteArray *bytes) const;
    // The same text decoded from the devices' code page (genlib_codepage).
    bool Get_FieldTextOnEEPROM(uint32_t address, uint32_t fieldSize, QString *text) const;
    void Set_StringOnEEPROM(uint32_t address, const QString &text);
    // Puts the length bytes at the address back as the other image of the same layout holds them,
    // every one of them: a field kept as the device holds it, also when it holds no readable text.
    void Copy_BytesOnEEPROM(const eeprom__base &other, uint32_t address, uint32_t length);
    void Get_IpAddressOnEEPROM(uint32_t address, unsigned char *ip) const;
    void Set_IpAddressOnEEPROM(uint32_t address, const unsigned char *ip);
    QString Get_IpAddressOnEEPROM_Str(uint32_t address) const;
    void Set_IpAddressOnEEPROM_Str(uint32_t address, const QString &text);

    uint16_t Get_BaseSettings__ModelID() const;
    QString Get_BaseSettings__ModelName() const;
    QString Get_BaseSettings__TypeName() const;
    QString Get_BaseSettings__TypeName_Translated() const;
    void Get_BaseSettings__FirmwareVersion(unsigned char *version) const;
    QString Get_BaseSettings__FirmwareVersion_Str() const;
    QString Get_BaseSettings__HardwareVersion_Str() const;
    uint8_t Get_BaseSettings__Submodel() const;
    unsigned char *Get_BaseSettings__MacAddress() const;
    QString Get_BaseSettings__MacAddress_Str() const;
    void Set_BaseSettings__MacAddress(const unsigned char *mac);
    uint16_t Get_BaseSettings__DeviceID() const;
    QString Get_BaseSettings__DeviceID_Str() const;
    void Set_BaseSettings__DeviceID(uint16_t id);
    void Get_BaseSettings__IpAddress(unsigned char *ip) const;
    void Set_BaseSettings__IpAddress(const unsigned char *ip);
    QString Get_BaseSettings__IpAddress_Str() const;
    void Set_BaseSettings__IpAddress_Str(const QString &text);
    QString Get_BaseSettings__SubnetMask_Str() const;
    void Set_BaseSettings__SubnetMask_Str(const QString &text);
    QString Get_BaseSettings__GatewayIp_Str() const;
    void Set_BaseSettings__GatewayIp_Str(const QString &text);
    bool Is_BaseSettings__GatewayIpSet() const;
    bool Get_BaseSettings__GatewayIpEnabled() const;
    void Set_BaseSettings__GatewayIpEnabled(bool enabled);
    QString Get_BaseSettings__Dns1_Str() const;
    void Set_BaseSettings__Dns1_Str(const QString &text);
    QString Get_BaseSettings__Dns2_Str() const;
    void Set_BaseSettings__Dns2_Str(const QString &text);
    bool Is_BaseSettings__DnsSet() const;
    QString Get_BaseSettings__Description() const;
    void Get_BaseSettings__Description_Raw(unsigned char *buffer) const;
    void Set_BaseSettings__Description_Raw(const unsigned char *buffer);
    void Set_BaseSettings__Description(const QString &text);

    // Image addresses of the base settings shared by every model.
    static constexpr uint32_t ADDRESS_DEVICE_TYPE = 0x10;
    static constexpr uint32_t ADDRESS_MODEL_ID = 0x20;
    static constexpr uint32_t ADDRESS_FIRMWARE_VERSION = 0x30;
    static constexpr uint32_t ADDRESS_IP_ADDRESS = 0x110;
    static constexpr uint32_t ADDRESS_DEVICE_ID = 0x120;
    static constexpr uint32_t ADDRESS_DESCRIPTION = 0x130;
    static constexpr uint32_t ADDRESS_SUBNET_MASK = 0x160;
    static constexpr uint32_t ADDRESS_GATEWAY = 0x164;
    static constexpr uint32_t ADDRESS_GATEWAY_ENABLED = 0x168;
    static constexpr uint32_t ADDRESS_DNS1 = 0x16A;
    static constexpr uint32_t ADDRESS_DNS2 = 0x170;
    // Factory data, counted back from the end of the image.
    static constexpr uint32_t DISTANCE_MAC_ADDRESS = 128;
    static constexpr uint32_t DISTANCE_HARDWARE_VERSION = 122;
    static constexpr uint32_t DISTANCE_SUBMODEL = 119;
    static constexpr int DESCRIPTION_FIELD_SIZE = 32;
    static constexpr int TEXT_MAX_WRITE = 128;
    static constexpr int TEXT_MAX_READ = 127;

protected:
    // Writes the four dot-separated parts of a text as bytes (low 8 bits of each, a part that is
    // not a number as 0); a text of any other number of parts writes nothing. No validation.
    void Set_IpAddressOnEEPROM_FourParts(uint32_t address, const QString &text);

    // Bytes of a section's field: length bytes at offset from the section's base. A field whose
    // bytes lie apart has a row for each part.
    struct FieldRange
    {
        int field;
        uint32_t offset;
        uint32_t length;
    };
    // Puts every byte of the field, as the section's table of fields places it, back as held holds it.
    template <size_t Rows>
    void Keep_FieldOnEEPROM(const eeprom__base &held, uint32_t base, const FieldRange (&fields)[Rows], int field)
    {
        for (const FieldRange &range : fields)
            if (range.field == field)
                Copy_BytesOnEEPROM(held, base + range.offset, range.length);
    }

private:
    const char *TypeNameSource() const;
    static bool IsUnusableDns(const QString &dottedText);

    unsigned char *image;
    uint32_t size;
};

#endif
