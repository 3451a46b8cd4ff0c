/*
 * Builds command frames for sending and parses received ones. The header lives in m_header, its
 * CRC in m_checksum and any payload in m_data. Each Build_ method begins with StartFrame, which
 * clears the header and sets destination and code; it then fills parameter bytes 8–15 and ends
 * with a fresh checksum. StartFrame leaves m_data and m_dataLength alone, and ToByteArray appends
 * data only for the two device-changed codes, whose builders write a data area with its own
 * CRC-16. A source ID set before a Build_ call is cleared, so SetSourceID must follow the Build_
 * call to take effect.
 */
#include "Command.h"

#include "genlib_codepage.h"
#include "genlib_crc.h"
#include "genlib_ipaddress.h"

#include <QHostAddress>
#include <cstring>

// Starts with an empty data area and only the "CO" marker in the header; m_checksum stays 0, not
// the CRC of that header, until the first setter runs.
Command::Command()
    : m_dataLength(0), m_checksum(0)
{
    std::memset(m_data, 0, sizeof(m_data));
    std::memset(m_header, 0, sizeof(m_header));
    m_header[0] = 'C';
    m_header[1] = 'O';
}

void Command::SetSourceID(uint16_t id)
{
    SetHeaderWord(2, id);
}

void Command::SetDestinationID(uint16_t id)
{
    SetHeaderWord(4, id);
}

void Command::SetCommandCode(uint16_t code)
{
    SetHeaderWord(6, code);
}

void Command::SetParamA(uint32_t value)
{
    SetHeaderDword(8, value);
}

void Command::SetParamB(uint32_t value)
{
    SetHeaderDword(12, value);
}

void Command::SetCommandArraySingleByte(uint8_t position, uint8_t value)
{
    // Positions 16 and 17 hold the checksum, which is recomputed right after.
    if (position >= 2 && position < HeaderSize)
        m_header[position] = value;
    UpdateChecksum();
}

uint8_t Command::GetCommandArraySingleByte(uint8_t position) const
{
    if (position < HeaderSize)
        return m_header[position];
    // Positions 16 and 17 read the checksum low byte first, the order it travels in; any higher
    // position gives 0.
    if (position == 16)
        return uint8_t(m_checksum & 0xFF);
    if (position == 17)
        return uint8_t(m_checksum >> 8);
    return 0;
}

uint16_t Command::GetCommandCode() const
{
    return HeaderWord(6);
}

uint16_t Command::GetSourceID() const
{
    return HeaderWord(2);
}

uint32_t Command::GetParamA() const
{
    return HeaderDword(8);
}

uint32_t Command::GetParamB() const
{
    return HeaderDword(12);
}

void Command::ClearHeader()
{
    // This also clears the "CO" marker; the data area and its length stay as they were.
    std::memset(m_header, 0, sizeof(m_header));
    m_checksum = 0;
}

bool Command::ParseByteArray(const QByteArray &datagram)
{
    // Frames shorter than a header or longer than header plus data area are refused whole,
    // so nothing is ever written past the data area.
    if (datagram.size() < FrameHeaderSize || datagram.size() > FrameHeaderSize + MaxDataSize)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(datagram.constData());
    std::memcpy(m_header, bytes, HeaderSize);
    const uint16_t received = uint16_t(bytes[16] | (bytes[17] << 8));
    // m_checksum takes the CRC of the received header, not the received value, so a later
    // ToByteArray sends a matching checksum even after a mismatch.
    m_checksum = ComputeChecksum();
    m_dataLength = uint32_t(datagram.size() - FrameHeaderSize);
    // Header and data are stored even when the checksum test then fails, so a false result still
    // replaces the previous frame.
    std::memcpy(m_data, bytes + FrameHeaderSize, m_dataLength);
    return received == m_checksum;
}

QByteArray Command::ToByteArray() const
{
    QByteArray frame(reinterpret_cast<const char *>(m_header), HeaderSize);
    frame.append(char(m_checksum & 0xFF));
    frame.append(char(m_checksum >> 8));
    const uint16_t code = GetCommandCode();
    // Any other code gives an 18-byte frame whatever m_dataLength holds, including data copied in
    // by ParseByteArray.
    if (code == DEVICE_CHANGED_INFO_A)
        frame.append(reinterpret_cast<const char *>(m_data), DeviceChangedInfoA_DataSize);
    else if (code == DEVICE_CHANGED_INFO_B)
        frame.append(reinterpret_cast<const char *>(m_data), DeviceChangedInfoB_DataSize);
    return frame;
}

