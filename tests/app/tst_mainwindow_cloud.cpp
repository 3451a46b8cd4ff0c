// The main window's cloud, language and about commands, offscreen, with the cloud test peer on
// loopback for the login.
#include "../cloud/cloud_peer.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"

#include "QueltCloudClient.h"
#include "form_login.h"
#include "paperloom.h"

#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include "TestRegistry.h"

// Stands in for the link wizard: it reports as the wizard does.
class FakeLinkDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    // The device rows the window passed when it opened the wizard, so the test can check them.
    QVector<wizard_upload_to_cloud_dev_tables> devices;
signals:
    // Carries the same completion flag and answer list as the real wizard, so the window's
    // handling can be driven by emitting it.
    void Wizard__LinkSiteToQueltCloud__Finished(bool completed, QStringList answers);
};

// Main window whose link-wizard factory returns the fake dialog.
class CloudMainWindow : public MainWindowUnderTest
{
public:
    using MainWindowUnderTest::MainWindowUnderTest;
    // A QPointer becomes null when the dialog is deleted, which the link test waits for.
    QPointer<FakeLinkDialog> dialog;

protected:
    // Replaces the real link wizard with the fake dialog. It keeps a QPointer to the dialog so the
    // test can reach it and can tell when it has been deleted.
    QDialog *CreateLinkSiteDialog(const QVector<wizard_upload_to_cloud_dev_tables> &devices) override
    {
        dialog = new FakeLinkDialog(this);
        dialog->devices = devices;
        return dialog;
    }
};

namespace {
// Looks up a child action by object name; the result is null if no such action exists.
QAction *action(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

QLabel *label(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name));
}

// Clicks the box's first button, whatever its role. The about box's buttons are not known here, so
// this avoids depending on them.
void pressFirstButton(QMessageBox *box)
{
    box->buttons().value(0)->click();
}
} // namespace

class TestMainWindowCloud : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // A local cloud peer on loopback that answers the login requests made by these tests.
    CloudPeer peer;
    std::unique_ptr<QueltDevices> registry;
    std::unique_ptr<CloudMainWindow> window;

    // Builds a fresh window each time, with the settings directory and offline flag written before
    // construction. The old window is destroyed first, so it never sees the changed settings.
    void open(bool offline)
    {
        window.reset();
        AppSettings::Set_StoreDirectory(settingsDir.path());
        // The offline mode setting is stored as "1" or "0" and must be written before the window
        // is created.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        registry = std::make_unique<QueltDevices>();
        window = std::make_unique<CloudMainWindow>(registry.get());
        // Resets the window to its startup state before each test acts on it.
        window->OnResetMainWindow();
    }

    // The login dialog is found among the window's children; the tests assume it exists after the
    // window is built.
    form_login *loginDialog() { return window->findChild<form_login *>(); }

