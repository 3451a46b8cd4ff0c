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

    // A setter/getter pair of the section class S, called on a stand-alone view at SectionBase.
    template <class S, class T, class V>
    static EepromFieldCase Make(uint32_t offset, const QByteArray &stored, void (S::*setter)(V),
                                T (S::*getter)() const, T value)
    {
        EepromFieldCase field;
        field.offset = offset;
        field.stored = stored;
        field.set = [setter, value](unsigned char *image) {
            S section(image, ImageSize, SectionBase);
            (section.*setter)(value);
        };
        field.get = [getter](unsigned char *image) {
            S section(image, ImageSize, SectionBase);
            return QVariant::fromValue((section.*getter)());
        };
        field.value = QVariant::fromValue(value);
        return field;
    }

    static QByteArray FilledImage() { return QByteArray(int(ImageSize), Filler); }

    static unsigned char *Bytes(QByteArray &image) { return reinterpret_cast<unsigned char *>(image.data()); }

    // Writes the field into a filled image and checks every byte of the image, then reads it back.
    void Check() const
    {
        QByteArray image = FilledImage();
        QByteArray expected = image;
        expected.replace(int(SectionBase + offset), stored.size(), stored);
        set(Bytes(image));
        QCOMPARE(image.toHex(' '), expected.toHex(' '));
        QCOMPARE(get(Bytes(image)), value);
    }
};
Q_DECLARE_METATYPE(EepromFieldCase)

#endif
