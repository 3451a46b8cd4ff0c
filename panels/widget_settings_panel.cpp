/*
 * Supplies the settings panels with their shared look, texts and control handling. It holds the
 * house style sheet, with red rules for each "__Warnings" label that FinishForm finds, and
 * translates the refusal texts every panel shows. Quiet setters disconnect a control's edit
 * connections around a programmatic change, so that only user edits reach a panel's handlers; a
 * load scope holds those connections for a whole load. List helpers select a stored value, or name
 * it as placeholder words when the list has no item for it. Change marks, field warnings and
 * refusal paths, through the press gate or a message box with a put-back action, complete a
 * panel's checking and reporting.
 */
#include "widget_settings_panel.h"

#include "WidgetStyleSheet.h"
#include "DisabledLook.h"
#include "PanelMessageBox.h"
#include "PressGate.h"
#include "Refusal.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "genlib_versions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Enabled only: a changed field that is disabled takes the disabled look.
const char ChangedColour[] = ":enabled { background-color: #f0a665; }";
// Set on a list once its stored value's words are watched.
const char StoredWordsWatched[] = "storedWordsWatched";

// The refusals every panel shows, translated here once: a panel's box translates in the panel's own
// class, which the catalog does not list them under.
constexpr char SharedTextsContext[] = "widget_settings_panel";
// Only marked for extraction here; the Text functions below translate them at run time under the
// same context.
constexpr char FirmwareGate[] = QT_TRANSLATE_NOOP("widget_settings_panel",
                                                  "To edit this setting please update the firmware on the device to "
                                                  "the latest version (This feature is not available with the "
                                                  "current firmware)");
constexpr char RefusedChoice[] = QT_TRANSLATE_NOOP("widget_settings_panel",
                                                   "The device current firmware version does not support this "
                                                   "feature, please update to the latest firmware");
constexpr char OfflineRefusal[] = QT_TRANSLATE_NOOP("widget_settings_panel",
                                                    "This feature is not available while in OFFLINE MODE, please "
                                                    "disable offline mode in application preferences and try again");

} // namespace

// A start only; FinishForm replaces it once the form's children exist.
widget_settings_panel::widget_settings_panel(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(HouseStyleSheet());
}

widget_settings_panel::~widget_settings_panel() = default;

QString widget_settings_panel::HouseStyleSheet()
{
    // The disabled-look rules are appended after the house rules.
    return QStringLiteral(
        "QLabel { font-family: \"MS Shell Dlg 2\"; font-style: italic; font-size: 11px; color: rgb(62,69,67); }\n"
        "QLabel#lbl_FormTitle, QLabel#lblDeviceModelName, QLabel#lblFirmwareVersion, QLabel#lblHardwareVersion"
        " { font-weight: bold; font-style: normal; font-size: 11px; color: rgb(62,69,67); }\n"
        "QGroupBox, QHeaderView { font-weight: bold; font-size: 11px; color: rgb(0,94,184); }\n"
        "QCheckBox:enabled { font-style: italic; font-size: 11px; color: rgb(62,69,67); }\n"
        "QPushButton:enabled { background-color: rgb(209,211,211); border: 1px solid rgb(62,69,67);"
        " border-radius: 6px; font-weight: bold; font-size: 11px; color: rgb(62,69,67); }\n"
        "QPushButton:disabled { background-color: rgb(209,211,211); border: 1px solid rgb(255,255,255);"
        " border-radius: 6px; font-weight: bold; font-style: italic; font-size: 11px; }\n"
        "QPushButton:pressed { background-color: rgb(62,69,67); border: 1px solid rgb(62,69,67);"
        " border-radius: 6px; font-weight: bold; font-size: 11px; color: rgb(209,211,211); }\n"
        "QTableWidget { font-size: 11px; color: rgb(62,69,67); }\n"
        "QLineEdit, QComboBox, QListWidget, QMenuBar { font-weight: bold; font-size: 11px; color: rgb(62,69,67); }\n")
           + DisabledLook::Rules();
}

