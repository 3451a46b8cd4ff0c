/*
 * Drives the video intercom dialog (model 19) through the options frame it shares with the other
 * intercom and module dialogs, using an IntercomBench built from MavoImage. Each test first calls
 * Show, which loads the form from bench.image, and only then looks up children, switches tabs or
 * calls the engine slots directly. Results are read back through the Apply button, the orange
 * paint on changed controls, the bench's file manager, spies on the base panel's signals and the
 * recorded relay and read requests. Message boxes are answered by answerMessageBoxes with a
 * handler, so a test never blocks on a modal question.
 */
#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>

#include "Eeprom_Intercom.h"
#include "form_change_device_options_intercom.h"
#include "../panels/panel_button_click.h"
#include "options_dialog_bench.h"

#include <QCheckBox>
#include "TestRegistry.h"

using namespace OptionsDialogBench;
using ActionTest::Kind;

// The frame that the intercom and module dialogs share, driven through the video intercom
// dialog: loading, change tracking, files on demand, relays, input actions, write results, close.
class TestOptionsDialogFrame : public QObject
{
    Q_OBJECT
    using IntercomBench = Bench<form_change_device_options_intercom>;

    // A Mavo with 3 rings, the black style and no SIP client.
    static QByteArray MavoImage()
    {
        // Image builds a default image for model 19 on firmware 2.1; the two bytes set here are
        // what later checks rely on. The stored 3 shows as ring index 2 (closeQuestion), and
        // unlinkResults sets the same byte to 8 and expects index 7, so changing either value
        // means changing those expected indices.
        QByteArray image = Image(Eeprom_Intercom::EEPROM_SIZE, 19, 2, 1, 0);
        image[0x2DF0] = 3;
        image[0x2DF6] = 1;
        return image;
    }

    // Every call reloads the form from bench.image under DeviceId, the id that all checks treat as
    // the shown device. That is why closeQuestion can show again to prove that dropped edits are
    // gone.
    static void Show(IntercomBench &bench)
    {
        bench.dialog->OnShow_IntercomOptionsForm(DeviceId, bench.ip, QStringLiteral("192.168.1.100"),
                                                 PanelTest::Raw(bench.image));
    }

    // A control counts as changed when its style sheet contains the colour #f0a665. Names are
    // collected in findChildren order, so an expected list with more than one name depends on that
    // order; an empty list means nothing is marked.
    static QStringList PaintedControls(QWidget *dialog)
    {
        QStringList painted;
        for (QWidget *widget : dialog->findChildren<QWidget *>())
            if (widget->styleSheet().contains(QLatin1String("#f0a665")))
                painted << widget->objectName();
        return painted;
    }

