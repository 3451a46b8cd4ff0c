/*
 * Runs one recorded copy from a video-intercom source to two targets in initTestCase, then checks
 * the targets' images, files, completion message, progress and write order against expectations
 * derived from the images taken before that copy. The site holds a source, two targets on either
 * side of a firmware gate, a target built with a cloud site, and a short source and target whose
 * files are too small for whole entries. ExpectedImage starts from the recorded pre-copy source
 * and target images and applies the chosen groups; expectedFiles rebuilds each book and action
 * file as the copy should rewrite it. Tests that copy again reset the targets they touch through
 * bench.control first, since the expectations rest on the recorded pre-copy images.
 */
#include <QtTest>
#include "copy_rules_bench.h"
#include "TestRegistry.h"

using namespace CopyRulesBench;
using namespace CopyRulesBench::VideoIntercom;

// The copy of settings from one SIP video intercom (Mesk, Mavo, Moru) to others, run against
// simulated devices: each target's image and files are compared with what the source and the
// target held before, group by group.
class TestQueltNetworkCopyIntercoms : public QObject
{
    Q_OBJECT

    static constexpr quint16 SourceId = 310;
    // Target at firmware 1.2.1, at the gate for I/O and ringtone repeater.
    static constexpr quint16 AtGateId = 311;
    // Target at firmware 1.2.0, below that gate.
    static constexpr quint16 BelowGateId = 312;
    // Target built with cloud site 77; only asksToRelinkWhenATargetIsLinked copies to it.
    static constexpr quint16 LinkedId = 313;
    // This source and ShortTargetId hold files too short for a whole book or action entry.
    static constexpr quint16 ShortSourceId = 320;
    static constexpr quint16 ShortTargetId = 321;


    EngineBench bench;
    // Created in initTestCase after the bench starts, and destroyed before the bench stops.
    std::unique_ptr<CopyRunner> runner;
    // Record of the single copy made in initTestCase: images before and after, files after, the
    // log mark, end signals and progress; several tests read it without copying again.
    RecordedCopy copied;

    // Writes the hundreds and the remainder as two digits each; id 312 gives 02:00:00:00:03:12.
    static QString macOf(quint16 id) { return QStringLiteral("02:00:00:00:%1:%2").arg(id / 100, 2, 10, QChar('0')).arg(id % 100, 2, 10, QChar('0')); }
    static QString ipOf(quint16 id) { return QStringLiteral("172.20.3.%1").arg(id - 300); }
    static QByteArray ipBytesOf(quint16 id) { return ip(172, 20, 3, id - 300); }

    static QStringList buttonFiles() { return videoIntercomButtonFiles(); }
    static QStringList inputFiles() { return inputActionFiles(); }
    // Order matters: target() finds each source file by its position in this list, so source()
    // must add its files in this same order.
    static QStringList allFiles()
    {
        return QStringList{"address_book__intercoms", "address_book__cameras", "address_book__outputs"} + buttonFiles()
               + inputFiles();
    }

    // The source's intercom book: a type-2 and a type-3 row of the first target, a type-6 row of
    // the second, another type-3 row of the first, an empty row; then five bytes past the rows.
    static QByteArray sourceIntercomBook()
    {
        // The five bytes after the rows stay in the source book, but target books are built five
        // bytes shorter and the expected books end after the rows.
        return book('I', {bookRow(2, AtGateId, 'a'), bookRow(3, AtGateId, 'b'), bookRow(6, BelowGateId, 'c'),
                          bookRow(3, AtGateId, 'd'), zeroRow()})
               + "XTRA5";
    }
    // Three button files and the first input file point at targets or another address; every other
    // file gets a type-2 entry with id 0 and no address.
    static QByteArray sourceActionEntry(const QString &name)
    {
        if (name == buttonFiles().at(0))
            return actionEntry(6, AtGateId, ipBytesOf(AtGateId));
        if (name == buttonFiles().at(1))
            return actionEntry(3, BelowGateId, ipBytesOf(BelowGateId));
        if (name == buttonFiles().at(2))
            return actionEntry(6, AtGateId, ip(172, 20, 9, 9));
        if (name == inputFiles().at(0))
            return actionEntry(6, BelowGateId, ipBytesOf(BelowGateId));
        return actionEntry(2, 0, QByteArray());
    }

