// "setting_pdf.ini": created with its defaults, repaired, and read into the report's font sizes.
#include "report_test_support.h"

#include "reportscreen.h"
#include "reportsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

namespace {
// Filled by collect while it is the message handler; it sits at namespace scope because a plain
// function handler can reach nothing else.
QStringList debugLines;

// Every message type and context is recorded alike; only the text matters to the checks.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debugLines << message;
}

using Entries = QMap<QString, QString>;
} // namespace

class TestReportSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;

    QString settingsPath() const
    {
        return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).first() + "/setting_pdf.ini";
    }

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), QString());
    }

    void fileRepaired_data()
    {
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<Entries>("before");
        QTest::addColumn<Entries>("after");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<int>("bigFontSize");
        // The four factors as a missing or repaired file must hold them; the other rows derive
        // their own maps from this one.
        const Entries defaults = {{"FONT_BIG", "2.12"}, {"FONT_MEDIUM", "0.682"}, {"FONT_SMALL", "0.55"},
                                  {"FONT_MORE_SMALL", "0.48"}};
        QTest::newRow("no file: the defaults") << false << Entries{} << defaults << "File ini report non trovato!" << 28;
        // FONT_BIG 3 next to a missing FONT_SMALL: the repair writes only FONT_SMALL's 0.55 and
        // leaves the 3, which gives big size 39.
        Entries withoutSmall = defaults;
        withoutSmall.remove("FONT_SMALL");
        withoutSmall["FONT_BIG"] = "3";
        Entries repairedSmall = defaults;
        repairedSmall["FONT_BIG"] = "3";
        QTest::newRow("a missing factor gets its default, the others stay")
            << true << withoutSmall << repairedSmall << "File ini report trovato!" << 39;
        Entries emptyMedium = defaults;
        emptyMedium["FONT_MEDIUM"] = "";
        QTest::newRow("an empty factor gets its default") << true << emptyMedium << defaults
                                                          << "File ini report trovato!" << 28;
        Entries notANumber = defaults;
        notANumber["FONT_BIG"] = "abc";
        QTest::newRow("a factor that is no number stays and counts as 0")
            << true << notANumber << notANumber << "File ini report trovato!" << 1;
    }

    void fileRepaired()
    {
        QFETCH(bool, fileBefore);
        QFETCH(Entries, before);
        QFETCH(Entries, after);
        QFETCH(QString, logLine);
        QFETCH(int, bigFontSize);
        // Removing the whole settings folder lets every row start from nothing, whatever earlier
        // rows wrote.
        QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
        if (fileBefore) {
            // Keys are written as group/value, and OTHER is unrelated to the report and must
            // survive the repair. This QSettings is destroyed at the end of the block, which
            // writes the file before the builder reads it.
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("OTHER/value", "kept");
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                file.setValue(it.key() + "/value", it.value());
        }
        debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            // createHeader is where the settings are read and repaired; its result does not matter
            // here.
            Paperloom builder(nullptr, {}, {}, {});
            QTemporaryDir output;
            builder.createHeader(output.filePath("r.pdf"), choice());
            // The handler is restored before QCOMPARE, since a failing QCOMPARE returns at once
            // and would otherwise leave collect installed.
            qInstallMessageHandler(previous);
            QCOMPARE(builder.fontSizes().big, bigFontSize);
        }
        qInstallMessageHandler(previous);
        QVERIFY(debugLines.contains(logLine));
        QVERIFY(debugLines.contains("  --->   Application settings path: " + settingsPath()));
        // Read back after the builder is gone, so this sees what the repair left on disk.
        QSettings file(settingsPath(), QSettings::IniFormat);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(file.value(it.key() + "/value").toString(), it.value());
        if (fileBefore)
            QCOMPARE(file.value("OTHER/value").toString(), QStringLiteral("kept"));
    }

    void readAndWrite()
    {
        ReportSettings settings;
        QCOMPARE(settings.ReadSetting("NO_SUCH_KEY"), QString());
        settings.WriteSetting("FONT_SMALL", "0.7");
        QCOMPARE(settings.ReadSetting("FONT_SMALL"), QStringLiteral("0.7"));
        // WriteDefaultSettings overwrites FONT_SMALL's 0.7, unlike the repair in fileRepaired,
        // which kept FONT_BIG at 3.
        settings.WriteDefaultSettings();
        QCOMPARE(settings.ReadSetting("FONT_SMALL"), QStringLiteral("0.55"));
        QVERIFY(settings.CreateSettingsDir());
    }
};

CORDANE_TEST_MAIN(TestReportSettings)
#include "tst_report_settings.moc"
