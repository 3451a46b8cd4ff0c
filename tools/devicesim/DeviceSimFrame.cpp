/*
 * Builds, checks and serializes command frames. The header holds little-endian fields at fixed
 * offsets (source 2, destination 4, code 6, A 8, B 12), and only those 16 bytes are covered by the
 * CRC placed at bytes 16 and 17; the data area follows unchecked.
 */
#include "DeviceSimFrame.h"

#include "genlib_crc.h"

bool DeviceSimFrame::parse(const QByteArray &datagram, DeviceSimFrame *frame)
{
    // Eighteen bytes is the least a frame can be, so a frame with an empty data area is accepted.
    if (datagram.size() < FrameHeaderSize || !datagram.startsWith("CO"))
        return false;
    const QByteArray header = datagram.left(HeaderSize);
    const quint16 received = quint16(quint8(datagram.at(16)) | (quint8(datagram.at(17)) << 8));
    if (received != crc(header))
        return false;
    // The output frame is only written once every check passed.
    frame->m_header = header;
    frame->m_data = datagram.mid(FrameHeaderSize);
    return true;
}

DeviceSimFrame DeviceSimFrame::make(quint16 source, quint16 destination, quint16 code, quint32 paramA,
                                    quint32 paramB)
{
    DeviceSimFrame frame;
    frame.m_header[0] = 'C';
    frame.m_header[1] = 'O';
    frame.setWord(2, source);
    frame.setWord(4, destination);
    frame.setWord(6, code);
    frame.setDword(8, paramA);
    frame.setDword(12, paramB);
    return frame;
}

QByteArray DeviceSimFrame::toBytes() const
{
    // The CRC is computed anew on every call, so a header changed through setHeaderByte goes out
    // with a matching CRC.
    return crcLowFirst(m_header) + m_data;
}

quint16 DeviceSimFrame::crc(const QByteArray &bytes)
{
    return GENLIB__CalculateCrc16(quint16(bytes.size()), 0, reinterpret_cast<const unsigned char *>(bytes.constData()));
}

QByteArray DeviceSimFrame::crcLowFirst(const QByteArray &bytes)
{
    const quint16 value = crc(bytes);
    return bytes + char(value & 0xFF) + char(value >> 8);
}

quint16 DeviceSimFrame::word(int offset) const
{
    return quint16(quint8(m_header.at(offset)) | (quint8(m_header.at(offset + 1)) << 8));
}

quint32 DeviceSimFrame::dword(int offset) const
{
    // Header bytes 78 56 34 12 at offsets 8 to 11 give 0x12345678.
    return quint32(word(offset)) | (quint32(word(offset + 2)) << 16);
}

void DeviceSimFrame::setWord(int offset, quint16 value)
{
    m_header[offset] = char(value & 0xFF);
    m_header[offset + 1] = char(value >> 8);
}

void DeviceSimFrame::setDword(int offset, quint32 value)
{
    setWord(offset, quint16(value & 0xFFFF));
    setWord(offset + 2, quint16(value >> 16));
}
