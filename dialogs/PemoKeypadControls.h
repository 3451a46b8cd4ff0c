#ifndef PEMOKEYPADCONTROLS_H
#define PEMOKEYPADCONTROLS_H

#include "PressGate.h"

#include <QObject>
#include <QString>
#include <cstdint>

class Eeprom_OutdoorPanel__Pemo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
namespace Ui {
class form_change_device_options_pdc_pemo;
}

// The keypad's own controls on the keypad dialog's form: the three home-screen rows with their
// font sizes and the bell and enter buttons (the flat each calls). Every edit is written into the
// edited image at once and reported with KeypadEdited; the dialog then asks which controls are
// invalid and has the changed ones marked.
class PemoKeypadControls : public QObject
{
    Q_OBJECT

public:
    PemoKeypadControls(Ui::form_change_device_options_pdc_pemo *ui, QWidget *dialog);

    void Load(Eeprom_OutdoorPanel__Pemo *edited, const Eeprom_OutdoorPanel__Pemo *asRead, bool enterButtonSupported,
              bool leadingZeroSupported);
    // A key that is on with a flat number the check refuses.
    bool HasInvalidKey() const;
    // Marks every control whose value differs from the image as read; true when one does.
    bool MarkDifferences();
    // After a successful write: nothing differs any more.
    void ClearChangeMarks();

signals:
    void KeypadEdited();

public slots:
    void OnBellButtonClicked();
    void OnEnterButtonClicked();
    void RestoreHomeScreenDefaults();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct KeyControls
    {
        QGroupBox *group;
        QCheckBox *enabled;
        QLabel *label;
        QLineEdit *apartment;
        QLabel *warning;
        void (Eeprom_OutdoorPanel__Pemo::*store)(const QString &);
    };

    // Each control writes its own field only, on its own change.
    void ConnectEdits();
    void OnKeyApartmentEdited(const KeyControls &key);
    void OnRowTextEdited(QLineEdit *row, void (Eeprom_OutdoorPanel__Pemo::*store)(const QString &));
    void OnRowSizeChosen(int item, void (Eeprom_OutdoorPanel__Pemo::*store)(uint8_t));
    void WriteKeyApartment(const KeyControls &key);
    void LoadKey(const KeyControls &key, const QString &stored);
    void LoadHomeScreen();
    void ShowKeyFields(const KeyControls &key, bool shown);
    QString StoreKeyApartment(const KeyControls &key);
    void KeyClicked(const KeyControls &key);
    bool KeyApartmentFails(const KeyControls &key) const;
    // The text of a refused change of the enter key's box; empty where the firmware has the key.
    QString EnterKeyRefusal() const;
    void ShowRefusal(const QString &refusal);
    static bool Mark(QWidget *widget, bool differs);

    Ui::form_change_device_options_pdc_pemo *ui;
    QWidget *dialog;
    KeyControls bell;
    KeyControls enter;
    Eeprom_OutdoorPanel__Pemo *edited = nullptr;
    const Eeprom_OutdoorPanel__Pemo *asRead = nullptr;
    bool enterButtonSupported = false;
    PressGate enterGate;
    bool leadingZeroSupported = false;
};

#endif
