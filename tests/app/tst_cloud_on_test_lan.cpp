// The cloud link and unlink driven from the real main window on the private test LAN, with the
// cloud test peer in the PC's namespace: discovery, the checks and the link of every linkable model
// through the wizard's pages (a device already on a site the cloud knows brings the conflicts
// page), then the unlink of the whole site with the login the engine asks for.
#include "../net/cloud_link_site.h"

#include "FaultList.h"
#include "MainWindow.h"
#include "QueltCloudClient.h"
#include "Wizard__LinkSiteToQueltCloud.h"
#include "form_login.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include "TestRegistry.h"

using namespace CloudLinkSite;

namespace {
// The site the Mesk already belongs to, as the cloud knows it.
constexpr uint32_t KnownSite = 777;
// The six texts of the site the cloud already knows. The first is the only entry the conflicts
// page is expected to list, and it is the one chosen there. The site-info check reads six line
// edits, none of which shows the third text, so the expected field list skips it.
const QStringList KnownSiteTexts = {"Harbour", "Quay houses", "Italy", "Genova", "16121", "Via del Porto 3"};
// Id of the one device that the bench's site JSON puts on KnownSite. This prior link is what makes
// the wizard stop on its conflicts page.
const quint16 LinkedMesk = 14;

// Builds the control line "site 777" followed by each text as base64. Base64 keeps a text with
// spaces, such as "Quay houses", as a single space-free token on the line.
QByteArray knownSiteLine()
{
    QByteArray line = "site " + QByteArray::number(KnownSite);
    for (const QString &text : KnownSiteTexts)
        line += " " + text.toUtf8().toBase64();
    return line;
}
} // namespace

class TestCloudOnTestLan : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    // Engine bench that runs the device simulators. simulatorImage reads each device's cloud
    // section back from it.
    EngineBench bench;
    // Cloud test peer. It is primed with control lines before the run, and its requests are read
    // afterwards by theOnlyReport.
    CloudPeer peer;

    // Compares the cloud site id in each Linkable device's simulator image with the given site. It
    // is called with KnownSite after the link and with 0 after the unlink. An empty Linkable list
    // gives true.
    bool everyLinkableDeviceHasSite(uint32_t site)
    {
        for (const Device &device : Linkable)
            if (simulatorImage(bench, device)->Cloud().Get_SiteID() != site)
                return false;
        return true;
    }

    // Every linkable device holds the reply's codes, and each door panel its cloud SIP account.
    QStringList devicesWithoutTheReply()
    {
        // Collects the descriptions of failing devices, so CORDANE_VERIFY_NO_FAULTS can name them.
        QStringList wrong;
        for (const Device &device : Linkable) {
            const std::unique_ptr<CloudLinkImage> image = simulatorImage(bench, device);
            eeprom__section_quelt_cloud_sip_settings *sip = image->CloudSip();
            // The SIP user id is only checked when the image has a cloud SIP section. A null
            // CloudSip() result passes on the two codes alone.
            if (image->Cloud().Get_DeviceUniqueCode() != QLatin1String("UC0123456789ABCD")
                || image->Cloud().Get_DeviceBindingCode() != QLatin1String("BC0123456789ABCDEF0123456789ABCD")
                || (sip && sip->Get_QueltCloudSipSettings__UserId() != QLatin1String("sipuser")))
                wrong << device.description;
        }
        return wrong;
    }

    // The one report the peer received, with the number of its devices; empty when not one.
    QPair<QByteArray, int> theOnlyReport()
    {
        // Only requests whose operation is "upload" count. From each, the body of its
        // "fileToUpload" part is taken.
        QList<QByteArray> reports;
        for (const PeerRequest &request : peer.takeRequests())
            if (request.operation == QLatin1String("upload"))
                reports << CloudPeer::partBody(request, QStringLiteral("fileToUpload"));
        // No upload, or more than one, returns an empty array with a count of 0. That count can
        // never equal Linkable.size().
        if (reports.size() != 1)
            return {};
        QXmlStreamReader xml(reports.first());
        int devices = 0;
        while (!xml.atEnd())
            devices += xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Device");
        // Malformed XML reports -1 devices, so the count check fails rather than passing on a
        // partial parse.
        return {reports.first(), xml.hasError() ? -1 : devices};
    }

