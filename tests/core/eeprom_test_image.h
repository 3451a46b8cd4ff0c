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
    EepromTestImage image;
    image.setModel(model);
    Section section(image.data(), image.size(), base);
    QCOMPARE(image.writeChanges([&] { c.set(section); }, base + c.offset, c.bytes), QString());
    QCOMPARE(c.get(section), c.expected);
}

#endif
