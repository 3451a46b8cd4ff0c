#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <memory>

#include "Eeprom_Intercom.h"
#include "door_panel_dialog_bench.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "options_dialog_bench.h"
#include "widget_action_settings.h"
#include "TestRegistry.h"

// Named apart: the unity build joins the dialog tests' anonymous namespaces.
namespace WithoutFileTest {

// An action file of a dialog and the placeholder of its editor.
struct EditorPlace
{
    QString file;
    const char *placeholder;
};

// An options dialog with action editors: opened, its files answered, its editors found.
class ActionDialog
{
public:
    virtual ~ActionDialog() = default;
    virtual void open() = 0;
    virtual void answer(const QString &name, bool ok, const QByteArray &content) = 0;
    virtual QWidget *dialog() = 0;
    // The registry's store of the device's files, which an offline opening edits.
    virtual QueltDevice_FileManager *store() = 0;

    void reopen()
    {
        dialog()->close();
        open();
    }
    widget_action_settings *editor(const EditorPlace &place)
    {
        return dialog()->findChild<QWidget *>(QLatin1String(place.placeholder))->findChild<widget_action_settings *>();
    }
};

// A dialog of the options-dialog frame: the video intercoms' or the audio intercom's.
template <class Dialog>
class FrameDialog : public ActionDialog
{
public:
    using Show = void (Dialog::*)(unsigned short, unsigned char *, QString, unsigned char *);

    FrameDialog(quint16 model, int major, int minor, Show show, bool offline)
        : bench(model, OptionsDialogBench::Image(Eeprom_Intercom::EEPROM_SIZE, model, major, minor, 0), offline),
          show(show)
    {
    }
    void open() override
    {
        (bench.dialog.get()->*show)(OptionsDialogBench::DeviceId, bench.ip, QStringLiteral("192.168.1.100"),
                                    PanelTest::Raw(bench.image));
    }
    void answer(const QString &name, bool ok, const QByteArray &content) override
    {
        bench.dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, name, ok, content);
    }
    QWidget *dialog() override { return bench.dialog.get(); }
    QueltDevice_FileManager *store() override
    {
        return bench.registry.GetDeviceParameter_OfflineMode_FileManager(OptionsDialogBench::DeviceId);
    }

private:
    OptionsDialogBench::Bench<Dialog> bench;
    Show show;
};

class DoorPanelDialog : public ActionDialog
{
public:
    explicit DoorPanelDialog(bool offline) : bench(16, offline) {}
    void open() override { bench.open(); }
    void answer(const QString &name, bool ok, const QByteArray &content) override
    {
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice",
                                          Q_ARG(unsigned short, DoorPanelDialogTest::ShownId), Q_ARG(QString, name),
                                          Q_ARG(bool, ok), Q_ARG(QByteArray, content)));
    }
    QWidget *dialog() override { return bench.dialog.get(); }
    QueltDevice_FileManager *store() override
    {
        return bench.registry.GetDeviceParameter_OfflineMode_FileManager(DoorPanelDialogTest::ShownId);
    }

private:
    DoorPanelDialogTest::DoorPanelBench bench;
};

std::unique_ptr<ActionDialog> MakeDialog(const QString &model, bool offline)
{
    if (model == "Mavo")
        return std::make_unique<FrameDialog<form_change_device_options_intercom>>(
            19, 2, 1, &form_change_device_options_intercom::OnShow_IntercomOptionsForm, offline);
    if (model == "Corv")
        return std::make_unique<FrameDialog<form_change_device_options_audio_intercom>>(
            22, 1, 2, &form_change_device_options_audio_intercom::OnShow_AudioIntercom_OptionsForm, offline);
    return std::make_unique<DoorPanelDialog>(offline);
}

// The editor that lacks its file and one beside it that has its own, in each dialog.
QPair<EditorPlace, EditorPlace> EditorsOf(const QString &model)
{
    if (model == "Mavo")
        return {{"action_settings__button_key__short_pressure__standby_state",
                 "widgetButtonKey_ShortPressure_StandbyState_Action_Settings"},
                {"action_settings__button_key__short_pressure__conversation_and_ringing_state",
                 "widgetButtonKey_ShortPressure_ConversationAndRingingState_Action_Settings"}};
    if (model == "Corv")
        return {{"action_settings__button_s1__short_pressure__standby_state",
                 "widgetButtonS1_ShortPressure_StandbyState_Action_Settings"},
                {"action_settings__button_s1__short_pressure__conversation_and_ringing_state",
                 "widgetButtonS1_ShortPressure_ConversationAndRingingState_Action_Settings"}};
    return {{DoorPanelOptionsDialog::ActionFileNames[0], "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings"},
            {DoorPanelOptionsDialog::ActionFileNames[1],
             "widgetIN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings"}};
}

QByteArray DisabledActionFile()
{
    return OptionsDialogBench::ActionFileOfKind(1);
}

} // namespace WithoutFileTest

// Action files are asked for at a dialog's load only: an editor whose file cannot be read, or is
// missing from the stored files offline, stands as over a missing file instead of waiting for good.
class TestActionEditorsWithoutTheirFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<unsigned char>("uchar"); }

    void editorShowsItsNote_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("how");
        for (const char *model : {"Mavo", "Corv", "Pado"})
            for (const char *how : {"read failed", "read failed at a second opening", "offline, not stored"})
                QTest::addRow("%s: %s", model, how) << QString(model) << QString(how);
    }

    void editorShowsItsNote()
    {
        QFETCH(QString, model);
        QFETCH(QString, how);
        using namespace WithoutFileTest;
        const bool offline = how.startsWith("offline");
        const std::unique_ptr<ActionDialog> dialog = MakeDialog(model, offline);
        const auto [lacking, beside] = EditorsOf(model);
        QStringList messages;
        if (offline) {
            dialog->store()->Add_File(beside.file, DisabledActionFile());
            dialog->open();
        } else {
            dialog->open();
            if (how.endsWith("second opening")) {
                dialog->answer(lacking.file, true, DisabledActionFile());
                dialog->answer(beside.file, true, DisabledActionFile());
                dialog->reopen();
            }
            dialog->answer(beside.file, true, DisabledActionFile());
            messages = answerMessageBoxes([&dialog, &file = lacking.file] { dialog->answer(file, false, QByteArray()); },
                                          pressOk).texts;
        }
        QCOMPARE(messages, offline ? QStringList() : QStringList{"Error Reading Settings (" + lacking.file + ")"});

        widget_action_settings *editor = dialog->editor(lacking);
        QVERIFY(ActionTest::HoldsNoEntry(editor));
        const auto *note = editor->findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"));
        QVERIFY(note->isVisibleTo(editor));
        QCOMPARE(note->text(), "Action file not available: " + lacking.file);
        widget_action_settings *other = dialog->editor(beside);
        QVERIFY(other->isEnabled());
        QCOMPARE(other->findChild<QComboBox *>(QStringLiteral("cmbAction"))->currentText(),
                 widget_action_settings::KindText(1));
    }
};

CORDANE_TEST_MAIN(TestActionEditorsWithoutTheirFile)
#include "tst_action_editors_without_their_file.moc"