QString widget_settings_panel::ChangedStyleSheet(const QWidget *widget)
{
    // The changed colour is scoped to the widget's own type, which gives, for example,
    // "QComboBox:enabled { ... }"; any other type gets an empty sheet and so no mark.
    if (qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("QComboBox") + QLatin1String(ChangedColour);
    if (qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("QLineEdit") + QLatin1String(ChangedColour);
    return QString();
}

QString widget_settings_panel::FirmwareGateText()
{
    return QCoreApplication::translate(SharedTextsContext, FirmwareGate);
}

QString widget_settings_panel::RefusedChoiceText()
{
    return QCoreApplication::translate(SharedTextsContext, RefusedChoice);
}

QString widget_settings_panel::OfflineRefusalText()
{
    return QCoreApplication::translate(SharedTextsContext, OfflineRefusal);
}

bool widget_settings_panel::IsOfflineMode()
{
    // Read from the application settings on each call; only the exact text "1" counts as offline.
    return AppSettings().ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) == QLatin1String("1");
}

bool widget_settings_panel::DeviceIdentity::IsAtLeast(uint8_t requiredMajor, uint8_t requiredMinor,
                                                      uint8_t requiredPatch) const
{
    return GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, requiredMajor, requiredMinor, requiredPatch, true);
}

bool widget_settings_panel::DeviceIdentity::IsAtLeast(uint8_t requiredMajor, uint8_t requiredMinor) const
{
    // Passes zero for the patch and false for the last argument of the version check, where the
    // three-part form passes true.
    return GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, requiredMajor, requiredMinor, 0, false);
}

widget_settings_panel::DeviceIdentity widget_settings_panel::ReadDeviceIdentity(unsigned char *image, uint32_t size)
{
    const eeprom__base view(image, size);
    // Starts from zero, so the identity below is built from zeros unless the getter fills the
    // bytes.
    unsigned char version[3] = {0, 0, 0};
    view.Get_BaseSettings__FirmwareVersion(version);
    DeviceIdentity identity;
    identity.model = view.Get_BaseSettings__ModelID();
    // The bytes run patch, minor, major: the bytes 3, 2, 1 give firmware 1.2.3.
    identity.patch = version[0];
    identity.minor = version[1];
    identity.major = version[2];
    return identity;
}

void widget_settings_panel::ShowMessageBox(const QString &text, unsigned char kind)
{
    // metaObject gives the most-derived class, so the concrete panel's class name is passed, not
    // this one.
    PanelMessageBox::Show(this, metaObject()->className(), text, kind);
}

bool widget_settings_panel::ShowMessageBox_YesOrNo(const QString &title, const QString &text, unsigned char kind)
{
    return PanelMessageBox::AskYesOrNo(this, title, text, kind);
}

widget_settings_panel::LoadScope::LoadScope(widget_settings_panel *panel)
    : panel(panel), edits(panel->editConnections)
{
}

// The connections are made by the hold's end, after the marks and labels are cleared.
widget_settings_panel::LoadScope::~LoadScope()
{
    // Only the outermost scope clears, so a nested load leaves the marks and labels to the scope
    // around it.
    if (!edits.IsOutermost())
        return;
    panel->ClearChangeMarks();
    panel->HideWarningLabels();
}

QString widget_settings_panel::WarningLabelRules(const QStringList &objectNames)
{
    // No labels give no rule, rather than a rule without a selector.
    if (objectNames.isEmpty())
        return QString();
    QStringList selectors;
    for (const QString &name : objectNames)
        selectors << QStringLiteral("QLabel#") + name;
    // For example, the names lblA__Warnings and lblB__Warnings give "QLabel#lblA__Warnings,
    // QLabel#lblB__Warnings { ... }".
    return selectors.join(QStringLiteral(", "))
           + QStringLiteral(" { font-weight: bold; font-style: normal; font-size: 11px; color: rgb(255,0,0); }\n");
}

void widget_settings_panel::FinishForm(const QString &extraRules)
{
    QStringList warningLabels;
    // The search covers all descendants, so labels inside group boxes are found as well.
    for (const QLabel *label : findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("__Warnings")))
            warningLabels << label->objectName();
    setStyleSheet(HouseStyleSheet() + WarningLabelRules(warningLabels) + extraRules);
}

void widget_settings_panel::AddEditConnection(QObject *sender, const char *signal, const char *slot)
{
    editConnections.Add(sender, signal, slot);
}

void widget_settings_panel::ConnectEdits(const QObject *sender)
{
    editConnections.Connect(sender);
}

void widget_settings_panel::DisconnectEdits(const QObject *sender)
{
    editConnections.Disconnect(sender);
}

void widget_settings_panel::SetTextQuietly(QLineEdit *edit, const QString &text, bool keepCursor)
{
    // Taken before setText, which moves the cursor to the end, so the cursor can be put back where
    // the user had it.
    const int cursor = edit->cursorPosition();
    // Without the disconnect, the new text would reach the panel's handlers as if the user had
    // typed it.
    DisconnectEdits(edit);
    edit->setText(text);
    if (keepCursor)
        edit->setCursorPosition(cursor);
    ConnectEdits(edit);
}

