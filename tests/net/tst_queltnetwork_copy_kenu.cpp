/*
 * Runs one recorded copy from a Kenu source to three targets at firmware 1.4.0, 1.3.9 and 1.2.0,
 * then checks each target's image, files, write order and progress against expectations built from
 * the pre-copy images. Per the expectations, I/O files pass from 1.2.1 and the thermostat books
 * from 1.4.0, so each target sits at a different place relative to the two gates. The devices keep
 * their files on FTP servers, so initTestCase waits for each server before the copy, and the write
 * order comes from file-open events. A last test copies SIP settings alone to a reset target.
 */
#include <QtTest>
#include "copy_rules_bench.h"
#include "TestRegistry.h"

using namespace CopyRulesBench;
using namespace CopyRulesBench::VideoIntercom;

// The copy of settings from one Kenu to others, run against simulated Kenus that keep their files
// on their FTP servers: images, files, firmware gates, file order and progress.
class TestQueltNetworkCopyKenu : public QObject
{
    Q_OBJECT

    static constexpr quint16 SourceId = 330;
    static constexpr quint16 ThermostatGateId = 331;
    static constexpr quint16 IoGateId = 332;
    static constexpr quint16 BelowGatesId = 333;
    // Reads go past 0x8000, where source and targets hold different bytes, to check that the
    // target keeps its own bytes there.
    static constexpr int ImageSize = 0x20000;

    EngineBench bench;
    std::unique_ptr<CopyRunner> runner;
    RecordedCopy copied;

    // Only id % 100 is used; 331 gives 02:00:00:00:03:31.
    static QString macOf(quint16 id) { return QStringLiteral("02:00:00:00:03:%1").arg(id % 100, 2, 10, QChar('0')); }
    static QString ipOf(quint16 id) { return QStringLiteral("172.20.3.%1").arg(id - 300); }
    static QByteArray ipBytesOf(quint16 id) { return ip(172, 20, 3, id - 300); }

    static QStringList bookFiles()
    {
        return {"address_book__intercoms", "address_book__integrations", "address_book__thermostat_heat",
                "address_book__thermostat_cold", "address_book__cameras", "address_book__outputs"};
    }
    // Order matters: target() finds each source file's size by its position in this list.
    static QStringList allFiles() { return bookFiles() + videoIntercomButtonFiles() + inputActionFiles(); }

    // Rows of three targets: a type-2 row of the first, a type-6 row of the second, another row
    // of the first, a row of any type of the second; then an empty row.
    static QByteArray sourceIntercomBook()
    {
        return book('I', {bookRow(2, ThermostatGateId, 'a'), bookRow(6, IoGateId, 'b'), bookRow(2, ThermostatGateId, 'c'),
                          bookRow(9, IoGateId, 'd'), zeroRow()});
    }
    // Any other book is one row whose letter is the name's character at index 14, the first after
    // the prefix; "address_book__cameras" gives 'c'.
    static QByteArray sourceBook(const QString &name)
    {
        if (name == QLatin1String("address_book__intercoms"))
            return sourceIntercomBook();
        if (name == QLatin1String("address_book__thermostat_heat"))
            return book('H', {bookRow(6, 1, 'p'), bookRow(2, 2, 'q'), bookRow(6, 3, 'r'), bookRow(3, 4, 's')});
        if (name == QLatin1String("address_book__thermostat_cold"))
            return book('K', {bookRow(6, 5, 'u'), bookRow(6, 6, 'v'), bookRow(6, 7, 'w')});
        return book(name.at(14).toLatin1(), {bookRow(5, 400, 'k')});
    }
    // Button 3 calls the ThermostatGate target and input 2 the IoGate target; every other file
    // names the IoGate id at another address.
    static QByteArray sourceActionEntry(const QString &name)
    {
        if (name == videoIntercomButtonFiles().at(3))
            return actionEntry(6, ThermostatGateId, ipBytesOf(ThermostatGateId));
        if (name == inputActionFiles().at(2))
            return actionEntry(3, IoGateId, ipBytesOf(IoGateId));
        return actionEntry(6, IoGateId, ip(172, 20, 9, 9));
    }