    static SiteDevice source()
    {
        SiteDevice device{17, macOf(SourceId), SourceId, ipOf(SourceId), "1.2.1", {}, {}};
        putVideoIntercomSource(device);
        // SIP client, DTMF codes (stored with ":" for "*" and ";" for "#") and codecs.
        device.putText(0x500, "user310");
        device.putText(0x588, "secret");
        device.putText(0x610, "sip.example");
        device.put(0x698, ip(192, 168, 1, 1));
        device.putWordBigEndian(0x6A0, 5060);
        device.putWordBigEndian(0x6A4, 5061);
        device.put(0x6A8, QByteArray(1, 60));
        device.putWordBigEndian(0x6AC, 10000);
        device.putWordBigEndian(0x6B0, 10002);
        device.putText(0x6B4, "auth310");
        device.put(0x73C, QByteArray(1, 1));
        device.putText(0x740, "pbx.example");
        device.putText(0x7C8, "proxy.example");
        // With the stored substitutions, these are 11#, 22# and 33*.
        device.putText(0xA00, "11;");
        device.putText(0xA10, "22;");
        device.putText(0xA20, "33:");
        device.put(0xA30, QByteArray(1, 3));
        device.put(0xBD0, QByteArray::fromHex("01020300"));
        device.put(0xBE0, QByteArray(1, 0x61));
        device.put(0xBF0, QByteArray(1, 2));
        device.file("address_book__intercoms", sourceIntercomBook());
        device.file("address_book__cameras", book('C', {bookRow(5, 400, 'k')}));
        device.file("address_book__outputs", book('O', {bookRow(6, 0, 'o')}));
        // Action files follow the three books, matching allFiles.
        for (const QString &name : buttonFiles() + inputFiles())
            device.file(name, actionFile('A', sourceActionEntry(name)));
        return device;
    }

    // A target: the settings areas filled with 0xA5, not linked to the cloud, its files of the
    // source's sizes (the intercom book without the bytes past its rows) with other contents.
    static SiteDevice target(quint16 id, const QString &firmware, quint32 cloudSite = 0)
    {
        SiteDevice device{17, macOf(id), id, ipOf(id), firmware, {}, {}};
        putVideoIntercomTarget(device, cloudSite);
        for (const QString &name : allFiles()) {
            // Each target file takes the size of the source file at the same position in allFiles,
            // except the intercom book, which leaves out the five trailing bytes.
            const int size = name == QLatin1String("address_book__intercoms") ? sourceIntercomBook().size() - 5
                                                                             : source().files.at(allFiles().indexOf(name)).second.size();
            device.file(name, QByteArray(size, 't'));
        }
        return device;
    }

    // The short source's intercom book is 170 bytes and each button file is a header plus an entry
    // cut to 511 bytes; the short target fills the same files with 'j', each button file 671
    // bytes.
    static QByteArray site()
    {
        SiteDevice shortSource{17, macOf(ShortSourceId), ShortSourceId, ipOf(ShortSourceId), "1.2.1", {}, {}};
        SiteDevice shortTarget{17, macOf(ShortTargetId), ShortTargetId, ipOf(ShortTargetId), "1.2.1", {}, {}};
        shortSource.file("address_book__intercoms", QByteArray(170, 'i'));
        shortTarget.file("address_book__intercoms", QByteArray(170, 'j'));
        for (const QString &name : buttonFiles()) {
            shortSource.file(name, head('S') + actionEntry(6, ShortTargetId, ipBytesOf(ShortTargetId)).left(511));
            shortTarget.file(name, QByteArray(671, 'j'));
        }
        return siteJson({source(), target(AtGateId, "1.2.1"), target(BelowGateId, "1.2.0"),
                         target(LinkedId, "1.2.1", 77), shortSource, shortTarget});
    }

    // Leaves the registry holding exactly the six site devices, each as a model 17 video intercom
    // at its own MAC and IP.
    void addDevices()
    {
        bench.registry.RemoveAllDevices();
        for (quint16 id : {SourceId, AtGateId, BelowGateId, LinkedId, ShortSourceId, ShortTargetId})
            bench.addDevice(macOf(id), id, 17, QueltDevices::TYPE_VIDEO_INTERCOM, ipOf(id));
    }

    // The two gate targets in the order the copy takes them.
    QList<quint16> targetsInRegistryOrder()
    {
        QList<quint16> order;
        // Holds the registry's recursive mutex while walking its hash; the result follows the
        // hash's iteration order, which is why endsAtAFailingTarget asks for it instead of
        // assuming an order.
        std::lock_guard<std::recursive_mutex> lock(bench.registry.GetMutex());
        for (const QueltDevice &device : *bench.registry.GetDevicesHash()) {
            if (device.DeviceID == AtGateId || device.DeviceID == BelowGateId)
                order << device.DeviceID;
        }
        return order;
    }

    // Reads the first 0x8000 bytes of a device's simulated memory.
    QByteArray image(quint16 id) { return bench.simulatorImage(macOf(id), 0, 0x8000); }