private slots:
    // Setup order: the bench starts with device 14 already on site 777, then the bench is prepared
    // for the program and the peer. The peer is then loaded with the fill line and the known site
    // before any wizard page can ask for sites.
    void initTestCase()
    {
        place = std::make_unique<StartupTestPlace>();
        START_ENGINE_BENCH(bench, siteJson({LinkedMesk}, KnownSite));
        QVERIFY(prepareForProgram(bench, peer));
        QVERIFY(peer.control(fillLine()));
        QVERIFY(peer.control(knownSiteLine()));
    }

    // Logs the cloud client out, then stops the simulators.
    void cleanupTestCase()
    {
        QueltCloudClient::Logout();
        bench.stop();
    }

    // A state machine advanced once per tick by program.drive. Message boxes are handled first on
    // every tick. Otherwise the current step acts only when its widget is ready, and stays put
    // until then. The handler returns true only on Done. Until then drive keeps calling it, with
    // the "the cloud run" label and the value 20 passed along.
    void linkThenUnlinkTheSiteFromTheMenu()
    {
        // Discards requests left from setup, so theOnlyReport sees only this run's upload.
        peer.takeRequests();
        TestLanProgram program(*place);
        enum Step { Discover, Listed, Intro, Authenticate, LoggingIn, Conflicts, SiteInfo, Final, Linked, Unlink,
                    Login, Unlinked, Done } step = Discover;
        QStringList messages;
        QStringList siteFields;
        QStringList conflictSites;
        QStringList withoutReply;
        QPair<QByteArray, int> report;
        bool linkedAfterLink = false;
        bool loginShown = false;
        // Starts true and is ANDed with the enabled state of the link and unlink actions. One
        // disabled command fails the check at the end.
        bool commandsEnabled = true;

        QVERIFY(program.start());
        program.drive([&] {
            MainWindow *window = program.window();
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                // The unlink asks a yes/no question; every other box is acknowledged with Ok.
                if (box->text().startsWith("Are you sure"))
                    box->button(QMessageBox::Yes)->click();
                else
                    box->button(QMessageBox::Ok)->click();
                // The link result is captured at this moment, because the unlink that follows
                // clears the devices' site and the peer's requests.
                if (messages.last() == QLatin1String("Site is now linked to the Quelt Cloud!")) {
                    linkedAfterLink = everyLinkableDeviceHasSite(KnownSite);
                    withoutReply = devicesWithoutTheReply();
                    report = theOnlyReport();
                    step = Unlink;
                } else if (messages.last() == QLatin1String("Devices Correctly Unlinked From the Quelt Cloud")) {
                    step = Done;
                }
                return step == Done;
            }
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            form_login *login = window->findChild<form_login *>();
            auto *wizard = window->findChild<Wizard__LinkSiteToQueltCloud *>();
            // Null-safe: before the wizard exists, or while it is hidden, every page check is
            // false.
            const auto onPage = [wizard](Wizard__LinkSiteToQueltCloud::PageId page) {
                return wizard && wizard->isVisible() && wizard->currentId() == page;
            };
            // Buttons that run a cloud request are clicked later, outside this handler.
            const auto clickLater = [](QAbstractButton *button) { QTimer::singleShot(0, button, &QAbstractButton::click); };
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                // Waits until discovery has listed every linkable device before the link command
                // is used.
                if (table->rowCount() == Linkable.size()) {
                    QAction *link = window->findChild<QAction *>("actionLink_Devices_To_Quelt_Cloud");
                    commandsEnabled = commandsEnabled && link->isEnabled();
                    link->trigger();
                    step = Intro;
                }
                break;
            case Intro:
                if (onPage(Wizard__LinkSiteToQueltCloud::IntroPageId)) {
                    wizard->button(QWizard::NextButton)->click();
                    step = Authenticate;
                }
                break;
            case Authenticate:
                if (onPage(Wizard__LinkSiteToQueltCloud::AuthenticationPageId)) {
                    wizard->findChild<QLineEdit *>("txtUsername")->setText("installer");
                    wizard->findChild<QLineEdit *>("txtPassword")->setText("secret");
                    clickLater(wizard->findChild<QPushButton *>("btnLogin"));
                    step = LoggingIn;
                }
                break;
            case LoggingIn:
                // Next becomes enabled once the login has gone through. The wizard is the one
                // found on the authentication page.
                if (wizard->button(QWizard::NextButton)->isEnabled()) {
                    clickLater(wizard->button(QWizard::NextButton));
                    step = Conflicts;
                }
                break;
            case Conflicts:
                // Records every site the combo offers, then selects the known site by its name.
                if (onPage(Wizard__LinkSiteToQueltCloud::ConflictsPageId)) {
                    auto *sites = wizard->findChild<QComboBox *>("cmbSites");
                    for (int index = 0; index < sites->count(); ++index)
                        conflictSites << sites->itemText(index);
                    sites->setCurrentIndex(sites->findText(KnownSiteTexts.first()));
                    wizard->button(QWizard::NextButton)->click();
                    step = SiteInfo;
                }
                break;
            case SiteInfo:
                // Reads the six fields the wizard filled from the chosen known site. They are
                // compared with the site's id and texts at the end.
                if (onPage(Wizard__LinkSiteToQueltCloud::SiteInfoPageId)) {
                    for (const char *name : {"txtSiteId", "txtSiteName", "txtSiteDescription", "txtCity", "txtZipCode",
                                             "txtStreet"})
                        siteFields << wizard->findChild<QLineEdit *>(name)->text();
                    wizard->button(QWizard::NextButton)->click();
                    step = Final;
                }
                break;
            case Final:
                if (onPage(Wizard__LinkSiteToQueltCloud::FinalPageId)) {
                    wizard->button(QWizard::FinishButton)->click();
                    step = Linked;
                }
                break;
            // Nothing to do here: the success message box moves the step to Unlink.
            case Linked:
                break;
            case Unlink:
                // The wizard's login would spare the engine its question.
                QueltCloudClient::Logout();
                // Later, outside this handler: the question it opens is answered by the next ticks.
                if (QAction *unlink = window->findChild<QAction *>("actionUnlink_Devices_From_Quelt_Cloud")) {
                    commandsEnabled = commandsEnabled && unlink->isEnabled();
                    QTimer::singleShot(0, unlink, &QAction::trigger);
                }
                // Advances even when the unlink action is not found. In that case no login ever
                // shows and the run cannot reach Done.
                step = Login;
                break;
            case Login:
                // The login form appears only because the client was logged out above.
                if (login->isVisible()) {
                    loginShown = true;
                    login->findChild<QLineEdit *>("txtUsername")->setText("installer");
                    login->findChild<QLineEdit *>("txtPassword")->setText("secret");
                    clickLater(login->findChild<QPushButton *>("btnLogin"));
                    step = Unlinked;
                }
                break;
            // Both wait: Unlinked for the unlink message box, and Done after the handler has
            // already returned true.
            case Unlinked:
            case Done:
                break;
            }
            return false;
        }, "the cloud run", 20);
        // The program must exit with code 0.
        QCOMPARE(program.finish(), 0);

        QCOMPARE(step, Done);
        QVERIFY(commandsEnabled);
        // Only the known site, by its first text, is offered on the conflicts page.
        QCOMPARE(conflictSites, QStringList{KnownSiteTexts.first()});
        QCOMPARE(siteFields, QStringList({QString::number(KnownSite), "Harbour", "Quay houses", "Genova", "16121",
                                          "Via del Porto 3"}));
        // The single uploaded report lists one Device element per linkable device and carries the
        // site's name.
        QCOMPARE(report.second, Linkable.size());
        QVERIFY(report.first.contains("<Name>Harbour</Name>"));
        QVERIFY(linkedAfterLink);
        CORDANE_VERIFY_NO_FAULTS(withoutReply);
        // Four message boxes in all, including the link success and, last, the unlink result.
        QCOMPARE(messages.size(), 4);
        QVERIFY(loginShown);
        QVERIFY(messages.contains(QStringLiteral("Site is now linked to the Quelt Cloud!")));
        QCOMPARE(messages.last(), QStringLiteral("Devices Correctly Unlinked From the Quelt Cloud"));
        // After the unlink, every linkable device's cloud site id reads 0.
        QVERIFY(everyLinkableDeviceHasSite(0));
    }
};

CORDANE_TEST_MAIN(TestCloudOnTestLan)
#include "tst_cloud_on_test_lan.moc"
