/*
 * Checks what each of several device options dialogs does when it is closed while holding edits.
 * Each Subject bundles how to build, show and load one dialog (run), an edit that Apply accepts, a
 * field together with a text the dialog refuses, and the title and buttons its close question
 * should show. The data function adds five rows per subject, mixing an edit and a refused text
 * with the answer to give. The test applies the row's changes, closes the dialog while answering
 * any message box, and then checks the box's texts, title and buttons. It also checks that nothing
 * was written and whether the dialog stays open with its edits kept.
 */
#include <QtTest>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <functional>

#include "../core/model_image_check.h"
#include "Eeprom_Intercom.h"
#include "corv_dialog_bench.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "QLineEditPort.h"
#include "door_panel_dialog_bench.h"
#include "form_change_device_options_intercom.h"
#include "options_dialog_bench.h"
#include "tarm_dialog_bench.h"
#include "widget_action_settings.h"
#include "eeprom__section_sip_settings.h"
#include "widget_concierge_server_settings.h"
#include "TestRegistry.h"

namespace CloseWithHeldEditsTest {

// One dialog kind: its bench shows a device and runs the body with the dialog and the base panel.
using DialogBody = std::function<void(QDialog &, widget_options_base &)>;
using DialogEdit = std::function<void(QDialog &)>;

// One dialog kind under test; run builds its own bench, so the dialog and base panel exist only
// while the body runs.
struct Subject
{
    std::function<void(const DialogBody &)> run;
    // An edit that Apply takes.
    DialogEdit edit;
    // A field and a text of it that the dialog refuses.
    std::function<QLineEdit *(QDialog &)> field;
    // Pasted into the field, this text must turn Apply off; the test verifies that before it
    // closes the dialog.
    QString refusedText;
    // Empty: the dialog's own title.
    QString title;
    // The buttons expected on the close question when there is no refused text; with a refused
    // text the test expects only Discard and Cancel instead.
    QMessageBox::StandardButtons applyButtons;
};

// These texts are compared exactly with the box's text and informative text, so they must match
// the dialog's wording character for character.
const QString ModifiedText = QStringLiteral("The device settings has been modified.");
const QString SaveText = QStringLiteral("Do you want to save your changes?");
const QString DiscardText = QStringLiteral(
    "Some values are not valid: the changes cannot be applied until they are corrected. Do you want to discard your "
    "changes?");
const QString In1Standby = QStringLiteral("action_settings__in1__status_changed_to_on__standby_state");

// Calls the slot by name through the meta-object; invokeMethod returns false when no slot matches
// these argument types, which fails the check. By default the answer is a file of the disabled
// kind.
void AnswerActionFile(QDialog &dialog, const QByteArray &file = OptionsDialogBench::ActionFileOfKind(ACTION_TYPE_DISABLED))
{
    QVERIFY(QMetaObject::invokeMethod(&dialog, "OnFileReadedFromDevice",
                                      Q_ARG(unsigned short, OptionsDialogBench::DeviceId), Q_ARG(QString, In1Standby),
                                      Q_ARG(bool, true), Q_ARG(QByteArray, file)));
}

// An action file whose entry calls 192.168.1.30:5060 directly.
QByteArray DirectCallFile()
{
    return ActionTest::ActionFile(ActionTest::Kind(15).ip(2, 192, 168, 1, 30).u16(6, 5060).text(8, "Hall").bytes);
}

QWidget *In1Action(QDialog &dialog)
{
    return dialog.findChild<QWidget *>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings");
}

// IN1's standby action becomes a local output trigger.
void ChangeIn1Action(QDialog &dialog)
{
    auto *kinds = In1Action(dialog)->findChild<QComboBox *>("cmbAction");
    // Picks the entry by its shown text rather than by index, so the edit holds even if the order
    // of kinds in the combo box changes.
    kinds->setCurrentIndex(kinds->findText(widget_action_settings::KindText(ACTION_TYPE_TRIG_LOCAL_OUTPUT)));
}

// The image with SIP settings that the dialog takes as they are, its server in the device's network.
QByteArray WithSipSettings(QByteArray image, uint32_t sipBase)
{
    // The image comes in by value, so the SIP settings are set on this copy and the caller's image
    // is left as it was.
    eeprom__section_sip_settings sip(PanelTest::Raw(image), uint32_t(image.size()), sipBase);
    // The client on: a field its box hides would hold Apply off no more.
    sip.Set_SipSettings__ClientIsEnabled(true);
    sip.Set_SipSettings__UserId(QStringLiteral("100"));
    sip.Set_SipSettings__AuthorizationName(QStringLiteral("100"));
    sip.Set_SipSettings__Domain(QStringLiteral("sip.lan"));
    sip.Set_SipSettings__UserPassword(QStringLiteral("pw"));
    sip.Set_SipSettings__ServerIpAddress_Str(QStringLiteral("192.168.1.20"));
    sip.Set_SipSettings__ServerListenPort(5060);
    sip.Set_SipSettings__LocalSipPort(5062);
    sip.Set_SipSettings__LocalRtpAudioPort(4000);
    sip.Set_SipSettings__LocalRtpVideoPort(4010);
    return image;
}

QLineEdit *SipServer(QDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("txtSipServer");
}

// A dialog with a SIP client page whose IN1 action file has arrived.
Subject WithSipPage(const std::function<void(const DialogBody &)> &run, const QString &title)
{
    Subject subject;
    subject.run = run;
    subject.edit = ChangeIn1Action;
    subject.field = SipServer;
    // A lone "1" is not a full address, so the SIP server field refuses it.
    subject.refusedText = "1";
    subject.title = title;
    // With SIP pages the close question offers Yes, No and Cancel; Cancel lets a row stay open.
    subject.applyButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    return subject;
}

Subject Mesk()
{
    return WithSipPage(
        [](const DialogBody &body) {
            OptionsDialogBench::Bench<form_change_device_options_intercom> bench(
                17, WithSipSettings(OptionsDialogBench::Image(Eeprom_Intercom::EEPROM_SIZE, 17, 2, 1, 0),
                                    Eeprom_Intercom::BASE_SIP));
            bench.dialog->OnShow_IntercomOptionsForm(OptionsDialogBench::DeviceId, bench.ip, "192.168.1.100",
                                                     PanelTest::Raw(bench.image));
            QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
            // The IN1 file is answered before the body runs, so the edit changes an action that
            // was loaded from a file.
            AnswerActionFile(*bench.dialog);
            body(*bench.dialog, bench.base);
        },
        "Quelt Cordane");
}

// The Mesk's own admin password, four digits as stored, refused shorter.
Subject MeskAdminPassword()
{
    // Everything else is taken from Mesk; "12" is two digits, which is shorter than the four
    // stored.
    Subject subject = Mesk();
    subject.field = [](QDialog &dialog) { return dialog.findChild<QLineEdit *>("txtDeviceAdminPassword"); };
    subject.refusedText = "12";
    return subject;
}

// IN1 calls an address directly: a text its address field refuses leaves the action file as read.
Subject MeskActionText()
{
    Subject subject = Mesk();
    subject.run = [](const DialogBody &body) {
        OptionsDialogBench::Bench<form_change_device_options_intercom> bench(
            17, OptionsDialogBench::Image(Eeprom_Intercom::EEPROM_SIZE, 17, 2, 1, 0));
        bench.dialog->OnShow_IntercomOptionsForm(OptionsDialogBench::DeviceId, bench.ip, "192.168.1.100",
                                                 PanelTest::Raw(bench.image));
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
        AnswerActionFile(*bench.dialog, DirectCallFile());
        body(*bench.dialog, bench.base);
    };
    subject.edit = [](QDialog &dialog) {
        PanelTest::PasteText(In1Action(dialog)->findChild<QLineEdit *>("txtSipDeviceDescription"), "Lobby");
    };
    subject.field = [](QDialog &dialog) { return In1Action(dialog)->findChild<QLineEdit *>("txtSip_IpAndPort_ToCall"); };
    // "201" is not an address and port, so the field refuses it.
    subject.refusedText = "201";
    return subject;
}

Subject Corv()
{
    Subject corv;
    corv.run = [](const DialogBody &body) {
        CorvDialogTest::CorvDialogBench bench;
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
        body(*bench.dialog, bench.base);
    };
    // Picking ring tone index 2 is the edit that Apply takes for this dialog.
    corv.edit = [](QDialog &dialog) { dialog.findChild<QComboBox *>("cmbRingTone")->setCurrentIndex(2); };
    corv.field = [](QDialog &dialog) { return dialog.findChild<QLineEdit *>("txtDeviceAdminPassword"); };
    corv.refusedText = "12";
    corv.title = "Quelt Cordane";
    corv.applyButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    return corv;
}

Subject Pado()
{
    return WithSipPage(
        [](const DialogBody &body) {
            DoorPanelDialogTest::DoorPanelBench bench(16);
            bench.open(WithSipSettings(DoorPanelDialogTest::DoorPanelImage(16), Eeprom_OutdoorPanel__Pado::BASE_SIP));
            QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
            AnswerActionFile(*bench.dialog);
            body(*bench.dialog, bench.base);
        },
        QString());
}

Subject Tarm()
{
    Subject tarm;
    tarm.run = [](const DialogBody &body) {
        TarmDialogBench bench;
        auto device = ModelImageCheck::MakeModel<Eeprom_Ip_Interface_Tarm>(23);
        unsigned char *image = device->Get_EepromImagePointer();
        // Each port is stored high byte first: 0x13C4 is 5060 and 0x1770 is 6000.
        image[0x1B6] = 0x13; // concierge port 5060
        image[0x1B7] = 0xC4;
        image[0x240] = 0x17; // SDK port 6000
        image[0x241] = 0x70;
        bench.show(image);
        body(bench.dialog, bench.base);
    };
    tarm.edit = [](QDialog &dialog) {
        auto *local = dialog.findChild<QRadioButton *>("radio_BusIn_Local");
        (local->isChecked() ? dialog.findChild<QRadioButton *>("radio_BusIn_Main") : local)->click();
    };
    tarm.field = [](QDialog &dialog) {
        return dialog.findChild<widget_concierge_server_settings *>()->findChild<QLineEditPort *>();
    };
    // 99999 lies above 65535, the largest port number, so the port field refuses it.
    tarm.refusedText = "99999";
    tarm.title = "Quelt Cordane";
    // There is no Cancel, so on the plain save question the rows answer Discard and the dialog
    // closes.
    tarm.applyButtons = QMessageBox::Save | QMessageBox::Discard;
    return tarm;
}

} // namespace CloseWithHeldEditsTest

