/*
 * Binds the intercom's general controls to two images. Load copies the edited image into the
 * controls, each FieldEdit write copies one control back into the edited image, and Compare checks
 * the edited image and the typed texts against the as-read image. SetModels must run before Load,
 * and Load before any write, since Load stores the firmware Gates that the writes and Compare
 * consult. Lists are refilled on every load, and a stored value a list cannot show leaves it
 * unselected instead of being overwritten.
 */
#include "IntercomGeneralFields.h"

#include "WidgetStyleSheet.h"
#include "Eeprom_VideoIntercom.h"
#include "widget_settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {
// Uses the IntercomGeneralFields context, the same one the QT_TRANSLATE_NOOP marks use, so the
// marked list texts are found in the translations.
QString TranslatedListText(const char *text)
{
    return QCoreApplication::translate("IntercomGeneralFields", text);
}

// Indexed by the privacy list's item index: entry 0 has no prefix because PrivacyTimeItems writes
// it as Infinite, and each later entry is the number put before Hour or Hours.
const char *const PrivacyPrefixes[eeprom__intercom_fields::PRIVACY_TIME_COUNT] = {
    nullptr, "1 ", "1.5 ", "2 ", "2.5 ", "3 ", "4 ", "6 ", "8 ", "10 ", "12 ", "14 ", "16 ", "18 ", "20 ", "22 ", "24 "};

// Clearing first keeps items from piling up over repeated loads; the empty style sheet drops any
// highlight left on the list, as ClearHighlights does.
void RefillList(QComboBox *list, const QStringList &items)
{
    list->clear();
    WidgetStyleSheet::Apply(list, QString());
    list->addItems(items);
}
}

IntercomGeneralFields::IntercomGeneralFields(const Widgets &widgets, int ringTones, const QStringList &languages)
    : w(widgets), ringTones(ringTones), languages(languages)
{
}

void IntercomGeneralFields::SetModels(Eeprom_VideoIntercom *editedModel, Eeprom_VideoIntercom *asReadModel)
{
    edited = editedModel;
    asRead = asReadModel;
}

void IntercomGeneralFields::PrepareWidgets()
{
    const QString red = QStringLiteral("QLabel { color : red }");
    WidgetStyleSheet::Apply(w.bindingCodeWarning, red);
    w.bindingCodeWarning->setText(
        QCoreApplication::translate("IntercomGeneralFields", "TOPIC LEN MUST BE %1").arg(BindingCodeLength));
    // Hidden until a refused write or RevealRefusedFields shows it.
    w.bindingCodeWarning->hide();
    WidgetStyleSheet::Apply(w.adminPasswordWarning, red);
    w.adminPasswordWarning->hide();
    w.bindingCode->setMaxLength(BindingCodeLength);
    // The validator takes only integers from 0 to 9999, and the max length caps the text;
    // PasswordRefused still asks for exactly ADMIN_PASSWORD_LENGTH characters.
    w.adminPassword->setValidator(new QIntValidator(0, 9999, w.adminPassword));
    w.adminPassword->setMaxLength(eeprom__intercom_fields::ADMIN_PASSWORD_LENGTH);
    w.adminPassword->setEchoMode(QLineEdit::Password);
}

QStringList IntercomGeneralFields::RingToneItems(int count)
{
    QStringList items;
    // Numbered from 1 for the installer: with count 3 the items read Ring Tone 1 to 3 at indexes 0
    // to 2, and WriteItem with first 0 stores the index.
    for (int tone = 1; tone <= count; ++tone)
        items << TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "Ring Tone %1")).arg(tone);
    return items;
}

QStringList IntercomGeneralFields::NumberItems(int first, int last)
{
    QStringList items;
    for (int number = first; number <= last; ++number)
        items << QString::number(number);
    return items;
}

