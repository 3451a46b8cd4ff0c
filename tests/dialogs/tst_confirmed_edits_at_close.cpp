/*
 * Checks that closing an offline options dialog and dropping its edits rolls the device's file
 * store back only as far as the last confirmed write. Each factory builds a bench around one
 * dialog kind and returns an OfflineDialog, which bundles the dialog, its base panel, the
 * registry's offline file store and a call that shows the dialog. The test puts a file into the
 * store in its as-read state, opens the dialog, then edits and confirms the file through a
 * simulated offline write. It then edits again or leaves a refused text, closes the dialog and
 * answers the prompt. FileStates names each byte content, so a failure reports which state the
 * store ended in.
 */
#include <QtTest>
#include <QLineEdit>
#include <QMessageBox>
#include <functional>
#include <memory>

#include "../panels/table_panel_support.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "door_panel_dialog_bench.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "options_dialog_bench.h"
#include "pemo_dialog_bench.h"
#include "section__action_settings.h"
#include "TestRegistry.h"

namespace ConfirmedEditsTest {

// An options dialog opened offline over the registry's store of the device's files.
struct OfflineDialog
{
    // Owns the bench behind a type-erased pointer, so the raw pointers below, which point into it,
    // stay valid as long as this value lives.
    std::shared_ptr<void> bench;
    QDialog *dialog = nullptr;
    widget_options_base *base = nullptr;
    // The registry's offline file store for the shown device; the dialog edits it in place.
    QueltDevice_FileManager *store = nullptr;
    // Device ID that is passed back to the dialog as the sender of the write result.
    quint16 id = 0;
    // Shows the dialog; it is kept apart from construction so a file can be added to the store
    // before the dialog reads it.
    std::function<void()> open;
};
using MakeDialog = std::function<OfflineDialog()>;

// A file of the store in the three states a session leaves it: as read, as confirmed, as edited after.
struct FileStates
{
    QString name;
    QByteArray asRead;
    QByteArray confirmed;
    QByteArray editedAfter;