// These let QTest carry a Subject and a single button as columns.
Q_DECLARE_METATYPE(CloseWithHeldEditsTest::Subject)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

using namespace CloseWithHeldEditsTest;

// A close while the dialog holds edits asks, also while a refused value holds Apply off: then the
// edits can only be dropped or kept, and nothing is written.
class TestCloseWithHeldEdits : public QObject
{
    Q_OBJECT

private slots:
    // Six subjects at five rows each give thirty rows. The answer is the button to click, and an
    // empty question means no box may be shown.
    void closeAsksWhileEditsAreHeld_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("staysOpen");
        const QList<QPair<const char *, Subject>> subjects{{"Mesk", Mesk()},
                                                              {"Mesk admin password", MeskAdminPassword()},
                                                              {"Mesk action text", MeskActionText()},
                                                              {"Corv admin password", Corv()},
                                                              {"Pado", Pado()},
                                                              {"Tarm", Tarm()}};
        for (const auto &subject : subjects) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", subject.first, name);
            };
            // The question to save is left without a write: Cancel stays, the Tarm's Discard closes.
            const bool canStay = subject.second.applyButtons.testFlag(QMessageBox::Cancel);
            // No box is expected here, so the Ok answer is never clicked.
            row("no edit closes unasked") << subject.second << false << false << QMessageBox::Ok << QString() << false;
            row("an edit asks to save") << subject.second << true << false
                                        << (canStay ? QMessageBox::Cancel : QMessageBox::Discard) << SaveText
                                        << canStay;
            row("an edit and a refused text, going back keeps them")
                << subject.second << true << true << QMessageBox::Cancel << DiscardText << true;
            row("an edit and a refused text, discarding closes")
                << subject.second << true << true << QMessageBox::Discard << DiscardText << false;
            // Even without an edit, a refused text holds Apply off, and the close asks to discard
            // it.
            row("a refused text alone is an edit")
                << subject.second << false << true << QMessageBox::Cancel << DiscardText << true;
        }
    }

    void closeAsksWhileEditsAreHeld()
    {
        QFETCH(Subject, subject);
        QFETCH(bool, edited);
        QFETCH(bool, refused);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, question);
        QFETCH(bool, staysOpen);
        subject.run([&](QDialog &dialog, widget_options_base &base) {
            if (edited) {
                subject.edit(dialog);
                // Without this check, a row whose edit failed to enable Apply would close unasked
                // and prove nothing.
                QVERIFY(base.IsApplyChangesButtonEnabled());
            }
            QLineEdit *field = subject.field(dialog);
            // Keeps the text as read so the refused text can be put right after going back.
            const QString asRead = field->text();
            if (refused) {
                PanelTest::PasteText(field, subject.refusedText);
                QVERIFY(!base.IsApplyChangesButtonEnabled());
            }
            // Counts writes for the whole close, whatever the answer was.
            QSignalSpy writes(&base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles);
            QString informative;
            // The informative text is read inside the handler, while the box still exists, just
            // before it is answered.
            const SeenMessageBox seen = answerMessageBoxes([&] { dialog.close(); }, [&](QMessageBox *box) {
                informative = box->informativeText();
                box->button(answer)->click();
            });
            QCOMPARE(seen.shown(), !question.isEmpty());
            if (seen.shown()) {
                QCOMPARE(seen.count, 1);
                QCOMPARE(seen.title, subject.title.isEmpty() ? dialog.windowTitle() : subject.title);
                QCOMPARE(seen.text, ModifiedText);
                QCOMPARE(informative, question);
                QCOMPARE(seen.buttons, refused ? QMessageBox::Discard | QMessageBox::Cancel : subject.applyButtons);
            }
            QCOMPARE(writes.count(), 0);
            QCOMPARE(dialog.isVisible(), staysOpen);
            // A closed dialog leaves the base panel without a parent; one that stays open keeps
            // it.
            QCOMPARE(base.parentWidget() != nullptr, staysOpen);
            if (!staysOpen)
                return;
            // Going back keeps every edit: once the refused text is put right, Apply takes them.
            QVERIFY(!base.IsApplyChangesButtonEnabled() || !refused);
            QCOMPARE(field->text(), refused ? subject.refusedText : asRead);
            // Putting back the text as read turns Apply on only when there was an edit. In the row
            // with a refused text alone, Apply stays off because nothing else changed.
            PanelTest::PasteText(field, asRead);
            QCOMPARE(base.IsApplyChangesButtonEnabled(), edited);
        });
    }
};

CORDANE_TEST_MAIN(TestCloseWithHeldEdits)
#include "tst_close_with_held_edits.moc"
