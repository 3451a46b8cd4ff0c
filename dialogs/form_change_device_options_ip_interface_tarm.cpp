/*
 * Edits a Tarm IP interface's image: each load copies it twice, keeps one copy as read, points
 * four settings pages at fixed offsets of the other, and hands both copies to the shared
 * base-options panel. Base and page signals and typed text all feed one routine that combines the
 * base panel's changed/valid pair with the pages' state to enable or hold Apply. SetQueltDevices
 * must come before a show, and a successful write for the shown device clears every change mark.
 */
#include "form_change_device_options_ip_interface_tarm.h"
#include "DisabledLook.h"
#include "EditsAtClose.h"
#include "ui_form_change_device_options_ip_interface_tarm.h"

#include "appsettings.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "widget_concierge_server_settings.h"
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "widget_options_base.h"
#include "widget_tarm_calibration.h"
#include "widget_tarm_video_quality.h"
#include "widget_zqhalv_settings.h"

#include <QLineEdit>

namespace {
// Offsets into the edited image, added to its base pointer in SetFormParameters.
constexpr uint32_t TarmConciergeBlock = 0x1B0;
constexpr uint32_t TarmZQHalvBlock = 0x260;
constexpr uint32_t TarmVideoQualityBlock = 0x270;
} // namespace

// Makes its own calibration panel, which the destructor deletes.
form_change_device_options_ip_interface_tarm::form_change_device_options_ip_interface_tarm(QWidget *parent,
                                                                                           widget_options_base *base)
    : form_change_device_options_ip_interface_tarm(parent, base, new widget_tarm_calibration())
{
}

form_change_device_options_ip_interface_tarm::form_change_device_options_ip_interface_tarm(
    QWidget *parent, widget_options_base *base, widget_tarm_calibration *calibrationPanel)
    : QDialog(parent), ui(new Ui::form_change_device_options_ip_interface_tarm), optionsBase(base),
      concierge(new widget_concierge_server_settings()), zqhalv(new widget_zqhalv_settings()),
      advanced(new widget_ip_interface_tarm_advanced_settings()), calibration(calibrationPanel),
      videoQuality(new widget_tarm_video_quality())
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // The ZQHalv page shows or hides the calibration panel directly, without the dialog in
    // between.
    connect(zqhalv, &widget_zqhalv_settings::set_hidden_calibration, calibration, &QWidget::setHidden);
    setWindowModality(Qt::WindowModal);
    // Offline mode is on only when the setting reads exactly "1".
    offline = AppSettings().ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED)
              == QLatin1String("1");
    // Offline, SetFormParameters uses the registry's per-device file manager instead, so ownFiles
    // stays null.
    if (!offline)
        ownFiles = std::make_unique<QueltDevice_FileManager>();
}

form_change_device_options_ip_interface_tarm::~form_change_device_options_ip_interface_tarm()
{
    // The shared base panel is released, not deleted, and this happens before the panels and ui
    // go.
    optionsBase->ReleaseFromHolder(this);
    delete concierge;
    delete zqhalv;
    delete calibration;
    delete advanced;
    delete videoQuality;
    delete ui;
}

void form_change_device_options_ip_interface_tarm::SetQueltDevices(QueltDevices *devices)
{
    // Needed before any load or show, since both query it without a check.
    registry = devices;
}

void form_change_device_options_ip_interface_tarm::OnShow_Ip_Interface_Tarm_OptionsForm(
    unsigned short deviceId, unsigned char *ip, QString ipText, QString localIpText, unsigned char *image)
{
    // The load must come first: it fills the advanced page, whose protocol port is read two lines
    // below.
    SetFormParameters(deviceId, ip, ipText, image);
    calibration->SetLocalIpAddress(localIpText);
    calibration->SetDeviceIpAddress(registry->GetDeviceConfigurationIpAddress_Str(deviceId));
    calibration->SetDeviceProtocolPort(advanced->GetProtocolPort());
    show();
}

void form_change_device_options_ip_interface_tarm::SetFormParameters(unsigned short id, unsigned char *ip,
                                                                     const QString &ipText, unsigned char *image)
{
    deviceId = id;
    // Copies four bytes, so ip must point to at least four.
    std::copy(ip, ip + 4, deviceIp);
    deviceIpText = ipText;
    deviceMac = registry->GetDeviceMAC_StringFromDeviceID(deviceId);
    deviceDescription = registry->GetDeviceParameter_DeviceDescription_Str(deviceMac);
    // Panels write only into edited; asRead stays as loaded and goes to the base panel beside it.
    asRead.Load_EepromImage(image);
    edited.Load_EepromImage(image);

    unsigned char *block = edited.Get_EepromImagePointer();
    concierge->SetWidgetParameters(block + TarmConciergeBlock);
    zqhalv->SetWidgetParameters(block + TarmZQHalvBlock);
    // Same offset as the concierge page.
    advanced->SetWidgetParameters(block + TarmConciergeBlock);
    videoQuality->SetWidgetParameters(block + TarmVideoQualityBlock);

    // Each load starts unchanged, valid and with nothing typed.
    baseChanged = false;
    baseValid = true;
    textTyped = false;
    files = offline ? registry->GetDeviceParameter_OfflineMode_FileManager(deviceId) : ownFiles.get();
    // Cleared on each load so one device's files don't carry into the next.
    if (ownFiles)
        ownFiles->Clear_AllFiles();
    // Passes pointers to this dialog's own fields and images, not copies.
    optionsBase->SetWidgetParameters(&deviceId, deviceIp, &deviceIpText, edited.Get_EepromImagePointer(),
                                     asRead.Get_EepromImagePointer(), Eeprom_Ip_Interface_Tarm::EEPROM_SIZE, registry,
                                     this, files, offline);
    // Runs on every load; ConnectPanels disconnects first, so connections don't stack.
    ConnectPanels();
    PlacePanels();
}