void Command::Build_MacAnnounce(uint16_t destinationId, const QString &macText)
{
    StartFrame(destinationId, ANNOUNCE_PC_MAC);
    // The six MAC bytes fill header bytes 8 to 13, across param A and half of param B.
    GENLIB__MacAddressStringToBytes(macText, m_header + 8);
    UpdateChecksum();
}

void Command::Build_ReleaseDevices()
{
    StartFrame(BroadcastID, RELEASE);
}

void Command::Build_ResetToFactory()
{
    StartFrame(BroadcastID, RESET_TO_FACTORY);
}

void Command::Build_Discover(uint16_t destinationId)
{
    StartFrame(destinationId, DISCOVER);
    // The eight letters fill params A and B exactly, with no terminating zero.
    std::memcpy(m_header + 8, "DISCOVER", 8);
    UpdateChecksum();
}

void Command::Build_SetGlobalParam1(uint16_t value)
{
    StartFrame(BroadcastID, SET_GLOBAL_PARAM_1);
    // The 16-bit value goes into 32-bit param A with its upper two bytes zero; SetParamA
    // recomputes the checksum.
    SetParamA(value);
}

void Command::Build_SetGlobalParam2(uint16_t value)
{
    StartFrame(BroadcastID, SET_GLOBAL_PARAM_2);
    SetParamA(value);
}

void Command::Build_SetDateTime(const QDateTime &dateTime, bool flag)
{
    StartFrame(BroadcastID, SET_DATETIME);
    // Cutting the formatted text at 0, 3 and 6 skips the separators and keeps only the year's last
    // two digits.
    const QString date = dateTime.toString(QStringLiteral("dd/MM/yy"));
    const QString time = dateTime.toString(QStringLiteral("hh:mm:ss"));
    // Byte 8 holds the day, 9 the month, 10 the year, 11 the hour, 12 the minute and 13 the
    // second; byte 14 stays 0 and byte 15 carries flag.
    m_header[8] = uint8_t(date.mid(0, 2).toUInt());
    m_header[9] = uint8_t(date.mid(3, 2).toUInt());
    m_header[10] = uint8_t(date.mid(6, 2).toUInt());
    m_header[11] = uint8_t(time.mid(0, 2).toUInt());
    m_header[12] = uint8_t(time.mid(3, 2).toUInt());
    m_header[13] = uint8_t(time.mid(6, 2).toUInt());
    m_header[15] = flag ? 1 : 0;
    UpdateChecksum();
}

void Command::Build_GetGlobalParam1(uint16_t destinationId)
{
    StartFrame(destinationId, GET_GLOBAL_PARAM_1);
}

void Command::Build_GetGlobalParam2(uint16_t destinationId)
{
    StartFrame(destinationId, GET_GLOBAL_PARAM_2);
}

void Command::Build_SetDeviceIdByMac(uint16_t newId, const unsigned char mac[6])
{
    StartFrame(BroadcastID, SET_DEVICE_ID);
    std::memcpy(m_header + 8, mac, 6);
    // The new ID follows the MAC, little-endian, in bytes 14 and 15.
    m_header[14] = uint8_t(newId & 0xFF);
    m_header[15] = uint8_t(newId >> 8);
    UpdateChecksum();
}

void Command::Build_SetDeviceIdByMac(uint16_t newId, const QString &macText)
{
    unsigned char mac[6] = {};
    GENLIB__MacAddressStringToBytes(macText, mac);
    Build_SetDeviceIdByMac(newId, mac);
}

void Command::Build_SetDeviceIp(const unsigned char ip[4], uint16_t destinationId)
{
    StartFrame(destinationId, SET_DEVICE_IP);
    std::memcpy(m_header + 8, ip, 4);
    UpdateChecksum();
}

void Command::Build_SetConfigurationIpByMac(const unsigned char ip[4], const unsigned char mac[6])
{
    StartFrame(BroadcastID, SET_DEVICE_CONF_IP);
    std::memcpy(m_header + 8, ip, 4);
    // Only MAC bytes 2 to 5 fit after the IP, in bytes 12 to 15; the first two MAC bytes are not
    // sent.
    std::memcpy(m_header + 12, mac + 2, 4);
    UpdateChecksum();
}

