#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "../addressbook/action_test_support.h"
#include "../core/model_image_check.h"
#include "../panels/panel_button_click.h"
#include "../panels/table_panel_support.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "door_panel_dialog_filled.h"
#include "form_change_device_options_pdc_pava.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// A Pava's HTTP page and the logger targets of an input's action, from the real main window on the
// private test LAN: what the page shows after Defaults, or after a target is switched off and on, is
// what Apply writes, byte for byte.
class TestLinkColumnAndLoggerOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    static constexpr int PavaId = 213;
    static constexpr int ImageSize = 131072;
    static constexpr int HttpBase = 0x3E80;
    static constexpr const char *PavaIp = "172.20.29.213";
    static constexpr const char *PavaMac = "02:00:00:00:29:13";
    // IN1's standby action: a message "door" to logger 1 at 10.0.0.9:4000.
    static constexpr const char *LoggerActionName = "action_settings__in1__status_changed_to_on__standby_state";
    static constexpr const char *LoggerActionHost = "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings";
    static ActionTest::Entry loggerEntry()
    {
        return ActionTest::Kind(12).text(4, "door").u8(132, 1).u16(136, 4000).ip(144, 10, 0, 0, 9);
    }
    static QByteArray emptyActionFile() { return ActionTest::ActionFile(QByteArray(ActionTest::ENTRY_SIZE, '\0')); }

    QStringList messages;

    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames) {
            const QByteArray file =
                qstrcmp(name, LoggerActionName) == 0 ? ActionTest::ActionFile(loggerEntry().bytes) : emptyActionFile();
            files << QStringLiteral(R"({"name": "%1", "hex": "%2"})").arg(name, QString(file.toHex()));
        }
        files << QStringLiteral(R"({"name": "users_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 44, 20).toHex()));
        files << QStringLiteral(R"({"name": "rfid_tags_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 32, 20).toHex()));
        // Mask 255.255.0.0 and gateway 172.20.0.254; the HTTP server is on at port 8080 with the
        // login admin/secret and its six paths "/path0" to "/path5", the control page off.
        QStringList memory = {R"({"at": 352, "hex": "ffff0000ac1400fe01"})",
                              QStringLiteral(R"({"at": %1, "hex": "01001f90"})").arg(HttpBase),
                              QStringLiteral(R"({"at": %1, "hex": "01"})").arg(HttpBase + 0x06),
                              QStringLiteral(R"({"at": %1, "text": "admin"})").arg(HttpBase + 0x08),
                              QStringLiteral(R"({"at": %1, "text": "secret"})").arg(HttpBase + 0x4A),
                              QStringLiteral(R"({"at": %1, "hex": "000000fc"})").arg(HttpBase + 0x8C)};
        for (int path = 0; path < 6; ++path)
            memory << QStringLiteral(R"({"at": %1, "text": "/path%2"})").arg(HttpBase + 0x94 + 32 * path).arg(path);
        return QStringLiteral(R"({"devices": [
            {"model": 28, "mac": "%1", "id": %2, "ip": "%3", "description": "Back",
             "firmware": "1.1.0", "submodel": 128, "memory": [%4], "files": [%5]}]})")
            .arg(QLatin1String(PavaMac))
            .arg(PavaId)
            .arg(QLatin1String(PavaIp), memory.join(", "), files.join(", "))
            .toUtf8();
    }

    void prepareCases() override
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
    }

    QByteArray image() { return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(PavaId).arg(ImageSize), "MEM"); }
    QByteArray file(const QString &name)
    {
        return simulatorReply(lan, QStringLiteral("file %1 %2").arg(PavaId).arg(name), "FILE");
    }

    static QPushButton *applyButton(CordaneStartup &startup)
    {
        return startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges");
    }
    // Discovery, then the settings button of the Pava's row, then its dialog with the action files read.
    static QList<std::function<bool()>> discoverAndOpen(CordaneStartup &startup)
    {
        QList<std::function<bool()>> steps = discoverAndOpenRow(startup, QLatin1String(PavaMac));
        steps << DoorPanelDialogSteps::Filled([&startup] { return startup.PavaDialog(); });
        return steps;
    }
    // The dialog's widget of that name, its tabs turned to it; null until it is in sight.
    static QWidget *shownInDialog(DoorPanelOptionsDialog *dialog, const char *name)
    {
        QWidget *widget = dialog->findChild<QWidget *>(name);
        for (QWidget *inner = widget; inner->parentWidget(); inner = inner->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(inner->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(inner);
        return widget->isVisible() ? widget : nullptr;
    }
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The steps up to the dialog's widget in sight; then the edit, Apply pressed when it is on, and
    // the dialog closed once the device took it.
    void editAndApply(const char *widget, const std::function<void(QWidget *)> &edit, bool &applyEnabled)
    {
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PavaDialog(); };
        QList<std::function<bool()>> steps = discoverAndOpen(startup);
        steps << [dialog, widget] { return shownInDialog(dialog(), widget) != nullptr; }
              << [dialog, widget, edit, &startup, &applyEnabled] {
                     edit(shownInDialog(dialog(), widget));
                     applyEnabled = applyButton(startup)->isEnabled();
                     if (applyEnabled)
                         applyButton(startup)->click();
                     return true;
                 }
              << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveProgramSteps(*shared, steps, &messages, "a Pava dialog run");
    }

private slots:
    // Every case starts from the site as described, with no device listed.
    void init()
    {
        messages.clear();
        startFromTheSite();
    }

    // Defaults: the address column shows port 80 and the default paths at once, while the empty
    // password is refused; a password typed, Apply writes those defaults and the password.
    void httpDefaultsShowTheirAddressesAtOnce()
    {
        const QStringList defaultPaths = {"/RELAY/1/TRIG",      "/RELAY/2/TRIG",      "/RELAY/1/GETSTATUS",
                                          "/RELAY/2/GETSTATUS", "/INPUT/1/GETSTATUS", "/INPUT/2/GETSTATUS"};
        const QStringList labels = {"lblUrlRelay1Trig",      "lblUrlRelay2Trig",      "lblUrlRelay1GetStatus",
                                    "lblUrlRelay2GetStatus", "lblUrlInput1GetStatus", "lblUrlInput2GetStatus"};
        QByteArray expected = image();
        QCOMPARE(expected.mid(HttpBase, 4).toHex(), QByteArray("01001f90"));
        ModelImageCheck::Put(expected, HttpBase + 2, QByteArray::fromHex("0050"));
        ModelImageCheck::Put(expected, HttpBase + 0x4A, QByteArray("n3w-pass", 9));
        expected[HttpBase + 0x8F] = char(0xFD);
        for (int path = 0; path < defaultPaths.size(); ++path)
            ModelImageCheck::Put(expected, uint32_t(HttpBase + 0x94 + 32 * path), defaultPaths.at(path).toLatin1() + '\0');

        QStringList shownAfterDefaults;
        bool applyEnabled = false;
        editAndApply("widgetHttpServerSettings", [&](QWidget *page) {
            QTest::mouseClick(page->findChild<QPushButton *>("btnRestoreDefaults"), Qt::LeftButton);
            for (const QString &label : labels)
                shownAfterDefaults << page->findChild<QLabel *>(label)->text();
            shownAfterDefaults << page->findChild<QLabel *>("lblUrlRelaysControlPage")->text();
            typeInto(page->findChild<QLineEdit *>("txtHttpServerAuthenticationPassword"), "n3w-pass");
        }, applyEnabled);

        QStringList expectedShown;
        for (const QString &path : defaultPaths + QStringList{"/RELAYS.HTML"})
            expectedShown << QStringLiteral("http://%1%2").arg(QLatin1String(PavaIp), path);
        QCOMPARE(shownAfterDefaults, expectedShown);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image();
        QCOMPARE(written.mid(HttpBase, 0x154).toHex(' '), expected.mid(HttpBase, 0x154).toHex(' '));
        QCOMPARE(ModelImageCheck::Differences(written, expected), QString());
    }

    // IN1's logger target switched off and on shows the address and port it holds, without a
    // warning; the message then typed, Apply writes the message alone.
    void loggerTargetOffAndOnShowsItsTarget()
    {
        ActionTest::Entry entry = loggerEntry();
        entry.text(4, QByteArray(128, '\0')).text(4, "door 2");
        const QByteArray expected = ActionTest::ActionFile(entry.bytes);
        QString shownTarget;
        bool warned = true;
        bool applyEnabled = false;
        editAndApply(LoggerActionHost, [&](QWidget *host) {
            auto *box = host->findChild<QCheckBox *>("chkEnable_Sw1");
            PanelTest::ClickIndicator(box);
            PanelTest::ClickIndicator(box);
            shownTarget = host->findChild<QLineEdit *>("txtSw1_IpAddress")->text() + ':'
                          + host->findChild<QLineEdit *>("txtSw1_ListenPort")->text();
            warned = host->findChild<QLabel *>("lblSw1_IpOrPort__Warnings")->isVisible();
            typeInto(host->findChild<QLineEdit *>("txtMessageToSend"), "door 2");
        }, applyEnabled);

        QCOMPARE(shownTarget, QString("10.0.0.9:4000"));
        QVERIFY(!warned);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = file(QLatin1String(LoggerActionName));
        QCOMPARE(written.mid(ActionTest::FILE_HEAD, 160).toHex(' '), expected.mid(ActionTest::FILE_HEAD, 160).toHex(' '));
        QCOMPARE(written, expected);
    }
};

CORDANE_TEST_MAIN(TestLinkColumnAndLoggerOnTestLan)
#include "tst_link_column_and_logger_on_test_lan.moc"