QStringList IntercomGeneralFields::PrivacyTimeItems()
{
    QStringList items{TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "Infinite"))};
    // Starts at 1 because item 0 is Infinite; only entry 1 takes the singular, so the list reads
    // Infinite, 1 Hour, 1.5 Hours, 2 Hours and so on.
    for (int index = 1; index < eeprom__intercom_fields::PRIVACY_TIME_COUNT; ++index)
        items << QLatin1String(PrivacyPrefixes[index])
                     + TranslatedListText(index == 1 ? QT_TRANSLATE_NOOP("IntercomGeneralFields", "Hour")
                                                     : QT_TRANSLATE_NOOP("IntercomGeneralFields", "Hours"));
    return items;
}

QString IntercomGeneralFields::PrivacyTimeWords(uint32_t seconds)
{
    constexpr uint32_t HalfHour = 1800;
    // Multiples of 1800 become whole or half hours through the division by 3600.0: 5400 gives 1.5
    // Hours and 7200 gives 2 Hours, while 1000 gives 1000 Seconds. Zero also passes the test and
    // reads 0 Hours.
    if (seconds % HalfHour == 0)
        return QString::number(seconds / 3600.0) + QLatin1Char(' ')
               + TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "Hours"));
    return QString::number(seconds) + QLatin1Char(' ')
           + TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "Seconds"));
}

void IntercomGeneralFields::LoadPrivacyTime(QComboBox *list, const eeprom__intercom_fields &model)
{
    // An unknown time passes -1, which SelectIfPresent turns into NoItem, so the list is left
    // unselected and shows the stored seconds in words.
    FillList(list, PrivacyTimeItems(), model.Is_PrivacyModeTimeKnown() ? model.Get_PrivacyModeTime_CmbIdx() : -1,
             PrivacyTimeWords(model.Get_PrivacyModeTime()));
}

void IntercomGeneralFields::WritePrivacyTime(const QComboBox *list, eeprom__intercom_fields &model)
{
    // First is 0, so the combo index itself is the stored index; nothing is written while the list
    // has no selection.
    WriteItem(list, 0, [&model](uint8_t index) { model.Set_PrivacyModeTime_CmbIdx(index); });
}

void IntercomGeneralFields::FillList(QComboBox *list, const QStringList &items, int index, const QString &storedWords)
{
    RefillList(list, items);
    SelectIfPresent(list, index, storedWords);
}

void IntercomGeneralFields::SelectIfPresent(QComboBox *list, int index, const QString &storedWords)
{
    // A negative index becomes NoItem: for example a stored style 0 gives -1 and so no selection.
    widget_settings_panel::SelectStored(list, index >= 0 ? uint32_t(index) : widget_settings_panel::NoItem,
                                        storedWords);
}

void IntercomGeneralFields::Load(const Gates &loadGates)
{
    // Kept for the later writes and Compare, which skip the fields a gate locks.
    gates = loadGates;
    w.mute->setChecked(edited->Get_StartMuteAudioFromMeInCameraRecall());
    // A locked noise attenuation always loads unchecked, whatever the image holds.
    w.noiseAttenuation->setChecked(!gates.noiseAttenuationLocked && edited->Get_NoiseAttenuation());
    RefillList(w.rings, NumberItems(1, 10));
    // Rings are matched by text, so a stored 4 selects the item 4 at index 3; WriteItem's first of
    // 1 turns index 3 back into 4.
    widget_settings_panel::SelectStoredText(w.rings, QString::number(edited->Get_NumberOfRings()));
    RefillList(w.ringTone, RingToneItems(ringTones));
    widget_settings_panel::SelectStoredCode(w.ringTone, edited->Get_RingMelodyIndex());
    RefillList(w.language, languages);
    RefillList(w.style, {TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "Black")),
                         TranslatedListText(QT_TRANSLATE_NOOP("IntercomGeneralFields", "White"))});
    if (gates.languageAndStyleLocked) {
        ShowLockedLanguageAndStyle();
    } else {
        widget_settings_panel::SelectStoredCode(w.language, edited->Get_DeviceLanguageIdx());
        // The style list's items stand for the stored 1 and 2.
        const uint8_t style = edited->Get_UiStyle();
        // Stored style 2 selects index 1 (White); stored 0 gives -1 and no selection, named by
        // StoredCodeWords.
        SelectIfPresent(w.style, style - 1, widget_settings_panel::StoredCodeWords(style));
    }
    LoadPrivacyTime(w.privacyTime, *edited);
    for (QLineEdit *text : {w.bindingCode, w.adminPassword})
        WidgetStyleSheet::Apply(text, QString());
    w.bindingCode->setText(edited->Get_DeviceBindingCode());
    // Loaded values are not judged, so both warnings start hidden.
    w.bindingCodeWarning->hide();
    w.adminPassword->setText(edited->Get_AdminPassword());
    w.adminPasswordWarning->hide();
}

