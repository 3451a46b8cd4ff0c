/*
 * Drives the link-site wizard offscreen through its five pages against a local peer that knows one
 * user and two sites, 41 and 57. Each test opens a wizard with its own device list, passes the
 * intro, logs in, and lets the wizard load the sites its devices name. What follows depends on
 * that load: the conflicts page shows the loaded sites, and the site page collects the details.
 * Every Finished signal is recorded with its accepted flag and answer list, and most tests check
 * that exactly one arrived with the expected answers. Peer scripts delay, drop or break single
 * operations to test failures and clicks made while a request waits.
 */
#include "AutenticateUserPage.h"
#include "ManageConflictsPage.h"
#include "QueltCloudClient.h"
#include "Wizard__LinkSiteToQueltCloud.h"
#include "cloud_peer.h"
#include "genlib_languages.h"
#include "../app/messagebox_watcher.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include "TestRegistry.h"

using Devices = QVector<wizard_upload_to_cloud_dev_tables>;
using Wizard = Wizard__LinkSiteToQueltCloud;

namespace {
// Builds a peer control command of the form "site <id>" followed by each text as one base64 token,
// so texts with spaces such as "Quay houses" stay whole.
QByteArray siteLine(const QByteArray &id, const QStringList &texts)
{
    QByteArray line = "site " + id;
    for (const QString &text : texts)
        line += " " + text.toUtf8().toBase64();
    return line;
}

// The fields are name, description, country, city, zip and street, in the same order the wizard's
// answers use after the ID. Hill's "Atlantis" is in no country list, so the site page falls back
// to the first country.
const QStringList kHarbour = {"Harbour", "Quay houses", "Italy", "Genova", "16121", "Via del Porto 3"};
const QStringList kHill = {"Hill", "Vines", "Atlantis", "Nowhere", "00000", "Top road 1"};

// Devices 1 and 3 on the harbour site (41), 2 on a site the service does not know, 4 on no site,
// 5 on the hill site (57).
Devices mixedSite()
{
    // Each device is ID, description, type code and site ID; the conflicts table shows the type
    // code as a type name and 0 as no site.
    return {{1, "Gate", 16, 41}, {2, "Lobby", 17, 999}, {3, "Back door", 28, 41}, {4, "Flat 2", 22, 0},
            {5, "Garden", 20, 57}};
}
}

// The link-site wizard, offscreen, logging in and loading sites from our local peer.
class TestLinkSiteWizard : public QObject
{
    Q_OBJECT

private:
    // Started and seeded once in initTestCase; init resets it between tests.
    CloudPeer peer;
    QWidget window;
    Wizard *wizard = nullptr;
    // One entry per Finished signal; a test that ends the wizard once expects exactly one entry.
    QList<QPair<bool, QStringList>> finishes;

    template <typename T> T *child(const char *name) const { return wizard->findChild<T *>(name); }
    // Returns the Next button itself, which the tests check and click; wizard->next() advances
    // without it.
    QAbstractButton *next() const { return wizard->button(QWizard::NextButton); }
    QAbstractButton *back() const { return wizard->button(QWizard::BackButton); }
    QString status() const { return child<QLabel>("lblStatus")->text(); }

    // The device list decides which sites are asked for after login.
    void open(const Devices &devices)
    {
        wizard = new Wizard(&window, devices);
        connect(wizard, &Wizard::Wizard__LinkSiteToQueltCloud__Finished, this,
                [this](bool accepted, const QStringList &answers) { finishes.append({accepted, answers}); });
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
    }

    void type(const QString &username, const QString &password)
    {
        child<QLineEdit>("txtUsername")->setText(username);
        child<QLineEdit>("txtPassword")->setText(password);
    }

    // Clicks Login; message boxes are answered with OK and returned.
    SeenMessageBox login(const QString &username = "installer", const QString &password = "s3cret")
    {
        type(username, password);
        // Message boxes are answered with OK, so a failing site load cannot block the test.
        return answerMessageBoxes([&] { child<QPushButton>("btnLogin")->click(); }, pressOk);
    }