    static SiteDevice source()
    {
        SiteDevice device{24, macOf(SourceId), SourceId, ipOf(SourceId), "1.4.0", {}, {}};
        putVideoIntercomSource(device);
        // These four bytes come from the source only when Audio Settings is chosen, per
        // expectedImage.
        device.put(0x1D62, QByteArray::fromHex("3c000000"));
        // Source fills 0x100 bytes from 0x8000 with 0x5A and targets with 0xA5, so a copy past
        // 0x7FFF would show.
        device.put(0x8000, QByteArray(0x100, char(0x5A)));
        for (const QString &name : bookFiles())
            device.file(name, sourceBook(name));
        for (const QString &name : videoIntercomButtonFiles() + inputActionFiles())
            device.file(name, actionFile('A', sourceActionEntry(name)));
        return device;
    }
    static SiteDevice target(quint16 id, const QString &firmware)
    {
        SiteDevice device{24, macOf(id), id, ipOf(id), firmware, {}, {}};
        putVideoIntercomTarget(device, 0);
        device.put(0x8000, QByteArray(0x100, char(0xA5)));
        for (const QString &name : allFiles())
            device.file(name, QByteArray(source().files.at(allFiles().indexOf(name)).second.size(), 't'));
        return device;
    }

    QByteArray image(quint16 id) { return bench.simulatorImage(macOf(id), 0, ImageSize); }

    // Gates: I/O and ringtone repeater from 1.2.1, the thermostat books from 1.4.0.
    QByteArray expectedImage(quint16 targetId, const QList<int> &flags, bool atIoGate)
    {
        ExpectedImage expected(copied.imagesBefore.value(SourceId), copied.imagesBefore.value(targetId));
        expectVideoIntercomGroups(expected, flags, atIoGate);
        if (flags.contains(AudioSettings))
            expected.copy(0x1D62, 4);
        return expected.image();
    }
    static QHash<QString, QByteArray> expectedFiles(quint16 targetId, bool atIoGate, bool atThermostatGate)
    {
        QHash<QString, QByteArray> files;
        // ThermostatGate loses the second type-2 row naming itself and IoGate loses its type-9
        // row; BelowGates, named by no row, keeps the source book as it is.
        if (targetId == ThermostatGateId)
            files.insert("address_book__intercoms", book('I', {bookRow(2, ThermostatGateId, 'a'), bookRow(6, IoGateId, 'b'),
                                                               bookRow(9, IoGateId, 'd'), zeroRow(), zeroRow()}));
        else if (targetId == IoGateId)
            files.insert("address_book__intercoms", book('I', {bookRow(2, ThermostatGateId, 'a'), bookRow(6, IoGateId, 'b'),
                                                               bookRow(2, ThermostatGateId, 'c'), zeroRow(), zeroRow()}));
        else
            files.insert("address_book__intercoms", sourceIntercomBook());
        for (const char *name : {"address_book__integrations", "address_book__cameras", "address_book__outputs"})
            files.insert(name, sourceBook(name));
        // At the gate, thermostat books keep only non-type-6 rows, moved to the front and padded
        // with zero rows: heat keeps q and s, cold becomes all zero rows.
        if (atThermostatGate) {
            files.insert("address_book__thermostat_heat",
                         book('H', {bookRow(2, 2, 'q'), bookRow(3, 4, 's'), zeroRow(), zeroRow()}));
            files.insert("address_book__thermostat_cold", book('K', {zeroRow(), zeroRow(), zeroRow()}));
        }
        for (const QString &name : videoIntercomButtonFiles() + inputActionFiles()) {
            if (!atIoGate && inputActionFiles().contains(name))
                continue;
            // Entries calling the target itself become disabledEntry; all others keep the source's
            // entry.
            const bool callsTarget = (targetId == ThermostatGateId && name == videoIntercomButtonFiles().at(3))
                                     || (targetId == IoGateId && name == inputActionFiles().at(2));
            files.insert(name, actionFile('A', callsTarget ? disabledEntry() : sourceActionEntry(name)));
        }
        return files;
    }