    // What a target holds after a copy of these groups from the source.
    QByteArray expectedImage(quint16 targetId, const QList<int> &flags, bool atGate)
    {
        // Builds on the images recorded before the shared copy, so a target copied again must
        // first be reset to that state.
        ExpectedImage expected(copied.imagesBefore.value(SourceId), copied.imagesBefore.value(targetId));
        expectVideoIntercomGroups(expected, flags, atGate);
        // The SIP group copies these fields from the source, then clears the byte at 0x73C and
        // zeroes 0x110 bytes from 0x500 whatever the source held.
        if (flags.contains(SIPSettings)) {
            expected.copy(0xBD0, 4);
            expected.copy(0xBE0, 1);
            expected.copy(0xBF0, 1);
            for (int address : {0xA00, 0xA10, 0xA20})
                expected.copyText(address);
            expected.copyBits(0xA30, 0x03);
            for (int address : {0x610, 0x740, 0x7C8, 0x6B4})
                expected.copyText(address);
            expected.copy(0x698, 4);
            for (int address : {0x6A0, 0x6A4, 0x6AC, 0x6B0})
                expected.copy(address, 2);
            expected.copy(0x6A8, 1);
            expected.set(0x73C, QByteArray(1, 0));
            // User ID and password fields (0x88 bytes each) emptied whole.
            expected.set(0x500, QByteArray(0x110, '\0'));
        }
        return expected.image();
    }

    // What a target's files hold after a copy of every group.
    static QHash<QString, QByteArray> expectedFiles(quint16 targetId, bool atGate)
    {
        // Compared with the source book, the AtGate target loses the later type-3 row naming
        // itself and the BelowGate target loses the type-6 row naming itself; the rest move up and
        // zero rows fill the end.
        QHash<QString, QByteArray> files;
        if (targetId == AtGateId)
            files.insert("address_book__intercoms", book('I', {bookRow(2, AtGateId, 'a'), bookRow(3, AtGateId, 'b'),
                                                               bookRow(6, BelowGateId, 'c'), zeroRow(), zeroRow()}));
        else
            files.insert("address_book__intercoms", book('I', {bookRow(2, AtGateId, 'a'), bookRow(3, AtGateId, 'b'),
                                                               bookRow(3, AtGateId, 'd'), zeroRow(), zeroRow()}));
        files.insert("address_book__cameras", book('C', {bookRow(5, 400, 'k')}));
        files.insert("address_book__outputs", book('O', {bookRow(6, 0, 'o')}));
        // Below the gate no input action file is expected, so the caller's default, the 't' fill,
        // applies.
        for (const QString &name : buttonFiles() + inputFiles()) {
            if (!atGate && inputFiles().contains(name))
                continue;
            QByteArray entry = sourceActionEntry(name);
            // Entries naming the target itself become disabledEntry: button 0 for AtGate, and
            // button 1 and input 0 for BelowGate; button 2 names the AtGate id with another
            // address and is kept.
            const bool callsTarget = (targetId == AtGateId && name == buttonFiles().at(0))
                                     || (targetId == BelowGateId && name == buttonFiles().at(1))
                                     || (targetId == BelowGateId && name == inputFiles().at(0));
            files.insert(name, actionFile('A', callsTarget ? disabledEntry() : entry));
        }
        return files;
    }

    // Flags 48 to 59; per copiesOnlyTheChosenGroups, 57 to 59 are Kenu's groups and change nothing
    // on this model.
    static QList<int> allFlags() { return {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}; }

private slots:
    void initTestCase()
    {
        // Starts the bench with the site, registers the devices, wires the runner, then makes the
        // copy that every recorded-copy test checks, passing BelowGate before AtGate.
        START_ENGINE_BENCH(bench, site());
        addDevices();
        runner = std::make_unique<CopyRunner>(bench);
        runner->wire();
        copied = recordCopy(bench, *runner, SourceId, {BelowGateId, AtGateId}, allFlags(), allFiles(),
                            [this](quint16 id) { return image(id); }, macOf);
    }
    void cleanupTestCase()
    {
        runner.reset();
        bench.stop();
    }

