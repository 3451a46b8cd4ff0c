/*
 * Checks the memory image DeviceSimImage::build makes from a device spec: its size and type byte
 * per model, the fixed offsets of its fields, how the description is cut and encoded, and how a
 * type override and extra memory blocks are placed. It also checks the readers that take the id,
 * IP and MAC back out of an image.
 */
#include <QtTest>
#include "DeviceSimImage.h"
#include "TestRegistry.h"

class TestDeviceSimImage : public QObject
{
    Q_OBJECT

    static DeviceSimSpec spec(quint16 model)
    {
        // Every field is non-zero, and the id 0x0164 stores as the bytes 64 01.
        DeviceSimSpec device;
        device.model = model;
        device.mac = QByteArray::fromHex("021A2B3C4D5E");
        device.id = 0x0164;
        device.ip = 0xAC140164; // 172.20.1.100
        device.description = QStringLiteral("Front door");
        device.firmwareMajor = 2;
        device.firmwareMinor = 4;
        device.firmwarePatch = 1;
        device.submodel = 3;
        return device;
    }

private slots:
    void layoutPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("type");
        // Per model, the image size and the byte at 0x10 when the spec gives no type.
        const struct { int model, size, type; } models[] = {
            {16, 32768, 0xBB}, {17, 32768, 0xAA}, {18, 32768, 0xBB}, {19, 32768, 0xAA}, {20, 8192, 0xCC},
            {21, 32768, 0xAA}, {22, 32768, 0xDD}, {23, 1024, 0xEE}, {24, 131072, 0xAA}, {25, 131072, 0xBB},
            {26, 131072, 0xBB}, {27, 131072, 0xAA}, {28, 131072, 0xBB}};
        for (const auto &entry : models)
            QTest::addRow("model %d", entry.model) << entry.model << entry.size << entry.type;
    }
    void layoutPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        QFETCH(int, type);
        const QByteArray image = DeviceSimImage::build(spec(quint16(model)));
        QCOMPARE(image.size(), size);
        // The byte at 0x10 is the type.
        QCOMPARE(quint8(image.at(0x10)), quint8(type));
        // The model is stored high byte first at 0x20.
        QCOMPARE(image.mid(0x20, 2), QByteArray::fromHex("00") + char(model));
        // The firmware is stored as patch, minor, major: 01 04 02 for 2.4.1.
        QCOMPARE(image.mid(0x30, 3).toHex(), QByteArray("010402"));
        // The IP is stored high byte first at 0x110, and the id low byte first at 0x120.
        QCOMPARE(image.mid(0x110, 4).toHex(), QByteArray("ac140164"));
        QCOMPARE(image.mid(0x120, 2).toHex(), QByteArray("6401"));
        // The description sits at 0x130, zero-terminated.
        QCOMPARE(image.mid(0x130, 11), QByteArray("Front door") + '\0');
        // The MAC starts 128 bytes from the end, and the submodel sits 9 bytes after it (size -
        // 119).
        QCOMPARE(image.mid(size - 128, 6).toHex(), QByteArray("021a2b3c4d5e"));
        QCOMPARE(quint8(image.at(size - 119)), quint8(3));
        QCOMPARE(DeviceSimImage::deviceId(image), quint16(0x0164));
        QCOMPARE(DeviceSimImage::ipAddress(image), 0xAC140164u);
        QCOMPARE(DeviceSimImage::mac(image), QByteArray::fromHex("021A2B3C4D5E"));
    }

    void descriptionKeepsItsTerminator()
    {
        DeviceSimSpec device = spec(16);
        // 40 'x' plus 'é' is 41 characters.
        device.description = QString(40, 'x') + QString::fromUtf8("\u00E9");
        const QByteArray image = DeviceSimImage::build(device);
        // The description field is 32 bytes: the text is cut to 31 bytes, and the terminator
        // survives.
        QCOMPARE(image.mid(0x130, 32), QByteArray(31, 'x') + '\0');
        device.description = QString::fromUtf8("Caf\u00E9");
        // 'é' is stored as the single Latin-1 byte E9.
        QCOMPARE(DeviceSimImage::build(device).mid(0x130, 5), QByteArray("Caf\xE9", 4) + '\0');
    }

    void typeOverrideAndExtraMemory()
    {
        DeviceSimSpec device = spec(23);
        device.type = 0x12;
        // Memory blocks are copied at their offsets, and the type field replaces the model's
        // default.
        device.memory = {{0x200, QByteArray("relay")}, {1020, QByteArray("cut-at-end")}};
        const QByteArray image = DeviceSimImage::build(device);
        QCOMPARE(quint8(image.at(0x10)), quint8(0x12));
        QCOMPARE(image.mid(0x200, 5), QByteArray("relay"));
        QCOMPARE(image.size(), 1024);
        // The block at 1020 in the 1024-byte model-23 image keeps only 4 bytes, and the image does
        // not grow.
        QCOMPARE(image.mid(1020), QByteArray("cut-"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDeviceSimImage)
#include "tst_devicesim_image.moc"
