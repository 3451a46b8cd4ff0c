/*
 * Drives a DeviceSimDevice directly through handle(), feeding it DeviceSimFrame commands and
 * checking the replies it returns, with no socket involved. The helpers build a sample device spec
 * with two files, build command frames, append CRCs to file names and write chunks, and unwrap a
 * single reply. Each slot builds its own device from the spec, so an added address, a changed id
 * or a rewritten file lasts only within that slot. The cases cover discovery, identity and address
 * commands, memory reads and writes, global parameters seeded from a site description, file
 * transfer over UDP, and model 27's files kept on disk.
 */
#include <QtTest>
#include "DeviceSimDevice.h"
#include "DeviceSimImage.h"
#include "DeviceSimSite.h"
#include "TestRegistry.h"

// The simulated device's answers, without a network: the protocol as the simulator speaks it.
class TestDeviceSimDevice : public QObject
{
    Q_OBJECT

    static constexpr quint32 OwnIp = 0xAC140164;    // 172.20.1.100
    static constexpr quint32 ConfigIp = 0xAC14000C; // 172.20.0.12

    // Sample device: model 16, id 100 and the own address above. Its two files are users_table,
    // 2500 bytes cycling through i % 251 (byte 2048 holds 2048 - 8 * 251 = 40), and
    // rfid_tags_table, 171 'r' bytes.
    static DeviceSimSpec panel()
    {
        DeviceSimSpec spec;
        spec.model = 16;
        spec.mac = QByteArray::fromHex("020000000010");
        spec.id = 100;
        spec.ip = OwnIp;
        spec.description = QStringLiteral("Front door");
        QByteArray table(2500, '\0');
        for (int i = 0; i < table.size(); ++i)
            table[i] = char(i % 251);
        // The order counts: later checks take users_table as files.first(), and the listing
        // command with index 1 returns rfid_tags_table.
        spec.files = {{QStringLiteral("users_table"), table}, {QStringLiteral("rfid_tags_table"), QByteArray(171, 'r')}};
        return spec;
    }
    // Command from source 0 to the given destination, with params a and b and an optional payload.
    // A destination of 0xFFFF reaches the device whatever its id.
    static DeviceSimFrame frame(quint16 destination, quint16 code, quint32 a = 0, quint32 b = 0,
                                const QByteArray &data = QByteArray())
    {
        DeviceSimFrame command = DeviceSimFrame::make(0, destination, code, a, b);
        command.setData(data);
        return command;
    }
    static QByteArray nameField(const QString &name)
    {
        // Pads or cuts the name to 128 Latin-1 bytes and appends its CRC high byte first, 130
        // bytes in all; a spoiled byte at index 129 makes the CRC fail.
        QByteArray field = name.toLatin1().leftJustified(128, '\0', true);
        const quint16 crc = DeviceSimFrame::crc(field);
        return field + char(crc >> 8) + char(crc & 0xFF);
    }
    // Write chunks carry their CRC high byte first, while the chunks the device sends back carry
    // it low byte first (crcLowFirst).
    static QByteArray chunkWithCrcHighFirst(const QByteArray &chunk)
    {
        const quint16 crc = DeviceSimFrame::crc(chunk);
        return chunk + char(crc >> 8) + char(crc & 0xFF);
    }
    static DeviceSimFrame only(const QList<DeviceSimReply> &replies)
    {
        // qFatal ends the whole run, not just the slot, so no later check reads a reply that does
        // not exist.
        if (replies.size() != 1)
            qFatal("expected exactly one reply, got %d", int(replies.size()));
        return replies.first().frame;
    }

private slots:
    void discoveryAnswersFromTheOwnAddress()
    {
        DeviceSimDevice device(panel(), QString());
        const QList<DeviceSimReply> replies = device.handle(frame(0xFFFF, 500), 0);
        QCOMPARE(replies.size(), 1);
        // The reply comes from the device's own IP.
        QCOMPARE(replies.first().from, OwnIp);
        const DeviceSimFrame answer = replies.first().frame;
        QCOMPARE(answer.code(), quint16(501));
        QCOMPARE(answer.source(), quint16(100));
        // Header bytes 8..13 are the six MAC bytes and byte 14 is the type, 0xBB, which the image
        // test's table gives for model 16.
        QCOMPARE(answer.headerBytes(8, 7), QByteArray::fromHex("020000000010BB"));
        // A command to another id (101) gets no answer, while one to the device's own id (100)
        // does.
        QVERIFY(device.handle(frame(101, 500), 0).isEmpty());
        QCOMPARE(device.handle(frame(100, 500), 0).size(), 1);
    }

