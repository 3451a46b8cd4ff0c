/*
 * Drives a backup manager through a test bench. Each test writes a backup file into a temporary
 * folder, emits one of the dialog's signals with its path and lets the dialog settle. It then
 * checks what the bench's recorder captured: error codes, completed device lists, devices handed
 * over for a restore or a replacement, and firmware bytes. One device's data is fetched through
 * the engine's blocking dataOf, with an explicit path or, given an empty path, from the path the
 * last analysis or restore request stored. A new bench is built for every test function and row;
 * the folder lives for the whole run.
 */
#include <QtTest>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BackupManager.h"
#include "backup_test_support.h"
#include "TestRegistry.h"

// Reading backups: the device lists of the dialogs, the devices handed to the engine for a
// restore or a replacement, and the data of one device, over files built in the test.
class TestBackupManagerRestoring : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Recreated in init and dropped in cleanup, so the recorder's lists, the stored path and any
    // queued signals never carry over from one row to the next.
    std::unique_ptr<BackupManagerBench> bench;

    // Only model code, device id and description are set here. Every other field keeps TestImage's
    // defaults, which the field tests read back as an IP address, firmware 1.0.0 and type byte
    // -69.
    static TestImage image(quint16 model, quint16 id, const QByteArray &description)
    {
        TestImage made;
        made.modelCode = model;
        made.deviceId = id;
        made.description = description;
        return made;
    }
    // Kenu, Tarm and Pado, in this order in the file.
    static QList<TestDevice> site()
    {
        // The first device carries all three blocks, the second no QSPI block and the third only
        // its image. The model codes 0x18, 0x17 and 0x10 make the listed order differ from the
        // file order.
        return {{"00:1A:FF:00:00:01", image(0x18, 1, "Flat 1").bytes(), "qspi of 1", "flash of 1"},
                {"00:1A:FF:00:00:02", image(0x17, 2, "Bus").bytes(), QByteArray(), "flash of 2"},
                {"00:1A:FF:00:00:03", image(0x10, 3, "Gate").bytes(), QByteArray(), QByteArray()}};
    }
    // Overwrites the byte at position within record number record, whose start comes from the
    // file's table. With reseal, the file's own CheckValue is computed again over payload bytes
    // from the record start, the payload size being the 32-bit value 6 bytes in. The result is
    // written as 16 bits after the 32-byte record header and the payload, so the damage passes the
    // record check and only a check on the block itself can notice it.
    static QByteArray withRecordByte(QByteArray file, int record, int position, char value, bool reseal)
    {
        const int offset = int(TestBackupFile::tableEntry(file, record));
        file[offset + position] = value;
        if (reseal) {
            const quint32 payload = SystemBackupFile::ReadU32(file.constData() + offset + 6);
            TestBackupFile::setU16(file, offset + 32 + int(payload),
                                   SystemBackupFile::CheckValue(file.constData() + offset, payload));
        }
        return file;
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    // Writes the bytes to a file in the temporary folder, under the same default name each time,
    // so each row replaces the previous row's file; returns the file's path.
    QString fileOf(const QByteArray &bytes, const QString &name = "site.sbkq") const
    {
        TestBackupFile::write(path(name), bytes);
        return path(name);
    }
    // Two overloads because the two list types name the MAC field differently; both keep list
    // order, duplicates included.
    static QStringList macs(const QList<BaseDeviceInfoBackup> &list)
    {
        QStringList texts;
        for (const BaseDeviceInfoBackup &device : list)
            texts << device.MacAddress;
        return texts;
    }
    static QStringList macs(const QList<InfoDeviceBackup> &list)
    {
        QStringList texts;
        for (const InfoDeviceBackup &device : list)
            texts << device.MacAddr;
        return texts;
    }
    // The engine answers an unknown MAC or an unreadable file with a record whose MAC is empty and
    // whose three array pointers are null; any other answer is dereferenced in full.
    static bool hasNoData(const InfoDeviceBackup &device)
    {
        return device.MacAddr.isEmpty() && !device.Eeprom && !device.Flash && !device.Qspi;
    }
    // The data of one device through the engine's blocking request; the arrays are freed here.
    QList<QByteArray> dataOf(const QString &mac, const QString &file)
    {
        const InfoDeviceBackup data = bench->engine->dataOf(mac, file);
        if (hasNoData(data))
            return {};
        // Copies the three arrays before release frees them. All three are dereferenced, relying
        // on a missing block coming back as an empty array.
        const QList<QByteArray> areas{*data.Eeprom, *data.Flash, *data.Qspi};
        ManagerRecorder::release(data);
        return areas;
    }
    // Returns the last completed list, or an empty list when the analysis ended in errors. settle
    // must run first because the list arrives queued.
    QList<BaseDeviceInfoBackup> viewerList(const QString &file)
    {
        emit bench->dialog->AnalizeForViewer(file);
        bench->dialog->settle();
        const auto &completed = bench->recorder->completed;
        return completed.isEmpty() ? QList<BaseDeviceInfoBackup>() : completed.last().second;
    }

private slots:
    void initTestCase()
    {
        // Every file of the run lives in this folder.
        QVERIFY(folder.isValid());
        // Registered by the program's start-up, as the restore dialog's list travels queued.
        qRegisterMetaType<QList<QString>>("QList<QString>");
    }
    void init() { bench = std::make_unique<BackupManagerBench>(folder.path()); }
    void cleanup()
    {
        bench.reset();
    }

    // Each row fixes one file and checks it in two ways: the list given by the restore, replace
    // and viewer analyses, and the data returned for one requested MAC.
    void listingAndDataOfOneDevice_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QList<int>>("listingErrors");
        QTest::addColumn<QStringList>("listed"); // in list order; unset when nothing is listed
        QTest::addColumn<bool>("listCompleted");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QList<int>>("requestErrors");
        QTest::addColumn<QList<QByteArray>>("data"); // EEPROM, FLASH, QSPI; empty: no data

        const QList<TestDevice> devices = site();
        const QByteArray good = TestBackupFile::of(devices);
        // Listing order follows the model, not the file: 0x17 first, then 0x10, then 0x18, as
        // listIsOrderedByModel spells out.
        const QStringList sorted{"00:1A:FF:00:00:02", "00:1A:FF:00:00:03", "00:1A:FF:00:00:01"};
        // The second device was saved without a QSPI block, so its third array is expected to be
        // empty.
        const QList<QByteArray> second{devices[1].eeprom, devices[1].flash, QByteArray()};
        const QList<QByteArray> none;
        const QList<int> noErrors;

        // A lower-case MAC still finds the device stored in upper case.
        QTest::newRow("good file, lower-case MAC") << good << noErrors << sorted << true << "00:1a:ff:00:00:02"
                                                   << noErrors << second;
        // A file with no records still completes, with an empty list, and yields no data without
        // any error.
        QTest::newRow("no devices") << TestBackupFile::of({}) << noErrors << QStringList() << true
                                    << "00:1A:FF:00:00:02" << noErrors << none;
        // An unknown MAC gives no data and records no error.
        QTest::newRow("MAC not in the file") << good << noErrors << sorted << true << "00:1A:FF:00:00:09" << noErrors
                                             << none;
        const TestDevice later{"00:1A:FF:00:00:02", image(0x17, 22, "Bus again").bytes(), "later qspi", "later flash"};
        // Both records of the repeated MAC are listed side by side by model, and the data request
        // returns the later record's blocks.
        QTest::newRow("MAC saved twice")
            << TestBackupFile::of(devices + QList<TestDevice>{later}) << noErrors
            << QStringList{"00:1A:FF:00:00:02", "00:1A:FF:00:00:02", "00:1A:FF:00:00:03", "00:1A:FF:00:00:01"}
            << true << "00:1A:FF:00:00:02" << noErrors << QList<QByteArray>{later.eeprom, later.flash, later.qspi};
        QByteArray magic = good;
        magic[3] = 'X';
        // A changed magic byte stops the listing with codes 1 and 256, and the data request with
        // code 1 alone.
        QTest::newRow("wrong magic") << magic << QList<int>{1, 256} << QStringList() << false << "00:1A:FF:00:00:02"
                                     << QList<int>{1} << none;
        // A file that does not exist gives code 256 twice, both when listing and when asking for
        // data.
        QTest::newRow("missing file") << QByteArray() << QList<int>{256, 256} << QStringList() << false
                                      << "00:1A:FF:00:00:02" << QList<int>{256, 256} << none;
        // Without resealing, one wrong byte in the second record fails its check, and the whole
        // listing is refused rather than listing the other devices.
        QTest::newRow("damaged second record") << withRecordByte(good, 1, 40, 'x', false) << QList<int>{256}
                                               << QStringList() << false << "00:1A:FF:00:00:02" << noErrors << none;
        // Cutting the last 3 bytes leaves the final record short.
        QTest::newRow("truncated file") << good.left(good.size() - 3) << QList<int>{256} << QStringList() << false
                                        << "00:1A:FF:00:00:03" << noErrors << none;
        QByteArray outside = good;
        // The 32-bit field at 0x14 is set to a position 10 bytes before the end of the file.
        TestBackupFile::setU32(outside, 0x14, quint32(good.size() - 10));
        QTest::newRow("offset outside the file") << outside << QList<int>{256} << QStringList() << false
                                                 << "00:1A:FF:00:00:02" << noErrors << none;
        QByteArray count = good;
        // The 16-bit count at byte 6 claims 4 entries in a file built with 3.
        TestBackupFile::setU16(count, 6, 4);
        QTest::newRow("count above the entries") << count << QList<int>{256} << QStringList() << false
                                                 << "00:1A:FF:00:00:02" << noErrors << none;
        // A resealed byte 12 bytes into the second record's payload, inside its packed EEPROM
        // block, still refuses the listing, so that block is checked on its own while listing.
        QTest::newRow("corrupt EEPROM block") << withRecordByte(good, 1, 32 + 12, 'x', true) << QList<int>{256}
                                              << QStringList() << false << "00:1A:FF:00:00:02" << noErrors << none;
        // The FLASH block starts right after the packed EEPROM block. Damaging its byte 8 and
        // resealing leaves the listing intact; the damage only shows as missing data, with no
        // error recorded.
        const int flashAt = 32 + TestDevice::pack(devices[1].eeprom).size();
        QTest::newRow("corrupt FLASH block") << withRecordByte(good, 1, flashAt + 8, 'x', true) << noErrors << sorted
                                             << true << "00:1A:FF:00:00:02" << noErrors << none;
    }
    void listingAndDataOfOneDevice()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, listingErrors);
        QFETCH(QStringList, listed);
        QFETCH(bool, listCompleted);
        QFETCH(QString, requested);
        QFETCH(QList<int>, requestErrors);
        QFETCH(QList<QByteArray>, data);
        // An empty file column means a path that is never written.
        const QString filePath = file.isEmpty() ? path("missing.sbkq") : fileOf(file);

        // The three analyses must agree on errors and list for the same file; the recorder is
        // cleared each time so their results don't mix.
        for (const char *kind : {"restore", "replace", "viewer"}) {
            bench->recorder->clear();
            if (QByteArray(kind) == "restore")
                emit bench->dialog->AnalizeForRestore(filePath);
            else if (QByteArray(kind) == "replace")
                emit bench->dialog->AnalizeForReplace(filePath);
            else
                emit bench->dialog->AnalizeForViewer(filePath);
            bench->dialog->settle();
            QCOMPARE(bench->recorder->errors, listingErrors);
            QCOMPARE(bench->recorder->completed.size(), listCompleted ? 1 : 0);
            if (listCompleted) {
                // The completed entry names the analysis that produced it.
                QCOMPARE(bench->recorder->completed.first().first, QString(kind));
                QCOMPARE(macs(bench->recorder->completed.first().second), listed);
            }
        }

        bench->recorder->clear();
        // Asked with the explicit path after the listings; settle follows so that errors sent
        // while answering reach the recorder.
        QCOMPARE(dataOf(requested, filePath), data);
        bench->dialog->settle();
        QCOMPARE(bench->recorder->errors, requestErrors);
    }

    // One single-device file per row, read through the viewer list, to show how each field of the
    // image is decoded.
    void listingTakesTheFieldsOfTheImage_data()
    {
        QTest::addColumn<QByteArray>("eeprom");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("ipAddress");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("deviceType");

        TestImage fields = image(0x1c, 300, "Main entrance");
        fields.patch = 5;
        fields.minor = 2;
        fields.major = 1;
        fields.ip = QByteArray("\xC0\xA8\xFE\x01", 4);
        fields.deviceType = 0xAA;
        // Firmware reads as major.minor.patch and the four IP bytes come out in dotted order. Type
        // byte 0xAA arrives as -86, read as a signed byte.
        QTest::newRow("all fields") << fields.bytes() << "300" << "192.168.254.1" << "Main entrance" << "Pava"
                                    << "1.2.5" << -86;
        TestImage negative = image(0x11, 65535, "");
        negative.major = 0xFF;
        negative.deviceType = 0x10;
        // Major byte 0xFF shows as -1, also signed, while the 16-bit id 65535 stays unsigned.
        QTest::newRow("firmware byte 0xFF") << negative.bytes() << "65535" << "192.168.1.10" << "" << "Mesk"
                                            << "-1.0.0" << 16;
        // A 32-byte description is cut to 31 characters.
        QByteArray longName = image(0x12, 7, QByteArray(32, 'N')).bytes();
        QTest::newRow("description of 31 bytes") << longName << "7" << "192.168.1.10" << QString(31, 'N') << "PemoV"
                                                  << "1.0.0" << -69;
        // Description bytes above 0x7F are read through a single-byte code page, not as UTF-8, as
        // the expected text shows.
        QTest::newRow("description in the code page")
            << image(0x10, 9, QByteArray::fromHex("506f727461208032")).bytes() << "9" << "192.168.1.10"
            << QString::fromUtf8("Porta \u20AC2") << "Pado" << "1.0.0" << -69;
        QTest::newRow("unknown model 0x1b") << image(0x1b, 8, "X").bytes() << "8" << "192.168.1.10" << "X"
                                            << "NO_MODEL_NAME" << "1.0.0" << -69;
        // At 0x138 bytes the image ends inside the description, which keeps only the 8 characters
        // that fit; id and IP are still read.
        QTest::newRow("image of 0x138 bytes") << image(0x10, 9, "Short name").bytes().left(0x138) << "9"
                                              << "192.168.1.10" << "Short na" << "Pado" << "1.0.0" << -69;
        // At 0x40 bytes id, IP and description are gone, but model and firmware are still read.
        QTest::newRow("image of 0x40 bytes") << image(0x16, 9, "X").bytes().left(0x40) << "" << "" << "" << "Corv"
                                             << "1.0.0" << -69;
        // At 0x21 bytes model and firmware are lost too, while the type byte, -69 being 0xBB read
        // as signed, still lies within the image.
        QTest::newRow("image of 0x21 bytes") << image(0x16, 9, "X").bytes().left(0x21) << "" << "" << ""
                                             << "NO_MODEL_NAME" << "" << -69;
        QTest::newRow("empty image") << QByteArray() << "" << "" << "" << "NO_MODEL_NAME" << "" << 0;
    }
    void listingTakesTheFieldsOfTheImage()
    {
        QFETCH(QByteArray, eeprom);
        QFETCH(QString, deviceId);
        QFETCH(QString, ipAddress);
        QFETCH(QString, description);
        QFETCH(QString, modelName);
        QFETCH(QString, firmware);
        QFETCH(int, deviceType);
        // ignoreMessage also fails the test when the message is not printed, so the empty-image
        // row proves that the message is logged.
        if (eeprom.isEmpty())
            QTest::ignoreMessage(QtDebugMsg,
                                 "-----------------------------      ERRORE EEPROM VUOTA SU BACKUP, DEVICE:  0");
        const QList<BaseDeviceInfoBackup> list =
            viewerList(fileOf(TestBackupFile::of({{"0a:0b:0c:0d:0e:0f", eeprom, {}, "flash"}})));
        QCOMPARE(list.size(), 1);
        const BaseDeviceInfoBackup &device = list.first();
        QCOMPARE(device.DeviceId, deviceId);
        QCOMPARE(device.IpAddress, ipAddress);
        QCOMPARE(device.MacAddress, QString("0A:0B:0C:0D:0E:0F"));
        QCOMPARE(device.Description, description);
        QCOMPARE(device.ModelName, modelName);
        QCOMPARE(device.FirmwareVersion, firmware);
        QCOMPARE(device.DeviceType, deviceType);
    }

    // Expected names are in listing order; code 0x1b has no name and gets the placeholder.
    void listIsOrderedByModel_data()
    {
        QTest::addColumn<QList<quint16>>("models");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Kenu, Tarm, Pado") << QList<quint16>{0x18, 0x17, 0x10} << QStringList{"Tarm", "Pado", "Kenu"};
        QTest::newRow("unknown with PemoV before Tarm")
            << QList<quint16>{0x17, 0x1b, 0x12} << QStringList{"NO_MODEL_NAME", "PemoV", "Tarm"};
        // With these eleven codes the expected names give the whole ranking, first to last.
        QTest::newRow("every model")
            << QList<quint16>{0x15, 0x18, 0x13, 0x11, 0x19, 0x10, 0x1c, 0x16, 0x14, 0x17, 0x12}
            << QStringList{"PemoV", "Tarm", "Bilo", "Corv", "Pava", "Pado", "Pafe", "Mesk", "Mavo", "Moru", "Kenu"};
    }
    void listIsOrderedByModel()
    {
        QFETCH(QList<quint16>, models);
        QFETCH(QStringList, names);
        QList<TestDevice> devices;
        for (int index = 0; index < models.size(); ++index)
            devices << TestDevice{QString("00:00:00:00:00:%1").arg(index, 2, 10, QChar('0')),
                                  image(models[index], quint16(index), "D").bytes(), {}, {}};
        QStringList listed;
        for (const BaseDeviceInfoBackup &device : viewerList(fileOf(TestBackupFile::of(devices))))
            listed << device.ModelName;
        QCOMPARE(listed, names);
    }

    void wholeRestoreHandsEveryDeviceAndTheStoredPathServesTheData()
    {
        const QString file = fileOf(TestBackupFile::of(site()));
        // A whole-backup analysis hands every device to the engine in listing order, without
        // loading any of their blocks.
        emit bench->dialog->AnalizeBackup(file);
        QCOMPARE(bench->dialog->settle(), 3);
        QCOMPARE(bench->recorder->restores.size(), 1);
        QCOMPARE(macs(bench->recorder->restores.first()),
                 (QStringList{"00:1A:FF:00:00:02", "00:1A:FF:00:00:03", "00:1A:FF:00:00:01"}));
        for (const InfoDeviceBackup &device : bench->recorder->restores.first())
            QVERIFY(!device.Eeprom && !device.Flash && !device.Qspi);

        // ModifyDeviceToRestore is emitted inside engine->run, and the dialog is settled to
        // deliver it.
        bench->engine->run([&] { emit bench->engine->ModifyDeviceToRestore(2); });
        QCOMPARE(bench->dialog->settle(), 2);
        // With an empty path, the data comes from the path stored by the whole-backup analysis.
        QCOMPARE(dataOf("00:1A:FF:00:00:01", QString()),
                 (QList<QByteArray>{site()[0].eeprom, site()[0].flash, site()[0].qspi}));
        // A device without a QSPI block comes back with an empty array, not without one.
        QCOMPARE(dataOf("00:1A:FF:00:00:03", QString()), (QList<QByteArray>{site()[2].eeprom, {}, {}}));

        // Once the stored path is cleared, an empty-path request behaves like a missing file: no
        // data and code 256 twice.
        bench->engine->run([&] { emit bench->engine->ClearReplaceFilePath(); });
        bench->recorder->clear();
        QCOMPARE(dataOf("00:1A:FF:00:00:01", QString()), QList<QByteArray>());
        bench->dialog->settle();
        QCOMPARE(bench->recorder->errors, (QList<int>{256, 256}));
    }

    // Chosen MACs are matched ignoring case and handed over in listing order, not in chosen order.
    // A MAC saved twice is handed over twice; a MAC absent from the file gives an empty hand-over
    // without errors.
    void chosenDevicesAreMatchedWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("handed");
        QTest::newRow("lower case") << QStringList{"00:1a:ff:00:00:01"} << QStringList{"00:1A:FF:00:00:01"};
        QTest::newRow("two in list order") << QStringList{"00:1A:FF:00:00:01", "00:1a:ff:00:00:02"}
                                           << QStringList{"00:1A:FF:00:00:02", "00:1A:FF:00:00:01"};
        QTest::newRow("saved twice") << QStringList{"00:1A:FF:00:00:03"}
                                     << QStringList{"00:1A:FF:00:00:03", "00:1A:FF:00:00:03"};
        QTest::newRow("none chosen") << QStringList() << QStringList();
        QTest::newRow("not in the file") << QStringList{"00:1A:FF:00:00:77"} << QStringList();
    }
    void chosenDevicesAreMatchedWithoutRegardToCase()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, handed);
        // A second record for the third device, so the file holds one MAC twice.
        const TestDevice again{"00:1A:FF:00:00:03", image(0x10, 33, "Gate 2").bytes(), {}, {}};
        const QString file = fileOf(TestBackupFile::of(site() + QList<TestDevice>{again}));
        emit bench->dialog->RestoreSpecificDeviceBackup(file, chosen);
        bench->dialog->settle();
        QVERIFY(bench->recorder->errors.isEmpty());
        QCOMPARE(bench->recorder->restores.size(), 1);
        QCOMPARE(macs(bench->recorder->restores.first()), handed);
        // The path is stored for the data requests that follow.
        QCOMPARE(dataOf("00:1A:FF:00:00:02", QString()).size(), 3);
    }

    void replacementHandsTheSavedDataToTheNewDevice()
    {
        // Version bytes patch 7, minor 3, major 2 are set so that the firmware bytes handed on can
        // be checked.
        TestImage saved = image(0x10, 5, "Old gate");
        saved.patch = 7;
        saved.minor = 3;
        saved.major = 2;
        QList<TestDevice> devices = site();
        devices[2].eeprom = saved.bytes();
        devices[2].qspi = "saved qspi";
        devices[2].flash = "saved flash";
        const QString file = fileOf(TestBackupFile::of(devices));
        // The source MAC is given in lower case and still matches; the replacement carries the
        // source's blocks under the new MAC.
        emit bench->dialog->RestoreReplaceDeviceBackup(file, "00:1a:ff:00:00:03", "00:1A:FF:99:99:99");
        // Another request before the engine reads the version bytes leaves them alone.
        emit bench->dialog->AnalizeForViewer(fileOf(TestBackupFile::of(site()), "other.sbkq"));
        bench->dialog->settle();
        QVERIFY(bench->recorder->errors.isEmpty());
        QCOMPARE(bench->recorder->replacements.size(), 1);
        const QList<InfoDeviceBackup> &handed = bench->recorder->replacements.first();
        QCOMPARE(macs(handed), QStringList{"00:1A:FF:99:99:99"});
        QCOMPARE(*handed.first().Eeprom, saved.bytes());
        QCOMPARE(*handed.first().Flash, QByteArray("saved flash"));
        QCOMPARE(*handed.first().Qspi, QByteArray("saved qspi"));
        // The version reaches the recorder as patch, minor, major: 7, 3, 2.
        QCOMPARE(bench->recorder->firmware.first(), QByteArray("\x07\x03\x02", 3));
        // An empty-path request is still served afterwards.
        QCOMPARE(dataOf("00:1A:FF:00:00:01", QString()).size(), 3);
    }

    void replacementWithoutAFirmwareVersionIsRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("savedImage");
        // Each row leaves the engine without a version: no record for the source, an image one
        // byte short of 0x33, or no image at all.
        QTest::newRow("no record for the source") << "00:1A:FF:00:00:42" << TestImage().bytes();
        QTest::newRow("image shorter than 0x33 bytes") << "00:1A:FF:00:00:03" << TestImage().bytes().left(0x32);
        QTest::newRow("empty image") << "00:1A:FF:00:00:03" << QByteArray();
    }
    void replacementWithoutAFirmwareVersionIsRefused()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, savedImage);
        QList<TestDevice> devices = site();
        devices[2].eeprom = savedImage;
        devices[2].flash = "flash";
        if (savedImage.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ERRORE EEPROM VUOTA"));
        const QString file = fileOf(TestBackupFile::of(devices));
        emit bench->dialog->RestoreReplaceDeviceBackup(file, source, "00:1A:FF:99:99:99");
        bench->dialog->settle();
        // A refused replacement records code 256 once and hands nothing over.
        QCOMPARE(bench->recorder->errors, QList<int>{256});
        QVERIFY(bench->recorder->replacements.isEmpty());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestBackupManagerRestoring)
#include "tst_backup_manager_restoring.moc"
