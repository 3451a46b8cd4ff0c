#ifndef MODEL_IMAGE_CHECK_H
#define MODEL_IMAGE_CHECK_H

#include "eeprom__base.h"

#include <QByteArray>
#include <QString>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

// Test support for the model classes: a model object over a sentinel image, and checks that a
// write changed exactly the bytes it should.
namespace ModelImageCheck {

constexpr unsigned char Sentinel = 0xA5;

// A model object whose image holds the sentinel everywhere, with the given model code and firmware.
template <class Model>
std::unique_ptr<Model> MakeModel(uint16_t modelCode, int major = 2, int minor = 0, int patch = 1)
{
    auto model = std::make_unique<Model>();
    std::vector<unsigned char> image(model->Get_EepromImageSize(), Sentinel);
    image[0x20] = static_cast<unsigned char>(modelCode >> 8);
    image[0x21] = static_cast<unsigned char>(modelCode);
    image[0x30] = static_cast<unsigned char>(patch);
    image[0x31] = static_cast<unsigned char>(minor);
    image[0x32] = static_cast<unsigned char>(major);
    model->Load_EepromImage(image.data());
    return model;
}

inline QByteArray Image(const eeprom__base &model)
{
    return QByteArray(reinterpret_cast<const char *>(model.Get_EepromImagePointer()),
                      int(model.Get_EepromImageSize()));
}

// Every byte where the image differs from the expected one, empty when none does.
inline QString Differences(const QByteArray &actual, const QByteArray &expected)
{
    QString faults;
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (actual.at(i) != expected.at(i)) {
            faults += QString("0x%1: %2 instead of %3; ")
                          .arg(i, 0, 16)
                          .arg(quint8(actual.at(i)), 2, 16, QChar('0'))
                          .arg(quint8(expected.at(i)), 2, 16, QChar('0'));
        }
    }
    return faults;
}

// A field of an image: its first byte and its size.
struct Field
{
    uint32_t address;
    int size;
};

// Every byte that differs from the image as loaded outside the fields, empty when none does: what
// an edit of one control may change is that control's own field.
inline QString DifferencesOutside(const QByteArray &actual, const QByteArray &loaded, const std::vector<Field> &fields)
{
    QByteArray expected = loaded;
    for (const Field &field : fields)
        expected.replace(int(field.address), field.size, actual.mid(int(field.address), field.size));
    return Differences(actual, expected);
}

// Whether any byte of the fields differs from the image as loaded.
inline bool ChangedWithin(const QByteArray &actual, const QByteArray &loaded, const std::vector<Field> &fields)
{
    for (const Field &field : fields)
        if (actual.mid(int(field.address), field.size) != loaded.mid(int(field.address), field.size))
            return true;
    return false;
}

// Runs the write and describes every byte that it changed outside [address, address + bytes.size())
// and every byte inside that differs from bytes; empty when the write was exact.
inline QString WriteFaults(eeprom__base &model, const std::function<void()> &write, uint32_t address,
                           const QByteArray &bytes)
{
    QByteArray expected = Image(model);
    expected.replace(int(address), bytes.size(), bytes);
    write();
    return Differences(Image(model), expected);
}

// One write through a model object: where its bytes must land and what a read gives back after it.
template <class Model>
struct WriteCase
{
    const char *name;
    std::function<void(Model &)> write;
    uint32_t address;
    QByteArray bytes;
    std::function<QString(Model &)> read;
    QString readBack;
};

template <class Model>
void AddRows(const std::vector<WriteCase<Model>> &cases)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

template <class Model>
void CheckRow(const std::vector<WriteCase<Model>> &cases, int index, uint16_t modelCode)
{
    const WriteCase<Model> &c = cases[size_t(index)];
    auto model = MakeModel<Model>(modelCode);
    QCOMPARE(WriteFaults(*model, [&] { c.write(*model); }, c.address, c.bytes), QString());
    if (c.read)
        QCOMPARE(c.read(*model), c.readBack);
}

