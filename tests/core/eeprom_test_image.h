#ifndef EEPROM_TEST_IMAGE_H
#define EEPROM_TEST_IMAGE_H

#include <QByteArray>
#include <QString>
#include <QtTest>
#include <functional>
#include <vector>

// A device image for section tests: every byte holds a sentinel, so a test can tell exactly
// which bytes a setter wrote.
class EepromTestImage
{
public:
    static constexpr unsigned char SENTINEL = 0xA5;

    explicit EepromTestImage(uint32_t size = 0x8000) : bytes(size, SENTINEL) {}
    // A sentinel image that carries the model code of 'model'.
    static EepromTestImage ofModel(uint16_t model)
    {
        EepromTestImage image;
        image.setModel(model);
        return image;
    }

    unsigned char *data() { return bytes.data(); }
    uint32_t size() const { return uint32_t(bytes.size()); }
    QByteArray at(uint32_t address, int count) const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes.data() + address), count);
    }
    void put(uint32_t address, const QByteArray &value)
    {
        std::copy(value.begin(), value.end(), bytes.begin() + address);
    }
    void setModel(uint16_t model)
    {
        bytes[0x20] = static_cast<unsigned char>(model >> 8);
        bytes[0x21] = static_cast<unsigned char>(model);
    }
    void setFirmware(int major, int minor, int patch)
    {
        bytes[0x30] = static_cast<unsigned char>(patch);
        bytes[0x31] = static_cast<unsigned char>(minor);
        bytes[0x32] = static_cast<unsigned char>(major);
    }

    // Runs the write and describes every byte it changed outside [address, address + expected.size())
    // and every byte inside that range that differs from expected; empty when the write was exact.
    QString writeChanges(const std::function<void()> &write, uint32_t address, const QByteArray &expected)
    {
        const std::vector<unsigned char> before = bytes;
        write();
        QString faults;
        for (uint32_t i = 0; i < size(); ++i) {
            const bool inside = i >= address && i < address + uint32_t(expected.size());
            const unsigned char wanted = inside ? static_cast<unsigned char>(expected.at(int(i - address))) : before[i];
            if (bytes[i] != wanted)
                faults += QString("0x%1: %2 instead of %3; ").arg(i, 0, 16).arg(bytes[i], 2, 16, QChar('0')).arg(wanted, 2, 16, QChar('0'));
        }
        return faults;
    }

private:
    std::vector<unsigned char> bytes;
};

// One field write of a section: the setter, where its bytes must land (offset from the section's
// base), and what the getter gives back afterwards.
template <typename Section>
struct FieldCase
{
    const char *name;
    std::function<void(Section &)> set;
    uint32_t offset;
    QByteArray bytes;
    std::function<QString(Section &)> get;
    QString expected;
};

// A NUL-terminated text as it lies in an image.
inline QByteArray storedText(const char *value)
{
    return QByteArray(value) + '\0';
}

// What the raw copy of a stored relay or output name holds: the name and its NUL byte for byte,
// or the error text when the 32 bytes of the field hold no NUL.
inline QByteArray rawNameCopy(const QByteArray &stored)
{
    const int end = stored.left(32).indexOf('\0');
    return end < 0 ? storedText("ERROR_RELAY_NAME") : stored.left(end + 1);
}

template <typename Section>
void addFieldRows(const std::vector<FieldCase<Section>> &cases)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

// Builds the section at base over an image of the given model, runs the case's setter and checks
// that exactly the case's bytes changed and that the getter reads the expected value.
template <typename Section>
void checkFieldRow(const std::vector<FieldCase<Section>> &cases, int index, uint32_t base, uint16_t model)
{
    const FieldCase<Section> &c = cases[size_t(index)];
    EepromTestImage image = EepromTestImage::ofModel(model);
    Section section(image.data(), image.size(), base);
    QCOMPARE(image.writeChanges([&] { c.set(section); }, base + c.offset, c.bytes), QString());
    QCOMPARE(c.get(section), c.expected);
}

// What a flag getter of a section at base reads when its byte at base + offset holds stored:
// shows whether the field is read as equal to 1 or as not 0.
template <typename Section>
bool flagReadFromByte(uint32_t base, uint32_t offset, uint8_t stored, bool (Section::*get)() const)
{
    EepromTestImage image;
    image.put(base + offset, QByteArray(1, char(stored)));
    Section section(image.data(), image.size(), base);
    return (section.*get)();
}

// The test function of a field table: checks the row whose "index" the current data row holds.
template <typename Section>
void checkFetchedFieldRow(const std::vector<FieldCase<Section>> &cases, uint32_t base, uint16_t model)
{
    QFETCH(int, index);
    checkFieldRow(cases, index, base, model);
}

#endif
