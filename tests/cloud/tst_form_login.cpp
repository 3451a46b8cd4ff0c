/*
 * Drives the cloud login dialog offscreen against a local peer that knows one user, installer with
 * password s3cret. Before each test, init logs out, sends the peer a clear command and makes the
 * internet reachable again; it then builds a fresh dialog, and cleanup deletes it. The dialog's
 * result signal, its close signal and every message box it shows are appended to one events list,
 * so a test checks the order as well as what happened. A timer set before a blocking Login click
 * lets a test act while the peer holds its answer back.
 */
#include "QueltCloudClient.h"
#include "cloud_peer.h"
#include "form_login.h"
#include "../app/messagebox_watcher.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include "TestRegistry.h"

// The cloud login dialog, offscreen, logging in to our local peer.
class TestFormLogin : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase and shared by every test; the per-test state is reset in init.
    CloudPeer peer;
    // Parent window for each dialog; it outlives every dialog the tests create.
    QWidget window;
    // Created in init and deleted in cleanup, so no test sees the state another test left behind.
    form_login *dialog = nullptr;
    // Compared as a whole list, so an extra, missing or reordered signal or box fails the test.
    QStringList events;

    // Looks the widget up by object name; the result is null if the dialog has no such child.
    template <typename T> T *child(const char *name) { return dialog->findChild<T *>(name); }

    void type(const QString &username, const QString &password)
    {
        // Uses setText rather than key presses; the Login button's enabling still follows these
        // changes, as loginEnabling shows.
        child<QLineEdit>("txtUsername")->setText(username);
        child<QLineEdit>("txtPassword")->setText(password);
    }

    // Clicks Login and answers the message boxes it shows; each box is recorded in the events.
    SeenMessageBox clickLogin()
    {
        // Each box's text is recorded before OK is pressed, so its place in events shows whether
        // it came before or after the result signal.
        return answerMessageBoxes([&] { child<QPushButton>("btnLogin")->click(); },
                                  [&](QMessageBox *box) {
                                      events << "box:" + box->text();
                                      pressOk(box);
                                  });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(peer.start());
        // Every test that logs in successfully depends on this user.
        QVERIFY(peer.control("user installer s3cret"));
    }

    void init()
    {
        // The logout makes IsLoggedIn reflect only a login made by the current test.
        QueltCloudClient::Logout();
        QVERIFY(peer.control("clear"));
        // Undoes the unreachable row of failedLogin.
        peer.reachInternet(true);
        dialog = new form_login(&window);
        events.clear();
        connect(dialog, &form_login::QueltCloud_LoginEsit, this,
                [this](bool ok) { events << (ok ? "esit:true" : "esit:false"); });
        connect(dialog, &form_login::FormClosed, this, [this] { events << "closed"; });
        dialog->show();
        // Waits until the dialog is exposed so that clicks and key events reach visible widgets.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }

    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    void form()
    {
        QCOMPARE(dialog->windowTitle(), QString("QueltCloud Login"));
        QCOMPARE(dialog->size(), QSize(242, 191));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(child<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
        // With both fields empty, Login starts disabled.
        QVERIFY(!child<QPushButton>("btnLogin")->isEnabled());
    }

    void loginEnabling_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both filled") << "installer" << "pw" << true;
        // The rows trace the blank rule: a username of three spaces or a password of one space
        // disables Login, while a lone tab counts as filled.
        QTest::newRow("three spaces") << "   " << "pw" << false;
        QTest::newRow("one tab") << "\t" << "pw" << true;
        QTest::newRow("blank password") << "installer" << " " << false;
        QTest::newRow("empty password") << "installer" << "" << false;
        QTest::newRow("spaces around") << " a " << " b" << true;
    }

    void loginEnabling()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        type(username, password);
        QCOMPARE(child<QPushButton>("btnLogin")->isEnabled(), enabled);
    }

    // The box comes first, then the result, then the close.
    void verifiedLogin()
    {
        type("installer", "s3cret");
        const SeenMessageBox seen = clickLogin();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        // On success the box comes first, then the true result, then FormClosed.
        QCOMPARE(events, QStringList({"box:Verified Credentials!", "esit:true", "closed"}));
        QVERIFY(!dialog->isVisible());
        QVERIFY(QueltCloudClient::IsLoggedIn());
        QCOMPARE(QueltCloudClient::GetLoggedUsername(), QString("installer"));
    }

    void failedLogin_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("status");
        // The wrong password with the peer reachable and the right password with no internet give
        // different status texts.
        QTest::newRow("refused") << "guess" << true << "Wrong Username Or Password!";
        QTest::newRow("no internet") << "s3cret" << false << "No Internet Connection!";
    }

    // A failed attempt leaves the dialog open with its texts; a new show starts empty.
    void failedLogin()
    {
        QFETCH(QString, password);
        QFETCH(bool, reachable);
        QFETCH(QString, status);
        peer.reachInternet(reachable);
        type("installer", password);
        // A failed login shows no message box, unlike a successful one.
        QCOMPARE(clickLogin().count, 0);
        QCOMPARE(events, QStringList({"esit:false"}));
        QVERIFY(dialog->isVisible());
        QCOMPARE(child<QLabel>("lblLoginStatus")->text(), status);
        QCOMPARE(child<QLineEdit>("txtUsername")->text(), QString("installer"));
        QCOMPARE(child<QLineEdit>("txtPassword")->text(), password);
        QVERIFY(child<QPushButton>("btnLogin")->isEnabled());

        // Hiding and showing the dialog again clears the status, both fields and the Login state.
        dialog->hide();
        dialog->show();
        QCOMPARE(child<QLabel>("lblLoginStatus")->text(), QString());
        QCOMPARE(child<QLineEdit>("txtUsername")->text(), QString());
        QCOMPARE(child<QLineEdit>("txtPassword")->text(), QString());
        QVERIFY(!child<QPushButton>("btnLogin")->isEnabled());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close button") << "close";
    }

    // Every way of closing emits FormClosed once and no result; closing again emits it again.
    void closing()
    {
        QFETCH(QString, how);
        type("installer", "s3cret");
        // Each of the three data rows closes the dialog in a different way.
        if (how == "cancel")
            child<QPushButton>("btnCancel")->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(events, QStringList({"closed"}));
        QVERIFY(!dialog->isVisible());
        // A second close of the hidden dialog emits FormClosed again.
        dialog->close();
        QCOMPARE(events, QStringList({"closed", "closed"}));
    }

    // While the login waits, the inputs are disabled and a cancel waits for its end.
    void cancelDuringLogin()
    {
        // Drops the requests from earlier tests, so only this test's logins are counted at the
        // end.
        peer.takeRequests();
        // The peer holds its login answer for 700 ms, so the 300 ms timer fires while the request
        // is still waiting.
        QVERIFY(peer.control("script login delay=700"));
        type("installer", "s3cret");
        bool inputsOff = false;
        QTimer::singleShot(300, this, [&] {
            inputsOff = !child<QLineEdit>("txtUsername")->isEnabled() &&
                        !child<QLineEdit>("txtPassword")->isEnabled() &&
                        !child<QPushButton>("btnLogin")->isEnabled();
            // This second click hits a disabled button and sends nothing; the count of one login
            // at the end confirms it.
            child<QPushButton>("btnLogin")->click();
            child<QPushButton>("btnCancel")->click();
            events << "cancel clicked";
        });
        QCOMPARE(clickLogin().count, 0);
        QVERIFY(inputsOff);
        // The cancel is recorded before the result, yet the login still ends with a true result
        // and only then closes.
        QCOMPARE(events, QStringList({"cancel clicked", "esit:true", "closed"}));
        QVERIFY(!dialog->isVisible());
        int logins = 0;
        for (const PeerRequest &request : peer.takeRequests())
            logins += request.operation == "login";
        QCOMPARE(logins, 1);
    }
};

CORDANE_TEST_MAIN(TestFormLogin)
#include "tst_form_login.moc"