// Makes relay 1 or 2 of the outputs section at relaysBase trigger relay relayId of the device
// with the ID and the address 192.168.1.lastIpByte.
inline void PutRemoteRelay(eeprom__base &model, uint32_t relaysBase, int relay, uint16_t id, uint8_t lastIpByte,
                           uint8_t relayId)
{
    unsigned char *image = model.Get_EepromImagePointer();
    image[relaysBase + uint32_t(relay - 1)] = 1;
    const uint32_t at = relaysBase + (relay == 1 ? 0x02 : 0x0A);
    // The remote device ID of the outputs section is big-endian.
    image[at] = uint8_t(id >> 8);
    image[at + 1] = uint8_t(id);
    const unsigned char ip[4] = { 192, 168, 1, lastIpByte };
    std::copy(ip, ip + 4, image + at + 2);
    image[at + 6] = relayId;
}

// A text that fills its field with no end, of letters and the code-page bytes 0x80-0x9F.
inline QByteArray EndlessText(int size)
{
    QByteArray text;
    for (int i = 0; i < size; ++i)
        text.append(char(i % 2 ? 0x80 + (i / 2) % 32 : 'A' + (i / 2) % 26));
    return text;
}

inline void Put(QByteArray &image, uint32_t address, const QByteArray &bytes)
{
    image.replace(int(address), bytes.size(), bytes);
}

inline QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

inline QByteArray Text(const char *text)
{
    return QByteArray(text) + '\0';
}

// The MQTT fields every model with a broker link keeps from its base: enabled flag, broker address,
// listen port (big-endian, low 16 bits) and topic.
template <class M>
std::vector<WriteCase<M>> MqttWriteCases(uint32_t base)
{
    const auto number = [](qint64 value) { return QString::number(value); };
    return {
        { "MQTT enabled", [](M &m) { m.Set_MqttClientIsEnabled(true); }, base, Hex("01"),
          [number](M &m) { return number(m.Get_MqttClientIsEnabled()); }, "1" },
        { "MQTT disabled", [](M &m) { m.Set_MqttClientIsEnabled(false); }, base, Hex("00"),
          [number](M &m) { return number(m.Get_MqttClientIsEnabled()); }, "0" },
        { "MQTT broker", [](M &m) { m.Set_MqttBrokerIp("192.168.1.30"); }, base + 0x01, Hex("c0a8011e"),
          [](M &m) { return m.Get_MqttBrokerIp(); }, "192.168.1.30" },
        { "MQTT broker invalid", [](M &m) { m.Set_MqttBrokerIp("abc"); }, base + 0x01, Hex("00000000"),
          [](M &m) { return m.Get_MqttBrokerIp(); }, "0.0.0.0" },
        { "MQTT port", [](M &m) { m.Set_MqttBrokerListenPort("1883"); }, base + 0x10, Hex("075b"),
          [number](M &m) { return number(m.Get_MqttBrokerListenPort()); }, "1883" },
        { "MQTT port not a number", [](M &m) { m.Set_MqttBrokerListenPort("18x3"); }, base + 0x10, Hex("0000"),
          [number](M &m) { return number(m.Get_MqttBrokerListenPort()); }, "0" },
        { "MQTT port low 16 bits", [](M &m) { m.Set_MqttBrokerListenPort("70000"); }, base + 0x10, Hex("1170"),
          [number](M &m) { return number(m.Get_MqttBrokerListenPort()); }, "4464" },
        { "MQTT topic", [](M &m) { m.Set_MqttTopic("site/door-1"); }, base + 0x20, Text("site/door-1"),
          [](M &m) { return m.Get_MqttTopic(); }, "site/door-1" },
    };
}

template <class Model>
std::vector<WriteCase<Model>> Joined(std::vector<WriteCase<Model>> cases, const std::vector<WriteCase<Model>> &more)
{
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

} // namespace ModelImageCheck

#endif
