// The unlink of one device of every linkable model from the cloud page of its own options dialog,
// driven from the real main window on the private test LAN with the cloud test peer: the devices
// start linked to a site; the first unlink asks for the login through the panel's own dialog.
#include "../net/cloud_link_site.h"

#include "FaultList.h"
#include "MainWindow.h"
#include "QueltCloudClient.h"
#include "form_login.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "widget_zq_cloud_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include "TestRegistry.h"

using namespace CloudLinkSite;

namespace {
constexpr uint32_t LinkedSite = 4242;

QList<quint16> idsOf(const QList<Device> &devices)
{
    QList<quint16> ids;
    for (const Device &device : devices)
        ids << device.id;
    return ids;
}

QPushButton *settingsButtonOf(QTableWidget *table, quint16 id)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(id))
            return qobject_cast<QPushButton *>(table->cellWidget(row, 6));
    return nullptr;
}

QDialog *visibleOptionsDialog(const CordaneStartup &startup)
{
    for (QDialog *dialog : startup.OptionsDialogs())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

QString badgeOf(QDialog *dialog)
{
    return dialog->findChild<widget_zq_cloud_settings *>()->findChild<QLabel *>("lblQueltCloudStatus")->text();
}

// What a login dialog that stays open after its login says; empty while it is not shown, before
// its login and while the login runs.
QString loginRefusal(form_login *login)
{
    if (!login || !login->isVisible())
        return QString();
    const QString status = login->findChild<QLabel *>("lblLoginStatus")->text();
    return status == QLatin1String("Login into Quelt Cloud..") ? QString() : status;
}

// The main window's progress as the engine shows and hides it during a discovery.
void showDiscoveryProgress(MainWindow *window, bool show)
{
    window->OnShow_ProgramMainWindow_ProgressDialog(show, QStringLiteral("Quelt Cordane"), true,
                                                    QStringLiteral("Reading Settings.."), 0, 100, 99);
}

// Whether the main window shows a progress: the engine's and the test's share the one dialog, so
// the engine's end of the discovery may close the one the test opened.
bool progressShows(MainWindow *window)
{
    for (QProgressDialog *progress : window->findChildren<QProgressDialog *>())
        if (progress->isVisible())
            return true;
    return false;
}

QByteArray bytesOf(CloudLinkImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.Buffer()), int(image.Size()));
}
} // namespace