    // Names which of the three states a content matches, so a failing QCOMPARE prints a word
    // rather than bytes; a content that matches none of them gives "none of them".
    QString StateOf(const QByteArray &content) const
    {
        if (content == asRead)
            return QStringLiteral("as read");
        if (content == confirmed)
            return QStringLiteral("confirmed");
        return content == editedAfter ? QStringLiteral("edited after") : QStringLiteral("none of them");
    }
};

FileStates UsersTable()
{
    using namespace TablePanelTest;
    // Each state adds one user row to the one before, so the three contents differ and StateOf can
    // tell them apart.
    return {QStringLiteral("users_table"), TableFile({UserRow(1, "Anna")}, 44, 20),
            TableFile({UserRow(1, "Anna"), UserRow(2, "Carla")}, 44, 20),
            TableFile({UserRow(1, "Anna"), UserRow(2, "Carla"), UserRow(3, "Dario")}, 44, 20)};
}

FileStates ActionFile()
{
    // Three different action kinds give three distinct file contents for StateOf to tell apart.
    return {QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"),
            OptionsDialogBench::ActionFileOfKind(ACTION_TYPE_DISABLED), OptionsDialogBench::ActionFileOfKind(2),
            OptionsDialogBench::ActionFileOfKind(3)};
}

template <class Dialog>
MakeDialog OfflineFrame(quint16 model, uint32_t size, int major, int minor, const char *showSlot)
{
    // Captures by value, so each call builds a fresh bench; showSlot is kept only as a pointer,
    // and the string literals passed here outlive every call.
    return [=] {
        auto bench = std::make_shared<OptionsDialogBench::Bench<Dialog>>(
            model, OptionsDialogBench::Image(size, model, major, minor, 0), true);
        // The open call also holds the shared bench, so showing still works even if only the
        // callback is kept.
        return OfflineDialog{bench, bench->dialog.get(), &bench->base,
                             bench->registry.GetDeviceParameter_OfflineMode_FileManager(OptionsDialogBench::DeviceId),
                             OptionsDialogBench::DeviceId, [bench, showSlot] { bench->Show(showSlot); }};
    };
}

MakeDialog OfflineDoorPanel(quint16 model)
{
    return [=] {
        auto bench = std::make_shared<DoorPanelDialogTest::DoorPanelBench>(model, true);
        return OfflineDialog{bench, bench->dialog.get(), &bench->base,
                             bench->registry.GetDeviceParameter_OfflineMode_FileManager(DoorPanelDialogTest::ShownId),
                             DoorPanelDialogTest::ShownId, [bench] { bench->open(); }};
    };
}

OfflineDialog OfflineKeypad()
{
    // A plain function rather than a factory; the data table wraps it in MakeDialog.
    auto bench = std::make_shared<PemoDialogTest::PemoBench>(true);
    return OfflineDialog{bench, bench->dialog.get(), &bench->base,
                         bench->registry.GetDeviceParameter_OfflineMode_FileManager(PemoDialogTest::ShownId),
                         PemoDialogTest::ShownId, [bench] { bench->open(PemoDialogTest::KeypadImage(2, 5, 0)); }};
}

// A panel's edit of the file: its local copy changes and the dialog hears of it.
void EditFile(const OfflineDialog &opened, const QString &name, const QByteArray &content)
{
    // Changes the store first and notifies after, so the dialog reads the new content when
    // OnFileChanged runs.
    opened.store->UpdateFile(name, true, false, content);
    // The slot is called by name; invokeMethod returns false if the dialog has no such slot, which
    // fails the check.
    QVERIFY(QMetaObject::invokeMethod(opened.dialog, "OnFileChanged", Q_ARG(QString, name)));
}

// Apply, answered as the engine answers it offline: the changed files are marked for rewrite.
void ConfirmOffline(const OfflineDialog &opened)
{
    // Apply must be on here, which shows that the dialog noticed the edit before it is confirmed.
    QVERIFY(opened.base->IsApplyChangesButtonEnabled());
    opened.base->on_btnApplyAllChanges_clicked();
    // Does here what the write engine does offline: each file whose content changed gets its
    // force-rewrite flag, which the test later expects to survive the close.
    for (quint8 index = 0; index < opened.store->Get_NumberOfFiles(); ++index) {
        const QString name = opened.store->Get_FileNameFromIndex(index);
        if (opened.store->Is_FileChanged(name))
            opened.store->Set_ForceRewriteFlag(name);
    }
    // Reports a successful write for this device and presses OK on any message box the report
    // raises; afterwards Apply must be off, since nothing is left unconfirmed.
    answerMessageBoxes(
        [&] {
            QVERIFY(QMetaObject::invokeMethod(opened.dialog, "OnWrite_EepromAndFiles_Esit",
                                              Q_ARG(unsigned short, opened.id), Q_ARG(bool, true)));
        },
        pressOk);
    QVERIFY(!opened.base->IsApplyChangesButtonEnabled());
}

// A text the base panel refuses: the device's description emptied.
void RefuseDescription(const OfflineDialog &opened)
{
    // Pasting an empty text makes the base panel hold back its edits, the second way a close can
    // have something to drop.
    auto *description = opened.base->findChild<QLineEdit *>(QStringLiteral("txtDeviceDescription"));
    PanelTest::PasteText(description, QString());
    QVERIFY(opened.base->HoldsBackEdits());
}

} // namespace ConfirmedEditsTest

Q_DECLARE_METATYPE(ConfirmedEditsTest::MakeDialog)
Q_DECLARE_METATYPE(ConfirmedEditsTest::FileStates)

using namespace ConfirmedEditsTest;

