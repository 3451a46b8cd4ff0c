/*
 * Declares Command with its frame size limits, the known command codes, field setters and getters,
 * one builder per outgoing request and a set of thin aliases. To send, a caller picks a Build_
 * method, optionally sets the source ID, then calls ToByteArray. To receive, it calls
 * ParseByteArray or ParseFromBytes and reads the code, IDs, params and data through the getters.
 * Every header change goes through a private helper that recomputes the checksum.
 */
#ifndef COMMAND_H
#define COMMAND_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

// One UDP command frame: the 16 header bytes ("CO", source ID, destination ID, command code,
// param A, param B, all little-endian), their CRC-16/XMODEM and up to 2048 data bytes.
// The checksum is kept right after every change of the header.
class Command
{
public:
    // The checksum at bytes 16 and 17 is held outside this count.
    static constexpr int HeaderSize = 16;
    // 16 header bytes plus the 2-byte checksum; the data area starts at this offset.
    static constexpr int FrameHeaderSize = 18;
    // Limits a parsed datagram to 2066 bytes.
    static constexpr int MaxDataSize = 2048;
    // Used as the destination by every builder that takes no destination ID.
    static constexpr uint16_t BroadcastID = 0xFFFF;

    // Replies and device-sent codes are listed alongside requests; ToByteArray treats only
    // DEVICE_CHANGED_INFO_A and DEVICE_CHANGED_INFO_B specially.
    enum Code : uint16_t {
        TRIG_REMOTE_RELAY = 6,
        ANNOUNCE_PC_MAC = 12,
        DISCOVER = 500,
        DISCOVER_REPLY = 501,
        SET_DEVICE_ID = 502,
        SET_DEVICE_IP = 503,
        GET_DEVICE_IP = 505,
        GET_DEVICE_IP_REPLY = 506,
        SET_GLOBAL_PARAM_1 = 507,
        GET_GLOBAL_PARAM_1 = 508,
        GET_GLOBAL_PARAM_1_REPLY = 509,
        SET_GLOBAL_PARAM_2 = 510,
        GET_GLOBAL_PARAM_2 = 511,
        GET_GLOBAL_PARAM_2_REPLY = 512,
        SET_DATETIME = 513,
        JOIN = 515,
        RELEASE = 523,
        GET_DEVICE_MODEL = 527,
        GET_DEVICE_MODEL_REPLY = 528,
        GET_DEVICE_DESCRIPTION_1 = 529,
        GET_DEVICE_DESCRIPTION_4 = 532,
        // Only parts 1 and 4 are named; parts 2 and 3 are 534 and 535, reached through
        // Build_SetDeviceDescriptionPart.
        SET_DEVICE_DESCRIPTION_PT1 = 533,
        SET_DEVICE_DESCRIPTION_PT4 = 536,
        GET_DEVICE_DESCRIPTION_1_REPLY = 537,
        GET_DEVICE_DESCRIPTION_2_REPLY = 538,
        GET_DEVICE_DESCRIPTION_3_REPLY = 539,
        GET_DEVICE_DESCRIPTION_4_REPLY = 540,
        WRITE_DEVICE_MEMORY = 560,
        WRITE_DEVICE_MEMORY_END = 561,
        READ_DEVICE_MEMORY = 576,
        DEVICE_PROPERTIES_REQUEST = 580,
        SET_DEVICE_CONF_IP = 582,
        KEEP_ALIVE = 584,
        RESET_TO_FACTORY = 585,
        SET_DEVICE_IO_DEFAULT_DESCR = 586,
        DEVICE_CHANGED_INFO_A = 587,
        DEVICE_CHANGED_INFO_B = 588,
        ENTER_BOOTLOADER = 590,
        RFID_TAG_DETECTED = 591,
        FILE_OPEN = 600,
        FILE_READ = 601,
        FILE_WRITE = 602,
        FILE_CLOSE = 603,
        ERASE_DEVICE = 604,
        GET_FILE_LIST = 614,
        GET_FILE_LIST_ENTRY = 615
    };

    // Each size includes its trailing 2-byte CRC: 83 plus 2, and 110 plus 2.
    static constexpr int DeviceChangedInfoA_DataSize = 85;
    static constexpr int DeviceChangedInfoB_DataSize = 112;

    Command();

    void SetSourceID(uint16_t id);
    void SetDestinationID(uint16_t id);
    void SetCommandCode(uint16_t code);
    void SetParamA(uint32_t value);
    void SetParamB(uint32_t value);
    // Changes one header byte; the "CO" marker and the checksum bytes cannot be set this way.
    void SetCommandArraySingleByte(uint8_t position, uint8_t value);

    uint8_t GetCommandArraySingleByte(uint8_t position) const;
    uint16_t GetCommandCode() const;
    uint16_t GetSourceID() const;
    uint32_t GetParamA() const;
    uint32_t GetParamB() const;
    // Set by ParseByteArray or a device-changed builder, and left unchanged by the other builders.
    uint32_t GetDataLength() const { return m_dataLength; }
    const unsigned char *GetData() const { return m_data; }