void Command::Build_SetDeviceDescriptionPart(uint16_t destinationId, uint8_t part, const QString &description)
{
    // Part 1 gives code 533 and part 4 gives 536, matching SET_DEVICE_DESCRIPTION_PT1 to PT4.
    StartFrame(destinationId, uint16_t(SET_DEVICE_DESCRIPTION_PT1 - 1 + part));
    // Each part carries eight encoded bytes: part 2 sends bytes 8 to 15 of the description,
    // zero-filled past its end, so four parts cover 32 bytes.
    const int first = 8 * (int(part) - 1);
    const QByteArray bytes = GENLIB__TextToCodePage(description);
    for (int i = 0; i < 8; ++i) {
        const int index = first + i;
        m_header[8 + i] = (index >= 0 && index < bytes.size()) ? uint8_t(bytes.at(index)) : 0;
    }
    UpdateChecksum();
}

void Command::Build_GetDeviceIp(uint16_t destinationId)
{
    StartFrame(destinationId, GET_DEVICE_IP);
}

void Command::Build_GetDeviceModel(uint16_t destinationId)
{
    StartFrame(destinationId, GET_DEVICE_MODEL);
}

void Command::Build_PlainCommand(uint16_t destinationId, uint16_t code)
{
    StartFrame(destinationId, code);
}

