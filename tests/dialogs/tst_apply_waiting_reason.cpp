#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../core/model_image_check.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "InvalidPageMarks.h"
#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "door_panel_dialog_bench.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "options_dialog_bench.h"
#include "pemo_dialog_bench.h"
#include "tarm_dialog_bench.h"
#include "widget_action_settings.h"
#include "widget_concierge_server_settings.h"
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "TestRegistry.h"

// Shows a dialog with its device's image; the test body gets the shown dialog and the base panel.
using DialogBody = std::function<void(QDialog &, widget_options_base &)>;
using DialogRun = std::function<void(const DialogBody &body)>;
// Shows an intercom dialog over a bench: the stored administrator password and binding code are given.
using IntercomRun = std::function<void(const QString &password, const QString &bindingCode, const DialogBody &body)>;
Q_DECLARE_METATYPE(IntercomRun)
using DialogEdit = std::function<void(QDialog &)>;
using FileAnswers = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(DialogRun)
Q_DECLARE_METATYPE(DialogEdit)
Q_DECLARE_METATYPE(FileAnswers)

namespace {

constexpr uint32_t KenuBindingCode = 0x2E90;

// Shows an intercom dialog over a bench, its device's stored settings prepared first.
template <class Model, class Dialog>
void ShowIntercom(quint16 model, int major, int minor, const char *showSlot,
                  const std::function<void(Model &)> &prepare, const DialogBody &body)
{
    auto device = std::make_unique<Model>();
    const QByteArray zeroed = OptionsDialogBench::Image(Model::EEPROM_SIZE, model, major, minor, 0);
    device->Load_EepromImage(reinterpret_cast<const unsigned char *>(zeroed.constData()));
    prepare(*device);
    OptionsDialogBench::Bench<Dialog> bench(model, PanelTest::Bytes(device->Get_EepromImagePointer(),
                                                                    Model::EEPROM_SIZE));
    QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), showSlot,
                                      Q_ARG(unsigned short, OptionsDialogBench::DeviceId),
                                      Q_ARG(unsigned char *, bench.ip), Q_ARG(QString, "192.168.1.100"),
                                      Q_ARG(unsigned char *, PanelTest::Raw(bench.image))));
    QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
    body(*bench.dialog, bench.base);
}

template <class Model, class Dialog> IntercomRun Intercom(quint16 model, int major, int minor, const char *showSlot)
{
    return [=](const QString &password, const QString &bindingCode, const DialogBody &body) {
        const std::function<void(Model &)> prepare = [=](Model &device) {
            device.Set_AdminPassword(password);
            if (!bindingCode.isEmpty())
                device.Set_StringOnEEPROM(KenuBindingCode, bindingCode);
        };
        ShowIntercom<Model, Dialog>(model, major, minor, showSlot, prepare, body);
    };
}

// A SIP intercom with a valid password whose SIP server needs the gateway (a server outside its
// network) or the DNS (a server given by its name) that its stored base settings give.
template <class Model, class Dialog>
DialogRun SipServerNeeding(const QString &field, quint16 model, int major, int minor, const char *showSlot)
{
    return [=](const DialogBody &body) {
        const std::function<void(Model &)> prepare = [=](Model &device) {
            device.Set_AdminPassword(QStringLiteral("1234"));
            device.Set_SipSettings__ClientIsEnabled(true);
            const bool byName = field == QLatin1String("txtDNS_1");
            device.Set_SipSettings__ServerIpAddress_Str(byName ? QStringLiteral("0.0.0.0") : QStringLiteral("10.0.0.5"));
            device.Set_SipSettings__ServerUrl(QStringLiteral("pbx.example"));
            device.Set_BaseSettings__Dns1_Str(QStringLiteral("192.168.1.1"));
        };
        ShowIntercom<Model, Dialog>(model, major, minor, showSlot, prepare, body);
    };
}

// An intercom with a valid password.
template <class Model, class Dialog> DialogRun IntercomShown(quint16 model, int major, int minor, const char *showSlot)
{
    const IntercomRun run = Intercom<Model, Dialog>(model, major, minor, showSlot);
    return [=](const DialogBody &body) { run(QStringLiteral("1234"), QString(), body); };
}

DialogRun PadoShown()
{
    return [](const DialogBody &body) {
        DoorPanelDialogTest::DoorPanelBench bench(16);
        bench.open();
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
        body(*bench.dialog, bench.base);
    };
}

