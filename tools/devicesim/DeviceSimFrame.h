#ifndef DEVICESIMFRAME_H
#define DEVICESIMFRAME_H

#include <QByteArray>
#include <QtGlobal>

// The simulator's own reading of a command frame: 16 header bytes, their CRC-16/XMODEM
// (low byte first), then the data area.
class DeviceSimFrame
{
public:
    static constexpr int HeaderSize = 16;
    static constexpr int FrameHeaderSize = 18;

    // False for anything that is not a whole frame with "CO" and a valid header CRC.
    static bool parse(const QByteArray &datagram, DeviceSimFrame *frame);
    static DeviceSimFrame make(quint16 source, quint16 destination, quint16 code, quint32 paramA, quint32 paramB);

    quint16 source() const { return word(2); }
    quint16 destination() const { return word(4); }
    quint16 code() const { return word(6); }
    quint32 paramA() const { return dword(8); }
    quint32 paramB() const { return dword(12); }
    quint8 headerByte(int index) const { return quint8(m_header.at(index)); }
    QByteArray headerBytes(int from, int count) const { return m_header.mid(from, count); }
    const QByteArray &data() const { return m_data; }

    void setHeaderByte(int index, quint8 value) { m_header[index] = char(value); }
    void setData(const QByteArray &data) { m_data = data; }
    QByteArray toBytes() const;

    static quint16 crc(const QByteArray &bytes);
    static QByteArray crcLowFirst(const QByteArray &bytes);

private:
    quint16 word(int offset) const;
    quint32 dword(int offset) const;
    void setWord(int offset, quint16 value);
    void setDword(int offset, quint32 value);

    QByteArray m_header = QByteArray(HeaderSize, '\0');
    QByteArray m_data;
};

#endif
