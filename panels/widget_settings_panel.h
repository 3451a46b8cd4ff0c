#ifndef WIDGET_SETTINGS_PANEL_H
#define WIDGET_SETTINGS_PANEL_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "EditConnections.h"
#include "PressGate.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

// The frame every settings panel derives from. A panel edits one part of a device image that its
// dialog owns: it writes each accepted edit straight into the edited image, marks what differs
// from the image as read and reports (changed, valid) through a signal of its own.
//
// How a panel derives from it:
//  - Constructor: build the form on `this` (ui->setupUi(this)), then call FinishForm(): it sets
//    the house style sheet with the red rule for every "__Warnings" label of the form. Declare the
//    change connections of the form's widgets: AddFieldEdit(widget, &Class::signal, function)
//    for a control that writes its own field, AddEditConnection(widget, SIGNAL(...), SLOT(...))
//    for a slot that writes nothing but the sender's field; nothing is connected before the
//    first load.
//  - SetWidgetParameters(...): rebind the section views (PanelSectionViews), read the model and
//    firmware (DeviceIdentity), then fill the widgets inside a LoadScope: it disconnects every
//    declared connection, and on leaving clears the change marks, hides the "__Warnings" labels
//    and connects everything again, once. Nothing connects inside it, not even a quiet helper,
//    and scopes nest. A load emits nothing.
//    Lists are filled with FillList: a stored value no item stands for leaves the list without
//    a selection that names the value in the list's own words, and a list without a selection
//    must not be written back.
//  - Edits: after any change of any control, one function of the page composes its section from
//    what the page shows: a field whose control shows what it showed for the image as read keeps
//    the device's bytes; a field the page takes (rules that join fields judged on the composed
//    values) hands over what it shows; a refused one keeps the device's bytes and shows its
//    warning (ShowFieldWarning). Then mark each field with MarkChange(widget, differs) in the
//    compare routine and emit the panel's signal.
//    Corrections of a widget from inside a slot go through SetTextQuietly / SetIndexQuietly /
//    SetCheckedQuietly so they do not re-enter the slot.
//  - Firmware gate: pass the gated widgets to InstallPressGate at each load and override
//    PressRefusal to name the text of a press that must be swallowed (empty lets it through).
//    Only mouse presses are examined; keyboard input and the wheel are never filtered, so a
//    handler that writes nothing while its control is locked first calls RefuseLockedChange.
//  - Live actions (relay test, tag detection) call RefuseWhileOffline first.
class widget_settings_panel : public QWidget
{
    Q_OBJECT

public:
    explicit widget_settings_panel(QWidget *parent = nullptr);
    ~widget_settings_panel() override;

    // Modal boxes parented to the panel, translated in the panel's own context (PanelMessageBox).
    void ShowMessageBox(const QString &text, unsigned char kind);
    bool ShowMessageBox_YesOrNo(const QString &title, const QString &text, unsigned char kind);

    bool eventFilter(QObject *watched, QEvent *event) override;

    static QString HouseStyleSheet();
    // The warning-label rule for the labels of these object names (Qt selects them by name only).
    static QString WarningLabelRules(const QStringList &objectNames);
    static QString ChangedStyleSheet(const QWidget *widget);
    static QString FirmwareGateText();
    static QString RefusedChoiceText();
    static QString OfflineRefusalText();
    static bool IsOfflineMode();
    // Gives the widget the change colour of its kind when differs, else the empty style sheet;
    // other kinds of widget are left alone. Returns differs.
    static bool MarkChange(QWidget *widget, bool differs);
    // Selects the item; a list left without one (NoItem, or an item past its end) shows the stored
    // value it lacks in the list's own words ("25 Seconds") as its placeholder text, so the
    // installer sees what the device holds before picking an entry.
    static void SelectStored(QComboBox *combo, uint32_t item, const QString &storedWords);
    // Selects the item that reads as the stored value; a list without one names the value so.
    static void SelectStoredText(QComboBox *combo, const QString &storedText);
    // The words of a stored code that a list of names has no name for ("Value 7").
    static QString StoredCodeWords(uint32_t stored);
    // In a list whose item i stands for the code i; a code past its end is named so.
    static void SelectStoredCode(QComboBox *combo, uint32_t code);
    // The item of a stored value that no item stands for.
    static constexpr uint32_t NoItem = UINT32_MAX;
    // The property of a warning label shown by ShowFieldWarning: the object name of its field.
    static constexpr char WarnedFieldProperty[] = "warnedField";
    // The property of such a label: whether the page refuses its fields.
    static constexpr char FieldRefusedProperty[] = "fieldRefused";

    // Model code and firmware version as the image's base settings hold them.
    struct DeviceIdentity
    {
        uint16_t model = 0;
        uint8_t major = 0;
        uint8_t minor = 0;
        uint8_t patch = 0;
        bool IsAtLeast(uint8_t requiredMajor, uint8_t requiredMinor, uint8_t requiredPatch) const;
        bool IsAtLeast(uint8_t requiredMajor, uint8_t requiredMinor) const;
    };
    static DeviceIdentity ReadDeviceIdentity(unsigned char *image, uint32_t size);

protected:
    // Scope of a load: every declared connection is off inside it, also after a quiet helper
    // (SetTextQuietly, ...). Scopes nest: on leaving the outermost, the change marks and warning
    // labels are cleared and each connection is made again, once.
    class LoadScope
    {
    public:
        explicit LoadScope(widget_settings_panel *panel);
        ~LoadScope();
        LoadScope(const LoadScope &) = delete;
        LoadScope &operator=(const LoadScope &) = delete;