DialogRun PemoShown()
{
    return [](const DialogBody &body) {
        PemoDialogTest::PemoBench bench;
        bench.open(PemoDialogTest::KeypadImage(2, 5, 0));
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
        body(*bench.dialog, bench.base);
    };
}

// The marked tabs of every tab widget of the dialog, each as "tab widget:tab text".
QStringList MarkedTabsOfDialog(const QWidget *dialog)
{
    QStringList marked;
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
        for (int page = 0; page < tabs->count(); ++page)
            if (InvalidPageMarks::IsMarked(tabs, page))
                marked << tabs->objectName() + ':' + tabs->tabText(page);
    marked.sort();
    return marked;
}

QStringList MarkedTabs(QTabWidget *tabs)
{
    QStringList marked;
    for (int page = 0; page < tabs->count(); ++page)
        if (InvalidPageMarks::IsMarked(tabs, page))
            marked << tabs->tabText(page);
    return marked;
}

QString StateActionFile(const char *trigger, bool standby)
{
    return QStringLiteral("action_settings__") + QLatin1String(trigger)
           + (standby ? QStringLiteral("__standby_state") : QStringLiteral("__conversation_and_ringing_state"));
}

widget_action_settings *ActionEditorIn(QDialog &dialog, const QString &placeholder)
{
    return dialog.findChild<QWidget *>(placeholder)->findChild<widget_action_settings *>();
}

// A Send DTMF entry without digits, which its panel refuses.
QByteArray RefusedEntryFile()
{
    return OptionsDialogBench::ActionFileOfKind(ACTION_TYPE_SEND_DTMF);
}

void AnswerDeviceFile(QDialog &dialog, const QString &name, const QByteArray &content)
{
    QVERIFY(QMetaObject::invokeMethod(&dialog, "OnFileReadedFromDevice",
                                      Q_ARG(unsigned short, OptionsDialogBench::DeviceId), Q_ARG(QString, name),
                                      Q_ARG(bool, true), Q_ARG(QByteArray, content)));
}

DialogEdit ChooseTrigLocalOutput(const QString &placeholder)
{
    return [=](QDialog &dialog) {
        auto *kinds = ActionEditorIn(dialog, placeholder)->findChild<QComboBox *>("cmbAction");
        kinds->setCurrentIndex(kinds->findText(widget_action_settings::KindText(ACTION_TYPE_TRIG_LOCAL_OUTPUT)));
    };
}

DialogEdit DeleteFirstBookElement(const char *bookPlaceholder)
{
    return [=](QDialog &dialog) {
        auto *list = dialog.findChild<QWidget *>(bookPlaceholder)->findChild<QListWidget *>("listAddressBook");
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
    };
}

void ChangeRings(QDialog &dialog)
{
    auto *rings = dialog.findChild<QComboBox *>("cmbNumberOfRings");
    rings->setCurrentIndex(rings->currentIndex() == 0 ? 1 : 0);
}

void SetBusModeToTheOther(QDialog &dialog)
{
    auto *local = dialog.findChild<QRadioButton *>("radio_BusIn_Local");
    auto *main = dialog.findChild<QRadioButton *>("radio_BusIn_Main");
    (local->isChecked() ? main : local)->click();
}

} // namespace

