#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "../addressbook/action_test_support.h"
#include "../core/model_image_check.h"
#include "../panels/disabled_look_check.h"
#include "../panels/panel_button_click.h"
#include "../panels/table_panel_support.h"
#include "InvalidPageMarks.h"
#include "door_panel_dialog_filled.h"
#include "MainWindow.h"
#include "QueltNetworkSocket.h"
#include "TestLanBench.h"
#include "ButtonPanelOptionsDialog.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_VideoIntercom.h"
#include "eeprom__button_panel_calls.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_pdc_pado.h"
#include "form_change_device_options_pdc_pafe.h"
#include "form_change_device_options_pdc_pava.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// The button door panels' options dialogs driven from the real main window on the private test
// LAN: the row's settings button opens the dialog over the simulated device's image, edits go
// through the widgets, Apply writes, and the simulator's image and files hold exactly the edit.
class TestDoorPanelsOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    // The texts of the message boxes of the current run, in order.
    QStringList messages;

    static QByteArray actionFile() { return QByteArray(160, '\x11') + QByteArray(512, '\0') + QByteArray(11, '\x22'); }
    // A Send DTMF entry without digits, as other tools or older firmware leave one: its panel refuses it.
    static QByteArray refusedActionFile()
    {
        QByteArray file = actionFile();
        file[160] = 9;
        return file;
    }
    static QByteArray usersFile()
    {
        return TablePanelTest::TableFile({}, 44, 20);
    }
    // The Yard panel's users Anna, Carla and Dario, and Anna's tag 5/7, which triggers relay 3 and
    // is enabled by a 2: values the tag editor's lists do not offer; the tag's bytes past its fields
    // hold values.
    static QByteArray yardUsersFile(const QByteArray &firstName = "Anna")
    {
        using TablePanelTest::UserRow;
        return TablePanelTest::TableFile({UserRow(1, firstName), UserRow(2, "Carla"), UserRow(3, "Dario")}, 44, 20);
    }
    static QByteArray yardTagsFile(quint16 userCode)
    {
        const QByteArray tag = TablePanelTest::TagRow(5, userCode, 1, 3, 2).replace(8, 24, TablePanelTest::HeldBytes(24));
        return TablePanelTest::TableFile({tag}, 32, 20);
    }
    static QByteArray filesJson(const QString &refusedActionName = QString(), const QByteArray &users = usersFile(),
                                const QByteArray &tags = TablePanelTest::TableFile({}, 32, 20))
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            files << QStringLiteral(R"({"name": "%1", "hex": "%2"})")
                         .arg(name, QString((name == refusedActionName ? refusedActionFile() : actionFile()).toHex()));
        files << QStringLiteral(R"({"name": "users_table", "hex": "%1"})").arg(QString(users.toHex()));
        files << QStringLiteral(R"({"name": "rfid_tags_table", "hex": "%1"})").arg(QString(tags.toHex()));
        return files.join(", ").toLatin1();
    }
    // The intercom's key button in standby triggers its relay 2.
    static constexpr const char *MeskKeyStandbyAction = "action_settings__button_key__short_pressure__standby_state";
    static QByteArray meskKeyStandbyActionFile() { return ActionTest::ActionFile(ActionTest::Kind(2).u32(4, 2).bytes); }
    // The action files and address books of an intercom of firmware 2.1.
    static QStringList intercomFileNames()
    {
        QStringList names;
        for (const char *button : {"answer", "key", "privacy", "service"})
            for (const char *state : {"conversation_and_ringing_state", "standby_state"})
                names << QStringLiteral("action_settings__button_%1__short_pressure__%2").arg(button, state);
        for (const char *input : {"in1", "in2"})
            for (const char *state : {"conversation_and_ringing_state", "standby_state"})
                names << QStringLiteral("action_settings__%1__status_changed_to_on__%2").arg(input, state);
        for (const char *book : {"cameras", "intercoms", "outputs"})
            names << QStringLiteral("address_book__%1").arg(book);
        return names;
    }
    static QByteArray intercomFilesJson()
    {
        QStringList files;
        for (const QString &name : intercomFileNames()) {
            if (name == QLatin1String(MeskKeyStandbyAction))
                files << QStringLiteral(R"({"name": "%1", "hex": "%2"})")
                             .arg(name, QString(meskKeyStandbyActionFile().toHex()));
            else
                files << QStringLiteral(R"({"name": "%1", "size": %2})")
                             .arg(name)
                             .arg(name.startsWith(QLatin1String("address_book__")) ? 2048 : 683);
        }
        return files.join(", ").toLatin1();
    }
    // A step: the intercom's dialog shown with the action files it reads as it opens, so that no
    // read outlasts the case.
    static std::function<bool()> intercomFilled(const std::function<OptionsDialogFrame *()> &shown)
    {
        return [shown] {
            OptionsDialogFrame *dialog = shown();
            if (!dialog || !dialog->isVisible())
                return false;
            for (const QString &name : intercomFileNames())
                if (name.startsWith(QLatin1String("action_settings__")) && !dialog->FileManager()->Is_FilePresent(name))
                    return false;
            return true;
        };
    }
    QByteArray siteJson() const override
    {
        // Mask 255.255.0.0 and gateway 172.20.0.254; the Pava's HTTP server is on, at port 80,
        // with the login admin/secret on and its six paths on, "/path0" to "/path5".
        const QByteArray network = R"({"at": 352, "hex": "ffff0000ac1400fe01"})";
        // The Pado's relay 1 is linked to relay 2 of the intercom 111 (172.20.26.111); its relay 2
        // closes for 12 s and the call ends 25 s after a relay, a time its list does not offer.
        const QByteArray padoRelayLink = R"({"at": 5632, "hex": "0100006fac141a6f02"}, {"at": 5728, "hex": "000c"}, )"
                                         R"({"at": 5824, "hex": "0019"})";
        // The Yard panel holds values its pages cannot show: the flags of noise attenuation, external
        // camera and voice announcements and relay 2's link flag at 0xFF, a built-in camera name with
        // no end and relay 2 named "Porta €2" (code-page byte 0x80).
        const QByteArray yardHostile = R"({"at": 6022, "hex": "ff"}, {"at": 6042, "hex": "ff"}, )"
                                       R"({"at": 6045, "hex": "ff"}, {"at": 5633, "hex": "ff"}, )"
                                       R"({"at": 5888, "hex": "506f72746120803200"}, )"
                                       + QStringLiteral("{\"at\": 5920, \"hex\": \"%1\"}")
                                             .arg(QString(ModelImageCheck::EndlessText(32).toHex()))
                                             .toLatin1();
        const QByteArray laneSip = QStringLiteral(R"({"at": %1, "hex": "31303000"}, {"at": %2, "hex": "01"}, )"
                                                  R"({"at": %3, "hex": "32303100"})")
                                       .arg(LaneSipUserIdAddress)
                                       .arg(LaneSipClientEnabledAddress)
                                       .arg(LaneButtonSipCallAddress)
                                       .toLatin1();
        // The Mews panel's SIP client: user and authorization name "100", password "pw", domain
        // "sip.lan", server 192.168.1.20:5060, local ports 5062, 4000 and 4010, expiry 5 minutes; its first
        // button calls SIP ID "201", as the Lane's.
        const QByteArray mewsSip = QStringLiteral(R"({"at": %1, "text": "100"}, {"at": %2, "text": "pw"}, )"
                                                  R"({"at": %3, "text": "sip.lan"}, {"at": %4, "hex": "c0a80114"}, )"
                                                  R"({"at": %5, "hex": "13c4000013c6000005000000"}, )"
                                                  R"({"at": %6, "hex": "0fa000000faa0000"}, {"at": %7, "text": "100"}, )"
                                                  R"({"at": %8, "hex": "01"})")
                                       .arg(MewsSipAddress)
                                       .arg(MewsSipAddress + SipPasswordOffset)
                                       .arg(MewsSipAddress + 0x110)
                                       .arg(MewsSipAddress + SipServerOffset)
                                       .arg(MewsSipAddress + 0x1A0)
                                       .arg(MewsSipAddress + 0x1AC)
                                       .arg(MewsSipAddress + 0x1B4)
                                       .arg(MewsSipAddress + 0x23C)
                                       .toLatin1()
                                   + QStringLiteral(R"(, {"at": %1, "hex": "32303100"})")
                                         .arg(LaneButtonSipCallAddress)
                                         .toLatin1();
        QByteArray httpServer = "{\"at\": 16000, \"hex\": \"01000050\"}, {\"at\": 16006, \"hex\": \"01\"}, "
                                "{\"at\": 16008, \"text\": \"admin\"}, {\"at\": 16074, \"text\": \"secret\"}, "
                                "{\"at\": 16140, \"hex\": \"000000fc\"}";
        for (int path = 0; path < 6; ++path)
            httpServer += QStringLiteral(", {\"at\": %1, \"text\": \"/path%2\"}").arg(16148 + 32 * path).arg(path).toLatin1();
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:26:10", "id": 110, "ip": "172.20.26.110", "description": "Gate",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + network + R"(, )" + padoRelayLink + R"(],
             "files": [)" + filesJson() + R"(]},
            {"model": 17, "mac": "02:00:00:00:26:11", "id": 111, "ip": "172.20.26.111", "description": "Flat 1",
             "firmware": "2.1.0", "memory": [{"at": 352, "hex": "ffff0000"}, {"at": 11828, "text": "1234"},
             {"at": 11760, "hex": "03"}], "files": [)" + intercomFilesJson() + R"(]},
            {"model": 25, "mac": "02:00:00:00:26:12", "id": 112, "ip": "172.20.26.112", "description": "Side",
             "firmware": "1.1.0", "submodel": 128, "memory": [)" + network + R"(],
             "files": [)" + filesJson() + R"(]},
            {"model": 28, "mac": "02:00:00:00:26:13", "id": 113, "ip": "172.20.26.113", "description": "Back",
             "firmware": "1.1.0", "submodel": 128, "memory": [)" + network + R"(, )" + httpServer + R"(],
             "files": [)" + filesJson() + R"(]},
            {"model": 16, "mac": "02:00:00:00:26:14", "id": 114, "ip": "172.20.26.114", "description": "Porch",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + network + R"(],
             "files": [)" + filesJson(RefusedInput2Action) + R"(]},
            {"model": 16, "mac": "02:00:00:00:26:15", "id": 115, "ip": "172.20.26.115", "description": "Yard",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + network + R"(, )" + yardHostile + R"(],
             "files": [)" + filesJson(QString(), yardUsersFile(), yardTagsFile(7)) + R"(]},
            {"model": 16, "mac": "02:00:00:00:26:16", "id": 116, "ip": "172.20.26.116", "description": "Lane",
             "firmware": "2.4.0", "submodel": 128, "memory": [)" + network + R"(, )" + laneSip + R"(],
             "files": [)" + filesJson() + R"(]},
            {"model": 16, "mac": "02:00:00:00:26:17", "id": 117, "ip": "172.20.26.117", "description": "Mews",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + network + R"(, )" + mewsSip + R"(],
             "files": [)" + filesJson() + R"(]}]})";
    }
    static constexpr int SiteDevices = 8;
    // The Lane panel's firmware has no direct SIP calls. Its SIP client is on, with user ID "100",
    // and the button its BUTTONS page shows first calls SIP ID "201"; so does the Mews panel's,
    // whose firmware has them.
    // The SIP section's user ID comes first; its client flag is at 0x23C.
    static constexpr int LaneSipUserIdAddress = Eeprom_OutdoorPanel__Pado::BASE_SIP;
    static constexpr int LaneSipClientEnabledAddress = Eeprom_OutdoorPanel__Pado::BASE_SIP + 0x23C;
    static constexpr int LaneButtonSipCallAddress =
        eeprom__button_panel_calls::ADDRESS_SIP_CALLS
        + eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE * ButtonPanelOptionsDialog::FirstInternalButton;
    // The Mews panel's firmware takes a SIP client without a server.
    static constexpr int MewsSipAddress = Eeprom_OutdoorPanel__Pado::BASE_SIP;
    static constexpr int SipPasswordOffset = 0x88;
    static constexpr int SipServerOffset = 0x198;
    // The Mesk's number of rings.
    static constexpr int RingsAddress = 0x2DF0;
    // The Porch panel's IN2 standby entry is refused.
    static constexpr const char *RefusedInput2Action = "action_settings__in2__status_changed_to_on__standby_state";

    QByteArray image(int id, int size)
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(id).arg(size), "MEM");
    }
    QByteArray file(int id, const QString &name)
    {
        return simulatorReply(lan, QStringLiteral("file %1 %2").arg(id).arg(name), "FILE");
    }

    // The steps in the shared program, which stays open after the last one.
    void driveSteps(const QList<std::function<bool()>> &steps)
    {
        driveProgramSteps(*shared, steps, &messages, "a door-panel dialog run");
    }

    static QTableWidget *devicesTable(CordaneStartup &startup)
    {
        return startup.GetMainWindow()->findChild<QTableWidget *>("tableQueltDevices");
    }
    static int rowOf(CordaneStartup &startup, int id)
    {
        QTableWidget *table = devicesTable(startup);
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(id))
                return row;
        return -1;
    }
    // Discovery, then the settings button of the device's row.
    static QList<std::function<bool()>> discoverAndOpen(CordaneStartup &startup, int id)
    {
        return {[&startup] {
                    startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                    return true;
                },
                [&startup, id] {
                    const int row = rowOf(startup, id);
                    if (devicesTable(startup)->rowCount() < SiteDevices || row < 0)
                        return false;
                    return clickWhenEnabled(qobject_cast<QPushButton *>(devicesTable(startup)->cellWidget(row, 6)));
                }};
    }
    // The ringtone repeater page's radios, checked or not, and its lists, open or not.
    static QStringList ringtoneRepeaterShown(QWidget *panel)
    {
        QStringList shown;
        for (QRadioButton *radio : panel->findChildren<QRadioButton *>())
            shown << radio->objectName() + (radio->isChecked() ? " checked" : "");
        for (QComboBox *list : panel->findChildren<QComboBox *>())
            shown << list->objectName() + (list->isEnabled() ? " open" : "");
        return shown;
    }
    static QPushButton *applyButton(CordaneStartup &startup)
    {
        return startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges");
    }
    // Closes the dialog once the device has taken the Apply.
    std::function<bool()> closedWhenUpdated(const std::function<DoorPanelOptionsDialog *()> &dialog)
    {
        return [this, dialog] {
            if (!messages.contains("Device Correctly Updated"))
                return false;
            dialog()->close();
            return true;
        };
    }
    // A step that shows the dialog's tab.
    static std::function<bool()> showTab(const std::function<DoorPanelOptionsDialog *()> &dialog, int tab)
    {
        return [dialog, tab] {
            dialog()->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
            return true;
        };
    }
    // The table of a page once its file has come with that many rows, else null.
    static QTableWidget *filledTable(DoorPanelOptionsDialog *dialog, const char *file, const char *table, int rows)
    {
        auto *shown = dialog->findChild<QTableWidget *>(table);
        return dialog->FileManager()->Is_FilePresent(file) && shown->rowCount() == rows ? shown : nullptr;
    }
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A Pado's BUTTONS page opened from the main window: on the button shown first, which calls
    // `target`, the Down key picks the next call type; then Apply if it is on, and the dialog closes.
    void pickNextButtonCallType(int id, const QString &target, SipCallRefusalSteps::Seen &seen)
    {
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PadoDialog(); };
        QList<std::function<bool()>> steps = discoverAndOpen(startup, id);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, ButtonPanelOptionsDialog::ButtonsTab)
              << SipCallRefusalSteps::PickNextCallTypeByKeyboard(startup, dialog, target, messages, seen);
        driveSteps(steps);
    }

    // The Pado's edit: device 111 added to the first button's call list, and the user "Anna".
    static constexpr int PadoEditedRecord = 0x480 + 40 * 97;
    static QByteArray padoEditedImage(QByteArray image)
    {
        image.replace(PadoEditedRecord, 6, QByteArray::fromHex("6f00ac141a6f"));
        image[PadoEditedRecord + 96] = 1;
        return image;
    }
    static QByteArray padoEditedUsers()
    {
        return TablePanelTest::TableFile({TablePanelTest::UserRow(1, "Anna")}, 44, 20);
    }
    // Makes the edit through the Pado dialog's widgets and presses Apply.
    static QList<std::function<bool()>> padoEdits(CordaneStartup &startup)
    {
        return {[&startup] {
                    DoorPanelOptionsDialog *dialog = startup.PadoDialog();
                    dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
                    auto *available = dialog->findChild<QComboBox *>("cmbIntercomsAvailableToAdd");
                    available->setCurrentIndex(available->findText("111 -  Flat 1"));
                    dialog->findChild<QPushButton *>("btnAddIntercomToButton")->click();
                    dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(4);
                    return true;
                },
                [&startup] {
                    DoorPanelOptionsDialog *dialog = startup.PadoDialog();
                    if (!dialog->FileManager()->Is_FilePresent("users_table"))
                        return false;
                    dialog->findChild<QPushButton *>("btnCreateNewUser")->click();
                    typeInto(dialog->findChild<QLineEdit *>("txtUserName"), "Anna");
                    dialog->findChild<QPushButton *>("btnSaveUser")->click();
                    return true;
                },
                [&startup] {
                    applyButton(startup)->click();
                    return true;
                }};
    }

    // The Pava's HTTP server section.
    static constexpr int PavaHttpBase = 0x3E80;
    // The Pava's HTTP page, shown in its tab.
    static QWidget *shownHttpPage(DoorPanelOptionsDialog *dialog)
    {
        QWidget *page = dialog->findChild<QWidget *>("widgetHttpServerSettings");
        for (QWidget *inner = page; inner->parentWidget(); inner = inner->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(inner->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(inner);
        return page;
    }

    // The program the online cases share; each case starts with no device listed.
    void prepareCases() override
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
    }

    // Steps that open the Pado's dialog on its SIP page; once the page shows, the edit runs on the
    // dialog, Apply is noted and pressed when enabled, and the dialog closes once the device took it.
    QList<std::function<bool()>> editPadoSipPage(CordaneStartup &startup, int id,
                                                 const std::function<void(QDialog *)> &edit, bool &applyEnabled)
    {
        constexpr int sipTab = 6;
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QList<std::function<bool()>> steps = discoverAndOpen(startup, id);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, sipTab)
              << [dialog, &startup, edit, &applyEnabled] {
                     if (!dialog()->findChild<QLineEdit *>("txtSipUserID")->isVisible())
                         return false;
                     edit(dialog());
                     applyEnabled = applyButton(startup)->isEnabled();
                     if (applyEnabled)
                         applyButton(startup)->click();
                     return true;
                 }
              << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        return steps;
    }

    // Deletes the text key by key from its end; returns whether the warning was in sight after any key.
    static bool eraseByKeys(QLineEdit *edit, QLabel *warning, QStringList *shownTexts = nullptr)
    {
        bool warned = false;
        edit->setFocus();
        edit->end(false);
        while (!edit->text().isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            if (shownTexts)
                *shownTexts << edit->text();
            warned |= warning->isVisible();
        }
        return warned;
    }

