#ifndef EEPROM_FIELD_CASE_H
#define EEPROM_FIELD_CASE_H

#include <QtTest>
#include <functional>

// One field of a section under test: the setter must store `stored` at base + offset
// and change no other byte; the getter must then return `value`.
struct EepromFieldCase
{
    static constexpr uint32_t ImageSize = 0x2000;
    static constexpr uint32_t SectionBase = 0x1000;
    static constexpr char Filler = char(0xA5);

    uint32_t offset = 0;
    QByteArray stored;
    std::function<void(unsigned char *)> set;
    std::function<QVariant(unsigned char *)> get;
    QVariant value;

    // A setter/getter pair of the section class S, called on a stand-alone view at SectionBase:
    // the setter is given `written`, the getter must return `readBack`.
    template <class S, class T, class V, class W>
    static EepromFieldCase Make(uint32_t offset, const QByteArray &stored, void (S::*setter)(V),
                                T (S::*getter)() const, W written, T readBack)
    {
        EepromFieldCase field;
        field.offset = offset;
        field.stored = stored;
        field.set = [setter, written](unsigned char *image) {
            S section(image, ImageSize, SectionBase);
            (section.*setter)(written);
        };
        field.get = [getter](unsigned char *image) {
            S section(image, ImageSize, SectionBase);
            return QVariant::fromValue((section.*getter)());
        };
        field.value = QVariant::fromValue(readBack);
        return field;
    }

    template <class S, class T, class V>
    static EepromFieldCase Make(uint32_t offset, const QByteArray &stored, void (S::*setter)(V),
                                T (S::*getter)() const, T value)
    {
        return Make(offset, stored, setter, getter, value, value);
    }

    static QByteArray FilledImage() { return QByteArray(int(ImageSize), Filler); }

    // Image address of the first byte that differs, -1 when none does.
    static int FirstDifference(const QByteArray &actual, const QByteArray &expected)
    {
        for (int i = 0; i < qMin(actual.size(), expected.size()); ++i) {
            if (actual.at(i) != expected.at(i))
                return i;
        }
        return actual.size() == expected.size() ? -1 : qMin(actual.size(), expected.size());
    }

    static unsigned char *Bytes(QByteArray &image) { return reinterpret_cast<unsigned char *>(image.data()); }

    // Writes the field into a filled image and checks every byte of the image, then reads it back.
    void Check() const
    {
        QByteArray image = FilledImage();
        QByteArray expected = image;
        expected.replace(int(SectionBase + offset), stored.size(), stored);
        set(Bytes(image));
        QCOMPARE(FirstDifference(image, expected), -1);
        QCOMPARE(get(Bytes(image)), value);
    }
};
Q_DECLARE_METATYPE(EepromFieldCase)

#endif
