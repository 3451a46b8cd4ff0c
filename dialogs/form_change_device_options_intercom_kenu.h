#ifndef FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_KENU_H
#define FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_KENU_H

#include "Eeprom_Intercom_Kenu.h"
#include "VideoIntercomDialog.h"

namespace Ui {
class form_change_device_options_intercom_kenu;
}

// The options dialog of the video intercom Kenu; its files travel over FTP. From firmware 1.4 on it
// edits two thermostat address books, whose local outputs follow the names of OUT1 and OUT2.
class form_change_device_options_intercom_kenu : public VideoIntercomDialog
{
    Q_OBJECT

public:
    static constexpr int RingTones = 10;

    form_change_device_options_intercom_kenu(QWidget *parent, widget_options_base *base);
    ~form_change_device_options_intercom_kenu() override;

public slots:
    void OnShow_Intercom_Kenu_OptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText,
                                          unsigned char *image);

protected:
    void BuildForm() override;
    void SetFormParameters(unsigned short deviceId, unsigned char *ip, QString ipText, unsigned char *image) override;
    void on_tabWidget_currentChanged(int index) override;
    void OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid) override;
    void OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid) override;
    void PrepareAddressBook(widget_address_book *book) override;
    void AddressBookGiven(const QString &name) override;
    QList<QWidget *> ExtraControls() const override;
    void LoadExtraControls() override;
    bool CompareExtraControls() override;

private:
    void RequestThermostatFiles();
    // Gives the local outputs of the book (all thermostat books without one) the names of OUT1 and
    // OUT2; a book whose file this load has not read yet holds no table and is left alone.
    void UpdateThermostatOutputs(widget_address_book *only = nullptr);

    Ui::form_change_device_options_intercom_kenu *ui;
    Eeprom_Intercom_Kenu edited;
    Eeprom_Intercom_Kenu asRead;
    bool thermostatSupported = false;
    widget_address_book *heatingBook = nullptr;
    widget_address_book *coolingBook = nullptr;
};

#endif