// Apply that stays disabled after an edit because of a field on another page says why: the
// field's warning shows and its page's tab is marked; what Apply allows does not change.
class TestApplyWaitingReason : public QObject
{
    Q_OBJECT

private slots:
    void passwordElsewhereIsShown_data()
    {
        QTest::addColumn<IntercomRun>("run");
        QTest::newRow("video intercom") << Intercom<Eeprom_Intercom, form_change_device_options_intercom>(
            19, 2, 1, "OnShow_IntercomOptionsForm");
        QTest::newRow("Kebo") << Intercom<Eeprom_Intercom_Kebo, form_change_device_options_intercom_kebo>(
            27, 1, 0, "OnShow_Intercom_Kebo_OptionsForm");
        QTest::newRow("Kenu") << Intercom<Eeprom_Intercom_Kenu, form_change_device_options_intercom_kenu>(
            24, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
    }
    void passwordElsewhereIsShown()
    {
        QFETCH(IntercomRun, run);
        run("12", QString(), [](QDialog &dialog, widget_options_base &base) {
            auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
            auto *password = dialog.findChild<QLineEdit *>("txtDeviceAdminPassword");
            auto *warning = dialog.findChild<QLabel *>("lblAdminPasswordWarnings");
            const QString passwordPage = tabs->tabText(InvalidPageMarks::PageOf(tabs, password));
            // A warning on a page that is not open is not hidden itself: it shows with its page.
            QVERIFY(warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList());

            tabs->setCurrentIndex(0);
            ChangeRings(dialog);
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QVERIFY(!warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList{passwordPage});

            PanelTest::PasteText(password, "1234");
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QVERIFY(warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList());
        });
    }

    // A stored action entry that its panel refuses (a Send DTMF without digits, as other tools or older
    // firmware leave one) holds Apply off after an edit elsewhere: the tabs and sub-tabs holding it are
    // marked and its warning shows. Digits typed into it let Apply follow the edit.
    void refusedActionEntryElsewhereIsShown_data()
    {
        QTest::addColumn<DialogRun>("run");
        QTest::addColumn<FileAnswers>("files");
        QTest::addColumn<DialogEdit>("edit");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("marked");
        const QByteArray disabled = OptionsDialogBench::ActionFileOfKind(ACTION_TYPE_DISABLED);
        const QString in1Standby = "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings";
        const QString in2Standby = "widgetIN2_StatusChangedToOn_StandbyState_Action_Settings";
        const FileAnswers doorPanelFiles{{StateActionFile("in1__status_changed_to_on", true), disabled},
                                         {StateActionFile("in2__status_changed_to_on", true), RefusedEntryFile()}};
        const QStringList in2Marks{"tabWidget:INPUTS", "tabWidgetInputsSettings:IN2"};
        QTest::newRow("Pado, IN2 refused, IN1 edited")
            << PadoShown() << doorPanelFiles << ChooseTrigLocalOutput(in1Standby) << QStringList{in2Standby} << in2Marks;
        QTest::newRow("Pemo, IN2 refused, IN1 edited")
            << PemoShown() << doorPanelFiles << ChooseTrigLocalOutput(in1Standby) << QStringList{in2Standby} << in2Marks;
        QTest::newRow("Mavo, open button refused, book edited")
            << IntercomShown<Eeprom_Intercom, form_change_device_options_intercom>(19, 2, 1, "OnShow_IntercomOptionsForm")
            << FileAnswers{{StateActionFile("button_key__short_pressure", false), RefusedEntryFile()},
                           {"address_book__intercoms", BookTest::BookFile({BookTest::SipRow("201", "Flat")}, 4)}}
            << DialogEdit(DeleteFirstBookElement("widgetIntercomsAddressBook"))
            << QStringList{"widgetButtonKey_ShortPressure_ConversationAndRingingState_Action_Settings"}
            << QStringList{"tabWidget:BUTTONS", "tabWidgetButtonsSettings:OPEN"};
        QTest::newRow("Kebo, IN1 refused, rings edited")
            << IntercomShown<Eeprom_Intercom_Kebo, form_change_device_options_intercom_kebo>(
                   27, 1, 0, "OnShow_Intercom_Kebo_OptionsForm")
            << FileAnswers{{StateActionFile("in1__status_changed_to_on", true), RefusedEntryFile()}}
            << DialogEdit(ChangeRings) << QStringList{in1Standby}
            << QStringList{"tabWidget:INPUTS", "tabWidgetInputsSettings:IN1"};
        QTest::newRow("Kenu, privacy button refused, rings edited")
            << IntercomShown<Eeprom_Intercom_Kenu, form_change_device_options_intercom_kenu>(
                   24, 1, 4, "OnShow_Intercom_Kenu_OptionsForm")
            << FileAnswers{{StateActionFile("button_privacy__short_pressure", true), RefusedEntryFile()}}
            << DialogEdit(ChangeRings) << QStringList{"widgetButtonPrivacy_ShortPressure_StandbyState_Action_Settings"}
            << QStringList{"tabWidget:BUTTONS", "tabWidgetButtonsSettings:PRIVACY"};
        QTest::newRow("Corv, buttons 3 and 4 and IN1 refused, rings edited")
            << IntercomShown<Eeprom_Audio_Intercom, form_change_device_options_audio_intercom>(
                   22, 1, 2, "OnShow_AudioIntercom_OptionsForm")
            << FileAnswers{{StateActionFile("button_s3__short_pressure", true), RefusedEntryFile()},
                           {StateActionFile("button_s4__short_pressure", false), RefusedEntryFile()},
                           {StateActionFile("in1__status_changed_to_on", true), RefusedEntryFile()}}
            << DialogEdit(ChangeRings)
            << QStringList{"widgetButtonS3_ShortPressure_StandbyState_Action_Settings",
                           "widgetButtonS4_ShortPressure_ConversationAndRingingState_Action_Settings", in1Standby}
            << QStringList{"tabWidget:BUTTONS", "tabWidget:INPUTS", "tabWidgetButtonsSettings:3",
                           "tabWidgetButtonsSettings:4", "tabWidgetInputsSettings:IN1"};
    }
    void refusedActionEntryElsewhereIsShown()
    {
        QFETCH(DialogRun, run);
        QFETCH(FileAnswers, files);
        QFETCH(DialogEdit, edit);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, marked);
        run([&](QDialog &dialog, widget_options_base &base) {
            for (auto file = files.cbegin(); file != files.cend(); ++file)
                AnswerDeviceFile(dialog, file.key(), file.value());
            QCOMPARE(MarkedTabsOfDialog(&dialog), QStringList());

            edit(dialog);
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), marked);
            for (const QString &placeholder : refused)
                QVERIFY(!ActionEditorIn(dialog, placeholder)->findChild<QLabel *>("lblDtmf__Warnings")->isHidden());

            for (const QString &placeholder : refused)
                PanelTest::PasteText(ActionEditorIn(dialog, placeholder)->findChild<QLineEdit *>("txtDtmf"), "12");
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), QStringList());
        });
    }

    // A gateway or DNS warning holds Apply off as well: after every validation the marks name exactly
    // the pages of what holds it off. The gateway and DNS fields are in the base panel, above the
    // tabs, so the warning marks no tab of its own; a refused entry given its digits under the
    // warning loses its marks at once.
    void blockingWarningKeepsMarksExact_data()
    {
        QTest::addColumn<DialogRun>("run");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warningText");
        QTest::addColumn<FileAnswers>("files");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("marked");
        const QString gateway = "txtGatewayIP";
        const QString dns = "txtDNS_1";
        const QString gatewayText = "PLEASE, SET GATEWAY IP ADDRESS";
        const QString dnsText = "PLEASE, SET DNS IP ADDRESS";
        const FileAnswers openRefused{{StateActionFile("button_key__short_pressure", false), RefusedEntryFile()}};
        const QString open = "widgetButtonKey_ShortPressure_ConversationAndRingingState_Action_Settings";
        const QStringList openMarks{"tabWidget:BUTTONS", "tabWidgetButtonsSettings:OPEN"};
        const char *videoSlot = "OnShow_IntercomOptionsForm";
        using Video = form_change_device_options_intercom;
        QTest::newRow("Mavo, gateway, open button refused")
            << SipServerNeeding<Eeprom_Intercom, Video>(gateway, 19, 2, 1, videoSlot) << gateway << gatewayText
            << openRefused << open << openMarks;
        QTest::newRow("Mavo, DNS, open button refused")
            << SipServerNeeding<Eeprom_Intercom, Video>(dns, 19, 2, 1, videoSlot) << dns << dnsText << openRefused
            << open << openMarks;
        QTest::newRow("Mesk, gateway, open button refused")
            << SipServerNeeding<Eeprom_Intercom, Video>(gateway, 17, 2, 1, videoSlot) << gateway << gatewayText
            << openRefused << open << openMarks;
        QTest::newRow("Moru, gateway, open button refused")
            << SipServerNeeding<Eeprom_Intercom, Video>(gateway, 21, 2, 1, videoSlot) << gateway << gatewayText
            << openRefused << open << openMarks;
        const char *corvSlot = "OnShow_AudioIntercom_OptionsForm";
        using Corv = form_change_device_options_audio_intercom;
        const FileAnswers corvIn1Refused{{StateActionFile("in1__status_changed_to_on", true), RefusedEntryFile()}};
        const QString corvIn1 = "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings";
        const QStringList corvIn1Marks{"tabWidget:INPUTS", "tabWidgetInputsSettings:IN1"};
        QTest::newRow("Corv, gateway, IN1 refused")
            << SipServerNeeding<Eeprom_Audio_Intercom, Corv>(gateway, 22, 1, 2, corvSlot) << gateway << gatewayText
            << corvIn1Refused << corvIn1 << corvIn1Marks;
        QTest::newRow("Corv, DNS, IN1 refused")
            << SipServerNeeding<Eeprom_Audio_Intercom, Corv>(dns, 22, 1, 2, corvSlot) << dns << dnsText
            << corvIn1Refused << corvIn1 << corvIn1Marks;
    }
    void blockingWarningKeepsMarksExact()
    {
        QFETCH(DialogRun, run);
        QFETCH(QString, field);
        QFETCH(QString, warningText);
        QFETCH(FileAnswers, files);
        QFETCH(QString, refused);
        QFETCH(QStringList, marked);
        run([&](QDialog &dialog, widget_options_base &base) {
            auto *address = base.findChild<QLineEdit *>(field);
            auto *warning = dialog.findChild<QLabel *>("lblGatewayOrDnsWarnings");
            const QString stored = address->text();
            for (auto file = files.cbegin(); file != files.cend(); ++file)
                AnswerDeviceFile(dialog, file.key(), file.value());
            QVERIFY(warning->isHidden());

            ChangeRings(dialog);
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), marked);

            address->selectAll();
            QTest::keyClick(address, Qt::Key_Delete);
            QVERIFY(!warning->isHidden());
            QCOMPARE(warning->text(), warningText);
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), marked);

            PanelTest::PasteText(ActionEditorIn(dialog, refused)->findChild<QLineEdit *>("txtDtmf"), "12");
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), QStringList());

            PanelTest::PasteText(address, stored);
            QVERIFY(warning->isHidden());
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabsOfDialog(&dialog), QStringList());
        });
    }

    // The Kenu's binding code field is never shown: a stored code of another length never holds
    // Apply off and its warning never shows, also while the password does hold it off.
    void kenuBindingCodeNeverMarked()
    {
        const IntercomRun run = Intercom<Eeprom_Intercom_Kenu, form_change_device_options_intercom_kenu>(
            24, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
        run("2468", "SHORTCODE", [](QDialog &dialog, widget_options_base &base) {
            auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
            auto *topicWarning = dialog.findChild<QLabel *>("lblMqttTopicWarnings");
            ChangeRings(dialog);
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabs(tabs), QStringList());

            PanelTest::PasteText(dialog.findChild<QLineEdit *>("txtDeviceAdminPassword"), "24");
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QVERIFY(!dialog.findChild<QLabel *>("lblAdminPasswordWarnings")->isHidden());
            QVERIFY(topicWarning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList{"ADV."});
        });
    }

    // The IP interface shows all its pages at once: a stored port out of range is drawn refused and
    // in sight while an edit elsewhere leaves Apply off.
    void tarmPortOutOfRangeIsShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<uint32_t>("address");
        QTest::addColumn<QString>("refusedStyle");
        QTest::newRow("concierge port") << "widget_concierge_server_settings" << 0x1B6u << TarmPageStyles::InvalidEdit;
        QTest::newRow("SDK port") << "widget_ip_interface_tarm_advanced_settings" << 0x240u
                                  << TarmPageStyles::InvalidEditTopAligned;
    }
    void tarmPortOutOfRangeIsShown()
    {
        QFETCH(QString, page);
        QFETCH(uint32_t, address);
        QFETCH(QString, refusedStyle);
        TarmDialogBench bench;
        auto tarm = ModelImageCheck::MakeModel<Eeprom_Ip_Interface_Tarm>(23);
        unsigned char *image = tarm->Get_EepromImagePointer();
        const unsigned char valid[][2] = {{0x13, 0xC4}, {0x17, 0x70}}; // 5060 and 6000
        std::copy(valid[0], valid[0] + 2, image + 0x1B6);
        std::copy(valid[1], valid[1] + 2, image + 0x240);
        image[address] = 0x0B; // 3000
        image[address + 1] = 0xB8;
        bench.show(image);
        QDialog &dialog = bench.dialog;
        widget_options_base &base = bench.base;

        SetBusModeToTheOther(dialog);
        QVERIFY(!base.IsApplyChangesButtonEnabled());
        QLineEditPort *port = nullptr;
        for (QWidget *panel : dialog.findChildren<QWidget *>())
            if (QLatin1String(panel->metaObject()->className()) == page)
                port = panel->findChild<QLineEditPort *>();
        QVERIFY(port);
        QCOMPARE(port->text(), QString("3000"));
        QCOMPARE(port->styleSheet(), refusedStyle);
        QVERIFY(port->isVisible());
        QVERIFY(dialog.rect().contains(QRect(port->mapTo(&dialog, QPoint(0, 0)), port->size())));
    }
};

CORDANE_TEST_MAIN(TestApplyWaitingReason)
#include "tst_apply_waiting_reason.moc"