    // Every group chosen: the gate of I/O and ringtone repeater (firmware 1.2.1) as rows.
    void copiesEveryGroupUnderItsGate_data()
    {
        QTest::addColumn<quint16>("targetId");
        QTest::addColumn<bool>("atGate");
        QTest::newRow("firmware 1.2.1 takes I/O and ringtone repeater") << AtGateId << true;
        QTest::newRow("firmware 1.2.0 takes neither") << BelowGateId << false;
    }
    void copiesEveryGroupUnderItsGate()
    {
        QFETCH(quint16, targetId);
        QFETCH(bool, atGate);
        COMPARE_IMAGES(copied.imagesAfter.value(targetId), expectedImage(targetId, allFlags(), atGate));
        const QHash<QString, QByteArray> expected = expectedFiles(targetId, atGate);
        for (const QString &name : allFiles()) {
            // A file with no expected entry must still be the target's 't' fill, at the size it
            // has after the copy.
            const QByteArray before = QByteArray(copied.filesAfter[targetId].value(name).size(), 't');
            QCOMPARE(copied.filesAfter[targetId].value(name), expected.value(name, before));
        }
    }

    void endsWithTheCompletionMessage()
    {
        QCOMPARE(copied.ends.messages, QStringList{copiedText()});
        QCOMPARE(copied.ends.finishCount, 1);
        QVERIFY(copied.ends.writeResults.isEmpty());
        QVERIFY(copied.ends.questions.isEmpty());
    }

    // Targets in registry order; per target 16 steps estimated (Buttons 9, I/O 5, Ringtone or
    // Service 1, SIP 1) and the steps counted: read, eight buttons, I/O (outputs and four input
    // files, at the gate only), write.
    void showsTheRemainingTimeStepByStep()
    {
        // Two targets at 16 estimated steps give 32; counted steps are 1+8+5+1 = 15 at the gate
        // target and 1+8+1 = 10 below it, so values run 1 to 25.
        QCOMPARE(remainingTimeValues(copied.progress, 32), oneTo(15 + 10));
        // The final progress line must start with "main 0 ".
        QVERIFY(copied.progress.last().startsWith(QStringLiteral("main 0 ")));
    }