    void identityCommandsAndConfigurationAddress()
    {
        DeviceSimDevice device(panel(), QString());
        // On a little-endian host both 582 commands carry the same first parameter (0x0C0014AC).
        // This one differs from the accepted one only in its second parameter (0x11000000 against
        // 0x10000000), gets no reply and adds no address.
        QVERIFY(device.handle(frame(0xFFFF, 582, qToBigEndian(ConfigIp), 0x11000000), 0).isEmpty());
        const DeviceSimFrame configure = frame(0xFFFF, 582, qFromLittleEndian<quint32>(QByteArray::fromHex("AC14000C").constData()),
                                               qFromLittleEndian<quint32>(QByteArray::fromHex("00000010").constData()));
        const QList<DeviceSimReply> configured = device.handle(configure, 0);
        QCOMPARE(configured.size(), 1);
        // The accepted 582 is echoed byte for byte and sent from the new configuration address.
        QCOMPARE(configured.first().frame.toBytes(), configure.toBytes());
        QCOMPARE(configured.first().from, ConfigIp);
        // The device now holds both addresses, its own first.
        QCOMPARE(device.addresses(), (QList<quint32>{OwnIp, ConfigIp}));

        // 505 is answered with 506, which carries the own IP in header bytes 8..11 even when asked
        // on the configuration address.
        const DeviceSimFrame ip = only(device.handle(frame(100, 505), ConfigIp));
        QCOMPARE(ip.code(), quint16(506));
        QCOMPARE(ip.headerBytes(8, 4), QByteArray::fromHex("AC140164"));
        // 527 answers the model (16) in paramA.
        QCOMPARE(only(device.handle(frame(100, 527), ConfigIp)).paramA(), 16u);
        // 529 and 530 each return eight bytes of the description: "Front door" splits into "Front
        // do" and "or" padded with zeros.
        QCOMPARE(only(device.handle(frame(100, 529), ConfigIp)).headerBytes(8, 8), QByteArray("Front do"));
        QCOMPARE(only(device.handle(frame(100, 530), ConfigIp)).headerBytes(8, 8), QByteArray("or\0\0\0\0\0\0", 8));

        // 502 carries the MAC in header bytes 8..13 and the new id low byte first in 14..15: 0x2C
        // + 0x01 * 256 = 300.
        DeviceSimFrame setId = frame(0xFFFF, 502);
        const QByteArray macAndId = QByteArray::fromHex("0200000000102C01");
        for (int i = 0; i < 8; ++i)
            setId.setHeaderByte(8 + i, quint8(macAndId.at(i)));
        // The id change is echoed byte for byte.
        QCOMPARE(only(device.handle(setId, ConfigIp)).toBytes(), setId.toBytes());
        QCOMPARE(device.id(), quint16(300));
        // After the change, commands to the old id 100 go unanswered.
        QVERIFY(device.handle(frame(100, 527), ConfigIp).isEmpty());

        // 523 gets no reply but drops the configuration address, leaving only the own one.
        QVERIFY(device.handle(frame(0xFFFF, 523), 0).isEmpty());
        QCOMPARE(device.addresses(), QList<quint32>{OwnIp});
    }

    void memoryReadAndWrite()
    {
        DeviceSimDevice device(panel(), QString());
        // 576 reads paramB bytes of the image from offset paramA. Asking 0x40 bytes from 0x100
        // returns 0x42 bytes, and the IP found at data offset 0x10 is image offset 0x110.
        const DeviceSimFrame read = only(device.handle(frame(100, 576, 0x100, 0x40), 0));
        QCOMPARE(read.paramA(), 0x100u);
        QCOMPARE(read.paramB(), 0x40u);
        QCOMPARE(read.data().size(), 0x42);
        QCOMPARE(read.data().mid(0x10, 4), QByteArray::fromHex("AC140164"));
        // A read past the end of model 16's 32768-byte image (32256 + 1024 = 33280) gets no
        // answer.
        QVERIFY(device.handle(frame(100, 576, 32768 - 512, 1024), 0).isEmpty());

        // 560 writes paramB bytes (1016) of the 1024-byte payload at offset paramA (31 KiB). The
        // reply keeps code 560, carries "OK" in header bytes 10..11 and the offset in paramB.
        const DeviceSimFrame ack = only(device.handle(frame(100, 560, 31 * 1024, 1016, QByteArray(1024, 'w')), 0));
        QCOMPARE(ack.code(), quint16(560));
        QCOMPARE(ack.source(), quint16(100));
        QCOMPARE(ack.headerBytes(10, 2), QByteArray("OK"));
        QCOMPARE(ack.paramB(), 31u * 1024);
        // Only 1016 bytes land, so the byte after them is still zero.
        QCOMPARE(device.image().mid(31 * 1024, 1017), QByteArray(1016, 'w') + char(0));
        // A length (20) larger than the payload (10) gets no reply.
        QVERIFY(device.handle(frame(100, 560, 0, 20, QByteArray(10, 'x')), 0).isEmpty());
    }