void Command::Build_DeviceInfoChangedBroadcast(uint16_t currentId, const unsigned char currentIp[4],
                                               const QString &currentDescription, const QString &macText,
                                               uint8_t typeByte, const QString &newIdText,
                                               const QString &newIpText, const QString &newDescription)
{
    StartFrame(BroadcastID, DEVICE_CHANGED_INFO_A);
    uint32_t flags = 0;
    // 83 field bytes plus the 2-byte CRC make the 85-byte area: ID at 0–1, IP at 2–5, description
    // at 6–37, MAC at 38–43, type at 44, new ID at 45–46, new IP at 47–50, new description at
    // 51–82.
    QByteArray area(DeviceChangedInfoA_DataSize - 2, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(area.data());
    bytes[0] = uint8_t(currentId & 0xFF);
    bytes[1] = uint8_t(currentId >> 8);
    std::memcpy(bytes + 2, currentIp, 4);
    WriteLocal8BitField(bytes + 6, 32, currentDescription);
    GENLIB__MacAddressStringToBytes(macText, bytes + 38);
    bytes[44] = typeByte;

    // Param A flags which fields change: bit 0 for ID, bit 1 for IP, bit 2 for description. Each
    // field not changed repeats its current value, so giving only a new IP text yields flags 2
    // with the current ID and description copied.
    uint16_t newId = currentId;
    if (!newIdText.isEmpty()) {
        flags |= 1;
        newId = uint16_t(newIdText.toUInt());
    }
    bytes[45] = uint8_t(newId & 0xFF);
    bytes[46] = uint8_t(newId >> 8);
    if (!newIpText.isEmpty()) {
        flags |= 2;
        WriteIpText(bytes + 47, newIpText);
    } else {
        std::memcpy(bytes + 47, currentIp, 4);
    }
    if (!newDescription.isEmpty())
        flags |= 4;
    WriteLocal8BitField(bytes + 51, 32, newDescription.isEmpty() ? currentDescription : newDescription);

    // The CRC covers the 83 field bytes and is appended low byte first at 83 and 84.
    AppendDataCrcLowFirst(area, DeviceChangedInfoA_DataSize - 2);
    SetDataArea(area);
    // Param A is set after the data area; the header checksum covers only the header, so this
    // order does not change it.
    SetParamA(flags);
}

void Command::Build_DeviceRecordBroadcast(const QString &idText, const QString &ipText,
                                          const QString &description, const QString &macText,
                                          uint8_t typeByte, uint16_t paramB, uint8_t flags,
                                          const QString &firstText, const QString &secondText)
{
    StartFrame(BroadcastID, DEVICE_CHANGED_INFO_B);
    // 110 field bytes plus the CRC make 112: ID at 0–1, IP at 2–5, description at 6–37, MAC at
    // 38–43, type at 44, flags at 45, then two optional 32-byte texts at 46 and 78.
    QByteArray area(DeviceChangedInfoB_DataSize - 2, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(area.data());
    const uint16_t id = uint16_t(idText.toUInt());
    bytes[0] = uint8_t(id & 0xFF);
    bytes[1] = uint8_t(id >> 8);
    WriteIpText(bytes + 2, ipText);
    WriteLocal8BitField(bytes + 6, 32, description);
    GENLIB__MacAddressStringToBytes(macText, bytes + 38);
    bytes[44] = typeByte;
    bytes[45] = flags;
    // A text whose flag bit is clear leaves its field zero.
    if (flags & 1)
        WriteLocal8BitField(bytes + 46, 32, firstText);
    if (flags & 2)
        WriteLocal8BitField(bytes + 78, 32, secondText);

    AppendDataCrcLowFirst(area, DeviceChangedInfoB_DataSize - 2);
    SetDataArea(area);
    // paramB occupies the low two bytes of param B.
    SetParamB(paramB);
}

void Command::Build_ReadDeviceMemory(uint16_t destinationId, uint32_t offset, uint32_t length)
{
    StartFrame(destinationId, READ_DEVICE_MEMORY);
    SetParamA(offset);
    SetParamB(length);
}

void Command::StartFrame(uint16_t destinationId, uint16_t code)
{
    // Clearing the header zeroes the source ID and both params, so every builder starts from the
    // same state.
    std::memset(m_header, 0, sizeof(m_header));
    m_header[0] = 'C';
    m_header[1] = 'O';
    m_header[4] = uint8_t(destinationId & 0xFF);
    m_header[5] = uint8_t(destinationId >> 8);
    m_header[6] = uint8_t(code & 0xFF);
    m_header[7] = uint8_t(code >> 8);
    UpdateChecksum();
}

void Command::SetHeaderWord(int offset, uint16_t value)
{
    // Little-endian: 0x1234 stores 0x34, then 0x12.
    m_header[offset] = uint8_t(value & 0xFF);
    m_header[offset + 1] = uint8_t(value >> 8);
    UpdateChecksum();
}

void Command::SetHeaderDword(int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_header[offset + i] = uint8_t(value >> (8 * i));
    UpdateChecksum();
}

uint16_t Command::HeaderWord(int offset) const
{
    return uint16_t(m_header[offset] | (m_header[offset + 1] << 8));
}

uint32_t Command::HeaderDword(int offset) const
{
    uint32_t value = 0;
    // Reading from byte 3 down to byte 0 rebuilds a little-endian value: bytes 78 56 34 12 give
    // 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | m_header[offset + i];
    return value;
}

void Command::UpdateChecksum()
{
    m_checksum = ComputeChecksum();
}

uint16_t Command::ComputeChecksum() const
{
    // The CRC runs over the 16 header bytes only, starting from 0; the data area is not covered,
    // which is why the builders append their own CRC to it.
    return GENLIB__CalculateCrc16(HeaderSize, 0, m_header);
}

void Command::SetDataArea(const QByteArray &area)
{
    // The caller keeps the area within MaxDataSize; the builders here pass at most 112 bytes.
    std::memcpy(m_data, area.constData(), size_t(area.size()));
    m_dataLength = uint32_t(area.size());
}

void Command::WriteLocal8BitField(unsigned char *field, int fieldSize, const QString &text)
{
    // Keeps at most fieldSize − 1 encoded bytes, 31 for a 32-byte field; the rest of the field is
    // not written, so the zeroed area supplies the terminator.
    const QByteArray encoded = GENLIB__TextToCodePage(text.left(fieldSize - 1)).left(fieldSize - 1);
    std::memcpy(field, encoded.constData(), size_t(encoded.size()));
}

void Command::WriteIpText(unsigned char *field, const QString &ipText)
{
    bool ok = false;
    const quint32 address = QHostAddress(ipText).toIPv4Address(&ok);
    for (int i = 0; i < 4; ++i)
        field[i] = ok ? uint8_t(address >> (24 - 8 * i)) : 0;
}

void Command::AppendDataCrcLowFirst(QByteArray &area, int coveredBytes)
{
    // Covers only the first coveredBytes of area and appends the CRC low byte first, so the area
    // grows by two bytes.
    const uint16_t crc = GENLIB__CalculateCrc16(uint16_t(coveredBytes), 0,
                                                reinterpret_cast<const unsigned char *>(area.constData()));
    area.append(char(crc & 0xFF));
    area.append(char(crc >> 8));
}
