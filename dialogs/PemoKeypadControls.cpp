/*
 * Binds the keypad part of the outdoor-panel options form to an edited image of the keypad's
 * settings: the flat called by the bell key and by the enter key, and three home-screen rows, each
 * with a text and a size. Load must run first; until it sets the images, every edit slot returns
 * at once. After that, each control's change writes only its own field into the edited image and
 * emits KeypadEdited. MarkDifferences compares the edited image with the image as read to mark
 * changed controls, and HasInvalidKey reports an enabled key whose flat fails the check. While the
 * firmware lacks the enter key, eventFilter swallows presses on its check box and
 * OnEnterButtonClicked puts back any other change.
 */
#include "PemoKeypadControls.h"

#include "WidgetStyleSheet.h"
#include "widget_settings_panel.h"
#include "ui_form_change_device_options_pdc_pemo.h"

#include "Eeprom_OutdoorPanel__Pemo.h"
#include "PanelMessageBox.h"
#include "genlib_apartments.h"
#include "genlib_text.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// The line edits hold at most this many characters, so a home-screen row can never be typed
// longer.
constexpr int RowTextMaxLength = 31;
// StoreKeyApartment takes at most this many characters of the box before cleaning.
constexpr int ApartmentMaxChars = 6;
// Indexes of the two size items added in the constructor; OnRowSizeChosen stores the index itself
// as the size byte.
constexpr int SizeSmall = 0;
constexpr int SizeMedium = 1;
// Submodel bytes that decide whether the bell group is shown and whether row 2 gets a default
// text; any other byte leaves the bell group as it was.
constexpr uint8_t SubmodelWithoutBell = 0;
constexpr uint8_t SubmodelWithBell = 1;
const char *const DialogContext = "form_change_device_options_pdc_pemo";

// Home-screen texts by keypad display language: row 1, and row 2 of the keypads with a bell.
const char *const DefaultRows[][2] = {
    {"ENTER FLAT NR.  ", "<> TO SEARCH    "}, {"DIGITA N. APP.  ", "<> PER CERCARE  "},
    {"COMPOSEZ N.APPT.", "<> POUR RECHER. "}, {"MARCAR. N. VIV. ", "<> PARA BUSCAR  "},
    {"TEILNEHMER NU.  ", "<> FUR SUCHEN   "}, {"TAST LEIL.NR.", "<BLA IGJENNOM>  "},
    {"MARQUE N.HABIT. ", "<> OU PROCURE   "},
};
// One entry per language index, so it is 7 here; RestoreHomeScreenDefaults uses index 0 for any
// language byte at or above it.
constexpr uint8_t LanguageCount = sizeof(DefaultRows) / sizeof(DefaultRows[0]);

} // namespace

PemoKeypadControls::PemoKeypadControls(Ui::form_change_device_options_pdc_pemo *ui, QWidget *dialog)
    : QObject(dialog), ui(ui), dialog(dialog),
      bell{ui->groupBellButton, ui->chkBellButtonEnabled, ui->lblBellButtonCallApt_ID, ui->txtBellButton__AptID_ToCall,
           ui->lblBellButtonCallApt_ID__Warnings, &Eeprom_OutdoorPanel__Pemo::Set_BellButton_AptIdToCall},
      enter{ui->groupEnterButton, ui->chkEnterButtonEnabled, ui->lblEnterButtonCallApt_ID,
            ui->txtEnterButton__AptID_ToCall, ui->lblEnterButtonCallApt_ID__Warnings,
            &Eeprom_OutdoorPanel__Pemo::Set_EnterButton_AptIdToCall}
{
    for (QLineEdit *row : {ui->txtHomeScreenRow1_Text, ui->txtHomeScreenRow2_Text, ui->txtHomeScreenRow3_Text})
        row->setMaxLength(RowTextMaxLength);
    // Cleared first so that each list holds exactly two items, SMALL at 0 and MEDIUM at 1,
    // matching SizeSmall, SizeMedium and the stored byte.
    for (QComboBox *size : {ui->cmbHomeScreenRow1_TextSize, ui->cmbHomeScreenRow2_TextSize, ui->cmbHomeScreenRow3_TextSize}) {
        size->clear();
        size->addItems({QCoreApplication::translate("form_change_device_options_pdc_pemo", "SMALL"),
                        QCoreApplication::translate("form_change_device_options_pdc_pemo", "MEDIUM")});
    }
    ConnectEdits();
}