    // Within a target every file comes before the image, in the order of the groups.
    void writesFilesInTheModelsOrder_data()
    {
        QTest::addColumn<quint16>("targetId");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("at the gate") << AtGateId
                                     << QStringList{"address_book__intercoms"} + buttonFiles() + inputFiles()
                                            + QStringList{"address_book__cameras", "address_book__outputs"};
        QTest::newRow("below the gate") << BelowGateId
                                        << QStringList{"address_book__intercoms"} + buttonFiles()
                                               + QStringList{"address_book__cameras", "address_book__outputs"};
    }
    void writesFilesInTheModelsOrder()
    {
        QFETCH(quint16, targetId);
        QFETCH(QStringList, files);
        QStringList written;
        // The second space-separated field of each file-written event is the file name.
        for (const QString &event : deviceEvents(bench, copied.from, macOf(targetId), "file-written"))
            written << event.section(' ', 1, 1);
        QCOMPARE(written, files);
        const QStringList lines = bench.lan.lines().mid(copied.from);
        int lastFile = -1;
        int imageEnd = -1;
        // Tracks the last file-written and last memory-write-end line for this target; the image
        // write must end after the last file.
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).contains(macOf(targetId)))
                continue;
            if (lines.at(i).contains(" file-written "))
                lastFile = i;
            if (lines.at(i).contains(" memory-write-end "))
                imageEnd = i;
        }
        QVERIFY(lastFile >= 0 && imageEnd > lastFile);
    }

    // One group at a time: the network base settings always come with it.
    void copiesOnlyTheChosenGroups_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no group") << QList<int>{} << QStringList{};
        QTest::newRow("Service") << QList<int>{Service} << QStringList{"address_book__outputs"};
        QTest::newRow("SIP Settings") << QList<int>{SIPSettings} << QStringList{};
        QTest::newRow("Audio Settings") << QList<int>{AudioSettings} << QStringList{};
        QTest::newRow("Others") << QList<int>{Others} << QStringList{};
        QTest::newRow("Ringtone Repeater") << QList<int>{Ringtone} << QStringList{};
        QTest::newRow("Kenu's groups do nothing here") << QList<int>{57, 58, 59} << QStringList{};
    }
    void copiesOnlyTheChosenGroups()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, files);
        // The target is reset first, because expectedImage builds on the pre-copy images recorded
        // at start-up.
        QVERIFY(bench.control(QStringLiteral("reset %1").arg(macOf(AtGateId))));
        const int from = bench.lineCount();
        const CopyEnds ends = runner->run(SourceId, {AtGateId}, flags);
        QCOMPARE(ends.messages, QStringList{copiedText()});
        COMPARE_IMAGES(image(AtGateId), expectedImage(AtGateId, flags, true));
        QStringList written;
        for (const QString &event : deviceEvents(bench, from, macOf(AtGateId), "file-written"))
            written << event.section(' ', 1, 1);
        QCOMPARE(written, files);
    }

    // Files too short to hold a whole book or a whole action entry are written as read.
    void writesShortFilesUnchanged()
    {
        // Debug lines are read from this mark, so the counts below cover only this run.
        const int debugFrom = EngineBench::debugLineCount();
        const CopyEnds ends = runner->run(ShortSourceId, {ShortTargetId}, {Intercoms, Buttons});
        QCOMPARE(ends.messages, QStringList{copiedText()});
        QCOMPARE(bench.simulatorFile(macOf(ShortTargetId), "address_book__intercoms"), QByteArray(170, 'i'));
        for (const QString &name : buttonFiles())
            QCOMPARE(bench.simulatorFile(macOf(ShortTargetId), name),
                     head('S') + actionEntry(6, ShortTargetId, ipBytesOf(ShortTargetId)).left(511));
        const QStringList debug = EngineBench::debugLinesFrom(debugFrom);
        QCOMPARE(debug.filter("address_book__intercoms HOLDS NO WHOLE ADDRESS BOOK (170 BYTES)").size(), 1);
        // Expects one such line per button file, eight in all.
        QCOMPARE(debug.filter("HOLDS NO WHOLE ACTION ENTRY (671 BYTES)").size(), 8);
    }

    // A linked target makes the copy ask to relink the site; the answer picks link or unlink.
    void asksToRelinkWhenATargetIsLinked_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes relinks") << true;
        QTest::newRow("No unlinks") << false;
    }
    void asksToRelinkWhenATargetIsLinked()
    {
        QFETCH(bool, answer);
        // The answer is set for this run and put back to true afterwards, so later runs keep the
        // default.
        runner->setRelinkAnswer(answer);
        const CopyEnds ends = runner->run(SourceId, {LinkedId}, {});
        runner->setRelinkAnswer(true);
        QCOMPARE(ends.messages, QStringList{copiedText()});
        QCOMPARE(ends.questions.size(), 1);
        QCOMPARE(ends.links, answer ? 1 : 0);
        QCOMPARE(ends.unlinks, answer ? 0 : 1);
        // With either answer, the four bytes at 0x2E50 still hold, big-endian, the cloud site 77
        // given to target().
        QCOMPARE(bench.simulatorImage(macOf(LinkedId), 0x2E50, 4), QByteArray::fromHex("0000004d"));
    }

    // A failing target ends the copy there: the next target is not touched.
    void endsAtAFailingTarget_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("errorMessage");
        QTest::addColumn<int>("finishCount");
        QTest::addColumn<bool>("writeFailure");
        QTest::newRow("image not read") << QStringLiteral("576") << true << 0 << false;
        QTest::newRow("file not written") << QStringLiteral("602") << true << 0 << false;
        QTest::newRow("image not written") << QStringLiteral("560") << false << 1 << true;
    }
    void endsAtAFailingTarget()
    {
        QFETCH(QString, fault);
        QFETCH(bool, errorMessage);
        QFETCH(int, finishCount);
        QFETCH(bool, writeFailure);
        const QList<quint16> order = targetsInRegistryOrder();
        // The first target in registry order fails; the last must be left as it was.
        const quint16 failing = order.first();
        const quint16 later = order.last();
        for (quint16 id : order)
            QVERIFY(bench.control(QStringLiteral("reset %1").arg(macOf(id))));
        // Makes the simulator drop the failing target's traffic for this row's fault code.
        QVERIFY(bench.control(QStringLiteral("fault %1 %2 drop").arg(macOf(failing), fault)));
        const QByteArray untouched = image(later);
        // Targets are passed in registry order, so the failing one is taken first.
        const CopyEnds ends = runner->run(SourceId, order, {Intercoms});
        // Faults are cleared before any check, so a failing QCOMPARE cannot leave them active for
        // later tests.
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
        // A failed image read or file write gives the error message and no finish; a failed image
        // write gives no message, one finish and one false write result for the failing target.
        QCOMPARE(ends.messages, errorMessage ? QStringList{errorText(failing)} : QStringList{});
        QCOMPARE(ends.finishCount, finishCount);
        QCOMPARE(ends.writeResults.size(), writeFailure ? 1 : 0);
        if (writeFailure)
            QCOMPARE(ends.writeResults.first(), qMakePair(ushort(failing), false));
        QCOMPARE(image(later), untouched);
        // The later target's intercom book still holds its 't' fill.
        QCOMPARE(bench.simulatorFile(macOf(later), "address_book__intercoms"),
                 QByteArray(sourceIntercomBook().size() - 5, 't'));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkCopyIntercoms)
#include "tst_queltnetwork_copy_intercoms.moc"