void widget_settings_panel::SetIndexQuietly(QComboBox *combo, int index)
{
    DisconnectEdits(combo);
    combo->setCurrentIndex(index);
    ConnectEdits(combo);
}

void widget_settings_panel::SelectStoredQuietly(QComboBox *combo, uint32_t item, const QString &storedWords)
{
    DisconnectEdits(combo);
    SelectStored(combo, item, storedWords);
    ConnectEdits(combo);
}

void widget_settings_panel::SetCheckedQuietly(QAbstractButton *button, bool checked)
{
    DisconnectEdits(button);
    button->setChecked(checked);
    ConnectEdits(button);
}

void widget_settings_panel::FillList(QComboBox *combo, const QStringList &items, uint32_t stored)
{
    // No words: an unlisted stored value leaves the list blank.
    FillList(combo, items, stored, QString());
}

void widget_settings_panel::FillList(QComboBox *combo, const QStringList &items, uint32_t stored,
                                     const QString &storedWords)
{
    // Clearing removes every row, which drops any placeholder words before SelectStored sets them
    // afresh.
    combo->clear();
    combo->addItems(items);
    SelectStored(combo, stored, storedWords);
}

void widget_settings_panel::FillCodeList(QComboBox *combo, const QStringList &items, uint32_t code)
{
    // For example, code 7 in a list of 5 items leaves no selection and shows "Value 7".
    FillList(combo, items, code, StoredCodeWords(code));
}

void widget_settings_panel::SelectStored(QComboBox *combo, uint32_t item, const QString &storedWords)
{
    // Compared unsigned, so NoItem, or any value at or past the count, selects nothing; with 4
    // items, item 3 selects index 3 and clears the words, while item 4 selects -1 and shows them.
    const bool listed = item < uint32_t(combo->count());
    ShowStoredWords(combo, listed ? QString() : storedWords);
    combo->setCurrentIndex(listed ? int(item) : -1);
}

// The words show only while the list has no selection; a refused pick that puts the list back
// without one shows them again. An emptied list drops them, so that a list filled again selects
// its first item as before (Qt leaves a list with a placeholder text without a selection).
void widget_settings_panel::ShowStoredWords(QComboBox *combo, const QString &storedWords)
{
    combo->setPlaceholderText(storedWords);
    // The property marks a list that is already watched, so the connection below is made once for
    // each list.
    if (storedWords.isEmpty() || combo->property(StoredWordsWatched).toBool())
        return;
    combo->setProperty(StoredWordsWatched, true);
    // The list is the connection's context, so the connection goes with the list.
    connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, [combo] {
        if (combo->count() == 0)
            combo->setPlaceholderText(QString());
    });
}

void widget_settings_panel::SelectStoredText(QComboBox *combo, const QString &storedText)
{
    // Needs the whole text to match an item, so "100" finds item 4 of the payload list, while "50"
    // finds none and is shown as words.
    const int item = combo->findText(storedText);
    SelectStored(combo, item < 0 ? NoItem : uint32_t(item), storedText);
}

QString widget_settings_panel::StoredCodeWords(uint32_t stored)
{
    return tr("Value %1").arg(stored);
}

void widget_settings_panel::SelectStoredCode(QComboBox *combo, uint32_t code)
{
    SelectStored(combo, code, StoredCodeWords(code));
}

uint32_t widget_settings_panel::ItemOfStep(uint32_t stored, uint32_t step)
{
    // For example, stored 30 with step 10 gives item 3, while stored 25 gives NoItem.
    return stored % step == 0 ? stored / step : NoItem;
}

uint32_t widget_settings_panel::ItemOfValue(const QVector<uint32_t> &values, uint32_t stored)
{
    // For example, values 5, 10 and 20 with stored 10 give item 1, while stored 15 gives NoItem.
    const int item = values.indexOf(stored);
    return item < 0 ? NoItem : uint32_t(item);
}

bool widget_settings_panel::MarkChange(QWidget *widget, bool differs)
{
    if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget))
        WidgetStyleSheet::Apply(widget, differs ? ChangedStyleSheet(widget) : QString());
    // Returns the comparison whatever the widget, so a caller can count a change on a control that
    // gets no mark.
    return differs;
}