void PemoKeypadControls::ConnectEdits()
{
    using Keypad = Eeprom_OutdoorPanel__Pemo;
    // The lambdas keep pointers to the members bell and enter, which live as long as this object,
    // the context that owns the connections.
    for (const KeyControls *key : {&bell, &enter})
        connect(key->apartment, &QLineEdit::textChanged, this, [this, key] { OnKeyApartmentEdited(*key); });
    const struct
    {
        QLineEdit *text;
        QComboBox *size;
        void (Keypad::*storeText)(const QString &);
        void (Keypad::*storeSize)(uint8_t);
    } rows[] = {{ui->txtHomeScreenRow1_Text, ui->cmbHomeScreenRow1_TextSize, &Keypad::Set_HomeScreenText1,
                 &Keypad::Set_HomeScreenText1_Size},
                {ui->txtHomeScreenRow2_Text, ui->cmbHomeScreenRow2_TextSize, &Keypad::Set_HomeScreenText2,
                 &Keypad::Set_HomeScreenText2_Size},
                {ui->txtHomeScreenRow3_Text, ui->cmbHomeScreenRow3_TextSize, &Keypad::Set_HomeScreenText3,
                 &Keypad::Set_HomeScreenText3_Size}};
    for (const auto &row : rows) {
        QLineEdit *text = row.text;
        // The setters are copied out of rows because that array ends with this function, while the
        // lambdas live on.
        const auto storeText = row.storeText;
        const auto storeSize = row.storeSize;
        connect(text, &QLineEdit::textChanged, this, [this, text, storeText] { OnRowTextEdited(text, storeText); });
        // QOverload picks the int signal, because Qt 5 also declares a QString overload of
        // currentIndexChanged.
        connect(row.size, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, storeSize](int item) { OnRowSizeChosen(item, storeSize); });
    }
}

void PemoKeypadControls::Load(Eeprom_OutdoorPanel__Pemo *editedImage, const Eeprom_OutdoorPanel__Pemo *imageAsRead,
                              bool enterSupported, bool leadingZero)
{
    edited = editedImage;
    asRead = imageAsRead;
    enterButtonSupported = enterSupported;
    leadingZeroSupported = leadingZero;
    // Every control comes from the keypad loaded, shown or not: the dialog serves every keypad.
    LoadKey(bell, edited->Get_BellButton_AptIdToCall());
    // The bell controls are loaded even when hidden, so that switching the submodel later shows
    // the stored flat.
    const uint8_t submodel = edited->Get_BaseSettings__Submodel();
    if (submodel == SubmodelWithoutBell)
        bell.group->hide();
    else if (submodel == SubmodelWithBell)
        bell.group->show();
    LoadHomeScreen();
    // Gating happens at each load, when enterButtonSupported is known, so that the refusal text
    // matches the loaded firmware.
    enterGate.Install(this, {enter.enabled});
    // Below 2.4.0 the enter key is off and its flat is never stored.
    LoadKey(enter, enterButtonSupported ? edited->Get_EnterButton_AptIdToCall() : QString());
}

void PemoKeypadControls::LoadKey(const KeyControls &key, const QString &stored)
{
    key.warning->hide();
    key.warning->clear();
    // With both signals blocked, filling the controls neither writes back into the image nor emits
    // KeypadEdited.
    const QSignalBlocker quietBox(key.enabled);
    const QSignalBlocker quietText(key.apartment);
    // A stored empty flat means the key is off; any stored text shows it as on, with its flat
    // visible.
    key.enabled->setChecked(!stored.isEmpty());
    key.apartment->setText(stored);
    WidgetStyleSheet::Apply(key.apartment, QString());
    key.label->setVisible(!stored.isEmpty());
    key.apartment->setVisible(!stored.isEmpty());
}

void PemoKeypadControls::ShowKeyFields(const KeyControls &key, bool shown)
{
    key.label->setVisible(shown);
    key.apartment->setVisible(shown);
    key.warning->setVisible(shown);
}