    private:
        widget_settings_panel *panel;
        EditConnections::Hold edits;
    };

    void FinishForm(const QString &extraRules = QString());
    void AddEditConnection(QObject *sender, const char *signal, const char *slot);
    // A control that writes its own field: the function runs on each change of that control
    // alone, never during a load. Each control writes only its own bytes, only when it changes.
    template <class Control, class Signal, class Write>
    void AddFieldEdit(Control *control, Signal signal, Write write)
    {
        editConnections.Add(control, signal, write);
    }
    void ConnectEdits(const QObject *sender = nullptr);
    void DisconnectEdits(const QObject *sender = nullptr);

    void SetTextQuietly(QLineEdit *edit, const QString &text, bool keepCursor = false);
    void SetIndexQuietly(QComboBox *combo, int index);
    // SelectStored without entering the list's edit.
    void SelectStoredQuietly(QComboBox *combo, uint32_t item, const QString &storedWords);
    void SetCheckedQuietly(QAbstractButton *button, bool checked);

    // Fills the list and selects the stored value; a value no item stands for leaves the list
    // without a selection (index -1), which the panels never write back, named in storedWords.
    static void FillList(QComboBox *combo, const QStringList &items, uint32_t stored);
    static void FillList(QComboBox *combo, const QStringList &items, uint32_t stored, const QString &storedWords);
    // The same for a list whose item i stands for the code i.
    static void FillCodeList(QComboBox *combo, const QStringList &items, uint32_t code);
    // Item of a stored value in a list that does not map values to items one to one, for
    // SelectStored: NoItem when no item stands for the value, so the list has no selection.
    // In a list of the values 0, step, 2 * step ...
    static uint32_t ItemOfStep(uint32_t stored, uint32_t step);
    // In a list of these values, in their order.
    static uint32_t ItemOfValue(const QVector<uint32_t> &values, uint32_t stored);

    void ClearChangeMarks();
    void HideWarningLabels();
    static void ShowWarning(QLabel *label, bool shown);
    // A field's warning shows while its value is refused, and only while the field itself is not hidden.
    // The label keeps the object names of the fields it speaks of in its property WarnedFieldProperty
    // (comma-separated) and whether the page refuses them, also while they are hidden, in
    // FieldRefusedProperty, so that a test can tell which fields a warning refuses.
    static void ShowFieldWarning(QLabel *label, const QWidget *field, bool refused);
    // The same for a warning beside field that also speaks of fields that share its bytes (a call's
    // type and its target).
    static void ShowFieldWarning(QLabel *label, const QWidget *field, const QList<const QWidget *> &sharing,
                                 bool refused);
    // A refused field holds Apply off only while it is not hidden: hidden by its box, it keeps the
    // bytes the device holds, since a refused text is never written.
    static bool HoldsApplyOff(const QWidget *field, bool refused);

    void InstallPressGate(const QList<QWidget *> &widgets);
    // Text to show for a mouse press on the watched widget that must be swallowed; empty lets
    // the press through. The frame shows the text as a warning.
    virtual QString PressRefusal(QObject *watched);
    // For a gated control that the keyboard or the wheel changed while PressRefusal refuses it:
    // putBack shows it as it was (SetCheckedQuietly, SetIndexQuietly, ...) and the press's text is
    // shown. True when refused. Not for a control whose refusal is a one-time caution.
    bool RefuseLockedChange(QWidget *control, const std::function<void()> &putBack);
    // The same for a box whose click reported checked, which goes back to the other state, and for
    // a list, which shows again the item it shows while locked.
    bool RefuseLockedClick(QAbstractButton *box, bool checked);
    bool RefuseLockedChoice(QComboBox *list, int shownItem);

    // A change the panel refuses for another reason (firmware, a missing device): putBack shows the
    // control as it was, quietly, then the text is shown in a box (Refusal). The handler writes nothing.
    void Refuse(const QString &text, const std::function<void()> &putBack);
    // The same for a box whose click reported checked, and for a list that showed shownItem (-1: no
    // selection, which keeps the stored value's words).
    void RefuseClick(QAbstractButton *box, bool checked, const QString &text);
    void RefuseChoice(QComboBox *list, int shownItem, const QString &text);

    // Shows the offline refusal and unchecks the box that started the action; true when refused.
    bool RefuseWhileOffline(QAbstractButton *startedBy = nullptr);

private:
    static void ShowStoredWords(QComboBox *combo, const QString &storedWords);
    // The put-backs of a refused click (the box goes back to the other state) and of a refused pick.
    std::function<void()> UncheckedClick(QAbstractButton *box, bool checked);
    std::function<void()> ShownChoice(QComboBox *list, int shownItem);

    EditConnections editConnections{this};
    PressGate pressGate;
};

#endif
