/*
 * Tests how the main window handles the end of a failed backup or restore. Each data row gives a
 * result code, the text that comes with it, and the message box expected for that pair. A row with
 * an empty expected message means no box should appear. The test fills the table with one device,
 * reports the error, and answers any box with Ok. It then checks three things: a release was
 * requested, the table was emptied, and the message had the expected text, icon and text format.
 */
#include <QtTest>

#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

using namespace MainWindowTestSupport;

// The main window at the end of a failed backup or restore: every code releases the devices and
// empties the table; the code chooses the message, its kind and its text format.
class TestMainWindowBackupErrors : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;

private slots:
    void init()
    {
        QVERIFY(fixture.settingsDir.isValid());
        // The argument false starts the window in online mode; the commands tests pass true for
        // offline mode.
        fixture.start(false);
    }
    void cleanup() { fixture.stop(); }

    void everyCodeReleasesAndShowsItsMessage_data()
    {
        // Columns per row: the reported code, the text passed with it, the text the box should
        // show (empty means no box), the expected icon and the expected text format.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("format");
        const int warning = QMessageBox::Warning;
        const int plain = Qt::PlainText;
        QTest::newRow("corrupted") << 1 << "" << "Backup file corrupted, please try again." << warning << plain;
        // Code 8 shows nothing, so its icon and format are 0 and never compared.
        QTest::newRow("aborted") << 8 << "" << "" << 0 << 0;
        // The tags in the device text must show literally: the box uses plain text, so
        // "<b>Gate</b>" appears in the message as written.
        QTest::newRow("restore ongoing")
            << 16 << "<b>Gate</b>"
            << "An error occurred while restore backup on <b>Gate</b> device is ongoing, please try again!" << warning
            << plain;
        QTest::newRow("cloud") << 64 << "Door 3"
                               << "The procedure will be interrupted because Door 3 is connected to Quelt Cloud. "
                                  "Please disconnect the device/s to use this function."
                               << warning << plain;
        // The message has a double space before the device text, so the expected string keeps it.
        QTest::newRow("restoring") << 128 << "12"
                                   << "An error occurred during the backup restoring process on the device  12! "
                                      "Please try again!"
                                   << warning << plain;
        QTest::newRow("damaged") << 256 << "" << "Damaged file, try again or contact the customer service." << warning
                                 << plain;
        // Code 256 with a text adds that text to the fixed message after one blank line; with an
        // empty text (row above) only the fixed message shows.
        QTest::newRow("not saved") << 256 << "The backup file could not be saved: No space left on device"
                                   << "Damaged file, try again or contact the customer service.\n\n"
                                      "The backup file could not be saved: No space left on device"
                                   << warning << plain;
        QTest::newRow("Bilo skipped") << 512 << "" << "An error occurred during the backup creation on Bilo devices!"
                                      << warning << plain;
        // Code 1024 shows the passed text as it is.
        QTest::newRow("nothing selectable") << 1024 << "Update them." << "Update them." << warning << plain;
        // Code 2048 is the only row that expects rich text, so its link markup renders as a link.
        QTest::newRow("some failed") << 2048 << "See <a href='x.txt'>Txt</a>" << "See <a href='x.txt'>Txt</a>"
                                     << warning << int(Qt::RichText);
        // A code with no mapped message still releases and clears the table but shows no box, even
        // when a text is passed.
        QTest::newRow("unknown") << 4 << "x" << "" << 0 << 0;
    }
    void everyCodeReleasesAndShowsItsMessage()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, icon);
        QFETCH(int, format);
        // A table with one row makes the emptying check below meaningful; the row is confirmed
        // before the error is reported.
        addDevice(*fixture.registry, {1, 20, 16, 20, "Gate", "2.5.0"});
        fixture.window->UpdateFormDeviceTableAfterDeviceDiscovery(0);
        QCOMPARE(fixture.table()->rowCount(), 1);
        QStringList requests;
        // Counts release requests instead of running a real release, so the check below can
        // require exactly one.
        connect(fixture.window.get(), &MainWindow::StartReleaseProcedure, this, [&] { requests << "Release"; });

        // Every box that opens is answered with Ok so that modal boxes do not block. The returned
        // record holds the number of boxes and the last box's text, icon and format.
        const SeenMessageBox seen = answerMessageBoxes([&] { fixture.window->OnBackupError(code, text); }, &pressOk);

        QCOMPARE(requests, QStringList{"Release"});
        QCOMPARE(fixture.table()->rowCount(), 0);
        QCOMPARE(seen.count, shown.isEmpty() ? 0 : 1);
        // Rows without a message stop here, because the icon and format fields are undefined when
        // no box was seen.
        if (shown.isEmpty())
            return;
        QCOMPARE(seen.text, shown);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(int(seen.format), format);
    }
};

CORDANE_TEST_MAIN(TestMainWindowBackupErrors)
#include "tst_mainwindow_backup_errors.moc"