private slots:
    // Every case starts from the site as described, with no device listed.
    void init() { startFromTheSite(); }

    // Pado: a device added to a button's call list and a user created on USERS; then the relay
    // test and a live RFID tag.
    void padoButtonCallAndUser()
    {
        const QByteArray expected = padoEditedImage(image(110, 32768));
        QCOMPARE(expected.size(), 32768);
        const int record = PadoEditedRecord;

        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        int relayLine = 0;
        QString tagFromOther;
        QString tag;
        const QSignalSpy tagsRelayed(startup.OptionsBase(), &widget_options_base::NewRfidTagDetectedFromDevice);
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 110);
        steps << DoorPanelDialogSteps::Filled(dialog) << padoEdits(startup) << [this, dialog, &startup, &relayLine] {
            if (applyButton(startup)->isEnabled())
                return false;
            // The relay test of the OUTPUTS tab, then a live tag on the RFID tab: from another
            // device first, which the editor ignores.
            relayLine = lan.lines().size();
            dialog()->findChild<QPushButton *>("btnTrigRelay1")->click();
            dialog()->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(5);
            return true;
        } << [this, dialog] {
            auto *create = dialog()->findChild<QPushButton *>("btnCreateNewTag");
            if (!dialog()->FileManager()->Is_FilePresent("rfid_tags_table") || !create->isEnabled())
                return false;
            create->click();
            dialog()->findChild<QCheckBox *>("chkTagDetection")->click();
            lan.control("send 111 591 327687");
            return true;
        } << [this, dialog, &tagFromOther, &tagsRelayed] {
            // The other device's tag has reached the dialog, which leaves it out.
            if (!tagRelayedFrom(tagsRelayed, 111))
                return false;
            tagFromOther = dialog()->findChild<QLineEdit *>("txtTagUserCode")->text();
            lan.control("send 110 591 327687");
            return true;
        } << [dialog, &tag] {
            tag = dialog()->findChild<QLineEdit *>("txtTagUserCode")->text() + "/"
                  + dialog()->findChild<QLineEdit *>("txtTagSiteCode")->text();
            if (tag == "/")
                return false;
            dialog()->close();
            return true;
        };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        QCOMPARE(tagFromOther, QString());
        QCOMPARE(tag, QString("7/5"));
        // The relay is linked: the intercom's relay follows the panel's.
        QVERIFY(lan.waitForLine(QRegularExpression("^EV \\d+ 02:00:00:00:26:11 relay 2$"), 30000, relayLine).hasMatch());
        QStringList relays;
        for (const QString &line : syncedLines(lan, relayLine))
            if (line.contains(QRegularExpression("^EV \\d+ \\S+ relay \\d$")))
                relays << line.section(' ', 2, -1);
        QCOMPARE(relays, (QStringList{"02:00:00:00:26:10 relay 1", "02:00:00:00:26:11 relay 2"}));
        const QByteArray written = image(110, 32768);
        QCOMPARE(written.mid(record, 97).toHex(), expected.mid(record, 97).toHex());
        QCOMPARE(written, expected);
        QCOMPARE(file(110, "users_table").toHex(), padoEditedUsers().toHex());
    }

    // Pado: on OUTPUTS, Relay 2's closing time 12 -> 13 s; the end of call 25 s after a relay,
    // which the list does not offer, keeps its bytes and no change mark through the Apply.
    void padoUnlistedEndOfCallKeptOnApply()
    {
        constexpr int relay2Time = 0x1660;
        constexpr int endOfCall = 0x16C0;
        QByteArray expected = image(110, 32768);
        QCOMPARE(expected.mid(relay2Time, 2).toHex(), QByteArray("000c"));
        QCOMPARE(expected.mid(endOfCall, 2).toHex(), QByteArray("0019"));
        expected[relay2Time + 1] = 13;
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QString endOfCallMark;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 110);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog, &startup, &endOfCallMark] {
            dialog()->findChild<QComboBox *>("cmbRelay2ClosingTime")->setCurrentIndex(12);
            endOfCallMark = dialog()->findChild<QComboBox *>("cmbCloseCallingAfterRelayActivationTime")->styleSheet();
            applyButton(startup)->click();
            return true;
        } << closedWhenUpdated(dialog);
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        QCOMPARE(endOfCallMark, QString());
        const QByteArray written = image(110, 32768);
        QCOMPARE(written.mid(relay2Time, 0x70).toHex(), expected.mid(relay2Time, 0x70).toHex());
        QCOMPARE(written, expected);
    }

    // Pado: on RFID, the user code of a tag whose relay (3) and enabled byte (2) the lists do not
    // offer is changed from 7 to 8 and saved: the tag file written keeps both bytes and those past
    // the tag's fields.
    void padoUnlistedTagRelayKeptOnSave()
    {
        QCOMPARE(file(115, "rfid_tags_table").toHex(), yardTagsFile(7).toHex());
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        int relaySelection = 0;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 115);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, 5) << [dialog, &relaySelection] {
            QTableWidget *tags = filledTable(dialog(), "rfid_tags_table", "tableTags", 1);
            if (!tags)
                return false;
            TablePanelTest::PressRow(tags, 0);
            relaySelection = dialog()->findChild<QComboBox *>("cmbTag__RelayToTrig")->currentIndex();
            typeInto(dialog()->findChild<QLineEdit *>("txtTagUserCode"), "8");
            return clickWhenEnabled(dialog()->findChild<QPushButton *>("btnSaveTag"));
        } << [&startup] { return clickWhenEnabled(applyButton(startup)); } << closedWhenUpdated(dialog);
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        QCOMPARE(relaySelection, -1);
        const QByteArray written = file(115, "rfid_tags_table");
        QCOMPARE(written.mid(160, 32).toHex(' '), yardTagsFile(8).mid(160, 32).toHex(' '));
        QCOMPARE(written.toHex(), yardTagsFile(8).toHex());
    }

    // Pado: on USERS, a press on user 0 that slides onto user 1 before the release keeps user 0
    // highlighted and in the editor; its new name, saved and applied, is written to row 0 alone.
    void padoUserSavedAfterASlideOntoTheNextRow()
    {
        QCOMPARE(file(115, "users_table").toHex(), yardUsersFile().toHex());
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QList<int> highlighted;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 115);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, 4) << [dialog, &highlighted] {
            QTableWidget *users = filledTable(dialog(), "users_table", "tableUsers", 3);
            if (!users)
                return false;
            using TablePanelTest::RowCentre;
            TablePanelTest::Slide(users->viewport(), RowCentre(users, 0), RowCentre(users, 1));
            for (const QModelIndex &index : users->selectionModel()->selectedRows())
                highlighted << index.row();
            typeInto(dialog()->findChild<QLineEdit *>("txtUserName"), "Annalisa");
            return true;
        } << [dialog] { return clickWhenEnabled(dialog()->findChild<QPushButton *>("btnSaveUser")); }
              << [&startup] { return clickWhenEnabled(applyButton(startup)); } << closedWhenUpdated(dialog);
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = file(115, "users_table");
        QCOMPARE(written.mid(160, 3 * 44).toHex(' '), yardUsersFile("Annalisa").mid(160, 3 * 44).toHex(' '));
        QCOMPARE(written.toHex(), yardUsersFile("Annalisa").toHex());
        QCOMPARE(highlighted, QList<int>{0});
    }

    // Pado: a click on the noise attenuation box and an edit of relay 1's name write those two
    // fields only; the flags of 0xFF, the camera name with no end and relay 2's "Porta €2" keep
    // every byte through the Apply.
    void padoEditsKeepTheValuesThePagesCannotShow()
    {
        constexpr int noiseAttenuation = 0x1786;
        constexpr int relay1Name = 0x16D0;
        QByteArray expected = image(115, 32768);
        QCOMPARE(expected.mid(0x1700, 9).toHex(), QByteArray("506f72746120803200"));
        expected[noiseAttenuation] = 1;
        expected.replace(relay1Name, 6, QByteArray("Front", 6));
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 115);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog] {
            auto *noise = dialog()->findChild<QCheckBox *>("chkEnableNoiseAttenuation");
            QTest::mouseClick(noise, Qt::LeftButton, {}, QPoint(6, noise->height() / 2));
            auto *tabs = dialog()->findChild<QTabWidget *>("tabWidget");
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->tabText(tab) == "OUTPUTS")
                    tabs->setCurrentIndex(tab);
            return true;
        } << [dialog, &startup] {
            typeInto(dialog()->findChild<QLineEdit *>("txtRelay1Name"), "Front");
            return clickWhenEnabled(applyButton(startup));
        } << closedWhenUpdated(dialog);
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(115, 32768);
        QCOMPARE(written.mid(0x1600, 0x120).toHex(' '), expected.mid(0x1600, 0x120).toHex(' '));
        QCOMPARE(written.mid(0x1720, 0x80).toHex(' '), expected.mid(0x1720, 0x80).toHex(' '));
        QCOMPARE(written, expected);
    }

    // Pado: a subnet mask refused after an accepted one, then an edit on another page: Apply stays
    // off, since the mask the page would hand over is none that it shows. Typed back as read, Apply
    // writes the other edit alone.
    void padoRefusedMaskHoldsApplyOffAfterAnotherPage()
    {
        constexpr int mask = 0x160;
        constexpr int noiseAttenuation = 0x1786;
        QByteArray expected = image(110, 32768);
        QCOMPARE(expected.mid(mask, 4).toHex(), QByteArray("ffff0000"));
        expected[noiseAttenuation] = char(expected.at(noiseAttenuation) == 1 ? 0 : 1);
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        bool applyWhileRefused = false;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 110);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog, &startup, &applyWhileRefused] {
            auto *maskField = startup.OptionsBase()->findChild<QLineEdit *>("txtSubnetMask");
            typeInto(maskField, "255.255.255.0");
            typeInto(maskField, "255.0.255.0");
            PanelTest::ClickIndicator(dialog()->findChild<QCheckBox *>("chkEnableNoiseAttenuation"));
            applyWhileRefused = applyButton(startup)->isEnabled();
            if (!applyWhileRefused)
                typeInto(maskField, "255.255.0.0");
            return true;
        } << [&startup] { return clickWhenEnabled(applyButton(startup)); } << closedWhenUpdated(dialog);
        driveSteps(steps);
        QVERIFY(!applyWhileRefused);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(110, 32768);
        QCOMPARE(written.mid(mask, 0x20).toHex(' '), expected.mid(mask, 0x20).toHex(' '));
        QCOMPARE(written, expected);
    }

    // Pafe: a button identified by pressing it on the device; description and address in the base
    // panel, and the row of the main window follows.
    void pafeDescriptionAndAddress()
    {
        QByteArray expected = image(112, 131072);
        expected.replace(0x110, 4, QByteArray::fromHex("ac141a7a"));
        expected.replace(0x130, 7, QByteArray("Side 2\0", 7));
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PafeDialog(); };
        QStringList row;
        QString identifiedAfterOther = QStringLiteral("none");
        QString identified;
        // Queued after the dialog's own connection, so it runs once the dialog has taken the press.
        int pressesOfOther = 0;
        const QMetaObject::Connection pressHeard = connect(
            startup.Socket(), &QueltNetworkSocket::ViewDevicePropertiesWindow, dialog(),
            [&pressesOfOther](ushort id, ushort) {
                if (id == 111)
                    ++pressesOfOther;
            },
            Qt::QueuedConnection);
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 112);
        // A button pressed on the device while identifying; another device's press first.
        steps << DoorPanelDialogSteps::Filled(dialog) << [this, dialog] {
            dialog()->findChild<QPushButton *>("btnIdentifyButton")->click();
            lan.control("send 111 580 5");
            return true;
        } << [this, dialog, &identifiedAfterOther, &pressesOfOther] {
            // The other device's press has reached the dialog, which leaves it out.
            if (pressesOfOther == 0)
                return false;
            identifiedAfterOther = dialog()->findChild<QLabel *>("lbl_identifyButton")->text();
            lan.control("send 112 580 7");
            return true;
        } << [dialog, &identified] {
            const QString label = dialog()->findChild<QLabel *>("lbl_identifyButton")->text();
            if (label.isEmpty())
                return false;
            identified = label + " " + dialog()->findChild<QComboBox *>("cmbChooseButton")->currentText();
            return true;
        } << [&startup] {
            widget_options_base *base = startup.OptionsBase();
            typeInto(base->findChild<QLineEdit *>("txtDeviceDescription"), "Side 2");
            typeInto(base->findChild<QLineEdit *>("txtDeviceIP"), "172.20.26.122");
            applyButton(startup)->click();
            return true;
        } << [dialog, &startup, &row] {
            if (applyButton(startup)->isEnabled())
                return false;
            const int at = rowOf(startup, 112);
            row = QStringList{devicesTable(startup)->item(at, 1)->text(), devicesTable(startup)->item(at, 3)->text()};
            dialog()->close();
            return true;
        };
        driveSteps(steps);
        disconnect(pressHeard);
        QCOMPARE(messages.value(0), QString("Device Correctly Updated"));
        QCOMPARE(row, QStringList({"172.20.26.122", "Side 2"}));
        QCOMPARE(identifiedAfterOther, QString());
        QCOMPARE(identified, QString("Detected Button EXT. 7 BUTTON EXT. 7"));
        const QByteArray written = image(112, 131072);
        QCOMPARE(written.mid(0x100, 0x60).toHex(), expected.mid(0x100, 0x60).toHex());
        QCOMPARE(written, expected);
    }

    // Pava's HTTP page: input 1's path made "x" (refused) and its URL switched off, then the path the
    // device keeps for input 1 typed into input 2's: Apply would hand over two equal paths, so it
    // stays off (were it on, it is pressed, so the run ends), and the warning names input 1. Closing
    // writes nothing.
    void pavaHttpEqualPathsKeepApplyOff()
    {
        const QByteArray imageBefore = image(113, 131072);
        QCOMPARE(imageBefore.mid(PavaHttpBase + 0x114, 7), QByteArray("/path4\0", 7));
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PavaDialog(); };
        bool applyEnabled = true;
        QString warning;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 113);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog] { return shownHttpPage(dialog())->isVisible(); }
              << [dialog, &startup, &applyEnabled, &warning] {
                     QWidget *page = shownHttpPage(dialog());
                     typeInto(page->findChild<QLineEdit *>("txtUrlInput1GetStatus"), "x");
                     PanelTest::ClickIndicator(page->findChild<QCheckBox *>("chkEnableUrl_Input1GetStatus"));
                     typeInto(page->findChild<QLineEdit *>("txtUrlInput2GetStatus"), "/path4");
                     applyEnabled = applyButton(startup)->isEnabled();
                     auto *label = page->findChild<QLabel *>("lblUrlNotDifferent__Warnings");
                     warning = label->isVisible() ? label->text() : QString();
                     if (applyEnabled)
                         applyButton(startup)->click();
                     return true;
                 }
              << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveSteps(steps);
        QVERIFY(!applyEnabled);
        QCOMPARE(messages.join('|'), QString());
        QCOMPARE(warning, QString("URL MUST BE DIFFERENT: Input 1 Read Status URL HOLDS /path4"));
        QCOMPARE(image(113, 131072), imageBefore);
    }

    // Pava's HTTP page: Defaults, whose empty password the page refuses, then the server off: Apply
    // writes the defaults and the server's flag, and the device keeps its password.
    void pavaHttpDefaultsThenServerOffKeepThePassword()
    {
        QByteArray expected = image(113, 131072);
        QCOMPARE(expected.mid(PavaHttpBase + 0x4A, 7), QByteArray("secret\0", 7));
        expected[PavaHttpBase] = 0;
        expected[PavaHttpBase + 0x8F] = char(0xFD);
        const QStringList defaultPaths = {"/RELAY/1/TRIG", "/RELAY/2/TRIG", "/RELAY/1/GETSTATUS",
                                          "/RELAY/2/GETSTATUS", "/INPUT/1/GETSTATUS", "/INPUT/2/GETSTATUS"};
        for (int path = 0; path < defaultPaths.size(); ++path)
            ModelImageCheck::Put(expected, uint32_t(PavaHttpBase + 0x94 + 32 * path), defaultPaths.at(path).toLatin1() + '\0');
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PavaDialog(); };
        bool applyEnabled = false;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 113);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog] { return shownHttpPage(dialog())->isVisible(); }
              << [dialog, &startup, &applyEnabled] {
                     QWidget *page = shownHttpPage(dialog());
                     QTest::mouseClick(page->findChild<QPushButton *>("btnRestoreDefaults"), Qt::LeftButton);
                     PanelTest::ClickIndicator(page->findChild<QCheckBox *>("chkHttpServerEnabled"));
                     applyEnabled = applyButton(startup)->isEnabled();
                     if (applyEnabled)
                         applyButton(startup)->click();
                     return true;
                 }
              << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveSteps(steps);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(113, 131072);
        QCOMPARE(written.mid(PavaHttpBase, 0x154).toHex(' '), expected.mid(PavaHttpBase, 0x154).toHex(' '));
        QCOMPARE(written, expected);
    }

    // Pava: the HTTP port and the IN1 standby action; a refused write first shows the error and
    // keeps the edits for a second Apply.
    void pavaHttpPortAndInputAction()
    {
        QByteArray expected = image(113, 131072);
        expected[0x3E80 + 2] = char(0x1F);
        expected[0x3E80 + 3] = char(0x90);
        QByteArray expectedAction = actionFile();
        expectedAction[160] = 1; // the kind "Disabled", low byte first
        const QString actionName = DoorPanelOptionsDialog::ActionFileNames[0];
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PavaDialog(); };
        bool applyKept = false;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 113);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog] {
            typeInto(dialog()->findChild<QLineEdit *>("txtHttpServerListenPort"), "8080");
            dialog()->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);
            QWidget *host = dialog()->findChild<QWidget *>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings");
            auto *kinds = host->findChild<QComboBox *>("cmbAction");
            kinds->setCurrentIndex(kinds->findText("Disabled"));
            return true;
        } << [this, &startup] {
            lan.control("fault 113 560 refuse");
            applyButton(startup)->click();
            return true;
        } << [this, &startup, &applyKept] {
            if (!messages.contains("Error Updating Device"))
                return false;
            applyKept = applyButton(startup)->isEnabled();
            lan.control("clear-faults");
            applyButton(startup)->click();
            return true;
        } << [dialog, &startup] {
            if (applyButton(startup)->isEnabled())
                return false;
            dialog()->close();
            return true;
        };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("Error Updating Device|Device Correctly Updated"));
        QVERIFY(applyKept);
        const QByteArray written = image(113, 131072);
        QCOMPARE(written.mid(0x3E80, 8).toHex(), expected.mid(0x3E80, 8).toHex());
        QCOMPARE(written, expected);
        const QByteArray action = file(113, actionName);
        QCOMPARE(action.mid(160, 16).toHex(), expectedAction.mid(160, 16).toHex());
        QCOMPARE(action, expectedAction);
    }

    // A Pado whose IN2 holds a refused stored entry: an edit on IN1 leaves Apply off, and the INPUTS
    // tab and the IN2 sub-tab are drawn red with the entry's warning shown. Closing writes nothing.
    void padoRefusedEntryElsewhereIsShown()
    {
        const QByteArray imageBefore = image(114, 32768);
        QHash<QString, QByteArray> filesBefore;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            filesBefore.insert(name, file(114, name));
        QCOMPARE(filesBefore.value(RefusedInput2Action).toHex(), refusedActionFile().toHex());
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QStringList marked;
        bool applyEnabled = true;
        bool warningShown = false;
        SeenMessageBox closing;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 114);
        steps << DoorPanelDialogSteps::Filled(dialog) << [dialog] {
            QWidget *host = dialog()->findChild<QWidget *>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings");
            auto *kinds = host->findChild<QComboBox *>("cmbAction");
            kinds->setCurrentIndex(kinds->findText("Trig Local Output"));
            return true;
        } << [dialog, &startup, &marked, &applyEnabled, &warningShown, &closing] {
            for (QTabWidget *tabs : dialog()->findChildren<QTabWidget *>())
                for (int page = 0; page < tabs->count(); ++page)
                    if (InvalidPageMarks::IsMarked(tabs, page))
                        marked << tabs->tabText(page);
            applyEnabled = applyButton(startup)->isEnabled();
            QWidget *host = dialog()->findChild<QWidget *>("widgetIN2_StatusChangedToOn_StandbyState_Action_Settings");
            warningShown = !host->findChild<QLabel *>("lblDtmf__Warnings")->isHidden();
            // The edit held back by the refused entry: the close asks, and its edits are discarded.
            closing = answerMessageBoxes([dialog] { dialog()->close(); },
                                         [](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); });
            return true;
        } << [dialog] { return !dialog()->isVisible(); };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString());
        QCOMPARE(closing.texts, QStringList{"The device settings has been modified."});
        QVERIFY(!applyEnabled);
        marked.sort();
        QCOMPARE(marked, QStringList({"IN2", "INPUTS"}));
        QVERIFY(warningShown);
        QCOMPARE(image(114, 32768), imageBefore);
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            QCOMPARE(file(114, name).toHex(), filesBefore.value(name).toHex());
    }

    // Pado: before Create, the empty editor fields of USERS ("User:") and RFID ("Site Code",
    // "User Code") are disabled and drawn with another field than after Create, enabled and empty.
    // RFID opens once the table holds a user. Closing without saving writes nothing.
    void padoEmptyFieldsBeforeCreateLookDisabled()
    {
        const QByteArray usersBefore = file(110, "users_table");
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        struct Field
        {
            QString name;
            bool disabledBefore = false;
            bool enabledAfter = false;
            QImage before;
            QImage after;
        };
        QList<Field> fields{{"txtUserName"}, {"txtTagSiteCode"}, {"txtTagUserCode"}};
        SeenMessageBox closing;
        // The page's fields as they are drawn before and after its Create button is pressed.
        auto pressCreate = [dialog, &fields](const char *file, const char *create, const QList<int> &onPage) {
            return [=, &fields] {
                auto *button = dialog()->findChild<QPushButton *>(create);
                if (!dialog()->FileManager()->Is_FilePresent(file) || !button->isEnabled())
                    return false;
                for (int index : onPage) {
                    auto *edit = dialog()->findChild<QLineEdit *>(fields[index].name);
                    fields[index].disabledBefore = !edit->isEnabled();
                    fields[index].before = DisabledLookCheck::Picture(edit);
                }
                button->click();
                for (int index : onPage) {
                    auto *edit = dialog()->findChild<QLineEdit *>(fields[index].name);
                    fields[index].enabledAfter = edit->isEnabled() && edit->text().isEmpty();
                    fields[index].after = DisabledLookCheck::Picture(edit);
                }
                return true;
            };
        };
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 110);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, 4) << pressCreate("users_table", "btnCreateNewUser", {0}) << [dialog] {
            typeInto(dialog()->findChild<QLineEdit *>("txtUserName"), "Anna");
            dialog()->findChild<QPushButton *>("btnSaveUser")->click();
            return true;
        } << showTab(dialog, 5) << pressCreate("rfid_tags_table", "btnCreateNewTag", {1, 2}) << [dialog, &closing] {
            closing = answerMessageBoxes([dialog] { dialog()->close(); },
                                         [](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
            return true;
        } << [dialog] { return !dialog()->isVisible(); };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString());
        QCOMPARE(closing.texts, QStringList{"The device settings has been modified."});
        for (const Field &field : qAsConst(fields)) {
            QVERIFY2(field.disabledBefore && field.enabledAfter, qPrintable(field.name));
            QVERIFY2(DisabledLookCheck::Drawn(field.before) && DisabledLookCheck::Drawn(field.after), qPrintable(field.name));
            QVERIFY2(DisabledLookCheck::OtherField(field.before, field.after), qPrintable(field.name));
        }
        QCOMPARE(file(110, "users_table").toHex(), usersBefore.toHex());
    }

    // The Mesk "Flat 1", the site's one intercom: "Start Call To Intercom" for its key button in
    // standby is refused, which leaves the entry, relay 2, and Apply off; the rings changed then
    // are written alone and the action file keeps every byte.
    void meskRefusedIntercomCallKeepsItsAction()
    {
        QCOMPARE(file(111, MeskKeyStandbyAction).toHex(), meskKeyStandbyActionFile().toHex());
        QByteArray expected = image(111, 32768);
        QCOMPARE(int(expected.at(RingsAddress)), 3);
        expected[RingsAddress] = 4;
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.IntercomOptionsForm(); };
        auto kinds = [dialog] {
            return dialog()->findChild<QWidget *>("widgetButtonKey_ShortPressure_StandbyState_Action_Settings")
                ->findChild<QComboBox *>("cmbAction");
        };
        bool chosen = false;
        QString kindAfterRefusal;
        bool applyAfterRefusal = true;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 111);
        steps << intercomFilled(dialog) << [dialog, kinds, &chosen] {
            if (!kinds()->isEnabled())
                return false;
            dialog()->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
            // The refusal's box runs apart from the driver, which answers it.
            QComboBox *list = kinds();
            QTimer::singleShot(0, list, [list, &chosen] {
                list->setCurrentIndex(list->findText("Start Call To Intercom"));
                chosen = true;
            });
            return true;
        } << [dialog, kinds, &startup, &chosen, &kindAfterRefusal, &applyAfterRefusal] {
            if (!chosen)
                return false;
            kindAfterRefusal = kinds()->currentText();
            applyAfterRefusal = applyButton(startup)->isEnabled();
            PanelTest::ChooseByKeyboard(dialog()->findChild<QComboBox *>("cmbNumberOfRings"), 3);
            return true;
        } << [&startup] { return clickWhenEnabled(applyButton(startup)); } << [this, dialog] {
            if (!messages.contains("Device Correctly Updated"))
                return false;
            dialog()->close();
            return true;
        };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString("No intercoms available|Device Correctly Updated"));
        QCOMPARE(kindAfterRefusal, QString("Trig Local Output"));
        QVERIFY(!applyAfterRefusal);
        QCOMPARE(image(111, 32768).toHex(), expected.toHex());
        QCOMPARE(file(111, MeskKeyStandbyAction).toHex(), meskKeyStandbyActionFile().toHex());
    }

    // The Mesk "Flat 1" holds ringtone repeater mode 0, which no radio shows (every row open), and
    // the site has no I/O module: the remote-relay radio clicked is refused, the radios and rows show
    // again what they showed, Apply stays off and the image keeps every byte.
    void meskRefusedRemoteRelayShowsTheRepeaterAsBefore()
    {
        const QByteArray before = image(111, 32768);
        QCOMPARE(int(before.at(Eeprom_VideoIntercom::BASE_RINGTONE_REPEATER)), 0);
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup] { return startup.IntercomOptionsForm(); };
        QStringList shownBefore;
        QStringList shownAfter;
        QStringList refusals;
        bool applyAfter = true;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 111);
        steps << intercomFilled(dialog) << [dialog, &startup, &shownBefore, &shownAfter, &refusals, &applyAfter] {
            auto *panel = dialog()->findChild<QWidget *>("widgetRingtoneRepeaterSettings");
            shownBefore = ringtoneRepeaterShown(panel);
            auto *remoteRelay = panel->findChild<QRadioButton *>("radio_RingtoneRepeater__MODE2_TrigRemoteRelay");
            refusals = PanelTest::ClickIndicator(remoteRelay).texts;
            shownAfter = ringtoneRepeaterShown(panel);
            applyAfter = applyButton(startup)->isEnabled();
            dialog()->close();
            return true;
        } << [dialog] { return !dialog()->isVisible(); };
        driveSteps(steps);
        QCOMPARE(messages.join('|'), QString());
        QCOMPARE(refusals, QStringList{"No Device found, cannot enable remote ringtone repeater"});
        QVERIFY2(shownBefore.filter(" checked").isEmpty(), qPrintable(shownBefore.join(", ")));
        QCOMPARE(shownAfter, shownBefore);
        QVERIFY(!applyAfter);
        QCOMPARE(image(111, 32768), before);
    }

    // Lane, a Pado on firmware without direct SIP calls: with the button shown first, which calls
    // SIP ID "201", "Direct IP SIP Call:" picked with the Down key is refused. The list shows the SIP
    // ID again, Apply stays off and the image keeps the button's call.
    void padoRefusedDirectCallKeepsTheButtonsSipId()
    {
        const QByteArray before = image(116, 32768);
        QCOMPARE(before.mid(LaneButtonSipCallAddress, 4), QByteArray("201", 4));
        SipCallRefusalSteps::Seen seen;
        pickNextButtonCallType(116, "201", seen);
        const QByteArray after = image(116, 32768);
        QCOMPARE(after.mid(LaneButtonSipCallAddress, 64).toHex(' '), before.mid(LaneButtonSipCallAddress, 64).toHex(' '));
        QCOMPARE(after, before);
        QCOMPARE(seen.shown, QStringLiteral("Call SIP ID: 201"));
        QVERIFY(!seen.applyEnabled);
        QCOMPARE(messages.join('|'), SipCallRefusalSteps::RefusalText());
    }

    // Mews, a Pado whose firmware takes direct SIP calls: with the button shown first, which calls
    // SIP ID "201", "Direct IP SIP Call:" picked with the Down key shows an empty address, which is
    // refused: its warning shows, Apply stays off and the button keeps "201". An address typed then
    // is taken: Apply writes the button's direct call, and nothing else.
    void padoCallTypePickedLeavesNoHiddenCall()
    {
        QByteArray expected = image(117, 32768);
        QCOMPARE(expected.mid(LaneButtonSipCallAddress, 4), QByteArray("201", 4));
        const int record = eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE;
        eeprom__button_panel_calls(reinterpret_cast<unsigned char *>(expected.data()), uint32_t(expected.size()), "Pado")
            .Set_ButtonSipCall__DirectIpAndPort(ButtonPanelOptionsDialog::FirstInternalButton,
                                                QStringLiteral("172.20.1.111:5070"));
        SipCallRefusalSteps::Seen seen;
        bool applyEnabledTyped = false;
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PadoDialog(); };
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 117);
        steps << DoorPanelDialogSteps::Filled(dialog) << showTab(dialog, ButtonPanelOptionsDialog::ButtonsTab)
              << SipCallRefusalSteps::PickNextCallTypeThenType(startup, dialog, "201", "172.20.1.111:5070", messages,
                                                               seen, applyEnabledTyped);
        driveSteps(steps);
        QCOMPARE(seen.shown, QStringLiteral("Direct IP SIP Call: "));
        QVERIFY(seen.warned);
        QVERIFY(!seen.applyEnabled);
        QVERIFY(applyEnabledTyped);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(117, 32768);
        QCOMPARE(written.mid(LaneButtonSipCallAddress, record).toHex(' '), expected.mid(LaneButtonSipCallAddress, record).toHex(' '));
        QCOMPARE(written, expected);
    }

    // Lane's SIP page: the user ID "100" deleted key by key ("10", "1", then "", which the page
    // refuses), then the SIP client switched off: Apply writes the client's flag alone, and the
    // user ID keeps "100".
    void sipClientOffAfterTheUserIdWasEmptied()
    {
        QByteArray expected = image(116, 32768);
        QCOMPARE(expected.mid(LaneSipUserIdAddress, 4), QByteArray("100", 4));
        QCOMPARE(int(expected.at(LaneSipClientEnabledAddress)), 1);
        expected[LaneSipClientEnabledAddress] = 0;
        QStringList shownUserIds;
        bool refusalShown = false;
        bool applyEnabled = false;
        driveSteps(editPadoSipPage(
            shared->program(), 116,
            [&shownUserIds, &refusalShown](QDialog *dialog) {
                refusalShown = eraseByKeys(dialog->findChild<QLineEdit *>("txtSipUserID"),
                                           dialog->findChild<QLabel *>("lblSipUserID__Warnings"), &shownUserIds);
                PanelTest::ClickIndicator(dialog->findChild<QCheckBox *>("chkSipClientEnabled"));
            },
            applyEnabled));
        QCOMPARE(shownUserIds, QStringList({"10", "1", ""}));
        QVERIFY(refusalShown);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(116, 32768);
        QCOMPARE(written.mid(LaneSipUserIdAddress, 8).toHex(' '), expected.mid(LaneSipUserIdAddress, 8).toHex(' '));
        QCOMPARE(written.mid(LaneSipClientEnabledAddress, 4).toHex(' '), expected.mid(LaneSipClientEnabledAddress, 4).toHex(' '));
        QCOMPARE(written, expected);
    }

    // Mews's SIP page: the password "pw" deleted key by key, refused while the server is set, then
    // the server deleted the same way: the empty password is taken, and Apply writes it with no
    // server, every other byte as before.
    void sipPasswordClearedThenTheServer()
    {
        const QByteArray before = image(117, 32768);
        QCOMPARE(before.mid(MewsSipAddress + SipPasswordOffset, 3), QByteArray("pw", 3));
        QByteArray expected = before;
        expected[MewsSipAddress + SipPasswordOffset] = 0;
        expected.replace(MewsSipAddress + SipServerOffset, 4, QByteArray(4, '\0'));
        bool refusalShown = false;
        bool refusalLeft = false;
        bool applyEnabled = false;
        driveSteps(editPadoSipPage(
            shared->program(), 117,
            [&refusalShown, &refusalLeft](QDialog *dialog) {
                auto *warning = dialog->findChild<QLabel *>("lblSipPassword__Warnings");
                refusalShown = eraseByKeys(dialog->findChild<QLineEdit *>("txtSipPassword"), warning);
                eraseByKeys(dialog->findChild<QLineEdit *>("txtSipServer"), warning);
                refusalLeft = !warning->isVisible();
            },
            applyEnabled));
        QVERIFY(refusalShown);
        QVERIFY(refusalLeft);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(117, 32768);
        QCOMPARE(written.mid(MewsSipAddress + SipPasswordOffset, 4).toHex(' '),
                 expected.mid(MewsSipAddress + SipPasswordOffset, 4).toHex(' '));
        QCOMPARE(written.mid(MewsSipAddress + SipServerOffset, 4).toHex(' '),
                 expected.mid(MewsSipAddress + SipServerOffset, 4).toHex(' '));
        QCOMPARE(ModelImageCheck::Differences(written, expected), QString());
    }

    // Offline working mode: discovery reads every device's image and files, the dialog's Apply
    // changes only the registry's copies, and the main window's offline apply writes the edit.
    void padoOfflineApply()
    {
        // The main window takes the working mode at its start: this case runs a program of its own.
        endSharedProgram(shared);
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "1");
        const QList<QPair<int, int>> devices = {{110, 32768}, {111, 32768}, {112, 131072}, {113, 131072}, {114, 32768}};
        QHash<int, QByteArray> before;
        for (const auto &device : devices)
            before.insert(device.first, image(device.first, device.second));
        const QByteArray usersBefore = file(110, "users_table");
        TestLanProgram offline(*place);
        CordaneStartup &startup = offline.program();
        auto dialog = [&startup] { return startup.PadoDialog(); };
        QByteArray imageAfterDialog;
        QByteArray usersAfterDialog;
        QList<std::function<bool()>> steps = discoverAndOpen(startup, 110);
        steps << DoorPanelDialogSteps::Filled(dialog) << padoEdits(startup) << [this, dialog, &startup, &imageAfterDialog, &usersAfterDialog] {
            if (applyButton(startup)->isEnabled())
                return false;
            imageAfterDialog = image(110, 32768);
            usersAfterDialog = file(110, "users_table");
            dialog()->close();
            return true;
        } << [&startup] {
            auto *apply = startup.GetMainWindow()->findChild<QPushButton *>("btnOfflineModeApplyAllChanges");
            if (!startup.GetMainWindow()->isEnabled() || !apply->isEnabled())
                return false;
            apply->click();
            return true;
        } << [this] { return messages.size() == 2; };
        runProgramSteps(offline, steps, &messages, "the offline door-panel run");
        QCOMPARE(messages.join('|'), QString("Settings Changed (Apply these settings to the device from main window)|"
                                             "Devices correctly updated with the new settings"));
        QCOMPARE(imageAfterDialog, before.value(110));
        QCOMPARE(usersAfterDialog, usersBefore);
        const QByteArray written = image(110, 32768);
        QCOMPARE(written.mid(PadoEditedRecord, 97).toHex(), padoEditedImage(before.value(110)).mid(PadoEditedRecord, 97).toHex());
        QCOMPARE(written, padoEditedImage(before.value(110)));
        QCOMPARE(file(110, "users_table").toHex(), padoEditedUsers().toHex());
        for (const auto &device : devices.mid(1))
            QCOMPARE(image(device.first, device.second), before.value(device.first));
    }
};

CORDANE_TEST_MAIN(TestDoorPanelsOnTestLan)
#include "tst_door_panels_on_test_lan.moc"