// This firmware has English and the white style only.
void IntercomGeneralFields::ShowLockedLanguageAndStyle()
{
    // Selects index 0 of the language list and index 1 (White) of the style list;
    // WriteUnlessLocked stores neither while locked.
    SelectIfPresent(w.language, 0, QString());
    SelectIfPresent(w.style, 1, QString());
}

QList<IntercomGeneralFields::FieldEdit> IntercomGeneralFields::FieldEdits()
{
    // Wraps a write that cannot refuse so it answers true, matching FieldEdit's bool write.
    const auto accepted = [](const std::function<void()> &write) {
        return [write] {
            write();
            return true;
        };
    };
    return {
        {w.mute, accepted([this] { edited->Set_StartMuteAudioFromMeInCameraRecall(w.mute->isChecked() ? 1 : 0); })},
        {w.noiseAttenuation, [this] { return WriteNoiseAttenuation(); }},
        {w.rings, accepted([this] { WriteItem(w.rings, 1, [this](uint8_t rings) { edited->Set_NumberOfRings(rings); }); })},
        {w.ringTone,
         accepted([this] { WriteItem(w.ringTone, 0, [this](uint8_t tone) { edited->Set_RingMelodyIndex(tone); }); })},
        {w.language, accepted([this] {
             // Language is stored as the index itself and style as index plus 1, reversing the
             // minus one in Load.
             WriteUnlessLocked(w.language, 0, [this](uint8_t language) { edited->Set_DeviceLanguageIdx(language); });
         })},
        {w.style,
         accepted([this] { WriteUnlessLocked(w.style, 1, [this](uint8_t style) { edited->Set_UiStyle(style); }); })},
        {w.privacyTime, accepted([this] { WritePrivacyTime(w.privacyTime, *edited); })},
        {w.adminPassword, accepted([this] { WriteAdminPassword(w.adminPassword, w.adminPasswordWarning, *edited); })},
        {w.bindingCode, accepted([this] { WriteBindingCode(); })},
    };
}

void IntercomGeneralFields::WriteItem(const QComboBox *list, int first, const std::function<void(uint8_t)> &set)
{
    // No selection (-1) writes nothing, so a stored value the list could not show survives; rings
    // at index 3 with first 1 store 4.
    if (list->currentIndex() >= 0)
        set(uint8_t(list->currentIndex() + first));
}

void IntercomGeneralFields::WriteUnlessLocked(const QComboBox *list, int first,
                                              const std::function<void(uint8_t)> &set) const
{
    if (!gates.languageAndStyleLocked)
        WriteItem(list, first, set);
}

bool IntercomGeneralFields::WriteNoiseAttenuation()
{
    // While locked, a checked box is a refused change: it is unchecked again with its signals
    // blocked, so the put-back does not start another write, and false is returned.
    if (gates.noiseAttenuationLocked) {
        if (!w.noiseAttenuation->isChecked())
            return true;
        const QSignalBlocker quiet(w.noiseAttenuation);
        w.noiseAttenuation->setChecked(false);
        return false;
    }
    edited->Set_NoiseAttenuation(w.noiseAttenuation->isChecked() ? 1 : 0);
    return true;
}

