/*
 * Tests how BackupManager builds a backup file. A bench runs the manager in its own thread: an
 * engine side emits a run (header, device records, corrected count), and a dialog side completes
 * it into a chosen path. Each run gathers in "temp.o", which exists empty and owner-only from
 * construction and must be gone once a run is saved and after every test. Each file is walked by
 * an embedded Python reader that prints JSON, and verifyFile compares that JSON with the devices
 * handed over. Failures (missing folders, full file systems, saves with no reason, paths that
 * reach "temp.o" by another name) must keep the run for a second path.
 */
#include <QtTest>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>

#include "BackupManager.h"
#include "SmallFileSystem.h"
#include "backup_test_support.h"
#include "mount_place.h"
#include "TestRegistry.h"

// A save file that takes no byte and tells no reason: it sets no error of its own and leaves errno 0.
class SilentSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *, qint64) override
    {
        // errno is cleared so the manager finds no leftover reason for the failure. Returning -1
        // is how a QIODevice write reports failure.
        errno = 0;
        return -1;
    }
};

// Building a backup: the manager in its own thread, driven by stand-ins of the engine and of the
// backup dialog, and every file it writes read back by an independent reader in Python.
class TestBackupManagerBuilding : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Rebuilt by init for every test, and by collectIn when "temp.o" must live elsewhere.
    // Destroying it must remove "temp.o", which cleanup checks.
    std::unique_ptr<BackupManagerBench> bench;
    // Smaller than a backup's header.
    SmallFileSystem belowHeader{"tst_backup_manager_building", 256};
    // The header and 8,170 bytes more: 66 pages of 4 KiB, the header's 262,166 bytes filling 65.
    SmallFileSystem headerAndAPage{"tst_backup_manager_building", 264};
    MountPlace boundFolder{"tst_backup_manager_building", MountPlace::BoundFolderScript()};

    // Walks the file as the layout defines it, with nothing of Cordane's code.
    static constexpr char IndependentReader[] = R"PY(
import binascii, hashlib, json, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
out = {'size': len(data), 'magic': data[0:4].decode('latin-1'), 'version': data[4:6].decode('latin-1'),
       'count': struct.unpack_from('<H', data, 6)[0], 'reservedZero': data[8:16] == bytes(8)}
table = [struct.unpack_from('<I', data, 16 + 4 * i)[0] for i in range(65537)]
used = [t for t in table if t]
out['table'] = used
out['tableTailZero'] = all(t == 0 for t in table[len(used):]) and data[16 + 4 * 65537:0x40016] == bytes(2)
def area(block):
    if not block:
        return 'absent'
    size = struct.unpack('>I', block[:4])[0]
    raw = zlib.decompress(block[4:])
    return hashlib.sha1(raw).hexdigest() if len(raw) == size else 'length mismatch'
records = []
end = 0x40016
for offset in table[:out['count']]:
    mac, payload, qspi, flash, disp = struct.unpack_from('<6sIIIH', data, offset)
    covered = (32 + payload) % 65536
    stored = struct.unpack_from('<H', data, offset + 32 + payload)[0]
    eeprom_end = qspi if qspi else flash
    rec = {'offset': offset, 'mac': ':'.join('%02X' % b for b in mac), 'payload': payload, 'qspiOffset': qspi,
           'flashOffset': flash, 'displacement': disp, 'reservedZero': data[offset + 20:offset + 32] == bytes(12),
           'checkOk': stored == binascii.crc_hqx(data[offset:offset + covered], 0),
           'eeprom': area(data[offset + 32 + disp:offset + eeprom_end]),
           'qspi': area(data[offset + qspi:offset + flash]) if qspi else None,
           'flash': area(data[offset + flash:offset + 32 + payload])}
    records.append(rec)
    end = offset + 32 + payload + 2