void PemoKeypadControls::LoadHomeScreen()
{
    const QString texts[] = {edited->Get_HomeScreenText1(), edited->Get_HomeScreenText2(), edited->Get_HomeScreenText3()};
    const uint8_t sizes[] = {edited->Get_HomeScreenText1_Size(), edited->Get_HomeScreenText2_Size(),
                             edited->Get_HomeScreenText3_Size()};
    QLineEdit *rows[] = {ui->txtHomeScreenRow1_Text, ui->txtHomeScreenRow2_Text, ui->txtHomeScreenRow3_Text};
    QComboBox *lists[] = {ui->cmbHomeScreenRow1_TextSize, ui->cmbHomeScreenRow2_TextSize, ui->cmbHomeScreenRow3_TextSize};
    for (int row = 0; row < 3; ++row) {
        const QSignalBlocker quietText(rows[row]);
        const QSignalBlocker quietList(lists[row]);
        rows[row]->setText(texts[row]);
        // A size byte that no item stands for selects nothing, and is named.
        widget_settings_panel::SelectStoredCode(lists[row], sizes[row]);
        WidgetStyleSheet::Apply(rows[row], QString());
        WidgetStyleSheet::Apply(lists[row], QString());
    }
}

void PemoKeypadControls::OnKeyApartmentEdited(const KeyControls &key)
{
    if (!edited)
        return;
    WriteKeyApartment(key);
    emit KeypadEdited();
}

// Below 2.4.0 the enter key's flat is never stored.
void PemoKeypadControls::WriteKeyApartment(const KeyControls &key)
{
    // The guard also covers the apartment's textChanged path, so typing into the enter box under
    // old firmware stores nothing.
    if (&key == &enter && !enterButtonSupported)
        return;
    // Cleared before the store, so a warning stays only while the new text fails the check.
    key.warning->clear();
    (edited->*key.store)(StoreKeyApartment(key));
}

void PemoKeypadControls::OnRowTextEdited(QLineEdit *row, void (Eeprom_OutdoorPanel__Pemo::*store)(const QString &))
{
    if (!edited)
        return;
    (edited->*store)(row->text());
    emit KeypadEdited();
}

void PemoKeypadControls::OnRowSizeChosen(int item, void (Eeprom_OutdoorPanel__Pemo::*store)(uint8_t))
{
    if (!edited)
        return;
    // An empty list (no item chosen) keeps its stored byte.
    if (item >= 0)
        (edited->*store)(uint8_t(item));
    emit KeypadEdited();
}

// The apartment a key calls: empty while the key is off, else the box's text cleaned to at most
// six hex digits in upper case (put back into the box), with the check's message under it.
QString PemoKeypadControls::StoreKeyApartment(const KeyControls &key)
{
    if (!key.enabled->isChecked())
        return QString();
    // Truncation comes before cleaning, so with "12-3456" only "12-345" is taken and the cleaned
    // result keeps five characters.
    QString apartment = key.apartment->text().left(ApartmentMaxChars).toUpper();
    GENLIB__KeepOnlyHexDigits(apartment);
    // The cleaned text goes back into the box with its signal blocked; otherwise setText would
    // re-enter OnKeyApartmentEdited.
    if (apartment != key.apartment->text()) {
        const QSignalBlocker quiet(key.apartment);
        key.apartment->setText(apartment);
    }
    QString message;
    if (GENLIB__IsApartmentNumberValid(apartment, leadingZeroSupported, message, nullptr, 0) != 0)
        key.warning->setText(message);
    return apartment;
}

bool PemoKeypadControls::HasInvalidKey() const
{
    // The enter key counts only when the firmware stores it, matching WriteKeyApartment.
    return KeyApartmentFails(bell) || (enterButtonSupported && KeyApartmentFails(enter));
}

bool PemoKeypadControls::KeyApartmentFails(const KeyControls &key) const
{
    QString message;
    // Checks the box's text, which StoreKeyApartment has already cleaned at the last edit; an
    // unchecked key never fails.
    return key.enabled->isChecked()
           && GENLIB__IsApartmentNumberValid(key.apartment->text(), leadingZeroSupported, message, nullptr, 0) != 0;
}

void PemoKeypadControls::OnBellButtonClicked()
{
    KeyClicked(bell);
}

// Below 2.4.0 the keyboard's change is refused as a press is, and the key stays off.
void PemoKeypadControls::OnEnterButtonClicked()
{
    // Puts back the off state quietly, so the refused change neither writes nor emits.
    const auto putBack = [this] {
        const QSignalBlocker quiet(enter.enabled);
        enter.enabled->setChecked(false);
    };
    if (enterGate.RefuseChange(enter.enabled, [this] { return EnterKeyRefusal(); }, putBack,
                               [this](const QString &refusal) { ShowRefusal(refusal); }))
        return;
    KeyClicked(enter);
}