    // Takes every request the peer recorded, which empties its log, and keeps the id_installation
    // of each get_site_info request in the order sent. For mixedSite this gives "41", "999", "57":
    // site 41 once despite its two devices, and no request for site 0.
    QStringList siteRequests()
    {
        QStringList numbers;
        for (const PeerRequest &request : peer.takeRequests())
            if (request.operation == "get_site_info")
                numbers << CloudPeer::partBody(request, "id_installation");
        return numbers;
    }

    void fillSiteInfo(const QString &name, const QString &city, const QString &zip, const QString &street)
    {
        child<QLineEdit>("txtSiteName")->setText(name);
        child<QLineEdit>("txtCity")->setText(city);
        child<QLineEdit>("txtZipCode")->setText(zip);
        child<QLineEdit>("txtStreet")->setText(street);
    }

    void finish()
    {
        // Checking first turns a disabled Finish into a clear failure here; clicking a disabled
        // button does nothing.
        QVERIFY(wizard->button(QWizard::FinishButton)->isEnabled());
        wizard->button(QWizard::FinishButton)->click();
    }

    // Runs check while the next cloud request waits at the peer, then starts it with start.
    void duringRequest(const std::function<void()> &start, const std::function<void()> &check)
    {
        // A QVERIFY failing inside check only leaves the lambda, so checked stays false and the
        // outer QVERIFY fails too.
        bool checked = false;
        // The 400 ms timer fires inside the blocking start, while the scripted delay keeps the
        // request open.
        QTimer::singleShot(400, this, [&] {
            check();
            checked = true;
        });
        start();
        QVERIFY(checked);
    }

private slots:
    void initTestCase()
    {
        // The data rows carry device lists, and QFETCH needs the type registered.
        qRegisterMetaType<Devices>();
        QVERIFY(peer.start());
        QVERIFY(peer.control("user installer s3cret"));
        // Only 41 and 57 exist at the peer; the 999 in the device lists is asked for but never
        // found.
        QVERIFY(peer.control(siteLine("41", kHarbour)));
        QVERIFY(peer.control(siteLine("57", kHill)));
    }

    void init()
    {
        QueltCloudClient::Logout();
        // Sets the answer timeout again in every test, because one failedLogin row lowers it.
        QueltCloudClient::SetTimeoutOverride(CloudPeer::AnswerTimeoutMs);
        QVERIFY(peer.control("clear"));
        peer.reachInternet(true);
        // Discards requests left from earlier tests, so siteRequests sees only this test's.
        peer.takeRequests();
        finishes.clear();
    }

    void cleanup()
    {
        delete wizard;
        wizard = nullptr;
    }

    void construction()
    {
        open({});
        QCOMPARE(wizard->windowTitle(), QString("Link Site To Quelt Cloud"));
        QCOMPARE(wizard->size(), QSize(800, 500));
        QCOMPARE(wizard->wizardStyle(), QWizard::ModernStyle);
        QCOMPARE(wizard->windowModality(), Qt::WindowModal);
        QVERIFY(!wizard->pixmap(QWizard::LogoPixmap).isNull());
        QVERIFY(!wizard->page(Wizard::IntroPageId)->pixmap(QWizard::WatermarkPixmap).isNull());
        // Five pages, with IDs 0 to 4.
        QCOMPARE(wizard->pageIds(), QList<int>({0, 1, 2, 3, 4}));
        // Before login the country field holds the index of United Kingdom.
        QCOMPARE(wizard->field("siteinfo.country").toInt(),
                 GENLIB__GetCountriesList().indexOf("United Kingdom"));
    }

