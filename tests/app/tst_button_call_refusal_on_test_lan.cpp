#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "../panels/panel_test_support.h"
#include "ButtonPanelOptionsDialog.h"
#include "door_panel_dialog_filled.h"
#include "eeprom__button_panel_calls.h"
#include "form_change_device_options_pdc_pado.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// A call button's SIP target edited from the real main window on the private test LAN, on a Pado
// whose button INT. 1 calls the SIP ID "Città", a letter its record keeps though the button's
// writer would store it as "?": a refused edit of that target writes nothing. The simulator's image
// is compared byte for byte.
class TestButtonCallRefusalOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    // The texts of the message boxes of the current run, in order.
    QStringList messages;

    static constexpr int PanelId = 120;
    static constexpr const char *PanelMac = "02:00:00:00:27:20";
    static constexpr int ImageSize = 32768;
    static constexpr int SipClientEnabledAddress = Eeprom_OutdoorPanel__Pado::BASE_SIP + 0x23C;
    static constexpr int ShownButtonSipCallAddress =
        eeprom__button_panel_calls::ADDRESS_SIP_CALLS
        + eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE * ButtonPanelOptionsDialog::FirstInternalButton;
    // The button shown after the first: BUTTON EXT. 40, without a SIP call.
    static constexpr int OtherButton = ButtonPanelOptionsDialog::FirstInternalButton - 1;

    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            files << QStringLiteral(R"({"name": "%1", "size": 683})").arg(QLatin1String(name));
        // Mask 255.255.0.0 and gateway 172.20.0.254; the SIP client on; INT. 1 calls "Città",
        // written in the devices' code page.
        const QString memory = QStringLiteral(R"({"at": 352, "hex": "ffff0000ac1400fe01"}, {"at": %1, "hex": "01"}, )"
                                              R"({"at": %2, "hex": "43697474e000"})")
                                   .arg(SipClientEnabledAddress)
                                   .arg(ShownButtonSipCallAddress);
        return QStringLiteral(R"({"devices": [
            {"model": 16, "mac": "%1", "id": %2, "ip": "172.20.27.120", "description": "Gate",
             "firmware": "2.5.0", "submodel": 128, "memory": [%3], "files": [%4]}]})")
            .arg(QLatin1String(PanelMac))
            .arg(PanelId)
            .arg(memory, files.join(QStringLiteral(", ")))
            .toUtf8();
    }

    void prepareCases() override
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
    }

    QByteArray image()
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(PanelId).arg(ImageSize), "MEM");
    }

    static QComboBox *chooseButton(QDialog *dialog)
    {
        return dialog->findChild<QGroupBox *>(QStringLiteral("groupBox_Buttons"))
            ->findChild<QComboBox *>(QStringLiteral("cmbChooseButton"));
    }

    // What the BUTTONS page showed once the target was typed and, if asked, another button shown.
    struct Seen
    {
        bool warned = false;
        bool applyEnabled = true;
        QString shownAgain;
    };

    // Discovery, the panel's dialog on its BUTTONS page; once INT. 1 shows "Città", `typed` replaces
    // it; then another button is shown, if asked, and INT. 1 again; Apply is pressed if it is on,
    // and the dialog closed (a held edit discarded) once the device has taken it.
    QList<std::function<bool()>> editShownTarget(const QString &typed, bool otherButton, Seen &seen)
    {
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PadoDialog(); };
        QList<std::function<bool()>> steps{
            [&startup] {
                discoverFromTheWindow(startup, startup.GetMainWindow());
                return true;
            },
            [&startup] {
                auto *table = startup.GetMainWindow()->findChild<QTableWidget *>(QStringLiteral("tableQueltDevices"));
                return clickWhenEnabled(editButtonOfRow(table, QLatin1String(PanelMac)));
            },
            DoorPanelDialogSteps::Filled(dialog),
            [dialog] {
                dialog()->findChild<QTabWidget *>(QStringLiteral("tabWidget"))
                    ->setCurrentIndex(ButtonPanelOptionsDialog::ButtonsTab);
                return true;
            },
            [&startup, dialog, typed, otherButton, &seen] {
                QLineEdit *target = SipCallRefusalSteps::CallTarget(dialog());
                if (!target->isVisible() || target->text() != QStringLiteral("Citt\u00E0"))
                    return false;
                PanelTest::TypeText(target, typed);
                seen.warned = dialog()->findChild<QLabel *>(QStringLiteral("lblSip_IdOrIp_ToCall__Warnings"))->isVisible();
                if (otherButton) {
                    chooseButton(dialog())->setCurrentIndex(OtherButton);
                    chooseButton(dialog())->setCurrentIndex(ButtonPanelOptionsDialog::FirstInternalButton);
                }
                seen.shownAgain = target->text();
                seen.applyEnabled = SipCallRefusalSteps::ApplyButton(startup)->isEnabled();
                if (seen.applyEnabled)
                    SipCallRefusalSteps::ApplyButton(startup)->click();
                return true;
            }};
        return steps + SipCallRefusalSteps::CloseOnceWritten(dialog, messages, seen.applyEnabled);
    }

private slots:
    // Every case starts from the site as described, with no device listed.
    void init()
    {
        if (shared)
            releaseListedDevices(shared->window());
        if (!QTest::currentTestFailed())
            QVERIFY(controlSimulator(lan, QStringLiteral("reset *")));
    }

    // The target emptied, which is refused, and left by showing another button; or a SIP ID with a
    // letter outside what the record keeps, refused with its warning: Apply stays off, INT. 1 still
    // shows what it held, and the close discards the edit: the device's image is as before.
    void refusedTargetWritesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("otherButton");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("emptied, another button shown") << "" << true << "Citt\u00E0";
        QTest::newRow("a letter outside the record") << "door-\u0142" << false << "door-\u0142";
    }
    void refusedTargetWritesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, otherButton);
        QFETCH(QString, shownAgain);
        const QByteArray before = image();
        QCOMPARE(before.mid(ShownButtonSipCallAddress, 6).toHex(' '), QByteArray("43 69 74 74 e0 00"));
        Seen seen;
        driveProgramSteps(*shared, editShownTarget(typed, otherButton, seen), &messages, "a refused button call run");
        const QByteArray after = image();
        QCOMPARE(after.mid(ShownButtonSipCallAddress, eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE).toHex(' '),
                 before.mid(ShownButtonSipCallAddress, eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE).toHex(' '));
        QCOMPARE(after, before);
        QCOMPARE(messages, QStringList());
        QVERIFY(seen.warned);
        QVERIFY(!seen.applyEnabled);
        QCOMPARE(seen.shownAgain, shownAgain);
    }
};

CORDANE_TEST_MAIN(TestButtonCallRefusalOnTestLan)
#include "tst_button_call_refusal_on_test_lan.moc"
