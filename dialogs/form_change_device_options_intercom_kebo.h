/*
 * Declares the Kebo dialog with two copies of the device model: the edited one, which the controls
 * write into, and the one as read. CompareExtraControls checks these two against each other.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_KEBO_H
#define FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_KEBO_H

#include "Eeprom_Intercom_Kebo.h"
#include "VideoIntercomDialog.h"

namespace Ui {
class form_change_device_options_intercom_kebo;
}
class QComboBox;

// The options dialog of the video intercom Kebo, on the ZQDorr bus; its files travel over FTP.
class form_change_device_options_intercom_kebo : public VideoIntercomDialog
{
    Q_OBJECT

public:
    // Count of ringtones, passed to SetUpVideoIntercom and LoadRingToneLists.
    static constexpr int RingTones = 10;

    form_change_device_options_intercom_kebo(QWidget *parent, widget_options_base *base);
    ~form_change_device_options_intercom_kebo() override;

public slots:
    void OnShow_Intercom_Kebo_OptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText,
                                          unsigned char *image);

protected:
    void BuildForm() override;
    void SetFormParameters(unsigned short deviceId, unsigned char *ip, QString ipText, unsigned char *image) override;
    QList<QWidget *> ExtraControls() const override;
    void LoadExtraControls() override;
    bool CompareExtraControls() override;

private:
    // Created in the constructor and deleted in the destructor.
    Ui::form_change_device_options_intercom_kebo *ui;
    // Written by the field-edit callbacks set up in BuildForm.
    Eeprom_Intercom_Kebo edited;
    Eeprom_Intercom_Kebo asRead;
};

#endif
