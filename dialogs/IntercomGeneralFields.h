#ifndef INTERCOMGENERALFIELDS_H
#define INTERCOMGENERALFIELDS_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Eeprom_VideoIntercom;
class eeprom__intercom_fields;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The settings the video intercom dialogs show in their own controls: microphone mute on camera
// recall, noise attenuation, rings, ring tone, language, style, privacy time, administrator password
// and the (hidden) cloud binding code. The dialog keeps the widgets; this class fills them from the
// edited image, writes them back and compares them with the image as read.
// A stored value that no list item stands for leaves its list without a selection, named in the
// list's own words, and a list without a selection is never written, so the value stays until that
// list is changed.
class IntercomGeneralFields
{
public:
    struct Widgets
    {
        QCheckBox *mute;
        QCheckBox *noiseAttenuation;
        QComboBox *rings;
        QComboBox *ringTone;
        QComboBox *language;
        QComboBox *style;
        QComboBox *privacyTime;
        QLineEdit *adminPassword;
        QLabel *adminPasswordWarning;
        QLineEdit *bindingCode;
        QLabel *bindingCodeWarning;
    };
    // What an old firmware keeps the dialog from changing.
    struct Gates
    {
        bool noiseAttenuationLocked = false;
        bool languageAndStyleLocked = false;
    };

    static constexpr int BindingCodeLength = 32;

    IntercomGeneralFields(const Widgets &widgets, int ringTones, const QStringList &languages);

    void SetModels(Eeprom_VideoIntercom *edited, Eeprom_VideoIntercom *asRead);
    // Sets up the validators, lengths, echo and warning labels once.
    void PrepareWidgets();
    // Fills every control from the edited image (change signals must be off).
    void Load(const Gates &gates);
    // What the language and style lists show while the firmware locks them (change signals must be off).
    void ShowLockedLanguageAndStyle();
    // A control with the write of its own field, to run on that control's change alone. A write
    // answers false when it refused the change (the noise attenuation box while the firmware locks
    // it) and put the box back.
    struct FieldEdit
    {
        QWidget *control;
        std::function<bool()> write;
    };
    QList<FieldEdit> FieldEdits();
    // Marks the lists that differ; tells whether anything differs and whether the texts are valid.
    void Compare(bool *changed, bool *valid);
    // Shows the warning of each refused text field in sight and returns the refused fields.
    QList<QWidget *> RevealRefusedFields();
    void ClearHighlights();

    static QStringList RingToneItems(int count);
    static QStringList NumberItems(int first, int last);
    static QStringList PrivacyTimeItems();
    // A stored time in the privacy list's words: half hours in hours ("36 Hours"), any other
    // time in seconds ("1234 Seconds").
    static QString PrivacyTimeWords(uint32_t seconds);
    // Fills the privacy-time list and selects the stored time's entry; a time the table lacks
    // leaves the list without a selection, named, and stays in the image until WritePrivacyTime,
    // which the dialogs call only when the installer changes this list.
    static void LoadPrivacyTime(QComboBox *list, const eeprom__intercom_fields &model);
    static void WritePrivacyTime(const QComboBox *list, eeprom__intercom_fields &model);
    // Selects the index when the list has it, else leaves it without a selection and shows the
    // stored value's words.
    static void SelectIfPresent(QComboBox *list, int index, const QString &storedWords = QString());
    // Fills the list afresh, unmarked, and selects as SelectIfPresent does.
    static void FillList(QComboBox *list, const QStringList &items, int index, const QString &storedWords);
    // Hands set the list's item plus first; a list without a selection writes nothing.
    static void WriteItem(const QComboBox *list, int first, const std::function<void(uint8_t)> &set);
    // A password shorter than the field shows its warning and is not written.
    static void WriteAdminPassword(const QLineEdit *text, QLabel *warning, eeprom__intercom_fields &model);

private:
    bool WriteNoiseAttenuation();
    // The language and style lists write nothing while the firmware locks them.
    void WriteUnlessLocked(const QComboBox *list, int first, const std::function<void(uint8_t)> &set) const;
    void WriteBindingCode();
    bool PasswordRefused() const;
    // A binding code as read never blocks Apply; one the installer typed must be whole.
    bool BindingCodeRefused() const;

    Widgets w;
    int ringTones;
    QStringList languages;
    Gates gates;
    Eeprom_VideoIntercom *edited = nullptr;
    Eeprom_VideoIntercom *asRead = nullptr;
};

#endif
