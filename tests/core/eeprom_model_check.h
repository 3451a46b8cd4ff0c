#ifndef EEPROM_MODEL_CHECK_H
#define EEPROM_MODEL_CHECK_H

#include <QByteArray>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// A model object on the heap, loaded with an image whose every byte holds a sentinel, and the
// image it is expected to hold: a test presets bytes, runs an operation, states the bytes that must
// change, and learns of every byte that differs.
template <typename Model>
class ModelImageCheck
{
public:
    static constexpr unsigned char SENTINEL = 0xA5;

    ModelImageCheck() : expected(Model::EEPROM_SIZE, SENTINEL), object(new Model) { load(); }

    Model &model() { return *object; }
    unsigned char *image() { return object->Get_EepromImagePointer(); }
    QByteArray at(uint32_t address, int count) { return QByteArray(reinterpret_cast<const char *>(image() + address), count); }

    // Bytes to lie in the image before the operation.
    void put(uint32_t address, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), expected.begin() + address);
        load();
    }
    void setFirmware(int major, int minor, int patch)
    {
        put(0x30, QByteArray(1, char(patch)) + char(minor) + char(major));
    }
    // The model's current image becomes the expected one, e.g. after links were set up through the model.
    void snapshot() { expected.assign(image(), image() + Model::EEPROM_SIZE); }
    // Bytes that the operation must have written.
    void expect(uint32_t address, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), expected.begin() + address);
    }

    // Every byte of the model's image that differs from the expected image; empty when none does.
    QString differences()
    {
        QString faults;
        for (uint32_t i = 0; i < Model::EEPROM_SIZE; ++i) {
            if (image()[i] != expected[i])
                faults += QString("0x%1: %2 instead of %3; ").arg(i, 0, 16).arg(image()[i], 2, 16, QChar('0'))
                              .arg(expected[i], 2, 16, QChar('0'));
        }
        return faults;
    }

private:
    void load() { object->Load_EepromImage(expected.data()); }

    std::vector<unsigned char> expected;
    std::unique_ptr<Model> object;
};

// A named check that returns the faults it found, empty when none; lets one table hold rows of
// several model classes.
struct ModelCheckRow
{
    QString name;
    std::function<QString()> run;
};

// One write through a model object and the bytes it must leave at the address, nothing else changed.
template <typename Model>
ModelCheckRow modelWriteRow(const QString &name, std::function<void(Model &)> write, uint32_t address,
                            const QByteArray &bytes)
{
    return { name, [write, address, bytes] {
                 ModelImageCheck<Model> check;
                 write(check.model());
                 check.expect(address, bytes);
                 return check.differences();
             } };
}

inline void addModelCheckRows(const std::vector<ModelCheckRow> &rows)
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].name)) << int(i);
}

#endif