    void loginButtonEnabling_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both") << "installer" << "pw" << true;
        QTest::newRow("no user") << "" << "pw" << false;
        QTest::newRow("no password") << "installer" << "" << false;
    }

    void loginButtonEnabling()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        open({});
        wizard->next();
        QVERIFY(!child<QPushButton>("btnLogin")->isEnabled());
        type(username, password);
        QCOMPARE(child<QPushButton>("btnLogin")->isEnabled(), enabled);
        // Next stays disabled even when Login is enabled; only a successful login enables it.
        QVERIFY(!next()->isEnabled());
    }

    // Where Next leads after the site loading, and which sites were asked for, once each.
    void navigationAfterLogin_data()
    {
        QTest::addColumn<Devices>("devices");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("nextPage");
        QTest::addColumn<QStringList>("loaded");
        // Next leads to the site page (3) when no known site was loaded and to the conflicts page
        // (2) otherwise. An unknown site alone is still asked for, yet it leads to page 3.
        QTest::newRow("no devices") << Devices() << QStringList() << 3 << QStringList();
        QTest::newRow("no device on a site") << Devices{{1, "Gate", 16, 0}, {2, "Hall", 17, 0}} << QStringList()
                                             << 3 << QStringList();
        QTest::newRow("one site, two devices")
            << Devices{{1, "Gate", 16, 41}, {2, "Hall", 17, 41}} << QStringList{"41"} << 2 << QStringList{"Harbour"};
        QTest::newRow("unknown site only") << Devices{{1, "Gate", 16, 999}} << QStringList{"999"} << 3
                                           << QStringList();
        QTest::newRow("mixed") << mixedSite() << QStringList{"41", "999", "57"} << 2
                               << QStringList{"Harbour", "Hill"};
    }

    void navigationAfterLogin()
    {
        QFETCH(Devices, devices);
        QFETCH(QStringList, asked);
        QFETCH(int, nextPage);
        QFETCH(QStringList, loaded);
        open(devices);
        wizard->next();
        QCOMPARE(wizard->currentId(), int(Wizard::AuthenticationPageId));
        // A successful login here shows no message box.
        QCOMPARE(login().count, 0);
        QCOMPARE(status(), QString("Validated credentials, site details loaded, press next to continue..."));
        // Exact order: each site ID once, in the order the devices first name it.
        QCOMPARE(siteRequests(), asked);
        QVERIFY(next()->isEnabled());
        QVERIFY(QueltCloudClient::IsLoggedIn());
        next()->click();
        QCOMPARE(wizard->currentId(), nextPage);
        if (nextPage == Wizard::ConflictsPageId) {
            auto *list = child<QListWidget>("lstSites");
            QStringList names;
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
            QCOMPARE(names, loaded);
        }
    }

    void failedLogin_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QByteArray>("siteScript");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        // The status says validated for every failure in site loading; only the message box text
        // differs. A 500 answer and a closed connection give the same box.
        QTest::newRow("refused") << "guess" << true << QByteArray() << "You have entered an invalid username or password"
                                 << "";
        QTest::newRow("no internet") << "s3cret" << false << QByteArray()
                                     << "No internet connection available" << "";
        QTest::newRow("site answer 500") << "s3cret" << true << QByteArray("status=500")
                                         << "Validated credentials, site details loaded, press next to continue..."
                                         << "LOADING INFO FROM ZQ CLOUD ERROR 6";
        QTest::newRow("site request unanswered") << "s3cret" << true << QByteArray("action=silent")
                                                 << "Validated credentials, site details loaded, press next to continue..."
                                                 << "LOADING INFO FROM ZQ CLOUD ERROR 2";
        QTest::newRow("site answer not a site") << "s3cret" << true << QByteArray("body=" + QByteArray("<x/>").toBase64())
                                                << "Validated credentials, site details loaded, press next to continue..."
                                                << "LOADING INFO FROM ZQ CLOUD ERROR 4";
        QTest::newRow("site connection closed")
            << "s3cret" << true << QByteArray("action=close")
            << "Validated credentials, site details loaded, press next to continue..."
            << "LOADING INFO FROM ZQ CLOUD ERROR 6";
    }

    // A failed attempt keeps Next disabled, also after an earlier success, and the inputs usable.
    void failedLogin()
    {
        QFETCH(QString, password);
        QFETCH(bool, reachable);
        QFETCH(QByteArray, siteScript);
        QFETCH(QString, status);
        QFETCH(QString, box);
        open(mixedSite());
        wizard->next();
        // A success comes first, so the checks below show that a later failure disables Next
        // again.
        QCOMPARE(login().count, 0);
        QVERIFY(next()->isEnabled());

        peer.reachInternet(reachable);
        // Only the row where the peer never answers lowers the timeout, so that row waits less.
        if (siteScript.contains("silent"))
            QueltCloudClient::SetTimeoutOverride(CloudPeer::TimeOutCaseMs);
        if (!siteScript.isEmpty())
            QVERIFY(peer.control("script get_site_info " + siteScript));
        type("", "");
        const SeenMessageBox seen = login("installer", password);
        // An empty expected text means no box may appear.
        QCOMPARE(seen.text, box);
        if (seen.shown()) {
            QCOMPARE(seen.title, QString("Quelt Cordane"));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        }
        QCOMPARE(this->status(), status);
        // After any failure, Next is disabled while the inputs, Login and Back stay usable.
        QVERIFY(!next()->isEnabled());
        QVERIFY(child<QLineEdit>("txtUsername")->isEnabled());
        QVERIFY(child<QPushButton>("btnLogin")->isEnabled());
        QVERIFY(back()->isEnabled());
    }

    void editAfterLoginDisablesNext()
    {
        open({});
        wizard->next();
        login();
        QVERIFY(next()->isEnabled());
        // A real key press in the password field clears the status and takes back the Next that
        // the login enabled.
        QTest::keyClick(child<QLineEdit>("txtPassword"), Qt::Key_X);
        QCOMPARE(status(), QString());
        QVERIFY(!next()->isEnabled());
    }

    // While a request waits, the inputs, Login, Next and Back are disabled and a second click
    // sends nothing; the close asked for meanwhile ends the run once the request has returned.
    void closeDuringRequest_data()
    {
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<int>("how");
        // How the wizard is closed: 0 Cancel, 1 Escape, 2 closing the window.
        QTest::newRow("cancel during login") << QByteArray("login") << 0;
        QTest::newRow("escape during login") << QByteArray("login") << 1;
        // For site loading the login itself is answered at once, so the 400 ms check falls during
        // the delayed site request.
        QTest::newRow("window close during site loading") << QByteArray("get_site_info") << 2;
    }

    void closeDuringRequest()
    {
        QFETCH(QByteArray, operation);
        QFETCH(int, how);
        // A 900 ms delay on one operation outlasts the 400 ms timer in duringRequest.
        QVERIFY(peer.control("script " + operation + " delay=900"));
        open(mixedSite());
        wizard->next();
        type("installer", "s3cret");
        duringRequest([&] { child<QPushButton>("btnLogin")->click(); },
                      [&] {
                          QVERIFY(!child<QLineEdit>("txtUsername")->isEnabled());
                          QVERIFY(!child<QLineEdit>("txtPassword")->isEnabled());
                          QVERIFY(!child<QPushButton>("btnLogin")->isEnabled());
                          QVERIFY(!next()->isEnabled());
                          QVERIFY(!back()->isEnabled());
                          // Calls the slot directly because the button is disabled, checking that
                          // the handler itself sends no second request.
                          wizard->findChild<AutenticateUserPage *>()->OnBtnLoginPressed();
                          if (how == 0)
                              wizard->button(QWizard::CancelButton)->click();
                          else if (how == 1)
                              QTest::keyClick(wizard, Qt::Key_Escape);
                          else
                              wizard->close();
                          // The close is held back while the request waits: no finish yet, and the
                          // wizard is still shown.
                          QVERIFY(finishes.isEmpty());
                          QVERIFY(wizard->isVisible());
                      });
        // Once the request returns, the held close ends the run with one rejected finish and no
        // answers.
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().first, false);
        QVERIFY(finishes.first().second.isEmpty());
        QVERIFY(!wizard->isVisible());
        int logins = 0;
        for (const PeerRequest &request : peer.takeRequests())
            logins += request.operation == "login";
        // Only one login was sent, despite the second attempt.
        QCOMPARE(logins, 1);
    }

    void cancelOnEveryPage_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page <= 4; ++page)
            QTest::newRow(qPrintable(QString("page %1").arg(page))) << page;
    }

    void cancelOnEveryPage()
    {
        QFETCH(int, page);
        // One device on site 41 makes the path pass the conflicts page (2) before the site page
        // (3).
        open({{1, "Gate", 16, 41}});
        if (page >= 1)
            wizard->next();
        if (page >= 2) {
            login();
            wizard->next();
        }
        if (page >= 3)
            wizard->next();
        if (page >= 4) {
            // The site page keeps Next disabled until these fields are filled.
            fillSiteInfo("a", "b", "c", "d");
            wizard->next();
        }
        QCOMPARE(wizard->currentId(), page);
        wizard->button(QWizard::CancelButton)->click();
        QCOMPARE(finishes.size(), 1);
        // Cancel on any page, the last included, yields a rejected finish with an empty list.
        QCOMPARE(finishes.first(), qMakePair(false, QStringList()));
    }

    // A new site: entry 0 "0", the country chosen on the site page, the password as typed.
    void answersForNewSite_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "installer" << "s3cret";
        // The answers must carry markup, quotes, backslash and percent exactly as typed.
        QTest::newRow("markup and quotes") << "mark&up" << "p\"a<s>w&o'r\\d;%";
    }

    void answersForNewSite()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        // Sets this row's credentials at the peer; neither one contains a space.
        QVERIFY(peer.control("user " + username.toUtf8() + " " + password.toUtf8()));
        open({{4, "Flat 2", 22, 0}});
        wizard->next();
        login(username, password);
        wizard->next();
        QCOMPARE(wizard->currentId(), int(Wizard::SiteInfoPageId));
        // For a new site the country starts at index 0 after login, not at the United Kingdom set
        // at construction.
        QCOMPARE(child<QComboBox>("cmbCountry")->currentIndex(), 0);
        QVERIFY(!next()->isEnabled());
        fillSiteInfo("Home", "Leeds", "LS1", "1 Road");
        child<QComboBox>("cmbCountry")->setCurrentText("Norway");
        wizard->next();
        finish();
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().first, true);
        // The answers are ID "0", name, an empty description, the country name, city, zip, street,
        // username and password.
        QCOMPARE(finishes.first().second,
                 QStringList({"0", "Home", "", "Norway", "Leeds", "LS1", "1 Road", username, password}));
    }

    // An existing site: its ID and data, as edited on the site page.
    void answersForExistingSite()
    {
        open(mixedSite());
        wizard->next();
        login();
        wizard->next();
        QCOMPARE(wizard->currentId(), int(Wizard::ConflictsPageId));
        // Index 1 is site 57, since the sites are listed in load order, 41 first.
        child<QComboBox>("cmbSites")->setCurrentIndex(1);
        wizard->next();
        QCOMPARE(child<QLineEdit>("txtSiteName")->text(), QString("Hill"));
        QCOMPARE(child<QComboBox>("cmbCountry")->currentIndex(), 0); // "Atlantis" is no country
        child<QLineEdit>("txtCity")->setText("Somewhere");
        wizard->next();
        finish();
        QCOMPARE(finishes.size(), 1);
        // The unknown country was replaced by the first entry of the country list.
        QCOMPARE(finishes.first().second,
                 QStringList({"57", "Hill", "Vines", GENLIB__GetCountriesList().first(), "Somewhere", "00000",
                              "Top road 1", "installer", "s3cret"}));
    }

    // Back from the site page resets its fields; Next on the conflicts page writes the choice again.
    void backAndNextKeepsTheChoice_data()
    {
        QTest::addColumn<bool>("newSite");
        QTest::addColumn<QStringList>("answers");
        // Without a change of choice, the first loaded site, 41, is the one chosen.
        QTest::newRow("existing site") << false
                                       << QStringList({"41", "Harbour", "Quay houses", "Italy", "Genova", "16121",
                                                       "Via del Porto 3", "installer", "s3cret"});
        QTest::newRow("new site") << true
                                  << QStringList({"0", "N", "", GENLIB__GetCountriesList().first(), "C", "Z", "S",
                                                  "installer", "s3cret"});
    }

    void backAndNextKeepsTheChoice()
    {
        QFETCH(bool, newSite);
        QFETCH(QStringList, answers);
        open(mixedSite());
        wizard->next();
        login();
        wizard->next();
        if (newSite)
            child<QRadioButton>("rbNewSite")->click();
        wizard->next();
        // Back from the site page sets the ID field to an empty string, not "0".
        wizard->back();
        QCOMPARE(wizard->currentId(), int(Wizard::ConflictsPageId));
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString());
        // Next from the conflicts page writes the chosen site into the fields again.
        wizard->next();
        if (newSite)
            fillSiteInfo("N", "C", "Z", "S");
        wizard->next();
        finish();
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().second, answers);
    }

    // Back to the login page asks for a new login and resets the site fields to a new site.
    void backToLoginPage()
    {
        open(mixedSite());
        wizard->next();
        login();
        wizard->next();
        wizard->next();
        wizard->back();
        // Back twice goes from the site page through conflicts to the login page.
        wizard->back();
        QCOMPARE(wizard->currentId(), int(Wizard::AuthenticationPageId));
        QVERIFY(!next()->isEnabled());
        // The site fields are reset to a new site: ID "0" and the first country.
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("0"));
        QCOMPARE(wizard->field("siteinfo.country").toInt(), 0);
    }

    // Every device once: linked ones grouped by site, then unknown sites, then no site.
    void conflictsTable()
    {
        open(mixedSite());
        wizard->next();
        login();
        wizard->next();
        auto *table = child<QTableWidget>("tblDevices");
        QCOMPARE(table->columnCount(), 4);
        QStringList headers;
        for (int column = 0; column < 4; ++column)
            headers << table->horizontalHeaderItem(column)->text();
        QCOMPARE(headers, QStringList({"ID", "Device Description", "Type Of Device", "Linked to Site"}));
        QCOMPARE(table->columnWidth(1), 250);
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        // Sites 41 and 57 come first, device by device in list order; then device 2 on the unknown
        // site 999 and device 4 on no site, both shown as not connected.
        const QList<QStringList> rows = {{"1", "Gate", "ZQ Pado", "Harbour"},
                                         {"3", "Back door", "ZQ Pava", "Harbour"},
                                         {"5", "Garden", "ZQ Bilo", "Hill"},
                                         {"2", "Lobby", "ZQ Mesk", "(Not Connected to ZqCloud)"},
                                         {"4", "Flat 2", "ZQ Corv", "(Not Connected to ZqCloud)"}};
        QCOMPARE(table->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(table->rowHeight(row), 18);
            for (int column = 0; column < 4; ++column) {
                QTableWidgetItem *item = table->item(row, column);
                QCOMPARE(item->text(), rows[row][column]);
                QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
            }
        }
    }

    void conflictsChoice()
    {
        open(mixedSite());
        wizard->next();
        login();
        wizard->next();
        auto *combo = child<QComboBox>("cmbSites");
        QVERIFY(child<QRadioButton>("rbExistingSite")->isChecked());
        // Only the two loaded sites are offered; 999 is not.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("41"));
        // The first site is preselected, and its country text is looked up by name in the country
        // list.
        QCOMPARE(wizard->field("siteinfo.country").toInt(), GENLIB__GetCountriesList().indexOf("Italy"));
        combo->setCurrentIndex(1);
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("57"));

        child<QRadioButton>("rbNewSite")->click();
        QVERIFY(!combo->isEnabled());
        // Choosing a new site leaves one "-" entry and clears the site fields to ID "0".
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QString("-"));
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("0"));
        QCOMPARE(wizard->field("siteinfo.name").toString(), QString());

        child<QRadioButton>("rbExistingSite")->click();
        QVERIFY(combo->isEnabled());
        // Back on the existing choice, the first site is selected again, not the 57 chosen before.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("41"));
        QCOMPARE(wizard->field("siteinfo.street").toString(), QString("Via del Porto 3"));

        // The list shows details only; the combo box decides the site.
        child<QListWidget>("lstSites")->setCurrentRow(1);
        // Row 1 shows Hill's street in a label, while the ID stays 41.
        QVERIFY(wizard->findChildren<QLabel *>().end() !=
                std::find_if(wizard->findChildren<QLabel *>().begin(), wizard->findChildren<QLabel *>().end(),
                             [](QLabel *label) { return label->text() == "Top road 1"; }));
        QCOMPARE(wizard->field("siteinfo.id").toString(), QString("41"));
    }
};

CORDANE_TEST_MAIN(TestLinkSiteWizard)
#include "tst_link_site_wizard.moc"