void widget_settings_panel::ClearChangeMarks()
{
    // Clears every list and line edit in the panel, including those another caller marked.
    for (QComboBox *combo : findChildren<QComboBox *>())
        WidgetStyleSheet::Apply(combo, QString());
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        WidgetStyleSheet::Apply(edit, QString());
}

void widget_settings_panel::HideWarningLabels()
{
    for (QLabel *label : findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("__Warnings")))
            label->hide();
}

void widget_settings_panel::ShowWarning(QLabel *label, bool shown)
{
    label->setVisible(shown);
}

void widget_settings_panel::ShowFieldWarning(QLabel *label, const QWidget *field, bool refused)
{
    ShowFieldWarning(label, field, {}, refused);
}

void widget_settings_panel::ShowFieldWarning(QLabel *label, const QWidget *field,
                                             const QList<const QWidget *> &sharing, bool refused)
{
    QStringList names{field->objectName()};
    for (const QWidget *other : sharing)
        names << other->objectName();
    // The label records, as properties, the names of the fields it warns for and whether they are
    // refused.
    label->setProperty(WarnedFieldProperty, names.join(QLatin1Char(',')));
    label->setProperty(FieldRefusedProperty, refused);
    // isHidden looks only at the field's own hidden state, so a field hidden by its panel shows no
    // warning, while one inside a hidden parent still counts.
    label->setVisible(refused && !field->isHidden());
}

bool widget_settings_panel::HoldsApplyOff(const QWidget *field, bool refused)
{
    // The same rule as the warning, so a warning shown and apply held off always agree for a
    // field.
    return refused && !field->isHidden();
}

void widget_settings_panel::InstallPressGate(const QList<QWidget *> &widgets)
{
    pressGate.Install(this, widgets);
}

QString widget_settings_panel::PressRefusal(QObject *)
{
    // The default refuses nothing; a panel overrides it to name the refusal for a locked control.
    return QString();
}

bool widget_settings_panel::RefuseLockedChange(QWidget *control, const std::function<void()> &putBack)
{
    // The refusal is asked for lazily through the panel's override, and a refused change is shown
    // in a box of kind 2 after putBack restores the control.
    return pressGate.RefuseChange(control, [&] { return PressRefusal(control); }, putBack,
                                  [this](const QString &refusal) { ShowMessageBox(refusal, 2); });
}

void widget_settings_panel::Refuse(const QString &text, const std::function<void()> &putBack)
{
    Refusal::Refuse(text, putBack, [this](const QString &refusal) { ShowMessageBox(refusal, 2); });
}

void widget_settings_panel::RefuseClick(QAbstractButton *box, bool checked, const QString &text)
{
    Refuse(text, UncheckedClick(box, checked));
}

void widget_settings_panel::RefuseChoice(QComboBox *list, int shownItem, const QString &text)
{
    Refuse(text, ShownChoice(list, shownItem));
}

bool widget_settings_panel::RefuseLockedClick(QAbstractButton *box, bool checked)
{
    return RefuseLockedChange(box, UncheckedClick(box, checked));
}

bool widget_settings_panel::RefuseLockedChoice(QComboBox *list, int shownItem)
{
    return RefuseLockedChange(list, ShownChoice(list, shownItem));
}

std::function<void()> widget_settings_panel::UncheckedClick(QAbstractButton *box, bool checked)
{
    // Puts the box back to the state it had before the click, quietly, so putting it back does not
    // count as an edit.
    return [this, box, checked] { SetCheckedQuietly(box, !checked); };
}

std::function<void()> widget_settings_panel::ShownChoice(QComboBox *list, int shownItem)
{
    return [this, list, shownItem] { SetIndexQuietly(list, shownItem); };
}

bool widget_settings_panel::eventFilter(QObject *watched, QEvent *event)
{
    // The refusal is asked for only as the gate decides on the event.
    const QString refusal = PressGate::RefusalFor(event, [&] { return PressRefusal(watched); });
    if (refusal.isEmpty())
        return QWidget::eventFilter(watched, event);
    ShowMessageBox(refusal, 2);
    // Returning true consumes the event, so the refused press never reaches the control.
    return true;
}

bool widget_settings_panel::RefuseWhileOffline(QAbstractButton *startedBy)
{
    // Returns false while online, leaving the caller to go on.
    if (!IsOfflineMode())
        return false;
    Refuse(OfflineRefusalText(), [this, startedBy] {
        // A null or non-checkable starter has nothing to put back; a checkable one is unchecked
        // quietly.
        if (startedBy && startedBy->isCheckable())
            SetCheckedQuietly(startedBy, false);
    });
    return true;
}
