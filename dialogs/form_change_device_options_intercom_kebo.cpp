/*
 * Edits the options of one video intercom model through the shared VideoIntercomDialog flow.
 * BuildForm wires the form once, and SetFormParameters loads a device between BeginLoad and
 * FinishLoad. The base then calls back into ExtraControls, LoadExtraControls and
 * CompareExtraControls for the controls it does not handle itself. Besides two ringtone lists, the
 * model adds two numbered lists, a videophone address and an extension number. Each is kept as one
 * raw byte of the edited model and compared byte for byte against the model as read.
 */
#include "form_change_device_options_intercom_kebo.h"

#include "DisabledLook.h"
#include "AddressBookTable.h"
#include "ui_form_change_device_options_intercom_kebo.h"
#include "widget_settings_panel.h"

form_change_device_options_intercom_kebo::form_change_device_options_intercom_kebo(QWidget *parent,
                                                                                   widget_options_base *base)
    : VideoIntercomDialog(parent, base), ui(new Ui::form_change_device_options_intercom_kebo())
{
}

void form_change_device_options_intercom_kebo::BuildForm()
{
    // setupUi must run first, because every later call reaches the widgets through ui.
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    WatchSections({OwnControls, BaseSettings, AdvancedNetwork, RingtoneRepeater, Out1, Out2, In1, In2});
    // Hands both models to the base, together with the ringtone count and the two language names
    // the form offers.
    SetUpVideoIntercom(&edited, &asRead, RingTones, {tr("English"), tr("Italian")});
    AddDeviceAddressBooks(ui->Intercom, ui->tab_5, ui->tab_4, ui->tab_14);
    AddRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal);
    // A change in the list goes through WriteItem with the list's first value, the same MIN that
    // LoadExtraControls subtracts to choose the row; WriteItem then hands a byte to the setter,
    // which stores it in edited.
    AddOwnFieldEdit(ui->cmbZQDorr_VideophoneAddress, [this] {
        IntercomGeneralFields::WriteItem(ui->cmbZQDorr_VideophoneAddress,
                                         Eeprom_Intercom_Kebo::ZQDORR_VIDEOPHONE_ADDRESS_MIN,
                                         [this](uint8_t address) { edited.Set_ZQDorr_VideophoneAddress(address); });
    });
    // The extension number follows the same path, with its own MIN and setter.
    AddOwnFieldEdit(ui->cmbZQDorr_ExtensionNumber, [this] {
        IntercomGeneralFields::WriteItem(ui->cmbZQDorr_ExtensionNumber,
                                         Eeprom_Intercom_Kebo::ZQDORR_EXTENSION_NUMBER_MIN,
                                         [this](uint8_t number) { edited.Set_ZQDorr_ExtensionNumber(number); });
    });
    // Still loaded, written and compared, never shown.
    ui->chkEnableNoiseAttenuation->hide();
}

form_change_device_options_intercom_kebo::~form_change_device_options_intercom_kebo()
{
    delete ui;
}

void form_change_device_options_intercom_kebo::OnShow_Intercom_Kebo_OptionsForm(unsigned short deviceId,
                                                                               unsigned char *ip, QString ipText,
                                                                               unsigned char *image)
{
    ShowDevice(deviceId, ip, ipText, image);
}

void form_change_device_options_intercom_kebo::SetFormParameters(unsigned short deviceId, unsigned char *ip,
                                                                 QString ipText, unsigned char *image)
{
    BeginLoad(deviceId, ip, ipText, image);
    // Two of the address-book pages given to AddDeviceAddressBooks are disabled for this model at
    // every load.
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tab_5), false);
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->Intercom), false);
    ui->lblGatewayOrDnsWarnings->hide();
    SetRecallIcon(true);
    // No firmware of this model knows the newer action kinds or direct SIP entries.
    SetFileFirmwareFlags(false, false);
    // The loads run in the base's order: section panels, then file panels, outputs and the gate
    // controls, closed by FinishLoad.
    LoadSectionPanels();
    PrepareFilePanels();
    LoadOutputs();
    LoadOwnControls(IntercomGeneralFields::Gates());
    FinishLoad();
}

QList<QWidget *> form_change_device_options_intercom_kebo::ExtraControls() const
{
    return {ui->cmbRingToneIntercom, ui->cmbRingToneLocal, ui->cmbZQDorr_VideophoneAddress,
            ui->cmbZQDorr_ExtensionNumber};
}

void form_change_device_options_intercom_kebo::LoadExtraControls()
{
    LoadRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal, RingTones);
    // The stored bytes, not the model's reading, which answers 1 for a byte outside the list.
    const struct
    {
        QComboBox *list;
        uint32_t address;
        uint8_t first;
        uint8_t last;
    } lists[] = {
        {ui->cmbZQDorr_VideophoneAddress, Eeprom_Intercom_Kebo::ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS,
         Eeprom_Intercom_Kebo::ZQDORR_VIDEOPHONE_ADDRESS_MIN, Eeprom_Intercom_Kebo::ZQDORR_VIDEOPHONE_ADDRESS_MAX},
        {ui->cmbZQDorr_ExtensionNumber, Eeprom_Intercom_Kebo::ADDRESS_ZQDORR_EXTENSION_NUMBER,
         Eeprom_Intercom_Kebo::ZQDORR_EXTENSION_NUMBER_MIN, Eeprom_Intercom_Kebo::ZQDORR_EXTENSION_NUMBER_MAX},
    };
    // Each list holds the numbers first to last, and the row is the byte's offset from first: a
    // stored MIN + 3 selects row 3, and the byte's decimal value is passed as the text.
    for (const auto &entry : lists) {
        const uint8_t stored = edited.Get_ByteOnEEPROM(entry.address);
        IntercomGeneralFields::FillList(entry.list, IntercomGeneralFields::NumberItems(entry.first, entry.last),
                                        stored - entry.first, QString::number(stored));
    }
}

bool form_change_device_options_intercom_kebo::CompareExtraControls()
{
    const struct
    {
        QComboBox *list;
        uint32_t address;
    } fields[] = {{ui->cmbZQDorr_VideophoneAddress, Eeprom_Intercom_Kebo::ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS},
                  {ui->cmbZQDorr_ExtensionNumber, Eeprom_Intercom_Kebo::ADDRESS_ZQDORR_EXTENSION_NUMBER}};
    bool differs = CompareRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal);
    // Using |= rather than || sends every list through MarkChange, so each list is marked even
    // when an earlier field already differs.
    for (const auto &field : fields)
        differs |= widget_settings_panel::MarkChange(
            field.list, edited.Get_ByteOnEEPROM(field.address) != asRead.Get_ByteOnEEPROM(field.address));
    // True when either ringtone list or either byte differs between edited and asRead.
    return differs;
}