class TestCloudDialogsOnTestLan : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    EngineBench bench;
    CloudPeer peer;
    // The program every case shares; each case starts with no device listed and logged out.
    std::unique_ptr<TestLanProgram> shared;

    // What the unlink of the device left wrong: its image against the image before with the
    // cloud link cleared, byte for byte, and the peer's removal of its code.
    QStringList checkUnlink(const Device &device, CloudLinkImage &expected)
    {
        QStringList faults;
        const std::unique_ptr<CloudLinkImage> after = simulatorImage(bench, device);
        if (bytesOf(*after) != bytesOf(expected))
            faults << QStringLiteral("image differs from the unlinked image");
        int removals = 0;
        for (const PeerRequest &request : peer.takeRequests())
            removals += request.operation == QLatin1String("delete_device")
                        && CloudPeer::partBody(request, "unique_code") == "UC0123456789ABCD";
        if (removals != 1)
            faults << QStringLiteral("%1 removals at the peer").arg(removals);
        if (device.model == 18) {
            QByteArray book = sipBook();
            book[160 + 48 + 32] = 0;
            if (bench.simulatorFile(device.mac(), QStringLiteral("sip_address_book_table")) != book)
                faults << QStringLiteral("cloud calls left in the SIP address book");
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        place = std::make_unique<StartupTestPlace>();
        START_ENGINE_BENCH(bench, siteJson(idsOf(Linkable), LinkedSite));
        QVERIFY(prepareForProgram(bench, peer));
        startSharedProgram(shared, *place);
        if (QTest::currentTestFailed())
            return;
        useTestLanDiscoveryWaits(shared->program().Engine(), 150);
    }

    void init() { releaseListedDevices(shared->window()); }

    void cleanupTestCase()
    {
        endSharedProgram(shared);
        QueltCloudClient::Logout();
        bench.stop();
    }

    void unlinkFromItsDialog_data()
    {
        QTest::addColumn<quint16>("id");
        for (const Device &device : Linkable)
            QTest::newRow(qPrintable(device.description)) << device.id;
    }

    // Logged out first, so the panel asks for the login every time.
    void unlinkFromItsDialog()
    {
        QFETCH(quint16, id);
        const Device device = byId(id);
        QueltCloudClient::Logout();
        peer.takeRequests();
        CordaneStartup &startup = shared->program();
        enum Step { Discover, Listed, Open, Unlinking, Closing, Done } step = Discover;
        std::unique_ptr<CloudLinkImage> expected;
        QStringList faults;
        int questions = 0;
        int loginsShown = 0;
        int progressTicks = -1;

        const bool done = shared->drive([&] {
            MainWindow *window = startup.GetMainWindow();
            if (QMessageBox *box = visibleMessageBox()) {
                if (box->text() == QLatin1String("Are you sure you want to unlink from the Quelt Cloud?")) {
                    ++questions;
                    box->button(QMessageBox::Yes)->click();
                } else if (box->text() == QLatin1String("Verified Credentials!")) {
                    box->button(QMessageBox::Ok)->click();
                } else if (box->text() == QLatin1String("The device settings has been modified.")) {
                    // The door panels' action files as read count as edits: nothing is written.
                    box->button(QMessageBox::No)->click();
                } else {
                    faults << QStringLiteral("message %1").arg(box->text());
                    box->reject();
                    return true;
                }
                return false;
            }
            QDialog *dialog = visibleOptionsDialog(startup);
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed: {
                if (table->rowCount() != Linkable.size() || !window->isEnabled())
                    break;
                // The engine's last progress of the discovery may end after the rows are in; here
                // it always does: a progress shows for the first ticks with the rows listed, unless
                // the engine's own end closes it first.
                if (progressTicks < 0) {
                    showDiscoveryProgress(window, true);
                    progressTicks = 2;
                }
                const bool underProgress = progressShows(window);
                if (clickWhenEnabled(settingsButtonOf(table, device.id))) {
                    if (underProgress)
                        faults << QStringLiteral("the settings button took a click under the progress");
                    step = Open;
                } else if (progressTicks > 0 && --progressTicks == 0) {
                    showDiscoveryProgress(window, false);
                }
                break;
            }
            case Open:
                if (dialog && dialog->isEnabled() && badgeOf(dialog) == QLatin1String("Linked to the Quelt Cloud")) {
                    expected = simulatorImage(bench, device);
                    expected->ClearCloudLink();
                    auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
                    tabs->setCurrentIndex(tabs->count() - 1);
                    auto *panel = dialog->findChild<widget_zq_cloud_settings *>();
                    // The question and the login run their own event loops: clicked outside this handler.
                    QTimer::singleShot(0, panel->findChild<QPushButton *>("btnDisconnectFromQueltCloud"),
                                       &QPushButton::click);
                    step = Unlinking;
                }
                break;
            case Unlinking:
                if (auto *login = dialog ? dialog->findChild<form_login *>() : nullptr;
                    login && login->isVisible() && loginsShown == 0) {
                    ++loginsShown;
                    login->findChild<QLineEdit *>("txtUsername")->setText("installer");
                    login->findChild<QLineEdit *>("txtPassword")->setText("secret");
                    QTimer::singleShot(0, login->findChild<QPushButton *>("btnLogin"), &QPushButton::click);
                } else if (const QString refusal = loginRefusal(login); !refusal.isEmpty()) {
                    // The failed login stays open in its own event loop: it is closed, and the run ends.
                    faults << QStringLiteral("login: %1").arg(refusal);
                    QTimer::singleShot(0, login->findChild<QPushButton *>("btnCancel"), &QPushButton::click);
                    return true;
                } else if (dialog && dialog->isEnabled()
                           && badgeOf(dialog) == QLatin1String("Not Linked to the Quelt Cloud")) {
                    auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
                    if (tabs->currentIndex() != tabs->count() - 1)
                        faults << QStringLiteral("the cloud page is not shown after the unlink");
                    faults << checkUnlink(device, *expected);
                    QTimer::singleShot(0, dialog, &QDialog::close);
                    step = Closing;
                }
                break;
            case Closing:
                if (!dialog && window->isEnabled())
                    step = Done;
                break;
            case Done:
                break;
            }
            return step == Done;
        }, "the cloud dialog run");
        if (!done)
            faults << QStringLiteral("unfinished at step %1").arg(int(step));

        CORDANE_VERIFY_NO_FAULTS(faults);
        QCOMPARE(step, Done);
        QCOMPARE(questions, 1);
        QCOMPARE(loginsShown, 1);
    }
};

CORDANE_TEST_MAIN(TestCloudDialogsOnTestLan)
#include "tst_cloud_dialogs_on_test_lan.moc"