    static QList<int> allFlags() { return {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}; }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson({source(), target(ThermostatGateId, "1.4.0"), target(IoGateId, "1.3.9"),
                                            target(BelowGatesId, "1.2.0")}));
        bench.registry.RemoveAllDevices();
        for (quint16 id : {SourceId, ThermostatGateId, IoGateId, BelowGatesId}) {
            bench.addDevice(macOf(id), id, 24, QueltDevices::TYPE_VIDEO_INTERCOM, ipOf(id));
            // Waits for each device's FTP server before the copy, since the files are kept there.
            QVERIFY(bench.waitForFtpServer(ipOf(id)));
        }
        runner = std::make_unique<CopyRunner>(bench);
        runner->wire();
        copied = recordCopy(bench, *runner, SourceId, {ThermostatGateId, IoGateId, BelowGatesId}, allFlags(), allFiles(),
                            [this](quint16 id) { return image(id); }, macOf);
    }
    void cleanupTestCase()
    {
        runner.reset();
        bench.stop();
    }

    void copiesEveryGroupUnderItsGates_data()
    {
        QTest::addColumn<quint16>("targetId");
        QTest::addColumn<bool>("atIoGate");
        QTest::addColumn<bool>("atThermostatGate");
        QTest::newRow("firmware 1.4.0 takes every group") << ThermostatGateId << true << true;
        QTest::newRow("firmware 1.3.9 takes no thermostat book") << IoGateId << true << false;
        QTest::newRow("firmware 1.2.0 takes no gated group") << BelowGatesId << false << false;
    }
    void copiesEveryGroupUnderItsGates()
    {
        QFETCH(quint16, targetId);
        QFETCH(bool, atIoGate);
        QFETCH(bool, atThermostatGate);
        // Beyond 0x7FFF nothing is written: the target keeps its own bytes there.
        COMPARE_IMAGES(copied.imagesAfter.value(targetId), expectedImage(targetId, allFlags(), atIoGate));
        const QHash<QString, QByteArray> expected = expectedFiles(targetId, atIoGate, atThermostatGate);
        for (const QString &name : allFiles()) {
            // Files with no expected entry must keep the 't' fill; QVERIFY2 names the file that
            // differs.
            const QByteArray before(copied.filesAfter[targetId].value(name).size(), 't');
            QVERIFY2(copied.filesAfter[targetId].value(name) == expected.value(name, before), qPrintable(name));
        }
    }

    void endsWithTheCompletionMessage()
    {
        QCOMPARE(copied.ends.messages, QStringList{copiedText()});
        QCOMPARE(copied.ends.finishCount, 1);
        QVERIFY(copied.ends.questions.isEmpty());
    }

    // 18 steps estimated per target; counted: read, web service, eight buttons, I/O (outputs
    // and four input files), the two thermostat books, write; each under its gate.
    void showsTheRemainingTimeStepByStep()
    {
        // Three targets at 18 estimated steps give 54; counted steps are 18 at 1.4.0, 16 at 1.3.9
        // without the thermostat books, and 11 at 1.2.0 without I/O either, so values run 1 to 45.
        QCOMPARE(remainingTimeValues(copied.progress, 3 * 18), oneTo(18 + 16 + 11));
    }

    // The device is told each uploaded file's name: that is the order of the writes.
    void writesFilesInTheModelsOrder_data()
    {
        QTest::addColumn<quint16>("targetId");
        QTest::addColumn<QStringList>("files");
        const QStringList first{"address_book__intercoms", "address_book__integrations"};
        const QStringList thermostats{"address_book__thermostat_heat", "address_book__thermostat_cold"};
        const QStringList last{"address_book__cameras", "address_book__outputs"};
        QTest::newRow("1.4.0") << ThermostatGateId
                               << first + videoIntercomButtonFiles() + inputActionFiles() + thermostats + last;
        QTest::newRow("1.3.9") << IoGateId << first + videoIntercomButtonFiles() + inputActionFiles() + last;
        QTest::newRow("1.2.0") << BelowGatesId << first + videoIntercomButtonFiles() + last;
    }
    void writesFilesInTheModelsOrder()
    {
        QFETCH(quint16, targetId);
        QFETCH(QStringList, files);
        QStringList written;
        for (const QString &event : deviceEvents(bench, copied.from, macOf(targetId), "file-open")) {
            // Only opens ending in " mode 0" count as writes; the second field is the file name.
            if (event.endsWith(QLatin1String(" mode 0")))
                written << event.section(' ', 1, 1);
        }
        QCOMPARE(written, files);
    }

    // SIP Settings counts in the estimate only: the Kenu has no SIP client.
    void sipSettingsAloneChangesOnlyTheNetworkBase()
    {
        QVERIFY(bench.control(QStringLiteral("reset %1").arg(macOf(BelowGatesId))));
        const CopyEnds sipOnly = runner->run(SourceId, {BelowGatesId}, {SIPSettings});
        QCOMPARE(sipOnly.messages, QStringList{copiedText()});
        // An image expected from no flags means only the network base settings change.
        COMPARE_IMAGES(image(BelowGatesId), expectedImage(BelowGatesId, {}, false));
        // With SIP alone, the estimate is 2 steps and the reported values are 1 and 2.
        QCOMPARE(remainingTimeValues(bench.progressCalls(), 2), oneTo(2));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkCopyKenu)
#include "tst_queltnetwork_copy_kenu.moc"
