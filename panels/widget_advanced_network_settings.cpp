/*
 * Edits a device's network keep-alive mode, ping address and Ethernet ESD protection flag in one
 * EEPROM section, held as an edited and an as-read image. SetWidgetParameters first decides from
 * the device identity whether the firmware supports these settings. If it does not, the controls
 * show fixed values and every edit is reverted or refused. If it does, the views are bound, the
 * controls are loaded, and what they show is kept in loaded. Each edit then runs ComposeSection,
 * which rebuilds the edited section from the as-read bytes plus the controls that changed.
 * CheckChangedParameters then emits whether anything differs and whether the page is valid.
 */
#include "widget_advanced_network_settings.h"
#include "ui_widget_advanced_network_settings.h"

#include "genlib_ipaddress.h"

#include <QDebug>

namespace {

using NetworkSection = eeprom__section_network_advanced_settings;

// Put into the address box by the restore button.
const char DefaultPingAddress[] = "192.168.1.1";
// What a firmware without these settings shows.
constexpr int UnsupportedMode = NetworkSection::NETWORK_KEEP_ALIVE_MODE__USING_BROADCAST_TO_ZQ_DEVICE;

} // namespace

widget_advanced_network_settings::widget_advanced_network_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_advanced_network_settings)
{
    ui->setupUi(this);
    FinishForm();
    // The item index is used as the stored mode number, so this order must match the section's
    // mode values.
    ui->cmbKeepAliveMode->addItems({tr("Disabled"), tr("Broadcast to Quelt Devices"), tr("Ping Device")});
    ui->lblDeviceToPingIP__Warnings->setText(tr("Wrong Device IP"));
    ui->lblDeviceToPingIP__Warnings->hide();
    // Hidden, yet filled at each supported load; the timeouts cannot be edited here but still
    // count in CheckChangedParameters.
    ui->lblEthTimeout1_Value->hide();
    ui->lblEthTimeout2_Value->hide();
    ui->lblEthTimeout3_Value->hide();
    AddEditConnection(ui->cmbKeepAliveMode, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
    AddEditConnection(ui->txtDeviceToPingIP, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextChanged(QString)));
    AddEditConnection(ui->chkEnableEthEsdProtection, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

widget_advanced_network_settings::~widget_advanced_network_settings()
{
    delete ui;
}

// Some models are supported from a minimum firmware version checked with IsAtLeast, some always;
// any model number not listed is unsupported.
bool widget_advanced_network_settings::IsSupported(const DeviceIdentity &device)
{
    switch (device.model) {
    case 16: // Pado
    case 18: // PemoV
        return device.IsAtLeast(1, 2);
    case 17: // Mesk
    case 19: // Mavo
    case 21: // Moru
        return device.IsAtLeast(1, 1);
    case 24: // Kenu
        return device.IsAtLeast(1, 1, 3);
    case 20: // Bilo
    case 22: // Corv
    case 25: // Pafe
    case 26: // Pilk
    case 27: // Kebo
    case 28: // Pava
        return true;
    default: // Tarm and unknown models
        return false;
    }
}

QString widget_advanced_network_settings::CautionText()
{
    return tr("Take care changing these values! Changing settings to invalid values may cause communications "
              "problems");
}

void widget_advanced_network_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                           uint32_t imageSize, uint32_t sectionBase)
{
    // Decided from the edited image before any binding; an unsupported load neither rebinds the
    // views nor refreshes loaded.
    notSupported = !IsSupported(ReadDeviceIdentity(editedImage, imageSize));
    if (notSupported) {
        LoadUnsupported();
    } else {
        views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
        {
            const LoadScope load(this);
            LoadWidgetsFromEeprom();
        }
        // Snapshot taken after the load scope, so it holds what the stored bytes produced;
        // ComposeSection writes only the controls that move away from it.
        loaded = {ui->cmbKeepAliveMode->currentIndex(), ui->chkEnableEthEsdProtection->isChecked(),
                  ui->txtDeviceToPingIP->text()};
        cautionShown = false;
        invalidAddress = false;
    }
    // Installed on both paths: supported pages get the one-time caution, unsupported ones a
    // refusal on every press.
    InstallPressGate({ui->txtDeviceToPingIP, ui->cmbKeepAliveMode, ui->chkEnableEthEsdProtection,
                      ui->btnRestoreDefaultValues});
}

// Shown only: the edits refuse every change, so nothing reaches the image.
void widget_advanced_network_settings::LoadUnsupported()
{
    const LoadScope load(this);
    ui->chkEnableEthEsdProtection->setChecked(false);
    // A mode the unsupported page always shows; a changed selection is put back to it.
    ui->cmbKeepAliveMode->setCurrentIndex(UnsupportedMode);
    ShowPingAddressRow(false);
}

void widget_advanced_network_settings::LoadWidgetsFromEeprom()
{
    const NetworkSection *edited = views.Edited();
    const uint8_t mode = edited->Get_NetworkAdvancedSettings__StoredKeepAliveMode();
    ui->chkEnableEthEsdProtection->setChecked(edited->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled());
    ui->txtDeviceToPingIP->setText(edited->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp());
    // A mode the list lacks leaves it without a selection, named.
    SelectStored(ui->cmbKeepAliveMode, mode, StoredCodeWords(mode));
    // The ping address row is visible only while the stored mode is ping.
    ShowPingAddressRow(mode == NetworkSection::NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE);
    ui->lblEthTimeout1_Value->setText(QString::number(edited->Get_NetworkAdvancedSettings__TimeOut1Value()));
    ui->lblEthTimeout2_Value->setText(QString::number(edited->Get_NetworkAdvancedSettings__TimeOut2Value()));
    ui->lblEthTimeout3_Value->setText(QString::number(edited->Get_NetworkAdvancedSettings__TimeOut3Value()));
}

void widget_advanced_network_settings::ShowPingAddressRow(bool shown)
{
    ui->lblDeviceToPingIP->setVisible(shown);
    ui->txtDeviceToPingIP->setVisible(shown);
}

void widget_advanced_network_settings::OnComboBoxParameter_CurrentIndexChanged(int)
{
    if (notSupported) {
        // Puts the list back on UnsupportedMode instead of composing, so nothing reaches the
        // image.
        RefuseLockedChoice(ui->cmbKeepAliveMode, UnsupportedMode);
        return;
    }
    ShowPingAddressRow(IsPinging());
    ComposeSection();
}

void widget_advanced_network_settings::OnTextBoxParameter_TextChanged(QString)
{
    qDebug() << "widget_advanced_network_settings::OnTextBoxParameter_TextChanged";
    ComposeSection();
}

void widget_advanced_network_settings::OnCheckBoxParameter_Changed(bool checked)
{
    qDebug() << "widget_advanced_network_settings::OnCheckBoxParameter_Changed";
    if (notSupported) {
        RefuseLockedClick(ui->chkEnableEthEsdProtection, checked);
        return;
    }
    ComposeSection();
}

void widget_advanced_network_settings::on_btnRestoreDefaultValues_clicked()
{
    // Does nothing before a supported load has bound the views.
    if (notSupported || !views.IsBound())
        return;
    SetTextQuietly(ui->txtDeviceToPingIP, QLatin1String(DefaultPingAddress));
    SetCheckedQuietly(ui->chkEnableEthEsdProtection, false);
    SetIndexQuietly(ui->cmbKeepAliveMode, NetworkSection::NETWORK_KEEP_ALIVE_MODE__USING_BROADCAST_TO_ZQ_DEVICE);
    ShowPingAddressRow(false);
    // The controls are all set first, then one ComposeSection rebuilds the section from all of
    // them.
    ComposeSection();
}

bool widget_advanced_network_settings::IsPinging() const
{
    return ui->cmbKeepAliveMode->currentIndex() == NetworkSection::NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE;
}

// The address is judged once the installer changed it, or chose to ping it: the device's own
// address left as it was, in the mode it was in, is not.
bool widget_advanced_network_settings::IsPingAddressRefused() const
{
    const QString address = ui->txtDeviceToPingIP->text();
    // Example: the address is loaded unchanged in broadcast mode and the installer switches to
    // ping; the mode now differs from loaded.mode while pinging, so the untouched address is
    // checked.
    const bool judged = address != loaded.address || (IsPinging() && ui->cmbKeepAliveMode->currentIndex() != loaded.mode);
    return judged && !GENLIB__IsValidIpAddress(address, true);
}

void widget_advanced_network_settings::ComposeSection()
{
    NetworkSection *edited = views.Edited();
    // Copying these fields back from the as-read image first makes a control returned to its
    // loaded value undo an earlier write.
    for (const auto field : {NetworkSection::FIELD_KEEP_ALIVE_MODE, NetworkSection::FIELD_DEVICE_TO_PING,
                             NetworkSection::FIELD_ESD_PROTECTION})
        edited->Keep_NetworkAdvancedSettings__Field(*views.AsRead(), field);
    const int mode = ui->cmbKeepAliveMode->currentIndex();
    if (mode >= 0 && mode != loaded.mode)
        edited->Set_NetworkAdvancedSettings__KeepAliveMode(uint8_t(mode));
    if (ui->chkEnableEthEsdProtection->isChecked() != loaded.esdProtection)
        edited->Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(ui->chkEnableEthEsdProtection->isChecked());
    // A refused address is never written, so the edited section keeps the device's address bytes
    // copied above.
    invalidAddress = IsPingAddressRefused();
    if (!invalidAddress && ui->txtDeviceToPingIP->text() != loaded.address)
        edited->Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(ui->txtDeviceToPingIP->text());
    ShowFieldWarning(ui->lblDeviceToPingIP__Warnings, ui->txtDeviceToPingIP, invalidAddress);
    CheckChangedParameters();
}

// Without support every press is refused, and so is a change by the keyboard or the wheel; the
// caution of a supported load is shown at the first press only.
QString widget_advanced_network_settings::PressRefusal(QObject *)
{
    // The unsupported check comes first, so an unsupported page never shows the caution.
    if (notSupported)
        return RefusedChoiceText();
    if (!cautionShown) {
        cautionShown = true;
        return CautionText();
    }
    return QString();
}

void widget_advanced_network_settings::CheckChangedParameters()
{
    const NetworkSection *edited = views.Edited();
    const NetworkSection *asRead = views.AsRead();
    bool changed = false;
    changed |= MarkChange(ui->txtDeviceToPingIP, edited->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp()
                                                     != asRead->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp());
    changed |= MarkChange(ui->cmbKeepAliveMode, edited->Get_NetworkAdvancedSettings__StoredKeepAliveMode()
                                                    != asRead->Get_NetworkAdvancedSettings__StoredKeepAliveMode());
    // The ESD flag and the three timeouts count toward changed without marking a control.
    changed |= edited->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled()
               != asRead->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled();
    changed |= edited->Get_NetworkAdvancedSettings__TimeOut1Value() != asRead->Get_NetworkAdvancedSettings__TimeOut1Value();
    changed |= edited->Get_NetworkAdvancedSettings__TimeOut2Value() != asRead->Get_NetworkAdvancedSettings__TimeOut2Value();
    changed |= edited->Get_NetworkAdvancedSettings__TimeOut3Value() != asRead->Get_NetworkAdvancedSettings__TimeOut3Value();
    // While the refused address holds apply off, the panel reports changed but invalid, whatever
    // the other fields show.
    if (HoldsApplyOff(ui->txtDeviceToPingIP, invalidAddress))
        emit EepromSection__AdvancedNetworkParametersChanged(true, false);
    else
        emit EepromSection__AdvancedNetworkParametersChanged(changed, true);
}