private slots:
    void initTestCase()
    {
        // Registers the device-row vector with the meta-type system, so it can be carried by
        // signals and meta-object calls, including queued ones.
        qRegisterMetaType<QVector<wizard_upload_to_cloud_dev_tables>>();
        QVERIFY(peer.start());
        // Gives the peer an account with user "installer" and password "secret"; the LoginToServer
        // calls below use this pair and expect result 1.
        QVERIFY(peer.control("user installer secret"));
    }

    void cleanup()
    {
        // The login state is read through the static IsLoggedIn, so it outlives a single window.
        // Logging out here keeps one test's login from leaking into the next.
        QueltCloudClient::Logout();
        window.reset();
        // Clears the settings directory set by open, so later tests start without it.
        AppSettings::Set_StoreDirectory(QString());
    }

    // Login shows the dialog; its result sets the texts; a second trigger logs out at once.
    void loginAndLogoutTexts()
    {
        open(false);
        QAction *login = action(window.get(), "actionLoginLogout_Quelt_Cloud");
        // While logged out, the trigger only shows the login dialog; the login itself is done by
        // the separate client below.
        window->OnActionLoginQueltCloudTriggered(false);
        QVERIFY(loginDialog()->isVisible());
        QueltCloudClient client;
        QCOMPARE(int(client.LoginToServer("installer", "secret")), 1);
        loginDialog()->hide();
        // Reports a successful login as the dialog would. The expected texts keep their double
        // spaces exactly.
        window->OnQueltCloud_LoginEsit(true);
        QCOMPARE(login->text(), QStringLiteral("Logout  'installer'"));
        QCOMPARE(label(window.get(), "lblZqCloudConnectionStatus")->text(),
                 QStringLiteral("installer  Connected To Quelt Cloud!"));

        const SeenMessageBox seen =
            answerMessageBoxes([this] { window->OnActionLoginQueltCloudTriggered(false); }, pressOk);
        QCOMPARE(seen.texts, QStringList{"Disconnected From Quelt Cloud!"});
        QCOMPARE(login->text(), QStringLiteral("Login"));
        QVERIFY(!login->isVisible());
        QVERIFY(!QueltCloudClient::IsLoggedIn());
        QCOMPARE(label(window.get(), "lblZqCloudConnectionStatus")->text(), QString());
        QVERIFY(!loginDialog()->isVisible());
    }

    void failedLoginClearsTheTexts()
    {
        open(false);
        window->OnQueltCloud_LoginEsit(false);
        QAction *login = action(window.get(), "actionLoginLogout_Quelt_Cloud");
        QCOMPARE(login->text(), QStringLiteral("Login"));
        QVERIFY(!login->isVisible());
        QCOMPARE(label(window.get(), "lblZqCloudConnectionStatus")->text(), QString());
    }

    // The engine's login request: the dialog closed without a login answers false.
    void makeLoginWaitsForTheDialog()
    {
        open(false);
        // OnMakeLogin blocks until the dialog finishes. This timer fires inside that wait, checks
        // that the dialog is up, and closes it without logging in, so the call must return false.
        QTimer::singleShot(50, this, [this] {
            QVERIFY(loginDialog()->isVisible());
            loginDialog()->close();
        });
        QVERIFY(!window->OnMakeLogin());
        QVERIFY(!loginDialog()->isVisible());
    }

    void unlinkQuestion_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("requests");
        const QString question = "Are you sure you want to unlink from the Quelt Cloud?";
        QTest::newRow("yes") << false << int(QMessageBox::Yes) << question << 1;
        QTest::newRow("no") << false << int(QMessageBox::No) << question << 0;
        // In offline mode the question is replaced by an information box with only Ok, and no
        // unlink request is sent.
        QTest::newRow("offline") << true << int(QMessageBox::Ok)
                                 << "This feature is not available while in OFFLINE MODE, please disable offline "
                                    "mode in application preferences and try again"
                                 << 0;
    }

    void unlinkQuestion()
    {
        QFETCH(bool, offline);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(int, requests);
        open(offline);
        QSignalSpy unlink(window.get(), &MainWindow::StartUnlinkDevicesFromQueltCloud);
        const SeenMessageBox seen = answerMessageBoxes(
            [this] { window->OnUnlinkSiteFromQueltCloudButtonClicked(false); },
            [answer](QMessageBox *box) { box->button(QMessageBox::StandardButton(answer))->click(); });
        QCOMPARE(seen.texts, QStringList{shown});
        QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        QCOMPARE(unlink.size(), requests);
    }

    // The link starts logged out with the checks; the wizard's answers go to the engine once.
    void linkThroughTheWizard_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::newRow("completed") << true;
        QTest::newRow("cancelled") << false;
    }

    void linkThroughTheWizard()
    {
        QFETCH(bool, completed);
        open(false);
        QueltCloudClient client;
        // Logs in first, to show that starting the link logs the user out.
        QCOMPARE(int(client.LoginToServer("installer", "secret")), 1);
        QSignalSpy checks(window.get(), &MainWindow::StartDevicesChecksBeforeLinkToZqCloud);
        QSignalSpy link(window.get(), &MainWindow::StartLinkDevicesToQueltCloud);
        // Starting a link sends one check request to the engine and ends the cloud session; the
        // wizard opens only when the engine answers.
        window->OnLinkSiteToQueltCloudButtonClicked(false);
        QCOMPARE(checks.size(), 1);
        QVERIFY(!QueltCloudClient::IsLoggedIn());

        wizard_upload_to_cloud_dev_tables row;
        row.DeviceId = 7;
        row.SiteId = 12;
        // The engine's answer with one device row opens the wizard through the overridden factory;
        // the row's SiteId must reach the dialog unchanged.
        window->OnStartLinkDevicesToQueltCloudWizard({row});
        QVERIFY(window->dialog && window->dialog->isVisible());
        QCOMPARE(window->dialog->devices.size(), 1);
        QCOMPARE(window->dialog->devices[0].SiteId, 12u);
        // Nine answers as the wizard would give them; the completed row expects the window to
        // forward this exact list in its one link request.
        const QStringList answers = {"0", "Home", "", "Italy", "Rome", "00100", "Via Roma", "installer", "secret"};
        emit window->dialog->Wizard__LinkSiteToQueltCloud__Finished(completed, completed ? answers : QStringList());
        // QTRY_VERIFY processes events until the QPointer becomes null, so a deferred deletion of
        // the dialog is also accepted.
        QTRY_VERIFY(!window->dialog);
        // Only a completed wizard sends the link request; a cancelled wizard sends nothing.
        QCOMPARE(link.size(), completed ? 1 : 0);
        if (completed)
            QCOMPARE(link[0][0].toStringList(), answers);
    }

    void linkRefusedOffline()
    {
        open(true);
        QSignalSpy checks(window.get(), &MainWindow::StartDevicesChecksBeforeLinkToZqCloud);
        // In offline mode the link is refused with one warning box, before any check request is
        // sent.
        const SeenMessageBox seen =
            answerMessageBoxes([this] { window->OnLinkSiteToQueltCloudButtonClicked(false); }, pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(checks.size(), 0);
    }

    // A language is stored and the window closes; the program starts again after its shut-down.
    void languageChangeAsksForARestart_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::newRow("Italian") << "Cordane_it";
        QTest::newRow("English") << "Cordane_en";
    }

    void languageChangeAsksForARestart()
    {
        QFETCH(QString, catalog);
        // The language choice is written to language.ini next to the executable. The file is
        // removed before and after the test so that neither row sees the other's value.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini");
        QFile::remove(path);
        open(false);
        window->show();
        QSignalSpy shutdown(window.get(), &MainWindow::ShutdownQueltNetwork);
        // Before a language is picked, no restart is requested; this separates the effect of the
        // click from the starting state.
        QVERIFY(!window->RestartRequested());
        if (catalog == QLatin1String("Cordane_it"))
            window->OnItalianClicked(false);
        else
            window->OnEnglishClicked(false);
        // After picking a language, the window has requested a restart, is hidden, and has sent
        // exactly one network shutdown.
        QVERIFY(window->RestartRequested());
        QVERIFY(!window->isVisible());
        QCOMPARE(shutdown.size(), 1);
        // The stored CURRENT_LANG value is the catalog name of the chosen language.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("CURRENT_LANG").toString(), catalog);
        QFile::remove(path);
    }

    void aboutBox()
    {
        open(false);
        // The firmware updater version appears on the third line of the about text.
        window->SetFirmwareUpdaterVersion(QStringLiteral("9.8.7"));
        const SeenMessageBox seen = answerMessageBoxes([this] { window->OnActionAboutTriggered(); }, pressFirstButton);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        const QStringList lines = seen.text.split('\n');
        // The about text has exactly four lines. The first three pair each name with its version,
        // padded with spaces; the Paperloom version comes from the library at run time.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Quelt Cordane        Ver 2.5.1"));
        QCOMPARE(lines[1], QStringLiteral("Paperloom         Ver ") + Paperloom::GetPaperloomVersion());
        QCOMPARE(lines[2], QStringLiteral("Firmware Updater   Ver 9.8.7"));
        // The fourth line only has to begin with 49 spaces; the rest of it is not checked.
        QVERIFY(lines[3].startsWith(QString(49, ' ')));
    }

    void closeApplicationClosesTheWindow()
    {
        open(false);
        window->show();
        QSignalSpy shutdown(window.get(), &MainWindow::ShutdownQueltNetwork);
        window->OnCloseApplication();
        QVERIFY(!window->isVisible());
        QCOMPARE(shutdown.size(), 1);
        // Closing hides the window and shuts the network down, like a language change, but does
        // not request a restart.
        QVERIFY(!window->RestartRequested());
    }

    void newerProgramShowsTheDownloadLink_data()
    {
        QTest::addColumn<QString>("model");
        // Three version bytes in patch, minor, major order, as the column name says. The first row
        // is therefore 2.5.2 and the second 2.5.1.
        QTest::addColumn<QByteArray>("patchMinorMajor");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2.5.2") << "Quelt Cordane" << QByteArray("\x02\x05\x02", 3) << true;
        // A version equal to the running program's 2.5.1 must not show the download label, and
        // neither must an entry for a different product.
        QTest::newRow("2.5.1, the same") << "Quelt Cordane" << QByteArray("\x01\x05\x02", 3) << false;
        QTest::newRow("another product") << "Pado" << QByteArray("\x00\x00\x09", 3) << false;
    }

    void newerProgramShowsTheDownloadLink()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, patchMinorMajor);
        QFETCH(bool, shown);
        open(false);
        // The window is shown so that the label's isVisible reflects its own state and not a
        // hidden parent.
        window->show();
        quelt_update__product_last_version_row row;
        row.model = model;
        // Copies exactly three bytes into the row's version field, in the byte order of the data
        // column.
        std::memcpy(row.version, patchMinorMajor.constData(), 3);
        window->OnQueltUpdate__CurrentSwVersionsReceivedFromServer({row});
        QCOMPARE(label(window.get(), "lblNewQueltCordaneSoftwareAvailable")->isVisible(), shown);
    }
};

CORDANE_TEST_MAIN(TestMainWindowCloud)
#include "tst_mainwindow_cloud.moc"