void IntercomGeneralFields::WriteBindingCode()
{
    const QString code = w.bindingCode->text();
    // Only a code of exactly BindingCodeLength characters goes into the image; other text leaves
    // the stored code as it was.
    if (code.length() == BindingCodeLength)
        edited->Set_DeviceBindingCode(code);
    // The warning speaks of the field only while the field is in sight.
    w.bindingCodeWarning->setVisible(code.length() != BindingCodeLength && !w.bindingCode->isHidden());
}

void IntercomGeneralFields::WriteAdminPassword(const QLineEdit *text, QLabel *warning, eeprom__intercom_fields &model)
{
    const QString password = text->text();
    // A short password stays out of the image; the max length set in PrepareWidgets keeps it from
    // being longer than the field.
    if (password.length() < eeprom__intercom_fields::ADMIN_PASSWORD_LENGTH) {
        warning->show();
        return;
    }
    model.Set_AdminPassword(password);
    warning->hide();
}

void IntercomGeneralFields::Compare(bool *changed, bool *valid)
{
    *valid = !PasswordRefused() && !BindingCodeRefused();
    bool differs = edited->Get_StartMuteAudioFromMeInCameraRecall() != asRead->Get_StartMuteAudioFromMeInCameraRecall();
    // Uses |= instead of ||, so MarkChange runs for every list and each is marked even when an
    // earlier field already differs.
    differs |= widget_settings_panel::MarkChange(w.privacyTime,
                                                 edited->Get_PrivacyModeTime() != asRead->Get_PrivacyModeTime());
    // A locked noise attenuation is not compared, since Load forces the box off whatever the image
    // holds.
    if (!gates.noiseAttenuationLocked)
        differs |= edited->Get_NoiseAttenuation() != asRead->Get_NoiseAttenuation();
    differs |= widget_settings_panel::MarkChange(w.ringTone,
                                                 edited->Get_RingMelodyIndex() != asRead->Get_RingMelodyIndex());
    differs |= widget_settings_panel::MarkChange(w.rings, edited->Get_NumberOfRings() != asRead->Get_NumberOfRings());
    if (!gates.languageAndStyleLocked) {
        differs |= widget_settings_panel::MarkChange(
            w.language, edited->Get_DeviceLanguageIdx() != asRead->Get_DeviceLanguageIdx());
        differs |= widget_settings_panel::MarkChange(w.style, edited->Get_UiStyle() != asRead->Get_UiStyle());
    }
    // Compared without MarkChange, so the binding code field itself is never highlighted.
    differs |= edited->Get_DeviceBindingCode() != asRead->Get_DeviceBindingCode();
    // A password typed and refused is an edit the dialog holds, as one taken is.
    differs |= w.adminPassword->text() != asRead->Get_AdminPassword();
    *changed = differs;
}

QList<QWidget *> IntercomGeneralFields::RevealRefusedFields()
{
    QList<QWidget *> refused;
    // The password warning shows whether or not its field is visible, the binding code warning
    // only when its field is not hidden; both fields are returned either way and InvalidPageMarks
    // skips hidden ones.
    if (PasswordRefused()) {
        w.adminPasswordWarning->show();
        refused << w.adminPassword;
    }
    if (BindingCodeRefused()) {
        w.bindingCodeWarning->setVisible(!w.bindingCode->isHidden());
        refused << w.bindingCode;
    }
    return refused;
}

bool IntercomGeneralFields::PasswordRefused() const
{
    // Exactly ADMIN_PASSWORD_LENGTH characters are needed, so any shorter text is refused.
    return w.adminPassword->text().length() != eeprom__intercom_fields::ADMIN_PASSWORD_LENGTH;
}

bool IntercomGeneralFields::BindingCodeRefused() const
{
    const QString code = w.bindingCode->text();
    return code.length() != BindingCodeLength && code != asRead->Get_DeviceBindingCode();
}

void IntercomGeneralFields::ClearHighlights()
{
    // Only the lists are cleared; the text fields lose their style sheets in Load.
    for (QComboBox *list : {w.rings, w.ringTone, w.language, w.style, w.privacyTime})
        WidgetStyleSheet::Apply(list, QString());
}
