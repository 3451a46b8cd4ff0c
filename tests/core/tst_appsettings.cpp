/*
 * Checks AppSettings, a key/value store kept in Settings.ini. Before each test, init points the
 * static store directory at a fresh temporary directory, and cleanup restores the default. The
 * tests cover where the file path comes from, writing every default when the file is missing or
 * its first IP is empty, writes being seen at once across instances and threads, and stored
 * addresses and numbers being normalised on read. A file from the previous release must be read
 * without being changed. Raw INI helpers read and write the file directly, so the checks don't go
 * through the store itself.
 */
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include "appsettings.h"
#include "../app/previous_release_settings.h"
#include "TestRegistry.h"

// Each test works on a Settings.ini of its own in a fresh temporary directory.
class TestAppSettings : public QObject
{
    Q_OBJECT
private:
    // Held by unique_ptr so init can create a new directory for each test and cleanup can delete
    // it together with its contents.
    std::unique_ptr<QTemporaryDir> directory;

    // The storeDirectory test confirms that the store uses this same path.
    QString FilePath() const { return directory->path() + "/Settings.ini"; }

    // The [General] section of the file, read as plain INI text.
    QMap<QString, QString> ReadIniText() const
    {
        QFile file(FilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QMap<QString, QString> values;
        QString section;
        // Tracks the current section header and keeps key=value lines only under [General]; a
        // missing file gives an empty map, which is how tests see that nothing was written.
        for (const QString &rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
            const QString line = rawLine.trimmed();
            if (line.startsWith('[')) {
                section = line;
                continue;
            }
            const int equals = line.indexOf('=');
            // equals > 0 skips lines without '=' and lines with an empty key; a repeated key keeps
            // its last value because QMap::insert replaces.
            if (equals > 0 && section == "[General]")
                values.insert(line.left(equals), line.mid(equals + 1));
        }
        return values;
    }

    // Rewrites the file with exactly these lines, bypassing the store.
    void WriteIniText(const QStringList &lines)
    {
        QFile file(FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        // A QSettings INI file keeps keys that have no group under [General], which is where
        // ReadIniText and the store look.
        file.write(("[General]\n" + lines.join('\n') + '\n').toUtf8());
    }

    // Adds a trailing slash if missing, because the default path settings are expected to end with
    // '/'.
    QString Home() const
    {
        QString home = QDir::homePath();
        return home.endsWith('/') ? home : home + '/';
    }

private slots:
    // Set_StoreDirectory is static, so it applies to every AppSettings created afterwards,
    // including ones on other threads.
    void init()
    {
        directory = std::make_unique<QTemporaryDir>();
        QVERIFY(directory->isValid());
        AppSettings::Set_StoreDirectory(directory->path());
    }
    // Resetting to an empty directory sends later stores back to the application directory instead
    // of a deleted temporary one.
    void cleanup()
    {
        AppSettings::Set_StoreDirectory(QString());
        directory.reset();
    }

    void storeDirectory()
    {
        QCOMPARE(AppSettings::Get_StoreFilePath(), FilePath());
        // An empty directory falls back to applicationDirPath plus "/Settings.ini".
        AppSettings::Set_StoreDirectory(QString());
        QCOMPARE(AppSettings::Get_StoreFilePath(),
                 QCoreApplication::applicationDirPath() + "/Settings.ini");
    }

    // Constructing AppSettings with no file creates one holding 19 defaults, checked three ways:
    // in the raw file, through ReadSetting and through the size of DefaultSettings.
    void freshFileHoldsEveryDefault()
    {
        QVERIFY(!QFile::exists(FilePath()));
        AppSettings settings;
        QVERIFY(QFile::exists(FilePath()));

        const QMap<QString, QString> expected = {
            {"APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES", "192.168.1.100"},
            {"APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES", "192.168.1.1"},
            {"APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES", "255.255.255.0"},
            {"APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES", "8.8.8.8"},
            {"APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES", "8.8.4.4"},
            {"APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES", "100"},
            {"APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL", "DP__"},
            {"APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM", "INT__"},
            {"APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE", "MOD__"},
            {"APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES", "0"},
            {"APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES", "60"},
            {"APP_SETTING__DEFAULT_CALLING_MAX_TIME_FOR_NEW_DEVICES", "60"},
            {"APP_SETTING__OFFLINE_WORKING_MODE_ENABLED", "0"},
            {"APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES", "1"},
            {"APP_SETTING__NETWORK_CARD_TO_USE_IDX", "0"},
            {"APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE", "1"},
            {"APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH", Home()},
            {"APP_SETTING__LAST_BACKUP_PATHNAME", Home()},
            {"APP_SETTING__LAST_REPORT_PATHNAME", Home()},
        };
        QCOMPARE(ReadIniText(), expected);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(settings.ReadSetting(it.key()), it.value());
        QCOMPARE(int(AppSettings::DefaultSettings().size()), 19);
    }

    // With a non-empty first IP the file is left alone. A missing key reads as empty, and the file
    // still holds only its 2 keys.
    void presentFirstIpKeepsFile()
    {
        WriteIniText({"APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES=10.0.0.5",
                      "APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES=7"});
        AppSettings settings;
        QCOMPARE(settings.ReadSetting(APP_SETTING__LAST_REPORT_PATHNAME), QString());
        QCOMPARE(settings.ReadSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES), QString("10.0.0.5"));
        QCOMPARE(ReadIniText().size(), 2);
    }

    // An empty first IP makes the store write all 19 defaults, overwriting non-empty values
    // already there: the first ID 7 becomes 100 and the offline flag 1 becomes 0.
    void emptyFirstIpRewritesEveryKey()
    {
        WriteIniText({"APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES=",
                      "APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES=7",
                      "APP_SETTING__OFFLINE_WORKING_MODE_ENABLED=1"});
        AppSettings settings;
        const QMap<QString, QString> ini = ReadIniText();
        QCOMPARE(ini.size(), 19);
        QCOMPARE(ini.value("APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES"), QString("192.168.1.100"));
        QCOMPARE(ini.value("APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES"), QString("100"));
        QCOMPARE(ini.value("APP_SETTING__OFFLINE_WORKING_MODE_ENABLED"), QString("0"));
    }

    void writeDefaultsOverwritesChoices()
    {
        AppSettings settings;
        settings.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "3");
        settings.WriteDefaultSettings();
        QCOMPARE(settings.ReadSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX), QString("0"));
    }

    // Two instances share one file. A write through one is seen by the other, and by a separate
    // QSettings, while the writer still exists.
    void writtenValueSeenAtOnce()
    {
        AppSettings writer;
        AppSettings reader;
        writer.WriteSetting(APP_SETTING__LAST_BACKUP_PATHNAME, "/srv/backups/site 1.sbkq");
        QCOMPARE(reader.ReadSetting(APP_SETTING__LAST_BACKUP_PATHNAME), QString("/srv/backups/site 1.sbkq"));
        // It reaches the file without the writer being destroyed.
        QSettings independent(FilePath(), QSettings::IniFormat);
        QCOMPARE(independent.value("APP_SETTING__LAST_BACKUP_PATHNAME").toString(),
                 QString("/srv/backups/site 1.sbkq"));
    }

    void writtenFromAnotherThread()
    {
        AppSettings settings;
        // QThread::create runs the lambda on a new thread with its own instance. The test waits up
        // to 5000 ms and then deletes the thread explicitly.
        QThread *thread = QThread::create([] {
            AppSettings own;
            own.WriteSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "250");
        });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(settings.ReadSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES), QString("250"));
    }

    // A key with no default reads as an empty string.
    void unknownKeyIsEmpty()
    {
        AppSettings settings;
        QCOMPARE(settings.ReadSetting("APP_SETTING__NOT_A_KEY"), QString());
    }

    void deletedFileIsWrittenAgain()
    {
        {
            // The inner scope destroys the first instance before the file is removed. A new
            // instance then writes the defaults again, so the stored "2" is lost.
            AppSettings first;
            first.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "2");
        }
        QVERIFY(QFile::remove(FilePath()));
        AppSettings second;
        QCOMPARE(second.ReadSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX), QString("0"));
        QCOMPARE(ReadIniText().size(), 19);
    }

    // Stored addresses and numbers read as they mean, whoever stored them; texts as stored.
    void storedTextsReadAsTheyMean_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // Zero-padded dotted quads read back without leading zeros, and a three-part value is not
        // treated as an address. Numeric keys lose leading zeros, while descriptions and paths are
        // kept even when they look like numbers or addresses.
        QTest::newRow("first address") << APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES << "192.168.001.100"
                                       << "192.168.1.100";
        QTest::newRow("mask") << APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES << "255.255.255.000" << "255.255.255.0";
        QTest::newRow("gateway") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "192.168.001.001" << "192.168.1.1";
        QTest::newRow("DNS 1") << APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES << "008.008.008.008" << "8.8.8.8";
        QTest::newRow("DNS 2 none") << APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES << "000.000.000.000" << "0.0.0.0";
        QTest::newRow("not an address kept") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "192.168.001"
                                             << "192.168.001";
        QTest::newRow("first ID") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "0100" << "100";
        QTest::newRow("language") << APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES << "04" << "4";
        QTest::newRow("ringing time") << APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES << "060" << "60";
        QTest::newRow("card") << APP_SETTING__NETWORK_CARD_TO_USE_IDX << "01" << "1";
        QTest::newRow("description kept") << APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL << "007" << "007";
        QTest::newRow("path kept") << APP_SETTING__LAST_BACKUP_PATHNAME << "C:/010.020.030.040" << "C:/010.020.030.040";
    }
    void storedTextsReadAsTheyMean()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        AppSettings settings;
        settings.WriteSetting(key, stored);
        QCOMPARE(settings.ReadSetting(key), read);
        // Only reading normalises the value: the file keeps exactly the text that was written.
        QCOMPARE(ReadIniText().value(key), stored);
    }

    // The file of the previous release is read as it means and is left as it is.
    void previousReleaseFileIsReadAsItMeans()
    {
        QVERIFY(PreviousReleaseSettings::Install());
        // The raw contents are captured before AppSettings is constructed, so the final comparison
        // proves that construction rewrote nothing.
        const QMap<QString, QString> before = ReadIniText();
        AppSettings settings;
        const QList<QPair<QString, QString>> expected = {
            {APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, "192.168.1.100"},
            {APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES, "255.255.255.0"},
            {APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, "192.168.1.1"},
            {APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES, "8.8.8.8"},
            {APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES, "8.8.4.4"},
            {APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "100"},
            {APP_SETTING__LAST_REPORT_PATHNAME, "C:/"},
        };
        for (const auto &keyAndValue : expected)
            QCOMPARE(settings.ReadSetting(keyAndValue.first), keyAndValue.second);
        QCOMPARE(ReadIniText(), before);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
