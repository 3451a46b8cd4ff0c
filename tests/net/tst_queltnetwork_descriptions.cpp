/*
 * Sends each run of high code-page bytes through four paths in turn within one data row: the
 * description parameter edit, a discovery, a whole-image write and the offline apply. After each
 * path it checks the simulator's memory at 0x130 and the registry's description text, and, after
 * the two writes, the change broadcast. One image buffer, edited through an eeprom__base view, is
 * reused for the whole-image write and the offline apply. initTestCase shortens the apply timings
 * so the offline step finishes quickly.
 */
#include <QtTest>
#include "discovery_probe.h"
#include "eeprom__base.h"
#include "genlib_codepage.h"
#include "TestRegistry.h"

// Descriptions travel in the devices' one-byte code page: every byte from 0x80 to 0xFF through a
// table edit, a discovery, a whole-image write and the offline apply, the device and the registry
// alike.
class TestQueltNetworkDescriptions : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr quint16 PanelId = 16;
    static constexpr int DescriptionAddress = 0x130;
    static constexpr int ImageSize = 32768;

    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;

    // Up to count consecutive byte values from first, never past 0xFF: for first 0xFC and count 31
    // it yields only 0xFC to 0xFF.
    static QByteArray bytesFrom(int first, int count)
    {
        QByteArray bytes;
        for (int byte = first; byte < first + count && byte <= 0xFF; ++byte)
            bytes.append(char(byte));
        return bytes;
    }

    void discover()
    {
        QString errorText;
        QVERIFY2(probe->discover(1, {}, false, &errorText), qPrintable(errorText));
    }

    QByteArray deviceDescription()
    {
        const QByteArray field = bench.simulatorImage(PanelMac, DescriptionAddress, 32);
        // Cut at the first NUL; a field with no NUL gives indexOf -1, and left(-1) keeps all 32
        // bytes.
        return field.left(field.indexOf('\0'));
    }

    // The description of the last change broadcast the device received, in hexadecimal.
    QString broadcastDescription(int from)
    {
        const QStringList broadcasts = bench.events(from, "changed-info 587 crc-ok");
        // Empty when no matching broadcast came after from, so the QTRY check keeps polling until
        // one arrives.
        return broadcasts.isEmpty() ? QString() : broadcasts.last().section(" new-description=", 1);
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, R"({"devices": [{"model": 16, "mac": "02:00:00:00:00:16", "id": 16,
                                                   "ip": "172.20.1.16", "firmware": "2.5.0",
                                                   "description": "Gate"}]})");
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->attach();
        probe->useShortWaits();
        QueltNetwork::ApplyTimings timings;
        timings.outputNamesBroadcastPauseMs = 50;
        timings.pcMacAnnounceSettleMs = 50;
        timings.configurationAddressWaitMs = 1000;
        bench.engine->SetApplyTimings(timings);
    }

    void cleanupTestCase()
    {
        probe.reset();
        bench.stop();
    }

    void highBytesReachDeviceAndRegistry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Rows start at 0x80, 0x9F, 0xBE, 0xDD and 0xFC, 31 bytes each except the last, which
        // bytesFrom stops at 0xFF.
        for (int first = 0x80; first <= 0xFF; first += 31)
            QTest::addRow("0x%02x to 0x%02x", first, qMin(first + 30, 0xFF)) << bytesFrom(first, 31);
    }
    void highBytesReachDeviceAndRegistry()
    {
        QFETCH(QByteArray, bytes);
        const QString text = GENLIB__CodePageToText(bytes);
        // Precondition: the byte run must survive the round trip to text and back unchanged, or
        // the later comparisons could not hold.
        QCOMPARE(GENLIB__TextToCodePage(text), bytes);
        discover();

        // Typed into the device table.
        int lines = bench.lineCount();
        bench.inEngine([&] { bench.engine->OnQueltDeviceParamChangedFromMainWindow(PanelMac, PanelId, 3, text); });
        QCOMPARE(deviceDescription(), bytes);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), text);
        QTRY_COMPARE_WITH_TIMEOUT(broadcastDescription(lines), QString::fromLatin1(bytes.toHex()), 30000);

        // Read back by a discovery.
        discover();
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), text);

        // Written with the whole image, bytes in the other order.
        QByteArray reversed = bytes;
        // Reversed so that this write changes the stored description instead of sending the same
        // bytes again.
        std::reverse(reversed.begin(), reversed.end());
        QByteArray image = bench.simulatorImage(PanelMac, 0, ImageSize);
        // The view edits image in place, so the description set here is what the whole-image write
        // sends.
        eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()));
        view.Set_BaseSettings__Description(GENLIB__CodePageToText(reversed));
        QueltDevice_FileManager noFiles;
        lines = bench.lineCount();
        bench.inEngine([&] {
            bench.engine->OnWriteAllDeviceEEPROM_AndFiles(PanelId, PanelMac, true,
                                                          reinterpret_cast<unsigned char *>(image.data()),
                                                          uint32_t(image.size()), &noFiles);
        });
        QCOMPARE(deviceDescription(), reversed);
        QTRY_COMPARE_WITH_TIMEOUT(broadcastDescription(lines), QString::fromLatin1(reversed.toHex()), 30000);
        discover();
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), GENLIB__CodePageToText(reversed));

        // Edited offline and applied, the first half of the bytes only.
        const QByteArray half = bytes.left(bytes.size() / 2 + 1);
        view.Set_BaseSettings__Description(GENLIB__CodePageToText(half));
        // Both the edited image and the update flag are stored in the registry before the apply.
        bench.registry.SetDeviceParameter_DeviceEepromMap(PanelMac, reinterpret_cast<unsigned char *>(image.data()));
        bench.registry.SetDeviceParameter_OfflineMode_UpdateEepromFlag(PanelMac, true);
        // The spy is attached before the call so the result signal emitted during it is caught;
        // its first argument is the success flag.
        QSignalSpy applied(bench.engine.get(), &QueltNetwork::ApplyAllChangesToDevices__InOfflineMode__Esit);
        bench.inEngine([&] { bench.engine->OnApplyAllChangesToDevices__InOfflineMode(); });
        QCOMPARE(applied.size(), 1);
        QVERIFY(applied.first().first().toBool());
        QCOMPARE(deviceDescription(), half);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), GENLIB__CodePageToText(half));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkDescriptions)
#include "tst_queltnetwork_descriptions.moc"
