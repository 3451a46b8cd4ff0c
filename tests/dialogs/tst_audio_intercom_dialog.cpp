/*
 * Drives the audio intercom's options dialog through CorvDialogBench and checks what it asks for
 * and what it hands back. The tests cover which action files the load requests, how the firmware
 * version gates one action kind, and how the ring, tone, privacy and password controls mark
 * changes. They also cover how the SIP client and input settings show or enable other panels. Each
 * test builds a fresh bench, optionally from an image shaped by CorvImage, and shows it so the
 * dialog loads. It then edits controls and reads back the Apply state, combo style sheets,
 * visibility or the image the dialog hands back. Data-driven rows carry their edits as CorvEdit
 * callables, which is why that type is declared as a metatype.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "Eeprom_Audio_Intercom.h"
#include "corv_dialog_bench.h"
#include "form_change_device_options_audio_intercom.h"
#include "widget_action_settings.h"
#include "widget_options_base.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"
#include "TestRegistry.h"

namespace {

using namespace CorvDialogTest;

// Style sheet a changed combo box carries; ownControls and the unlisted-value tests compare
// against it as an exact string, so it must match the dialog's text character for character.
const QString PaintedCombo = QStringLiteral("QComboBox:enabled { background-color: #f0a665; }");

// Fourteen file names in the order the load must request them: the key and S1 to S4 buttons, then
// inputs IN1 and IN2, each for standby and for conversation-and-ringing. Index 2 is the S1 standby
// file that tests answering a single file use.
const QStringList CorvFiles = {
    "action_settings__button_key__short_pressure__standby_state",
    "action_settings__button_key__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s1__short_pressure__standby_state",
    "action_settings__button_s1__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s2__short_pressure__standby_state",
    "action_settings__button_s2__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s3__short_pressure__standby_state",
    "action_settings__button_s3__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s4__short_pressure__standby_state",
    "action_settings__button_s4__short_pressure__conversation_and_ringing_state",
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
};

using CorvEdit = std::function<void(CorvDialogBench &)>;

} // namespace

// Registered so QFETCH can hand each row's edit lambda to ownControls.
Q_DECLARE_METATYPE(CorvEdit)

// The audio intercom's dialog: its fourteen action files, its firmware flag, its own controls
// and the SIP panels that follow the client's state.
class TestAudioIntercomDialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers unsigned char under the name uchar with the meta-type system once, before any test
    // runs.
    void initTestCase() { qRegisterMetaType<unsigned char>("uchar"); }

    // The load asks for the fourteen files in order, without a progress dialog; opening a page
    // asks for nothing more.
    void loadRequestsTheActionFiles()
    {
        CorvDialogBench bench;
        bench.show();
        QCOMPARE(bench.Requests(), CorvFiles);
        for (const QList<QVariant> &request : *bench.reads)
            QCOMPARE(request.at(3).toInt(), 2);
        // Visiting every page after the first must not start further loads, so the request list is
        // compared again unchanged; Apply stays off because nothing was edited.
        for (int page = 1; page < bench.Tabs()->count(); ++page)
            bench.Tabs()->setCurrentIndex(page);
        QCOMPARE(bench.Requests(), CorvFiles);
        QVERIFY(!bench.applyEnabled());
    }

    // From firmware 1.2 on the action editors offer the direct SIP call.
    void firmwareFlagReachesTheActionPanels_data()
    {
        // minor and patch form the firmware version 1.minor.patch given to CorvImage; the rows sit
        // on both sides of the 1.2.0 boundary.
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1.1.9") << 1 << 9 << false;
        QTest::newRow("1.2.0") << 2 << 0 << true;
        QTest::newRow("1.2.7") << 2 << 7 << true;
    }
    void firmwareFlagReachesTheActionPanels()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, accepted);
        CorvDialogBench bench(CorvImage(minor, patch));
        bench.show();
        // Answering the S1 standby file gives its editor content before its action kind is
        // changed.
        const QString name = CorvFiles.at(2);
        bench.answerFile(name);
        auto *kinds = bench.child<QWidget>("widgetButtonS1_ShortPressure_StandbyState_Action_Settings")
                          ->findChild<QComboBox *>("cmbAction");
        // Kind 15 is found by its display text; requiring an index above 0 makes selecting it a
        // real change from the first entry.
        const int direct = kinds->findText(widget_action_settings::KindText(15));
        QVERIFY(direct > 0);
        // Every message box raised while selecting is answered with OK. Trace for 1.1.9: accepted
        // is false, so a box must have been shown and the combo must end on another index; for
        // 1.2.0 and 1.2.7 no box appears and the selection holds.
        const SeenMessageBox seen = answerMessageBoxes([&] { kinds->setCurrentIndex(direct); }, pressOk);
        QCOMPARE(seen.shown(), !accepted);
        QCOMPARE(kinds->currentIndex() == direct, accepted);
    }

    void ownControls_data()
    {
        QTest::addColumn<CorvEdit>("edit");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QStringList>("painted");
        QTest::addColumn<bool>("warning");
        // A check-box change enables Apply without painting any of the three watched combos.
        QTest::newRow("noise attenuation alone") << CorvEdit([](CorvDialogBench &b) {
            b.child<QCheckBox>("chkEnableNoiseAttenuation")->click();
        }) << true << QStringList() << false;
        QTest::newRow("ring tone") << CorvEdit([](CorvDialogBench &b) {
            b.child<QComboBox>("cmbRingTone")->setCurrentIndex(2);
        }) << true << QStringList{"cmbRingTone"} << false;
        // Three characters show the password warning and keep Apply off.
        QTest::newRow("three digits") << CorvEdit([](CorvDialogBench &b) {
            PanelTest::TypeText(b.child<QLineEdit>("txtDeviceAdminPassword"), "123");
        }) << false << QStringList() << true;
        // The default image holds 1234 (per the row name), so retyping it leaves Apply off with no
        // warning.
        QTest::newRow("stored password typed again") << CorvEdit([](CorvDialogBench &b) {
            PanelTest::TypeText(b.child<QLineEdit>("txtDeviceAdminPassword"), "1234");
        }) << false << QStringList() << false;
        QTest::newRow("new password") << CorvEdit([](CorvDialogBench &b) {
            PanelTest::TypeText(b.child<QLineEdit>("txtDeviceAdminPassword"), "4321");
        }) << true << QStringList() << false;
        // Moving the ring count away and back to the loaded entry at index 2 ends with no change
        // and no paint.
        QTest::newRow("rings there and back") << CorvEdit([](CorvDialogBench &b) {
            b.child<QComboBox>("cmbNumberOfRings")->setCurrentIndex(5);
            b.child<QComboBox>("cmbNumberOfRings")->setCurrentIndex(2);
        }) << false << QStringList() << false;
    }
    void ownControls()
    {
        QFETCH(CorvEdit, edit);
        QFETCH(bool, apply);
        QFETCH(QStringList, painted);
        QFETCH(bool, warning);
        CorvDialogBench bench;
        bench.show();
        edit(bench);
        QCOMPARE(bench.applyEnabled(), apply);
        // Collects which of the three combos carry exactly PaintedCombo, in this fixed order, so
        // each row's expected list must follow the same order.
        QStringList shown;
        for (const char *name : {"cmbNumberOfRings", "cmbRingTone", "cmbPrivacyTime"})
            if (bench.child<QComboBox>(name)->styleSheet() == PaintedCombo)
                shown << name;
        QCOMPARE(shown, painted);
        QCOMPARE(!bench.child<QLabel>("lblAdminPasswordWarnings")->isHidden(), warning);
        // Whatever was typed, the password field stays masked.
        QCOMPARE(bench.child<QLineEdit>("txtDeviceAdminPassword")->echoMode(), QLineEdit::Password);
    }

    // A ring count or tone the lists lack leaves its list without a selection that names it, and
    // stays in the image while another list changes.
    void unlistedRingsAndToneNamedAndKept()
    {
        // 12 rings and melody 9 are values the combos lack, so each shows index -1 with the stored
        // value as placeholder text.
        CorvDialogBench bench(CorvImage(2, 0, [](Eeprom_Audio_Intercom &corv) {
            corv.Set_NumberOfRings(12);
            corv.Set_RingMelodyIndex(9);
        }));
        bench.show();
        auto *rings = bench.child<QComboBox>("cmbNumberOfRings");
        auto *tone = bench.child<QComboBox>("cmbRingTone");
        QCOMPARE(rings->currentIndex(), -1);
        QCOMPARE(rings->placeholderText(), QString("12"));
        QCOMPARE(tone->currentIndex(), -1);
        QCOMPARE(tone->placeholderText(), QString("Value 9"));
        // Changing a third list makes the dialog hand back an image; reloading it into a fresh
        // Eeprom_Audio_Intercom shows the unlisted values survived.
        bench.child<QComboBox>("cmbPrivacyTime")->setCurrentIndex(2);
        QByteArray handed = bench.HandedImage();
        auto check = std::make_unique<Eeprom_Audio_Intercom>();
        check->Load_EepromImage(PanelTest::Raw(handed));
        QCOMPARE(int(check->Get_NumberOfRings()), 12);
        QCOMPARE(int(check->Get_RingMelodyIndex()), 9);
        // Neither unlisted combo is painted, because neither was edited.
        QCOMPARE(rings->styleSheet(), QString());
        QCOMPARE(tone->styleSheet(), QString());
    }

    // A privacy time outside the list shows no entry, named, and stays in the image while other
    // lists change; choosing from its own list replaces it.
    void unlistedPrivacyTimeStaysUntilItsListChanges()
    {
        // 1800 shows as "0.5 Hours": 1800 / 3600 = 0.5, so the stored time is in seconds and the
        // placeholder names it in hours.
        CorvDialogBench bench(CorvImage(2, 0, [](Eeprom_Audio_Intercom &corv) { corv.Set_PrivacyModeTime(1800); }));
        bench.show();
        auto *privacy = bench.child<QComboBox>("cmbPrivacyTime");
        QCOMPARE(privacy->currentIndex(), -1);
        QCOMPARE(privacy->placeholderText(), QString("0.5 Hours"));
        QCOMPARE(privacy->styleSheet(), QString());
        bench.child<QComboBox>("cmbNumberOfRings")->setCurrentIndex(4);
        QByteArray handed = bench.HandedImage();
        // The handed image is always the full EEPROM size.
        QCOMPARE(handed.size(), int(Eeprom_Audio_Intercom::EEPROM_SIZE));
        auto check = std::make_unique<Eeprom_Audio_Intercom>();
        check->Load_EepromImage(PanelTest::Raw(handed));
        // Index 4 of the rings list stores 5 rings, while the unlisted privacy time is kept.
        QCOMPARE(int(check->Get_NumberOfRings()), 5);
        QCOMPARE(int(check->Get_PrivacyModeTime()), 1800);
        // Picking from its own list replaces the unlisted value and paints the combo as changed.
        privacy->setCurrentIndex(2);
        QCOMPARE(privacy->styleSheet(), PaintedCombo);
    }

    // The DTMF and codec panels start hidden and show only once the SIP client box is ticked.
    void sipPanelsFollowTheClient()
    {
        CorvDialogBench bench;
        bench.show();
        auto *dtmf = bench.dialog->findChild<widget_sip_settings_dtmf *>();
        auto *codec = bench.dialog->findChild<widget_sip_settings_codec *>();
        QVERIFY(dtmf->isHidden());
        QVERIFY(codec->isHidden());
        bench.child<QCheckBox>("chkSipClientEnabled")->click();
        QVERIFY(!dtmf->isHidden());
        QVERIFY(!codec->isHidden());
    }

    // Input mode 1 (local bell) disables both IN1 action group boxes, and mode 2 leaves them
    // enabled; IN2 keeps its default mode and stays enabled in both rows.
    void localBellInputDisablesItsActions_data()
    {
        QTest::addColumn<int>("in1Mode");
        QTest::addColumn<bool>("in1Enabled");
        QTest::newRow("local bell") << 1 << false;
        QTest::newRow("do action") << 2 << true;
    }
    void localBellInputDisablesItsActions()
    {
        QFETCH(int, in1Mode);
        QFETCH(bool, in1Enabled);
        // Only input 0, which is IN1, is given the row's mode.
        CorvDialogBench bench(CorvImage(2, 0, [in1Mode](Eeprom_Audio_Intercom &corv) {
            corv.Get_InputSettings(0)->Set_InputSettings__Mode(uint8_t(in1Mode));
        }));
        bench.show();
        QCOMPARE(bench.child<QGroupBox>("groupBox_IN1_StatusChangedToOn_StandbyState_Action_Settings")->isEnabled(),
                 in1Enabled);
        QCOMPARE(bench.child<QGroupBox>("groupBox_IN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings")
                     ->isEnabled(),
                 in1Enabled);
        QVERIFY(bench.child<QGroupBox>("groupBox_IN2_StatusChangedToOn_StandbyState_Action_Settings")->isEnabled());
    }

    void actionControlsBeforeTheFilesArriveAgain_data()
    {
        // Each row uses the editor before its file arrives: choosing a kind alone, or a kind plus
        // text in a named field; an empty field means nothing is typed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("kind chosen") << "Enable/Disable Privacy Mode" << "" << "";
        QTest::newRow("message typed") << "Message" << "txtMessageToSend" << "gate";
        QTest::newRow("SIP number typed") << "Start SIP (Voip) Call" << "txtSipIdToCall" << "204";
    }
    // At a later opening an action editor waits for this load's file, disabled and without the missing
    // file's note: a kind chosen or a field typed before it arrives changes no file (its rows of the
    // opening before are freed; valgrind shows the reads and writes there). The file read then shows as
    // it is.
    void actionControlsBeforeTheFilesArriveAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        CorvDialogBench bench;
        bench.show();
        const QString name = CorvFiles.at(2);
        bench.answerFile(name);
        // Closing and showing again starts a second opening, so the S1 file answered above belongs
        // to the earlier one and the editor must wait for a fresh answer.
        bench.dialog->close();
        bench.show();
        auto *editor = bench.child<QWidget>("widgetButtonS1_ShortPressure_StandbyState_Action_Settings")
                           ->findChild<widget_action_settings *>();
        // Any FileChanged emission during the early use would mean the edit reached a file.
        QSignalSpy changes(editor, SIGNAL(FileChanged(QString)));
        ActionTest::UseActionControls(editor, kind, field, text);
        QCOMPARE(changes.count(), 0);
        QVERIFY(ActionTest::HoldsNoEntry(editor));
        QVERIFY(!editor->findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"))->isVisibleTo(editor));
        // The file is still absent from the bench's file store.
        QVERIFY(!bench.Files()->Is_FilePresent(name));

        // Once answered, the editor enables and shows kind 1 from the file, not the earlier
        // choice. The stored local copy matches ActionFileOfKind(1) byte for byte, and Apply stays
        // off.
        bench.answerFile(name);
        QVERIFY(editor->isEnabled());
        QCOMPARE(editor->findChild<QComboBox *>("cmbAction")->currentText(), widget_action_settings::KindText(1));
        QByteArray local, remote;
        bench.Files()->Get_File_Copy(name, true, false, local, remote);
        QCOMPARE(local.toHex(), OptionsDialogBench::ActionFileOfKind(1).toHex());
        QVERIFY(!bench.applyEnabled());
    }
};

// Expands to the test's main entry; the moc include supplies the meta-object code for the Q_OBJECT
// class defined in this source file.
CORDANE_TEST_MAIN(TestAudioIntercomDialog)
#include "tst_audio_intercom_dialog.moc"
