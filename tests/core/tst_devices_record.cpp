/*
 * Checks how a QueltDevice passes through QDataStream: which fields are written, in what order and
 * width, and that reading into an existing record overwrites only those fields. It also checks
 * that copies keep separate file buffers, and that the record streams inside a QVariant once its
 * stream operators are registered.
 */
#include <QtTest>
#include <cstring>
#include "QueltDevice.h"
#include "TestRegistry.h"

class TestDevicesRecord : public QObject
{
    Q_OBJECT

    static QueltDevice sampleDevice()
    {
        // Values above the signed ranges show the field widths on reading: ID 65535 reads back as
        // qint16 -1, submodel 200 as qint8 -56, and type 0xBB as -69.
        QueltDevice device;
        const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, 0x0B};
        std::memcpy(device.MacAddress, mac, 6);
        device.MacAddress_Str = "00:1A:FF:01:02:0B";
        device.IpAddress_Str = "192.168.1.100";
        device.ConfigurationIpAddress_Str = "172.20.0.12";
        device.DeviceID = 65535;
        device.TypeOfDevice = 0xBB;
        device.ModelID = 28;
        device.Description = QString::fromUtf8("Door \u00e8 1");
        device.FirmwareVersion_Str = "1.5.2";
        device.Submodel = 200;
        device.NumberOfRelayNames = 2;
        device.Relay1_Name = "Gate";
        device.OfflineMode_UpdateEepromFlag = true;
        // A zero byte inside the image checks that the image is streamed with its length, not as a
        // C string.
        device.EepromMap = QByteArray("\x01\x00\xff", 3);
        return device;
    }

private slots:
    void streamWritesFieldsInOrder()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << sampleDevice();
        }
        QDataStream in(bytes);
        QString configurationIp, description, firmware, ip, mac;
        qint16 deviceId, modelId;
        qint8 submodel, type, relayNames;
        bool offline;
        QByteArray image;
        in >> configurationIp >> description >> firmware >> deviceId >> ip >> mac >> modelId
           >> submodel >> type >> relayNames >> offline >> image;
        // The read order above is the stream's layout. atEnd afterwards shows that MAC and IP
        // bytes, firmware bytes and relay names are not written at all.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(configurationIp, QString("172.20.0.12"));
        QCOMPARE(description, QString::fromUtf8("Door \u00e8 1"));
        QCOMPARE(firmware, QString("1.5.2"));
        QCOMPARE(deviceId, qint16(-1));
        QCOMPARE(ip, QString("192.168.1.100"));
        QCOMPARE(mac, QString("00:1A:FF:01:02:0B"));
        QCOMPARE(modelId, qint16(28));
        QCOMPARE(submodel, qint8(-56));
        QCOMPARE(type, qint8(0xBB - 256));
        QCOMPARE(relayNames, qint8(2));
        QCOMPARE(offline, true);
        QCOMPARE(image, QByteArray("\x01\x00\xff", 3));
    }

    void roundTripKeepsUnstreamedFieldsOfTarget()
    {
        const QueltDevice source = sampleDevice();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << source;
        }
        // The target is first filled in fields the stream does not carry, to see which of them
        // survive the read.
        QueltDevice target;
        const unsigned char targetIp[4] = {10, 0, 0, 7};
        std::memcpy(target.IpAddress, targetIp, 4);
        target.FirmwareVersion[2] = 9;
        target.Relay2_Name = "kept";
        QDataStream in(bytes);
        in >> target;

        QCOMPARE(target.DeviceID, quint16(65535));
        QCOMPARE(target.TypeOfDevice, quint8(0xBB));
        QCOMPARE(target.Submodel, quint8(200));
        QCOMPARE(target.ModelID, quint16(28));
        QCOMPARE(target.NumberOfRelayNames, quint8(2));
        QCOMPARE(target.Description, source.Description);
        QCOMPARE(target.MacAddress_Str, source.MacAddress_Str);
        QCOMPARE(target.IpAddress_Str, source.IpAddress_Str);
        QCOMPARE(target.ConfigurationIpAddress_Str, source.ConfigurationIpAddress_Str);
        QCOMPARE(target.FirmwareVersion_Str, source.FirmwareVersion_Str);
        QCOMPARE(target.EepromMap, source.EepromMap);
        QVERIFY(target.OfflineMode_UpdateEepromFlag);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(target.IpAddress), 4),
                 QByteArray(reinterpret_cast<const char *>(targetIp), 4));
        // Unstreamed fields keep the target's values: its IP bytes, its firmware byte and
        // Relay2_Name. Relay1_Name stays empty even though the source held Gate.
        QCOMPARE(target.FirmwareVersion[2], (unsigned char)9);
        QCOMPARE(target.MacAddress[1], (unsigned char)0);
        QCOMPARE(target.Relay1_Name, QString());
        QCOMPARE(target.Relay2_Name, QString("kept"));
    }

    void copiesShareNoFileBuffers()
    {
        QueltDevice first = sampleDevice();
        first.FileManager.Add_File("users.bin", QByteArray(300, 'a'));
        {
            QueltDevice copy = first;
            // The copy's file is changed in both of its buffers, yet first must still hold 300 'a'
            // bytes in each, so each copy owns its own buffers.
            copy.FileManager.UpdateFile("users.bin", true, true, QByteArray(300, 'b'));
        }
        QByteArray local, remote;
        QCOMPARE(first.FileManager.Get_File_Copy("users.bin", true, true, local, remote), 0);
        QCOMPARE(local, QByteArray(300, 'a'));
        QCOMPARE(remote, QByteArray(300, 'a'));
    }

    void streamsAsRegisteredMetatype()
    {
        // Without registered stream operators, QVariant cannot write or read a QueltDevice.
        qRegisterMetaTypeStreamOperators<QueltDevice>("QueltDevice");
        qRegisterMetaType<QVector<QueltDevice>>("QVector<struct QueltDevice>");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << QVariant::fromValue(sampleDevice());
        }
        QDataStream in(bytes);
        QVariant value;
        in >> value;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Comparing both the MAC text and the image bytes shows that the variant carried the
        // record's own stream layout.
        QCOMPARE(value.value<QueltDevice>().MacAddress_Str, QString("00:1A:FF:01:02:0B"));
        QCOMPARE(value.value<QueltDevice>().EepromMap, sampleDevice().EepromMap);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDevicesRecord)
#include "tst_devices_record.moc"
