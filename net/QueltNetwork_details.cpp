// Opening a device: its whole image is read (or, offline, taken from the registry) and the
// options dialog of its model is shown with its own copy of the image.
#include "QueltNetwork.h"

#include "QueltDevices.h"
#include "eeprom__base.h"
#include "genlib_models.h"

#include <vector>

void QueltNetwork::OnGetIntercomDetails_AndShowForm(ushort deviceId, QString address)
{
    // Each entry point only picks the family, and showOptionsForm does the rest.
    showOptionsForm(deviceId, address, QueltOptionsFormImages::IntercomFamily);
}

void QueltNetwork::OnGetOutdoorPanelDetails_AndShowForm(ushort deviceId, QString address)
{
    showOptionsForm(deviceId, address, QueltOptionsFormImages::OutdoorPanelFamily);
}

void QueltNetwork::OnGetIoModuleDetails_AndShowForm(ushort deviceId, QString address)
{
    showOptionsForm(deviceId, address, QueltOptionsFormImages::IoModuleFamily);
}

void QueltNetwork::OnGetIpInterfaceDetails_AndShowForm(ushort deviceId, QString address)
{
    showOptionsForm(deviceId, address, QueltOptionsFormImages::IpInterfaceFamily);
}

void QueltNetwork::showOptionsForm(ushort deviceId, const QString &address, QueltOptionsFormImages::Family family)
{
    using Images = QueltOptionsFormImages;
    // Read into a scratch image first: a failed read leaves every dialog's image as it was.
    std::vector<unsigned char> image(Images::ImageSize, 0);
    if (m_offlineWorkingMode) {
        // In offline mode the image comes from the registry's stored map, and no device read
        // happens.
        m_registry->GetDeviceParameter_DeviceEepromMap(deviceId, image.data(), Images::ImageSize);
    } else if (!ReadDeviceEEPROM(deviceId, address, image.data(), true, 1)) {
        // A failed read shows the error, re-enables the main window and leaves the stored form
        // images untouched.
        emit ViewMessageBox(tr("Error Reading Device FLASH"), 3);
        emit EnableDisableMainWindow(true);
        return;
    }
    unsigned char ip[4] = {};
    m_registry->GetDeviceIpAddress(deviceId, ip);
    const QString ipText = m_registry->GetDeviceIpAddress_Str(deviceId);

    // The form is chosen from the family and the registry's model id; with no match nothing is
    // shown.
    const Images::Form form = Images::FormFor(family, m_registry->GetDeviceParameterModelID(deviceId));
    if (form == Images::NoForm)
        return;
    // The dialogs get pointers held by m_formImages, not pointers into the local vector that is
    // freed on return.
    m_formImages.Store(form, image.data(), ip);
    unsigned char *formImage = m_formImages.Image(form);
    unsigned char *formIp = m_formImages.IpAddress(form);
    if (form == Images::IpInterfaceTarm) {
        const eeprom__base view(formImage, GENLIB__GetEepromSizeFromModelID(23));
        debugLine(view.Get_BaseSettings__MacAddress_Str());
        // Without a valid card index the PC address is sent empty.
        const QString pcIpText = cardIndexValid() ? m_networkCards.at(int(m_cardIndex)).IpAddress_Str : QString();
        emit Show_Ip_Interface_Tarm_OptionsForm(deviceId, formIp, ipText, pcIpText, formImage);
        return;
    }
    // The other dialogs' signals, in the order of the forms.
    using ShowSignal = void (QueltNetwork::*)(ushort, unsigned char *, QString, unsigned char *);
    static const ShowSignal showSignals[] = {
        &QueltNetwork::Show_IntercomOptionsForm,       &QueltNetwork::Show_AudioIntercom_OptionsForm,
        &QueltNetwork::Show_Intercom_Kenu_OptionsForm, &QueltNetwork::Show_Intercom_Kebo_OptionsForm,
        &QueltNetwork::Show_Pdc_Pado_OptionsForm,      &QueltNetwork::Show_Pdc_Pemo_OptionsForm,
        &QueltNetwork::Show_Pdc_Pafe_OptionsForm,      &QueltNetwork::Show_Pdc_Pava_OptionsForm,
        &QueltNetwork::Show_Io_Module_Bilo_OptionsForm};
    // The table holds one signal for each form before IpInterfaceTarm, so the form value indexes
    // it directly.
    static_assert(sizeof(showSignals) / sizeof(showSignals[0]) == Images::IpInterfaceTarm, "one signal per form");
    emit(this->*showSignals[form])(deviceId, formIp, ipText, formImage);
}