void form_change_device_options_ip_interface_tarm::ConnectPanels()
{
    disconnect(optionsBase, &widget_options_base::EepromDevice__BaseParametersChanged, this, nullptr);
    connect(optionsBase, &widget_options_base::EepromDevice__BaseParametersChanged, this,
            &form_change_device_options_ip_interface_tarm::OnEepromDevice__BaseParametersChanged);
    for (TarmSettingsPage *page : std::initializer_list<TarmSettingsPage *>{concierge, zqhalv, advanced, videoQuality}) {
        disconnect(page, &TarmSettingsPage::value_changed, this, nullptr);
        connect(page, &TarmSettingsPage::value_changed, this,
                &form_change_device_options_ip_interface_tarm::OnEepromDevice__ConciergeServerChanged);
    }
    // The pages tell only of values they store; a text turning invalid must hold Apply back too.
    for (TarmSettingsPage *page : std::initializer_list<TarmSettingsPage *>{concierge, advanced}) {
        // Only line edits of the concierge and advanced pages are watched, the two pages whose
        // validity is checked.
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            // Also removes the lambda of an earlier load, whose context object is this dialog.
            disconnect(edit, nullptr, this, nullptr);
            // textChanged comes first: the typed text is validated again once it counts as an edit.
            connect(edit, &QLineEdit::textEdited, this, [this] {
                textTyped = true;
                ValidateAllDeviceParameters__AndEnableApplyChangesButton();
            });
            connect(edit, &QLineEdit::textChanged, this,
                    &form_change_device_options_ip_interface_tarm::ValidateAllDeviceParameters__AndEnableApplyChangesButton);
        }
    }
}

void form_change_device_options_ip_interface_tarm::PlacePanels()
{
    // addWidget reparents each panel into its host.
    ui->widgetOptionBase->layout()->addWidget(optionsBase);
    ui->widgetServer->layout()->addWidget(concierge);
    ui->widgetZQHalv->layout()->addWidget(zqhalv);
    ui->widgetAdvanced->layout()->addWidget(advanced);
    ui->widgetCalibration->layout()->addWidget(calibration);
    ui->widgetVideoQuality->layout()->addWidget(videoQuality);
}

void form_change_device_options_ip_interface_tarm::OnEepromDevice__BaseParametersChanged(bool changed, bool valid)
{
    baseChanged = changed;
    baseValid = valid;
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void form_change_device_options_ip_interface_tarm::OnEepromDevice__ConciergeServerChanged()
{
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

bool form_change_device_options_ip_interface_tarm::AnyPageChanged() const
{
    return concierge->IsChanged() || zqhalv->IsChanged() || advanced->IsChanged() || videoQuality->IsChanged();
}

void form_change_device_options_ip_interface_tarm::ValidateAllDeviceParameters__AndEnableApplyChangesButton()
{
    // Example: with only videoQuality changed, changed is true. The ZQHalv and video quality pages
    // never affect validity.
    const bool changed = baseChanged || AnyPageChanged();
    if (!baseValid || !concierge->IsValid() || !advanced->IsValid()) {
        // With nothing changed and nothing typed this passes false, so a value refused as read
        // holds Apply without counting as an edit.
        optionsBase->HoldApplyChanges(changed || textTyped);
        return;
    }
    optionsBase->EnableApplyChangesButton(changed, changed);
}

void form_change_device_options_ip_interface_tarm::OnWrite_EepromAndFiles_Esit(unsigned short id, bool ok)
{
    if (id != deviceId)
        return;
    // The base panel hears failures too; only success resets the marks below, so a failed write
    // leaves Apply's pending state as it was.
    optionsBase->OnWrite_EepromAndFiles_Esit(id, ok);
    if (!ok)
        return;
    // Every page starts clean again, so Apply waits for a new edit.
    for (TarmSettingsPage *page : std::initializer_list<TarmSettingsPage *>{concierge, zqhalv, advanced, videoQuality})
        page->ClearChanged();
    baseChanged = false;
    baseValid = true;
    textTyped = false;
}

void form_change_device_options_ip_interface_tarm::closeEvent(QCloseEvent *event)
{
    // Closing is handed to EditsAtClose with the base panel and a save-or-discard choice.
    EditsAtClose::Close(event, this, optionsBase,
                        {nullptr, tr("Quelt Cordane"), EditsAtClose::ApplyButtons::SaveOrDiscard});
}

// Empty, so Escape, which QDialog routes to reject, no longer hides the dialog; closing goes
// through closeEvent.
void form_change_device_options_ip_interface_tarm::reject()
{
}