    // Names of IN1's two action files, used both as file manager keys and as file names in read
    // answers.
    static QString In1Standby() { return QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"); }
    static QString In1Conversation()
    {
        return QStringLiteral("action_settings__in1__status_changed_to_on__conversation_and_ringing_state");
    }

    // Returns a handler that clicks the given standard button of whatever box answerMessageBoxes
    // hands it.
    static std::function<void(QMessageBox *)> Press(QMessageBox::StandardButton button)
    {
        return [button](QMessageBox *box) { box->button(button)->click(); };
    }

private slots:
    // Showing three times on the same bench checks that a load, including a repeated one, is never
    // taken for an edit.
    void loadingNeverEnablesApplyOrPaints()
    {
        IntercomBench bench(19, MavoImage());
        for (int show = 0; show < 3; ++show) {
            Show(bench);
            QVERIFY(bench.dialog->isVisible());
            QVERIFY(!bench.ApplyButton()->isEnabled());
            QCOMPARE(PaintedControls(bench.dialog.get()), QStringList());
        }
    }

    // Tracking compares against the loaded value, not a count of edits: stored+1 paints only
    // cmbNumberOfRings and enables Apply, and going back to stored clears both.
    void aChangeEnablesApplyAndChangingBackDisablesIt()
    {
        IntercomBench bench(19, MavoImage());
        Show(bench);
        auto *rings = bench.Child<QComboBox>("cmbNumberOfRings");
        const int stored = rings->currentIndex();
        PanelTest::ChooseByKeyboard(rings, stored + 1);
        QVERIFY(bench.ApplyButton()->isEnabled());
        QCOMPARE(PaintedControls(bench.dialog.get()), QStringList{"cmbNumberOfRings"});
        PanelTest::ChooseByKeyboard(rings, stored);
        QVERIFY(!bench.ApplyButton()->isEnabled());
        QCOMPARE(PaintedControls(bench.dialog.get()), QStringList());
    }

    // While the program closes no write starts any more: the question is not asked, and its Yes
    // would be lost.
    void closeQuestion_data()
    {
        // answer is kept as an int and cast back to StandardButton when the box is answered, so
        // the rows can be built from plain QMessageBox values.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("programClosing");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("writeStarted");
        QTest::newRow("Yes keeps the dialog and writes") << int(QMessageBox::Yes) << false << true << true;
        QTest::newRow("No closes and drops the edits") << int(QMessageBox::No) << false << false << false;
        QTest::newRow("Cancel keeps everything") << int(QMessageBox::Cancel) << false << true << false;
        QTest::newRow("program closing drops the edits unasked") << int(QMessageBox::Yes) << true << false << false;
    }

    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, programClosing);
        QFETCH(bool, staysOpen);
        QFETCH(bool, writeStarted);
        IntercomBench bench(19, MavoImage());
        // The lambda becomes the answer of the base panel's CheckIfProgramIsClosing signal, so
        // each row picks whether the close happens during program shutdown.
        connect(&bench.base, &widget_options_base::CheckIfProgramIsClosing, [programClosing] { return programClosing; });
        // Counts the start of a write; only the Yes row, with the program not closing, expects
        // exactly one.
        QSignalSpy writes(&bench.base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles);
        Show(bench);
        // Index 4 differs from the stored 2, so the close finds an edit and asks, unless the
        // program is closing.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 4);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { bench.dialog->close(); }, Press(QMessageBox::StandardButton(answer)));
        QCOMPARE(seen.shown(), !programClosing);
        if (seen.shown()) {
            QCOMPARE(seen.texts.value(0), QStringLiteral("The device settings has been modified."));
            QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        }
        QCOMPARE(bench.dialog->isVisible(), staysOpen);
        QCOMPARE(writes.count(), writeStarted ? 1 : 0);
        // The shared base panel stays parented while the dialog stays open and is released to no
        // parent once it closes, as closingUnchangedAsksNothingAndFreesTheBasePanel also shows.
        QCOMPARE(bench.base.parentWidget() != nullptr, staysOpen);
        if (staysOpen)
            return;
        // The next show starts from the device's image, not from the edits.
        Show(bench);
        // Index 2 is what MavoImage's stored value shows as, so the earlier choice of 4 did not
        // survive the close.
        QCOMPARE(bench.Child<QComboBox>("cmbNumberOfRings")->currentIndex(), 2);
        QVERIFY(!bench.ApplyButton()->isEnabled());
    }

    void closingUnchangedAsksNothingAndFreesTheBasePanel()
    {
        IntercomBench bench(19, MavoImage());
        Show(bench);
        // On show the base panel is placed inside widgetOptionsBase; the close below must release
        // it even with no question asked.
        QCOMPARE(bench.base.parentWidget(), bench.Child<QWidget>("widgetOptionsBase"));
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.dialog->close(); }, pressOk);
        QVERIFY(!seen.shown());
        QVERIFY(!bench.dialog->isVisible());
        QCOMPARE(bench.base.parentWidget(), nullptr);
    }

    void escapeDoesNothing()
    {
        IntercomBench bench(19, MavoImage());
        Show(bench);
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 4);
        // Escape would reject a plain QDialog; here the dialog stays visible, its result stays 0
        // and the edit stays pending.
        QTest::keyClick(bench.dialog.get(), Qt::Key_Escape);
        QVERIFY(bench.dialog->isVisible());
        QCOMPARE(bench.dialog->result(), 0);
        QVERIFY(bench.ApplyButton()->isEnabled());
    }

    void fileAnswers_data()
    {
        QTest::addColumn<quint16>("answerId");
        QTest::addColumn<bool>("secondAnswer");
        QTest::addColumn<bool>("added");
        QTest::newRow("a new file is taken") << DeviceId << false << true;
        // The second answer carries kind 3 for the same name; the first bytes must remain in both
        // copies, so a file already held is not replaced.
        QTest::newRow("a file already held keeps its local copy") << DeviceId << true << true;
        QTest::newRow("another device's answer is ignored") << OtherId << false << false;
    }

    void fileAnswers()
    {
        QFETCH(quint16, answerId);
        QFETCH(bool, secondAnswer);
        QFETCH(bool, added);
        IntercomBench bench(19, MavoImage());
        Show(bench);
        const QByteArray first = ActionFileOfKind(2);
        bench.dialog->OnFileReadedFromDevice(answerId, In1Standby(), true, first);
        if (secondAnswer)
            bench.dialog->OnFileReadedFromDevice(DeviceId, In1Standby(), true, ActionFileOfKind(3));
        // Only an answer for DeviceId is stored; OtherId leaves the file absent.
        QCOMPARE(bench.Files()->Is_FilePresent(In1Standby()), added);
        if (!added)
            return;
        QByteArray local, remote;
        bench.Files()->Get_File_Copy(In1Standby(), true, true, local, remote);
        QCOMPARE(local, first);
        QCOMPARE(remote, first);
    }

    void aFailedReadNamesTheFileAndReturnsToTheFirstPage()
    {
        IntercomBench bench(19, MavoImage());
        Show(bench);
        // Tab 5 is the page that asks for address_book__intercoms, as the request at the end
        // shows.
        bench.Tabs()->setCurrentIndex(5);
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { bench.dialog->OnFileReadedFromDevice(DeviceId, "address_book__intercoms", false, QByteArray()); },
            pressOk);
        QCOMPARE(seen.text, QStringLiteral("Error Reading Settings (address_book__intercoms)"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(bench.Tabs()->currentIndex(), 0);
        QVERIFY(!bench.Files()->Is_FilePresent("address_book__intercoms"));
        // The page asks again, since the file is still absent.
        bench.reads->clear();
        bench.Tabs()->setCurrentIndex(5);
        QCOMPARE(bench.Requests(), QStringList{"address_book__intercoms+"});
    }

    void relayTriggers_data()
    {
        QTest::addColumn<bool>("remotized");
        QTest::addColumn<int>("triggers");
        QTest::newRow("a local output triggers its own relay") << false << 1;
        QTest::newRow("a remotized output triggers the remote relay after") << true << 2;
    }

    void relayTriggers()
    {
        QFETCH(bool, remotized);
        QFETCH(int, triggers);
        // Output 2 (index 1 of the output sections) is set remotized to relay 3 of OtherId through
        // Eeprom_Intercom, then the model's buffer is copied back at the image's original size.
        QByteArray image = MavoImage();
        Eeprom_Intercom model;
        model.Load_EepromImage(PanelTest::Raw(image));
        eeprom__section_output_settings *out2 = model.Get_OutputSettings(1);
        out2->Set_OutputSettings__IsRemotized(remotized);
        out2->Set_OutputSettings__RemoteDeviceToTrigId(OtherId);
        out2->Set_OutputSettings__RemoteDeviceToTrigRelayId(3);
        image = QByteArray(reinterpret_cast<const char *>(model.Get_EepromImagePointer()), image.size());
        IntercomBench bench(19, image);
        Show(bench);
        // Output 2 is first triggered on the shown device at the registry's IP for DeviceId; only
        // a remotized output adds a second trigger, for OtherId's relay 3, and it comes after the
        // local one.
        bench.dialog->OnTrigRemoteRelay(2);
        QCOMPARE(bench.relays->count(), triggers);
        QCOMPARE(bench.relays->at(0).at(0).toUInt(), uint(DeviceId));
        QCOMPARE(bench.relays->at(0).at(1).toString(), bench.registry.GetDeviceConfigurationIpAddress_Str(DeviceId));
        QCOMPARE(bench.relays->at(0).at(2).toUInt(), 2u);
        if (triggers < 2)
            return;
        QCOMPARE(bench.relays->at(1).at(0).toUInt(), uint(OtherId));
        QCOMPARE(bench.relays->at(1).at(1).toString(), bench.registry.GetDeviceConfigurationIpAddress_Str(OtherId));
        QCOMPARE(bench.relays->at(1).at(2).toUInt(), 3u);
    }

    // The local bell box writes the input's mode alone: the input's action editors go off and on,
    // their files keep every byte.
    void localBellInputKeepsItsActionFiles()
    {
        IntercomBench bench(19, MavoImage());
        Show(bench);
        // The held file joins the bytes of a kind-2 and a kind-3 action, so any rewrite of it by
        // the local bell box would show in the comparison.
        const QByteArray held = ActionTest::ActionFile(Kind(2).bytes + Kind(3).bytes);
        bench.dialog->OnFileReadedFromDevice(DeviceId, In1Standby(), true, held);
        bench.Tabs()->setCurrentIndex(2);
        auto *localBell = bench.Child<QWidget>("widgetIN1Settings")->findChild<QCheckBox *>("chkUseInputAsLocalBell");
        // Checking local bell enables Apply and disables both IN1 action groups, yet no file
        // counts as changed, so the change lies in the image alone.
        PanelTest::ClickIndicator(localBell);
        QVERIFY(localBell->isChecked());
        QByteArray local, remote;
        bench.Files()->Get_File_Copy(In1Standby(), true, true, local, remote);
        QCOMPARE(local, held);
        QVERIFY(!bench.Files()->Is_AnyFileChanged());
        QVERIFY(!bench.Child<QGroupBox>("groupBox_IN1_StatusChangedToOn_StandbyState_Action_Settings")->isEnabled());
        QVERIFY(!bench.Child<QGroupBox>("groupBox_IN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings")
                     ->isEnabled());
        QVERIFY(bench.ApplyButton()->isEnabled());
        // Unchecking brings the editors back with the held file still unchanged in its local copy.
        PanelTest::ClickIndicator(localBell);
        QVERIFY(bench.Child<QGroupBox>("groupBox_IN1_StatusChangedToOn_StandbyState_Action_Settings")->isEnabled());
        bench.Files()->Get_File_Copy(In1Standby(), true, false, local, remote);
        QCOMPARE(local, held);
    }

    // Another kind chosen for IN1's first standby action: an edit of its file.
    static void EditIn1StandbyAction(IntercomBench &bench)
    {
        // Tab 2 holds the IN1 settings. Choosing index 1, or 0 when 1 is already current, always
        // picks a kind other than the loaded one, so the file changes whatever was held.
        bench.Tabs()->setCurrentIndex(2);
        auto *kinds = bench.Child<QWidget>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings")
                          ->findChild<QComboBox *>("cmbAction");
        PanelTest::ChooseByKeyboard(kinds, kinds->currentIndex() == 0 ? 1 : 0);
    }

    void writeResults_data()
    {
        QTest::addColumn<quint16>("resultId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("applyAfter");
        QTest::newRow("success clears every change") << DeviceId << true << false;
        QTest::newRow("failure keeps the edits") << DeviceId << false << true;
        QTest::newRow("another device's result changes nothing") << OtherId << true << true;
    }

    void writeResults()
    {
        QFETCH(quint16, resultId);
        QFETCH(bool, ok);
        QFETCH(bool, applyAfter);
        IntercomBench bench(19, MavoImage());
        Show(bench);
        // Loading the IN1 file first gives the action edit below a file to change, so the write
        // covers both an image edit and a file edit.
        bench.dialog->OnFileReadedFromDevice(DeviceId, In1Standby(), true, ActionFileOfKind(2));
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 4);
        EditIn1StandbyAction(bench);
        answerMessageBoxes([&] { bench.base.on_btnApplyAllChanges_clicked(); }, pressOk);
        // Only a successful result for DeviceId clears Apply, file changes and paint. In every row
        // the rings stay at 4, so a success marks the edits as stored without reloading the old
        // image.
        answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(resultId, ok); }, pressOk);
        QCOMPARE(bench.ApplyButton()->isEnabled(), applyAfter);
        QCOMPARE(bench.Files()->Is_AnyFileChanged(), applyAfter);
        QCOMPARE(PaintedControls(bench.dialog.get()).isEmpty(), !applyAfter);
        QCOMPARE(bench.Child<QComboBox>("cmbNumberOfRings")->currentIndex(), 4);
    }

    void unlinkResults_data()
    {
        QTest::addColumn<quint16>("resultId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rings");
        // Success with 0x8000 bytes reloads from the answer, whose ring byte 8 shows as index 7,
        // and moves to the last tab. The 100-byte answer is refused with the engine's message even
        // though ok is true. Other rows keep index 2 and tab 0.
        QTest::newRow("success reloads from the answer") << DeviceId << true << 0x8000 << QString() << 7;
        QTest::newRow("failure shows the engine's message") << DeviceId << false << 0x8000 << "Unlink failed" << 2;
        QTest::newRow("an answer without a whole image is refused") << DeviceId << true << 100 << "Unlink failed" << 2;
        QTest::newRow("another device's answer is ignored") << OtherId << true << 0x8000 << QString() << 2;
    }

    void unlinkResults()
    {
        QFETCH(quint16, resultId);
        QFETCH(bool, ok);
        QFETCH(int, imageSize);
        QFETCH(QString, message);
        QFETCH(int, rings);
        IntercomBench bench(19, MavoImage());
        Show(bench);
        // The dialog is disabled as it would be while an unlink runs; a result for DeviceId
        // enables it again whatever the outcome, while OtherId's result leaves it disabled.
        bench.dialog->setEnabled(false);
        QByteArray answer = MavoImage();
        answer[0x2DF0] = 8;
        answer.truncate(imageSize);
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                bench.dialog->OnOperation__UnlinkDeviceFromQueltCloud__Finished(resultId, ok, "Unlink failed", answer, {});
            },
            pressOk);
        QCOMPARE(seen.text, message);
        QCOMPARE(bench.dialog->isEnabled(), resultId == DeviceId);
        QCOMPARE(bench.Child<QComboBox>("cmbNumberOfRings")->currentIndex(), rings);
        QCOMPARE(bench.Tabs()->currentIndex(), rings == 7 ? bench.Tabs()->count() - 1 : 0);
        QVERIFY(!bench.ApplyButton()->isEnabled());
    }

    void offlineWorksOnTheRegistrysFiles()
    {
        QByteArray image = MavoImage();
        // The third argument opens the dialog offline: the files come from the registry's offline
        // file manager for DeviceId, nothing is requested on show or on tab 5, and a read answer
        // is not stored.
        IntercomBench bench(19, image, true);
        QueltDevice_FileManager *stored = bench.registry.GetDeviceParameter_OfflineMode_FileManager(DeviceId);
        QVERIFY(stored);
        const QByteArray held = ActionFileOfKind(2);
        stored->Add_File(In1Standby(), held);
        Show(bench);
        QCOMPARE(bench.Requests(), QStringList());
        QCOMPARE(bench.Files(), stored);
        bench.Tabs()->setCurrentIndex(5);
        QCOMPARE(bench.Requests(), QStringList());
        bench.dialog->OnFileReadedFromDevice(DeviceId, In1Conversation(), true, ActionFileOfKind(3));
        QVERIFY(!stored->Is_FilePresent(In1Conversation()));

        // An edit of the stored file, dropped by No: the file is as it was at the load.
        EditIn1StandbyAction(bench);
        QVERIFY(bench.ApplyButton()->isEnabled());
        // No drops the edits, so the registry's stored file must be back to its bytes at the load
        // with no change flagged.
        answerMessageBoxes([&] { bench.dialog->close(); }, Press(QMessageBox::No));
        QByteArray local, remote;
        stored->Get_File_Copy(In1Standby(), true, true, local, remote);
        QCOMPARE(local, held);
        QVERIFY(!stored->Is_AnyFileChanged());
    }
};

CORDANE_TEST_MAIN(TestOptionsDialogFrame)
#include "tst_options_dialog_frame.moc"