    void ClearHeader();
    bool ParseByteArray(const QByteArray &datagram);
    QByteArray ToByteArray() const;

    void Build_MacAnnounce(uint16_t destinationId, const QString &macText);
    void Build_ReleaseDevices();
    void Build_ResetToFactory();
    void Build_Discover(uint16_t destinationId);
    void Build_SetGlobalParam1(uint16_t value);
    void Build_SetGlobalParam2(uint16_t value);
    void Build_SetDateTime(const QDateTime &dateTime, bool flag);
    void Build_GetGlobalParam1(uint16_t destinationId);
    void Build_GetGlobalParam2(uint16_t destinationId);
    void Build_SetDeviceIdByMac(uint16_t newId, const unsigned char mac[6]);
    void Build_SetDeviceIdByMac(uint16_t newId, const QString &macText);
    void Build_SetDeviceIp(const unsigned char ip[4], uint16_t destinationId);
    void Build_SetConfigurationIpByMac(const unsigned char ip[4], const unsigned char mac[6]);
    void Build_SetDeviceDescriptionPart(uint16_t destinationId, uint8_t part, const QString &description);
    void Build_GetDeviceIp(uint16_t destinationId);
    void Build_GetDeviceModel(uint16_t destinationId);
    void Build_PlainCommand(uint16_t destinationId, uint16_t code);
    void Build_DeviceInfoChangedBroadcast(uint16_t currentId, const unsigned char currentIp[4],
                                          const QString &currentDescription, const QString &macText,
                                          uint8_t typeByte, const QString &newIdText,
                                          const QString &newIpText, const QString &newDescription);
    void Build_DeviceRecordBroadcast(const QString &idText, const QString &ipText,
                                     const QString &description, const QString &macText,
                                     uint8_t typeByte, uint16_t paramB, uint8_t flags,
                                     const QString &firstText, const QString &secondText);
    void Build_ReadDeviceMemory(uint16_t destinationId, uint32_t offset, uint32_t length);

    // The same operations under the names the network engine uses for them.
    void SetHeaderByte(uint8_t position, uint8_t value) { SetCommandArraySingleByte(position, value); }
    // Copies the bytes into a QByteArray first, so the same size checks apply.
    bool ParseFromBytes(const char *bytes, int length) { return ParseByteArray(QByteArray(bytes, length)); }
    void Build_SimpleCommand(uint16_t destinationId, uint16_t code) { Build_PlainCommand(destinationId, code); }
    void Build_ReadMemory(uint16_t destinationId, uint32_t offset, uint32_t length)
    {
        Build_ReadDeviceMemory(destinationId, offset, length);
    }
    void Build_DeviceChangedBroadcast(uint16_t currentId, const unsigned char currentIp[4],
                                      const QString &currentDescription, const QString &macText,
                                      uint8_t typeByte, const QString &newIdText,
                                      const QString &newIpText, const QString &newDescription)
    {
        Build_DeviceInfoChangedBroadcast(currentId, currentIp, currentDescription, macText, typeByte,
                                         newIdText, newIpText, newDescription);
    }
    void Build_SetDeviceIdByMacText(uint16_t newId, const QString &macText) { Build_SetDeviceIdByMac(newId, macText); }
    void Build_SetDescriptionPart(uint16_t destinationId, uint8_t part, const QString &description)
    {
        Build_SetDeviceDescriptionPart(destinationId, part, description);
    }
    // Calling max time is global param 1 and ringing max time is global param 2.
    void Build_SetCallingMaxTime(uint16_t value) { Build_SetGlobalParam1(value); }
    void Build_SetRingingMaxTime(uint16_t value) { Build_SetGlobalParam2(value); }
    void Build_GetCallingMaxTime(uint16_t destinationId) { Build_GetGlobalParam1(destinationId); }
    void Build_GetRingingMaxTime(uint16_t destinationId) { Build_GetGlobalParam2(destinationId); }
    // JOIN carries no parameters.
    void Build_Join(uint16_t destinationId) { Build_PlainCommand(destinationId, JOIN); }

private:
    void StartFrame(uint16_t destinationId, uint16_t code);
    void SetHeaderWord(int offset, uint16_t value);
    void SetHeaderDword(int offset, uint32_t value);
    uint16_t HeaderWord(int offset) const;
    uint32_t HeaderDword(int offset) const;
    void UpdateChecksum();
    uint16_t ComputeChecksum() const;
    void SetDataArea(const QByteArray &area);

    static void WriteLocal8BitField(unsigned char *field, int fieldSize, const QString &text);
    static void WriteIpText(unsigned char *field, const QString &ipText);
    static void AppendDataCrcLowFirst(QByteArray &area, int coveredBytes);

    // Large enough for the biggest accepted datagram minus its 18-byte header.
    unsigned char m_data[MaxDataSize];
    uint32_t m_dataLength;
    unsigned char m_header[HeaderSize];
    // Kept apart from m_header; ToByteArray writes it low byte first, right after the header.
    uint16_t m_checksum;
};

#endif