out['records'] = records
out['end'] = end
print(json.dumps(out))
)PY";

    // The reader reports a 16-byte header: magic, version, a little-endian count and 8 reserved
    // bytes. Then comes a table of 65537 little-endian offsets from byte 16 to byte 262164, and
    // two zero bytes up to 0x40016 = 262166. Each record holds a 6-byte MAC, the payload length,
    // the QSPI and FLASH offsets, a displacement, 12 reserved bytes, the payload and a crc_hqx
    // check. Each area is a big-endian raw size followed by zlib data, reported as the SHA-1 of
    // what it unpacks to.
    static QJsonObject readIndependently(const QString &path)
    {
        QProcess python;
        python.start(QStringLiteral(CORDANE_PYTHON), {"-c", IndependentReader, path});
        // A script that runs past 60 s or fails logs Python's error output. Output that is not
        // JSON parses to an empty object, so every check in verifyFile then fails rather than
        // passing.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            qWarning().noquote() << python.readAllStandardError();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    static QString sha1(const QByteArray &area)
    {
        // "absent" is what the reader reports for an empty block, so a device with no data for an
        // area matches a record that stores none.
        return area.isEmpty() ? QString("absent")
                              : QString(QCryptographicHash::hash(area, QCryptographicHash::Sha1).toHex());
    }

    // What the file must hold for the devices handed over, in their order.
    static void verifyFile(const QString &path, int count, const QList<TestDevice> &devices)
    {
        const QJsonObject file = readIndependently(path);
        QCOMPARE(file["magic"].toString(), QString("ZQBP"));
        QCOMPARE(file["version"].toString(), QString("10"));
        QCOMPARE(file["count"].toInt(), count);
        QVERIFY(file["reservedZero"].toBool());
        QVERIFY(file["tableTailZero"].toBool());
        // The reader counts every nonzero table entry, so each device handed over must have its
        // offset in the table, even when count is lower.
        QCOMPARE(file["table"].toArray().size(), devices.size());
        const QJsonArray records = file["records"].toArray();
        // The reader walks only the first count table entries, so fewer records than devices are
        // expected when count is lower.
        QCOMPARE(records.size(), qMin(count, devices.size()));
        // Records must follow the table's zero pad with no gap, starting at 0x40016.
        qint64 expectedOffset = 0x40016;
        for (int index = 0; index < records.size(); ++index) {
            const QJsonObject record = records[index].toObject();
            const TestDevice &device = devices[index];
            QCOMPARE(qint64(record["offset"].toDouble()), expectedOffset);
            // The reader writes MAC bytes as upper-case hex, so a device given in lower case must
            // still match.
            QCOMPARE(record["mac"].toString(), device.mac.toUpper());
            // Displacement 0 puts the EEPROM block right after the 32-byte record header.
            QCOMPARE(record["displacement"].toInt(), 0);
            QVERIFY(record["reservedZero"].toBool());
            // The record number in the message says which record's check failed.
            QVERIFY2(record["checkOk"].toBool(), qPrintable(QString("record %1").arg(index)));
            QCOMPARE(record["eeprom"].toString(), sha1(device.eeprom));
            // A device with no QSPI data must store QSPI offset 0, which the reader turns into
            // null.
            if (device.qspi.isEmpty())
                QVERIFY(record["qspi"].isNull());
            else
                QCOMPARE(record["qspi"].toString(), sha1(device.qspi));
            QCOMPARE(record["flash"].toString(), sha1(device.flash));
            // Each record takes its 32-byte header, its payload and a 2-byte check, so the next
            // record starts 34 + payload bytes further on.
            expectedOffset += 34 + qint64(record["payload"].toDouble());
        }
        // The last record must end where the file ends: no trailing bytes and no truncation. With
        // no records, end stays 0x40016.
        QCOMPARE(qint64(file["end"].toDouble()), qint64(file["size"].toDouble()));
    }

    static QList<TestDevice> sampleDevices()
    {
        // The second device's image differs from the first only in this model code.
        TestImage kenu;
        kenu.modelCode = 0x18;
        // The second device has a lower-case MAC, no QSPI area and 3000 bytes of FLASH, unlike the
        // first, which has all three areas.
        return {{"00:1A:FF:01:02:03", TestImage().bytes(), "qspi area", "flash area"},
                {"00:1a:ff:01:02:04", kenu.bytes(), QByteArray(), QByteArray(3000, 'f')}};
    }

    // A device whose record header and payload together are the given size.
    static TestDevice recordOfExactly(int size)
    {
        TestDevice device{"00:1A:FF:00:FF:FF", TestImage().bytes(), {}, {}};
        // rest is what the FLASH block must take. For size 65536 it is 65536 − 32 − the packed
        // EEPROM's size.
        const int rest = size - 32 - TestDevice::pack(device.eeprom).size();
        QByteArray noise(rest, '\0');
        quint32 state = 12345;
        for (char &byte : noise)
            byte = char((state = state * 1103515245u + 12345u) >> 24);
        // Searching down from rest takes the longest prefix whose packed size is exactly rest. If
        // no length matches, FLASH stays empty and the record comes out smaller than asked.
        for (int length = rest; length > 0; --length) {
            if (TestDevice::pack(noise.left(length)).size() == rest) {
                device.flash = noise.left(length);
                break;
            }
        }
        return device;
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    static QStringList entriesOf(const QString &path)
    {
        // Hidden and system entries are listed too, so a leftover file with a hidden name still
        // shows up.
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static bool temporaryFileExists() { return QFile::exists(BackupManager::TemporaryFilePath()); }
    static int permissionBits(const QString &file)
    {
        struct stat info;
        // Only the permission bits are kept, such as 0600. The result is -1 when the file cannot
        // be stat'ed.
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    }
    void completeInto(const QString &file)
    {
        // The dialog's completion signal carries the chosen file, and results are read only after
        // settle returns.
        emit bench->dialog->BackupCompleted(file);
        bench->dialog->settle();
    }
    // A new manager, with "temp.o" in the folder.
    void collectIn(const QString &temporaryFolder)
    {
        // Resetting first destroys the old manager before the new one is built; a plain assignment
        // would build the new one while the old one still holds its "temp.o".
        bench.reset();
        bench = std::make_unique<BackupManagerBench>(temporaryFolder);
    }
    static QString refusal()
    {
        // The exact text a refusal must give, naming "temp.o"'s full path.
        return "The backup file could not be saved: The chosen file is the program's temporary file "
               + BackupManager::TemporaryFilePath() + ": choose another name or folder.";
    }
    // A run of the sample devices completed at chosen, which leads to "temp.o": the save is refused
    // with the reason, nothing is told saved and "temp.o" keeps the run.
    void verifyRunRefusedAt(const QString &chosen, const QSignalSpy &saved)
    {
        bench->engine->backupRun(2, sampleDevices(), 2);
        bench->dialog->settle();
        // The run's bytes are read before completion, so the last check proves the refused save
        // changed nothing in "temp.o".
        const QByteArray run = TestBackupFile::read(BackupManager::TemporaryFilePath());
        completeInto(chosen);
        // 256 is the code that every failed save reports in these tests.
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        QCOMPARE(bench->recorder->errorTexts, QStringList{refusal()});
        QCOMPARE(saved.count(), 0);
        QCOMPARE(TestBackupFile::read(BackupManager::TemporaryFilePath()), run);
    }
    // After a refusal, the run that "temp.o" kept is saved whole at another path.
    void verifyKeptRunSavedElsewhere(const QSignalSpy &saved)
    {
        completeInto(path("second-try.sbkq"));
        // The error list still holds only the first failure, so the second save adds no error.
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        QCOMPARE(saved.count(), 1);
        verifyFile(path("second-try.sbkq"), 2, sampleDevices());
        QVERIFY(!temporaryFileExists());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
    }
    // Every bench uses the same folder, so "temp.o" has the same path in every test.
    void init() { bench = std::make_unique<BackupManagerBench>(folder.path()); }
    void cleanup()
    {
        // The path is taken while the manager still exists; then the bench is destroyed, and
        // "temp.o" must have gone with it.
        const QString temporaryFile = BackupManager::TemporaryFilePath();
        bench.reset();
        QVERIFY2(!QFile::exists(temporaryFile), "the manager leaves no temp.o behind");
    }

    void objectRunsInItsOwnThreadWithTheDeclaredInterface()
    {
        QVERIFY(bench->manager->thread() != QThread::currentThread());
        QVERIFY(bench->manager->thread()->isRunning());
        QCOMPARE(bench->manager->thread()->priority(), QThread::TimeCriticalPriority);
        // QObject cannot move an object that has a parent to another thread, so the manager must
        // have none.
        QVERIFY(bench->manager->parent() == nullptr);
        const QStringList declared = {
            "RestoreSystemBackup(QList<InfoDeviceBackup>)",
            "RestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)",
            "AnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)",
            "AnalizeAndPrepareDataBackupForReplaceDeviceCompleted(QList<BaseDeviceInfoBackup>)",
            "AnalizeAndPrepareDataBackupForViewerCompleted(QList<BaseDeviceInfoBackup>)",
            "BackupManagerError(int,QString)",
            "BackupFileSaved()",
            "OnBackupProcessInitHeader(int)",
            "OnBackupModifyInitHeader(int)",
            "OnAddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)",
            "OnBackupCompleted(QString)",
            "OnGetAllDataFromMac(QString,QString)",
            "OnClearReplaceFilePath()",
            "OnGetBackupData()",
            "OnGetDeviceNum()",
            "OnAnalizeBackup(QString)",
            "OnModifyDeviceToRestore(int)",
            "OnAnalizeAndPrepareDataBackup(QString)",
            "OnAnalizeAndPrepareDataBackupForReplaceDevice(QString)",
            "OnAnalizeAndPrepareDataBackupForViewer(QString)",
            "OnRestoreSpecificDeviceBackup(QString,QList<QString>)",
            "OnRestoreReplaceDeviceBackup(QString,QString,QString)",
        };
        const QMetaObject *meta = bench->manager->metaObject();
        // Counting from methodOffset shows that the class declares exactly these 22 signals and
        // slots and no more; the loop then checks their order.
        QCOMPARE(meta->methodCount() - meta->methodOffset(), declared.size());
        for (int entry = 0; entry < declared.size(); ++entry) {
            const QMetaMethod method = meta->method(meta->methodOffset() + entry);
            QCOMPARE(QString(method.methodSignature()), declared[entry]);
            // The first seven entries are signals and the rest are slots.
            QCOMPARE(method.methodType(), entry < 7 ? QMetaMethod::Signal : QMetaMethod::Slot);
        }
        // Slots called with a blocking queued call hand back a value, so their return types are
        // checked by name.
        QCOMPARE(QString(meta->method(meta->indexOfMethod("OnGetAllDataFromMac(QString,QString)")).typeName()),
                 QString("InfoDeviceBackup"));
        QCOMPARE(QString(meta->method(meta->indexOfMethod("OnGetBackupData()")).typeName()), QString("QFile*"));
        QCOMPARE(QString(meta->method(meta->indexOfMethod("OnGetDeviceNum()")).typeName()), QString("int"));
        // Queued connections can carry only registered types, so each type that crosses threads
        // must be known to QMetaType.
        for (const char *type : {"InfoDeviceBackup", "QList<InfoDeviceBackup>", "QList<BaseDeviceInfoBackup>",
                                 "BaseDeviceInfoBackup"})
            QVERIFY2(QMetaType::type(type) != QMetaType::UnknownType, type);
    }

    void temporaryFileExistsEmptyAndOwnerOnlyFromConstruction()
    {
        QVERIFY(temporaryFileExists());
        QCOMPARE(QFileInfo(BackupManager::TemporaryFilePath()).size(), 0);
        QCOMPARE(permissionBits(BackupManager::TemporaryFilePath()), 0600);
        // "temp.o" sits in the folder the bench was given.
        QCOMPARE(BackupManager::TemporaryFilePath(), folder.filePath("temp.o"));
    }

    void runsWriteTheFileTheLayoutDefines_data()
    {
        QTest::addColumn<int>("announced");
        QTest::addColumn<QList<TestDevice>>("devices");
        QTest::addColumn<int>("saved");
        TestImage large;
        large.size = 131072;
        QByteArray noise(200000, '\0');
        // Deterministic bytes, giving QSPI and FLASH areas of 200000 and 70000 bytes for the first
        // device.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        QTest::newRow("no devices") << 0 << QList<TestDevice>() << 0;
        QTest::newRow("two devices") << 2 << sampleDevices() << 2;
        QTest::newRow("no QSPI and empty FLASH")
            << 1 << QList<TestDevice>{{"AA:BB:CC:DD:EE:FF", TestImage().bytes(), QByteArray(), QByteArray()}} << 1;
        // A device with nothing read stores empty blocks, which the reader reports as absent.
        QTest::newRow("nothing read") << 1 << QList<TestDevice>{{"AA:BB:CC:DD:EE:01", {}, {}, {}}} << 1;
        const QList<TestDevice> largeDevices{{"00:1A:FF:00:00:01", large.bytes(), noise, noise.left(70000)},
                                             {"00:1A:FF:00:00:02", large.bytes(), {}, noise}};
        QTest::newRow("large areas") << 2 << largeDevices << 2;
        // A header plus payload of exactly 65536 makes the reader's covered length wrap to 0. The
        // file must then be 0x40016 + 65536 + 2 bytes.
        QTest::newRow("header and payload of 65536") << 1 << QList<TestDevice>{recordOfExactly(65536)} << 1;
        // Five devices are announced and four added; the header must hold the corrected count of
        // 4.
        QTest::newRow("count corrected after fewer adds")
            << 5 << (sampleDevices() + QList<TestDevice>{sampleDevices().first(), sampleDevices().last()}) << 4;
    }
    void runsWriteTheFileTheLayoutDefines()
    {
        QFETCH(int, announced);
        QFETCH(QList<TestDevice>, devices);
        QFETCH(int, saved);
        bench->engine->backupRun(announced, devices, saved);
        // settle's answer must match the count the run saved.
        QCOMPARE(bench->dialog->settle(), saved);
        // "temp.o" holds the run until completion, which consumes it.
        QVERIFY(temporaryFileExists());
        completeInto(path("site.sbkq"));
        QVERIFY(bench->recorder->errors.isEmpty());
        QVERIFY(!temporaryFileExists());
        verifyFile(path("site.sbkq"), saved, devices);
        if (devices.isEmpty())
            QCOMPARE(QFileInfo(path("site.sbkq")).size(), 0x40016);
        if (QByteArray(QTest::currentDataTag()) == "header and payload of 65536")
            QCOMPARE(QFileInfo(path("site.sbkq")).size(), 0x40016 + 65536 + 2);
    }

    void qspiBlockFollowsTheArrayNotTheFlags()
    {
        // The signals are emitted one by one, so each flag and array can be set apart from the
        // others.
        bench->engine->run([&] {
            emit bench->engine->BackupProcessInitHeader(2);
            // The first device claims QSPI data but hands over an empty array; the second denies
            // it but hands one over. The file must follow the arrays: no QSPI block for the first,
            // "q" for the second.
            emit bench->engine->AddDeviceToSystemBackup("00:00:00:00:00:01", true, qCompress("f"), true,
                                                        qCompress("e"), true, QByteArray());
            emit bench->engine->AddDeviceToSystemBackup("00:00:00:00:00:02", false, qCompress("f"), false,
                                                        qCompress("e"), false, qCompress("q"));
            emit bench->engine->BackupModifyInitHeader(2);
        });
        completeInto(path("flags.sbkq"));
        verifyFile(path("flags.sbkq"), 2,
                   {{"00:00:00:00:00:01", "e", {}, "f"}, {"00:00:00:00:00:02", "e", "q", "f"}});
    }

    void identicalRunsGiveIdenticalFilesAndASecondRunStartsAfresh()
    {
        // A first run of three devices leaves state that later runs must not inherit. The second
        // and third runs must give byte-identical files, and the second is also checked against
        // the layout.
        bench->engine->backupRun(3, {sampleDevices().first(), sampleDevices().last(), sampleDevices().first()}, 3);
        completeInto(path("first.sbkq"));
        bench->engine->backupRun(2, sampleDevices(), 2);
        completeInto(path("second.sbkq"));
        bench->engine->backupRun(2, sampleDevices(), 2);
        completeInto(path("third.sbkq"));
        QVERIFY(bench->recorder->errors.isEmpty());
        verifyFile(path("second.sbkq"), 2, sampleDevices());
        QCOMPARE(TestBackupFile::read(path("second.sbkq")), TestBackupFile::read(path("third.sbkq")));
    }

    void existingFileIsReplacedOnlyByACompleteOne()
    {
        const QString target = path("kept.sbkq");
        // A 0x50000-byte file that must be replaced whole, not partly overwritten.
        QVERIFY(TestBackupFile::write(target, QByteArray(0x50000, 'x')));
        bench->engine->backupRun(2, sampleDevices(), 2);
        completeInto(target);
        QVERIFY(bench->recorder->errors.isEmpty());
        verifyFile(target, 2, sampleDevices());
        // The replacement takes mode 0600, not the old file's mode.
        QCOMPARE(permissionBits(target), 0600);

        // A run whose record did not reach temp.o writes nothing over the last good file, even
        // when a whole temp.o is back by the time the run completes; its failure is told once.
        const QByteArray good = TestBackupFile::read(target);
        bench->engine->run([&] { emit bench->engine->BackupProcessInitHeader(1); });
        // Putting a folder in place of "temp.o" makes the record's write fail with EISDIR.
        QVERIFY(QFile::remove(BackupManager::TemporaryFilePath()));
        QVERIFY(QDir(folder.path()).mkdir("temp.o"));
        bench->engine->run([&] {
            emit bench->engine->AddDeviceToSystemBackup("00:1A:FF:01:02:03", true, qCompress("f"), true,
                                                        qCompress("e"), true, {});
        });
        QVERIFY(QDir(folder.path()).rmdir("temp.o"));
        // A whole "temp.o" with two records is put back before the count is corrected.
        QVERIFY(TestBackupFile::write(BackupManager::TemporaryFilePath(), TestBackupFile::of(sampleDevices())));
        bench->engine->run([&] { emit bench->engine->BackupModifyInitHeader(1); });
        bench->dialog->settle();
        // Nothing is told during the run; the failure waits for its end.
        QCOMPARE(bench->recorder->errors, QList<int>());
        completeInto(target);
        // 1024 is the code for a run whose write to "temp.o" failed.
        QCOMPARE(bench->recorder->errors, QList<int>{1024});
        QCOMPARE(bench->recorder->errorTexts,
                 QStringList{"The backup could not be written to the temporary file "
                             + BackupManager::TemporaryFilePath() + ": " + qt_error_string(EISDIR)});
        QCOMPARE(TestBackupFile::read(target), good);
        // Nothing is left beside the target, such as a half-written save file.
        QCOMPARE(QDir(folder.path()).entryList({"kept.sbkq*"}, QDir::Files), QStringList{"kept.sbkq"});
    }

    // Only a saved file is told as saved.
    void unwritablePathKeepsTheRunForAnotherPath()
    {
        QSignalSpy saved(bench->manager.get(), &BackupManager::BackupFileSaved);
        bench->engine->backupRun(2, sampleDevices(), 2);
        // The folder does not exist, so the save fails with ENOENT.
        completeInto(path("no-such-folder/site.sbkq"));
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        QCOMPARE(bench->recorder->errorTexts,
                 QStringList{"The backup file could not be saved: " + qt_error_string(ENOENT)});
        QCOMPARE(saved.count(), 0);
        // "temp.o" survives the failure with its owner-only mode, ready for another path.
        QVERIFY(temporaryFileExists());
        QCOMPARE(permissionBits(BackupManager::TemporaryFilePath()), 0600);

        completeInto(path("second-try.sbkq"));
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        QCOMPARE(saved.count(), 1);
        verifyFile(path("second-try.sbkq"), 2, sampleDevices());
        QCOMPARE(permissionBits(path("second-try.sbkq")), 0600);
        QVERIFY(!temporaryFileExists());
    }

    // A run saved onto a full file system: Qt's file answers a write cut short only by its count
    // and keeps a buffered tail that the disk refuses to itself, so each row ends its file with a
    // write of another kind (the header alone, a buffered tail, a direct write after the disk is full).
    // A save that fails without a reason (neither the file's error nor errno tells one) is a
    // failure all the same: no file, "temp.o" kept for another path.
    void saveFailingWithoutAReasonIsReported()
    {
        QSignalSpy saved(bench->manager.get(), &BackupManager::BackupFileSaved);
        // Every save now goes through SilentSaveFile, whose writes fail without a reason.
        bench->manager->SetSaveFileMaker([](const QString &file) { return std::make_unique<SilentSaveFile>(file); });
        bench->engine->backupRun(2, sampleDevices(), 2);
        completeInto(path("silent.sbkq"));
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        // With no reason to tell, the text stops after the main sentence, with no ": " suffix.
        QCOMPARE(bench->recorder->errorTexts, QStringList{"The backup file could not be saved"});
        QCOMPARE(saved.count(), 0);
        // Neither the target nor a hidden leftover for it may exist.
        QCOMPARE(QDir(folder.path()).entryList({"silent.sbkq*"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(temporaryFileExists());

        // nullptr restores the manager's default maker, so the kept run then saves normally.
        bench->manager->SetSaveFileMaker(nullptr);
        completeInto(path("second-try.sbkq"));
        QCOMPARE(saved.count(), 1);
        verifyFile(path("second-try.sbkq"), 2, sampleDevices());
    }

    // A path that leads to "temp.o" itself is refused before anything is written: the run stays
    // whole in "temp.o" and is saved at the next path.
    void pathOfTheTemporaryFileIsRefused_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to the folder of "temp.o"
        QTest::newRow("the file itself") << "temp.o";
        QTest::newRow("another spelling") << "sub/../temp.o";
        QTest::newRow("a link to it") << "link.sbkq";
        QTest::newRow("through a linked folder") << "linked-folder/temp.o";
        // A file system that folds case takes it for "temp.o".
        QTest::newRow("its name in another case") << "TEMP.O";
    }
    void pathOfTheTemporaryFileIsRefused()
    {
        QFETCH(QString, chosen);
        // The folder persists across rows, and QFile::link fails on an existing name, so old links
        // are removed before being made again.
        QVERIFY(QDir(folder.path()).mkpath("sub"));
        QFile::remove(path("link.sbkq"));
        QFile::remove(path("linked-folder"));
        // link.sbkq is a symbolic link to "temp.o", and linked-folder links to the folder holding
        // it.
        QVERIFY(QFile::link(BackupManager::TemporaryFilePath(), path("link.sbkq")));
        QVERIFY(QFile::link(folder.path(), path("linked-folder")));
        QSignalSpy saved(bench->manager.get(), &BackupManager::BackupFileSaved);

        verifyRunRefusedAt(path(chosen), saved);
        // A failed check inside the helper returns only from the helper, so the test must stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        // The refusal must keep the link as it was and create no second "temp.o" under another
        // case.
        QCOMPARE(QFile::symLinkTarget(path("link.sbkq")), BackupManager::TemporaryFilePath());
        QCOMPARE(QDir(folder.path()).entryList({"temp.o*", "TEMP.O*"}, QDir::Files | QDir::Hidden),
                 QStringList{"temp.o"});

        verifyKeptRunSavedElsewhere(saved);
    }

    // "temp.o"'s folder mounted at a second folder too: "temp.o" there is the same file under a
    // path of its own.
    void pathThroughABindMountIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("its name") << "temp.o";
        QTest::newRow("its name in another case") << "Temp.O";
    }
    void pathThroughABindMountIsRefused()
    {
        ENTER_CHILD_PLACE(boundFolder);
        QFETCH(QString, name);
        // The run gathers in "scratch"; the chosen path reaches it through "second".
        collectIn(boundFolder.folder() + "/scratch");
        QSignalSpy saved(bench->manager.get(), &BackupManager::BackupFileSaved);

        verifyRunRefusedAt(boundFolder.folder() + "/second/" + name, saved);
        if (QTest::currentTestFailed())
            return;
        verifyKeptRunSavedElsewhere(saved);
    }

    // A save that the file system lands on "temp.o" under a name the check could not tie to it
    // (here the save file's maker names "temp.o"): "temp.o", now the saved file, holds the run and
    // stays for another path; nothing is told saved.
    void saveLandingOnTheTemporaryFileIsRefused()
    {
        QSignalSpy saved(bench->manager.get(), &BackupManager::BackupFileSaved);
        bench->manager->SetSaveFileMaker(
            [](const QString &) { return std::make_unique<QSaveFile>(BackupManager::TemporaryFilePath()); });

        verifyRunRefusedAt(path("landed.sbkq"), saved);
        // The default maker is restored before the failure check, so the kept run is then saved
        // normally.
        bench->manager->SetSaveFileMaker(nullptr);
        if (QTest::currentTestFailed())
            return;
        // Nothing was written at the chosen path.
        QVERIFY(!QFile::exists(path("landed.sbkq")));
        verifyKeptRunSavedElsewhere(saved);
    }

    void fullFileSystemKeepsThePathAsItWas_data()
    {
        QTest::addColumn<QList<TestDevice>>("devices");
        QTest::newRow("no devices") << QList<TestDevice>();
        QTest::newRow("small records") << sampleDevices();
        // A 100000-byte record, far beyond what the small file system can take.
        QTest::newRow("large record") << QList<TestDevice>{recordOfExactly(100000)};
    }
    void fullFileSystemKeepsThePathAsItWas()
    {
        ENTER_CHILD_PLACE(belowHeader);
        QFETCH(QList<TestDevice>, devices);
        const QString place = belowHeader.folder();
        // Announced and saved counts both equal the number of devices.
        bench->engine->backupRun(devices.size(), devices, devices.size());
        completeInto(place + "/new.sbkq");
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        // The failure says why the file was not saved.
        QCOMPARE(bench->recorder->errorTexts,
                 QStringList{"The backup file could not be saved: " + qt_error_string(ENOSPC)});
        // The failed save leaves nothing in the small file system.
        QCOMPARE(entriesOf(place), QStringList());

        const QString old = place + "/old.sbkq";
        QVERIFY(TestBackupFile::write(old, "old"));
        // Mode 0640 shows that a failed replacement also keeps the old file's permissions.
        QVERIFY(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        completeInto(old);
        QCOMPARE(bench->recorder->errors, (QList<int>{256, 256}));
        QCOMPARE(TestBackupFile::read(old), QByteArray("old"));
        QCOMPARE(permissionBits(old), 0640);
        QCOMPARE(entriesOf(place), QStringList{"old.sbkq"});

        // The run is kept, and saved whole where there is room.
        completeInto(path("site.sbkq"));
        // Saving where there is room adds no error.
        QCOMPARE(bench->recorder->errors, (QList<int>{256, 256}));
        verifyFile(path("site.sbkq"), devices.size(), devices);
        QCOMPARE(permissionBits(path("site.sbkq")), 0600);
        QVERIFY(!temporaryFileExists());
    }

    // "temp.o" on a full file system: a record it cannot take fails the run, which saves no file
    // and is told once, at its end, with the reason and the file. A write that the disk cuts short
    // tells its reason as one it refuses whole does.
    void fullFileSystemForTheRunSavesNoFile_data()
    {
        QTest::addColumn<QList<TestDevice>>("devices");
        QTest::addColumn<bool>("fits");
        QTest::newRow("records that fit") << sampleDevices() << true;
        // A 12000-byte record already exceeds the 8,170 bytes left after the header.
        QTest::newRow("small record over the room") << QList<TestDevice>{recordOfExactly(12000)} << false;
        QTest::newRow("large record over the room") << QList<TestDevice>{recordOfExactly(30000)} << false;
        QTest::newRow("records over the room, and more after them")
            << (QList<TestDevice>{recordOfExactly(30000), recordOfExactly(12000)} + sampleDevices()) << false;
    }
    void fullFileSystemForTheRunSavesNoFile()
    {
        ENTER_CHILD_PLACE(headerAndAPage);
        QFETCH(QList<TestDevice>, devices);
        QFETCH(bool, fits);
        // Only "temp.o" goes to the small file system; the chosen path stays in the roomy folder.
        collectIn(headerAndAPage.folder());
        bench->engine->backupRun(devices.size(), devices, devices.size());
        bench->dialog->settle();
        // No error may be told before completion, even when a record did not fit.
        QCOMPARE(bench->recorder->errors, QList<int>());
        completeInto(path("site.sbkq"));
        QCOMPARE(bench->recorder->errors, fits ? QList<int>() : QList<int>{1024});
        if (!fits)
            QCOMPARE(bench->recorder->errorTexts,
                     QStringList{"The backup could not be written to the temporary file "
                                 + BackupManager::TemporaryFilePath() + ": " + qt_error_string(ENOSPC)});
        QCOMPARE(QFile::exists(path("site.sbkq")), fits);
        if (fits)
            verifyFile(path("site.sbkq"), devices.size(), devices);
        QVERIFY(!temporaryFileExists());
    }

    void temporaryFileObjectIsHandedOut()
    {
        QFile *before = nullptr;
        // The manager lives in another thread, so only a blocking queued call can bring its return
        // value back.
        QMetaObject::invokeMethod(bench->manager.get(), "OnGetBackupData", Qt::BlockingQueuedConnection,
                                  Q_RETURN_ARG(QFile *, before));
        QVERIFY(before);
        QCOMPARE(before->fileName(), BackupManager::TemporaryFilePath());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestBackupManagerBuilding)
#include "tst_backup_manager_building.moc"