void PemoKeypadControls::KeyClicked(const KeyControls &key)
{
    if (!edited)
        return;
    {
        // Clearing quietly keeps textChanged from storing a separate write before
        // WriteKeyApartment stores the state that matches the check box.
        const QSignalBlocker quiet(key.apartment);
        key.apartment->clear();
    }
    WriteKeyApartment(key);
    emit KeypadEdited();
    // The fields show only while the key is checked; unchecking hides them, and the store above
    // has already cleared the flat.
    ShowKeyFields(key, key.enabled->isChecked());
}

void PemoKeypadControls::RestoreHomeScreenDefaults()
{
    if (!edited)
        return;
    uint8_t language = edited->Get_DeviceLanguageIdx();
    if (language >= LanguageCount)
        language = 0;
    const uint8_t submodel = edited->Get_BaseSettings__Submodel();
    // Signals are not blocked here, so each change reaches the connected slots, writes into the
    // edited image and emits KeypadEdited like a user edit.
    ui->txtHomeScreenRow1_Text->setText(QString::fromLatin1(DefaultRows[language][0]));
    // Row 2's default text prompts a search, so only the bell submodel gets it; every other
    // submodel gets an empty row.
    ui->txtHomeScreenRow2_Text->setText(submodel == SubmodelWithBell ? QString::fromLatin1(DefaultRows[language][1])
                                                                     : QString());
    ui->txtHomeScreenRow3_Text->setText(QString());
    ui->cmbHomeScreenRow1_TextSize->setCurrentIndex(SizeMedium);
    ui->cmbHomeScreenRow2_TextSize->setCurrentIndex(SizeSmall);
    ui->cmbHomeScreenRow3_TextSize->setCurrentIndex(SizeSmall);
}

QString PemoKeypadControls::EnterKeyRefusal() const
{
    if (enterButtonSupported)
        return QString();
    return QCoreApplication::translate("form_change_device_options_pdc_pemo",
                                       "The device current firmware version does not support this feature, please "
                                       "update to the latest firmware");
}

void PemoKeypadControls::ShowRefusal(const QString &refusal)
{
    PanelMessageBox::Show(dialog, DialogContext, refusal, 2);
}

bool PemoKeypadControls::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click is caught too, since it could also toggle the check box.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const QString refusal = press && watched == enter.enabled ? EnterKeyRefusal() : QString();
    if (refusal.isEmpty())
        return QObject::eventFilter(watched, event);
    ShowRefusal(refusal);
    // Returning true swallows the event, so the check box never sees the press.
    return true;
}

bool PemoKeypadControls::MarkDifferences()
{
    // The |= joins never short-circuit, so every control's mark is set or cleared even after a
    // difference has been found.
    bool differs = Mark(bell.apartment, edited->Get_BellButton_AptIdToCall() != asRead->Get_BellButton_AptIdToCall());
    if (enterButtonSupported)
        differs |= Mark(enter.apartment,
                        edited->Get_EnterButton_AptIdToCall() != asRead->Get_EnterButton_AptIdToCall());
    differs |= Mark(ui->txtHomeScreenRow1_Text, edited->Get_HomeScreenText1() != asRead->Get_HomeScreenText1());
    differs |= Mark(ui->txtHomeScreenRow2_Text, edited->Get_HomeScreenText2() != asRead->Get_HomeScreenText2());
    differs |= Mark(ui->txtHomeScreenRow3_Text, edited->Get_HomeScreenText3() != asRead->Get_HomeScreenText3());
    differs |= Mark(ui->cmbHomeScreenRow1_TextSize,
                    edited->Get_HomeScreenText1_Size() != asRead->Get_HomeScreenText1_Size());
    differs |= Mark(ui->cmbHomeScreenRow2_TextSize,
                    edited->Get_HomeScreenText2_Size() != asRead->Get_HomeScreenText2_Size());
    differs |= Mark(ui->cmbHomeScreenRow3_TextSize,
                    edited->Get_HomeScreenText3_Size() != asRead->Get_HomeScreenText3_Size());
    return differs;
}

bool PemoKeypadControls::Mark(QWidget *widget, bool differs)
{
    return widget_settings_panel::MarkChange(widget, differs);
}

void PemoKeypadControls::ClearChangeMarks()
{
    // The enter box is cleared too, even when MarkDifferences skipped it, so no mark from an
    // earlier load remains.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             bell.apartment, enter.apartment,
             ui->txtHomeScreenRow1_Text, ui->txtHomeScreenRow2_Text, ui->txtHomeScreenRow3_Text,
             ui->cmbHomeScreenRow1_TextSize, ui->cmbHomeScreenRow2_TextSize, ui->cmbHomeScreenRow3_TextSize})
        WidgetStyleSheet::Apply(widget, QString());
}