// Offline the options dialogs edit the registry's store of the device's files in place. A close
// that drops the edits drops only those made since the last confirmed write: the confirmed files
// stay, with their marks for the next apply to the devices.
class TestConfirmedEditsAtClose : public QObject
{
    Q_OBJECT

private slots:
    void closeDropsOnlyWhatCameAfterConfirming_data()
    {
        // make builds the dialog, file gives the three states, refusedAfter adds the refused
        // description after the second edit, and answer is the button pressed on the close prompt,
        // stored as an int.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<FileStates>("file");
        QTest::addColumn<bool>("refusedAfter");
        QTest::addColumn<int>("answer");
        struct Kind
        {
            const char *name;
            MakeDialog make;
            FileStates file;
        };
        const QList<Kind> dialogs{
            {"Pado", OfflineDoorPanel(16), UsersTable()},
            {"Pafe", OfflineDoorPanel(25), UsersTable()},
            {"Pava", OfflineDoorPanel(28), UsersTable()},
            {"Pemo", MakeDialog(OfflineKeypad), UsersTable()},
            {"Mesk", OfflineFrame<form_change_device_options_intercom>(
                         19, Eeprom_Intercom::EEPROM_SIZE, 2, 1, "OnShow_IntercomOptionsForm"),
             ActionFile()},
            {"Kebo", OfflineFrame<form_change_device_options_intercom_kebo>(
                         27, Eeprom_Intercom_Kebo::EEPROM_SIZE, 1, 0, "OnShow_Intercom_Kebo_OptionsForm"),
             ActionFile()},
            {"Kenu", OfflineFrame<form_change_device_options_intercom_kenu>(
                         24, Eeprom_Intercom_Kenu::EEPROM_SIZE, 1, 4, "OnShow_Intercom_Kenu_OptionsForm"),
             ActionFile()},
            {"Corv", OfflineFrame<form_change_device_options_audio_intercom>(
                         22, Eeprom_Audio_Intercom::EEPROM_SIZE, 1, 2, "OnShow_AudioIntercom_OptionsForm"),
             ActionFile()},
            {"Bilo", OfflineFrame<form_change_device_options_io_module_bilo>(
                         20, Eeprom_IO_Module_Bilo::EEPROM_SIZE, 1, 3, "OnShow_Module_Bilo_OptionsForm"),
             ActionFile()}};
        // Two rows per dialog kind, eighteen in all: a plain file edit answered with No, and a
        // refused text answered with Discard.
        for (const Kind &kind : dialogs) {
            QTest::addRow("%s, a file edit after, No", kind.name)
                << kind.make << kind.file << false << int(QMessageBox::No);
            QTest::addRow("%s, a refused text after, Discard", kind.name)
                << kind.make << kind.file << true << int(QMessageBox::Discard);
        }
    }

    void closeDropsOnlyWhatCameAfterConfirming()
    {
        QFETCH(MakeDialog, make);
        QFETCH(FileStates, file);
        QFETCH(bool, refusedAfter);
        QFETCH(int, answer);
        const auto button = QMessageBox::StandardButton(answer);
        const OfflineDialog opened = make();
        // The file goes into the store before open, so the dialog starts from the as-read state.
        opened.store->Add_File(file.name, file.asRead);
        opened.open();
        EditFile(opened, file.name, file.confirmed);
        ConfirmOffline(opened);

        EditFile(opened, file.name, file.editedAfter);
        if (refusedAfter)
            RefuseDescription(opened);
        // Closing raises a prompt; TablePanelTest::Answer presses the given button, and seen
        // records the buttons the prompt offered.
        const SeenMessageBox seen =
            answerMessageBoxes([&] { opened.dialog->close(); }, TablePanelTest::Answer(button));
        // The prompt must offer the very button that was pressed, or the row would pass without
        // testing it.
        QVERIFY(seen.buttons.testFlag(button));
        QVERIFY(!opened.dialog->isVisible());

        QByteArray local;
        QByteArray remote;
        // Fetches both the local and the remote copy; the call must return 0.
        QCOMPARE(opened.store->Get_File_Copy(file.name, true, true, local, remote), 0);
        // Both copies end up holding the confirmed content: the second edit is gone and the first
        // is kept.
        QCOMPARE(file.StateOf(local), QString("confirmed"));
        QCOMPARE(file.StateOf(remote), QString("confirmed"));
        // The mark set at confirm time stays, so the next apply still rewrites the file to the
        // devices.
        QCOMPARE(opened.store->Get_ForceRewriteFlag(file.name), quint8(1));
        QVERIFY(!opened.store->Is_AnyFileHoldingEdits());
        QVERIFY(!opened.store->Is_AnyFileLocal_ContainingErrors());
    }
};

CORDANE_TEST_MAIN(TestConfirmedEditsAtClose)
#include "tst_confirmed_edits_at_close.moc"