    // The global parameters answer the site's times (60 s unless it names others) until set.
    void globalParametersStartFromTheSite()
    {
        DeviceSimSite site;
        QString error;
        // A site with a single device whose global parameters name only ringing.
        QVERIFY(site.load(R"({"devices": [{"model": 16, "mac": "02:00:00:00:00:10", "id": 100, "ip": "172.20.1.100",
                                           "globalParams": {"ringing": 45}}]})",
                          &error));
        DeviceSimDevice device(site.devices().first(), QString());
        // Reads a 16-bit value from header bytes 8..9 of the answer, high byte first.
        const auto read = [&](quint16 code) {
            const DeviceSimFrame answer = only(device.handle(frame(100, code), 0));
            return answer.headerByte(8) * 256 + answer.headerByte(9);
        };
        // 508 answers the default 60, and 511 the site's 45.
        QCOMPARE(read(508), 60);
        QCOMPARE(read(511), 45);
        // 510 sets the value from header byte 8 alone and gives no reply; 511 then answers 30,
        // with its high byte zero.
        DeviceSimFrame set = frame(100, 510);
        set.setHeaderByte(8, 30);
        QVERIFY(device.handle(set, 0).isEmpty());
        QCOMPARE(read(511), 30);
    }

    void filesOverUdp()
    {
        DeviceSimDevice device(panel(), QString());
        // 614 answers the number of files, 2.
        QCOMPARE(only(device.handle(frame(100, 614), 0)).paramA(), 2u);
        // 615 lists the entry at index paramA, and paramB echoes that index. The 162 data bytes
        // hold 160 bytes of entry, with the name at offset 8, followed by their CRC low byte
        // first.
        const DeviceSimFrame entry = only(device.handle(frame(100, 615, 1), 0));
        QCOMPARE(entry.paramB(), 1u);
        QCOMPARE(entry.data().size(), 162);
        QCOMPARE(entry.data().mid(8, 16), QByteArray("rfid_tags_table") + char(0));
        QCOMPARE(DeviceSimFrame::crcLowFirst(entry.data().left(160)), entry.data());

        // Flipping one bit of the name's CRC makes 600 answer 0xFFFFFFFF in paramA, while an
        // unknown name gets it in paramB.
        QByteArray badName = nameField("users_table");
        badName[129] = char(badName.at(129) ^ 1);
        QCOMPARE(only(device.handle(frame(100, 600, 0, 0, badName), 0)).paramA(), 0xFFFFFFFFu);
        QCOMPARE(only(device.handle(frame(100, 600, 0, 0, nameField("missing")), 0)).paramB(), 0xFFFFFFFFu);

        // 600 opens the file: paramA is the handle and paramB the size, 2500.
        const DeviceSimFrame opened = only(device.handle(frame(100, 600, 0, 0, nameField("users_table")), 0));
        QCOMPARE(opened.paramB(), 2500u);
        const quint32 handle = opened.paramA();
        // 601 packs the handle into paramA's high 16 bits and the length into its low 16, with the
        // offset in paramB. Here 2048 + 452 = 2500 reads up to the end, and the chunk comes back
        // with its CRC low byte first.
        const DeviceSimFrame chunk = only(device.handle(frame(100, 601, handle << 16 | 452, 2048), 0));
        QCOMPARE(chunk.data(), DeviceSimFrame::crcLowFirst(panel().files.first().second.mid(2048)));

        const QByteArray replacement(2500, 'n');
        // 602 writes chunks at offsets 0, 1024 and 2048, the last 2500 - 2048 = 452 long; each
        // reply echoes the offset in paramB.
        for (int offset = 0; offset < 2500; offset += 1024) {
            const int length = qMin(1024, 2500 - offset);
            const DeviceSimFrame written = only(device.handle(
                frame(100, 602, handle << 16 | quint32(length), quint32(offset),
                      chunkWithCrcHighFirst(replacement.mid(offset, length))), 0));
            QCOMPARE(written.paramB(), quint32(offset));
        }
        // Chunks written so far leave the file's contents unchanged.
        QCOMPARE(device.fileContents("users_table"), panel().files.first().second);
        // 603 with the handle and the total size 2500 echoes the handle, and only after it does
        // the file hold the new bytes.
        QCOMPARE(only(device.handle(frame(100, 603, handle, 2500), 0)).paramA(), handle);
        QCOMPARE(device.fileContents("users_table"), replacement);
        // After 603 the handle no longer reads.
        QVERIFY(device.handle(frame(100, 601, handle << 16 | 10, 0), 0).isEmpty());
    }

    void filesOfAnFtpClassDeviceLiveInItsFolder()
    {
        QTemporaryDir folder;
        DeviceSimSpec spec = panel();
        spec.model = 27;
        // For model 27 the spec's files are written as real files into the given folder when the
        // device is built.
        DeviceSimDevice device(spec, folder.path());
        QFile file(folder.filePath("users_table"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), spec.files.first().second);

        // For this model 602 answers 0 in paramA.
        QCOMPARE(only(device.handle(frame(100, 602), 0)).paramA(), 0u);
        // 600 reports the folder file's size, 171 for rfid_tags_table.
        QCOMPARE(only(device.handle(frame(100, 600, 1, 0, nameField("rfid_tags_table")), 0)).paramB(), 171u);
        // A name climbing out of the folder is refused with 0xFFFFFFFF.
        QCOMPARE(only(device.handle(frame(100, 600, 1, 0, nameField("../site.json")), 0)).paramA(), 0xFFFFFFFFu);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDeviceSimDevice)
#include "tst_devicesim_device.moc"
