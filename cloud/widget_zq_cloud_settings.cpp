/*
 * Shows and edits a device's cloud link settings in a fixed-height settings panel.
 * SetWidgetParameters must run first. It builds readers over two images: the edited one, which
 * port edits write into, and the device one, used as the stored reference. It then fills the
 * badge, port range, server details and QR code for the model. Port edits are validated, written
 * at once into the edited image and compared with the device image to highlight changes and signal
 * the owner. The buttons create a PDF with the binding QR code and start an unlink, logging in
 * first when needed; both return early while no images are set.
 */
#include "widget_zq_cloud_settings.h"
#include "VisibleWithin.h"

#include "WidgetStyleSheet.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "QueltCloudClient.h"
#include "appsettings.h"
#include "eeprom__outdoor_panel_fields.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "form_login.h"
#include "genlib_ipaddress.h"
#include "paperloom.h"
#include "qrcodeencoder.h"
#include "qrcodeimage.h"
#include "ui_widget_zq_cloud_settings.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <memory>

namespace {
// Model numbers as read from the device identity; the helpers below compare against them.
enum Model : uint16_t {
    Pado = 16, Mesk = 17, PemoV = 18, Mavo = 19, Bilo = 20, Moru = 21, Corv = 22, Kenu = 24, Pafe = 25,
    Pilk = 26, Kebo = 27, Pava = 28
};

// kNotLinkedHeight is used for any unlinked device, kBadgeOnlyHeight for linked intercoms and
// kFullHeight for other linked devices; rows below the chosen height are then hidden by
// ShowRowsWithin.
const int kNotLinkedHeight = 45;
const int kBadgeOnlyHeight = 79;
const int kFullHeight = 185;
const char *const kLinkedStyle = "QLabel { background-color : green; color : white; border-radius: 4px; "
                                 "border: 2px solid black;}";
const char *const kNotLinkedStyle = "QLabel { background-color : red; color : white; border-radius: 4px; "
                                    "border: 2px solid black;}";

// Only these models get cloud SIP section readers; for all others sipEdited and sipDevice stay
// null.
bool HasCloudSipSection(uint16_t model)
{
    return model == Pado || model == PemoV || model == Pafe || model == Pilk || model == Pava;
}

bool IsIntercom(uint16_t model)
{
    return model == Mesk || model == Mavo || model == Moru || model == Corv || model == Kenu || model == Kebo;
}
}

widget_zq_cloud_settings::widget_zq_cloud_settings(QWidget *parent)
    : widget_settings_panel(parent), form(new Ui::widget_zq_cloud_settings)
{
    // setupUi must run first, since the lines below reach the form's widgets.
    form->setupUi(this);
    FinishForm();
    loginDialog = new form_login(this);
    form->btn__QR_Code_Size->hide();
    // Every text change in a port field runs the handler that validates and stores all three
    // ports.
    for (QLineEdit *edit : PortEdits())
        AddEditConnection(edit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
}

widget_zq_cloud_settings::~widget_zq_cloud_settings()
{
    // form is held as a raw pointer and freed here; the readers held in smart pointers free
    // themselves.
    delete form;
}

QList<QLineEdit *> widget_zq_cloud_settings::PortEdits() const
{
    // The order matters: index 0 is the SIP port, 1 audio and 2 video, matching the setter table
    // in the edit handler.
    return {form->txtLocalSipPort, form->txtLocalRtpAudioPort, form->txtLocalRtpVideoPort};
}

void widget_zq_cloud_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *deviceImage,
                                                   unsigned int imageSize, unsigned int cloudSectionBase,
                                                   unsigned int cloudSipSectionBase, QWidget *owner,
                                                   bool offline)
{
    offlineMode = offline;
    baseEdited = std::make_unique<eeprom__base>(editedImage, imageSize);
    baseDevice = std::make_unique<eeprom__base>(deviceImage, imageSize);
    cloudEdited = std::make_unique<eeprom__section_quelt_cloud_settings>(editedImage, imageSize, cloudSectionBase);
    cloudDevice = std::make_unique<eeprom__section_quelt_cloud_settings>(deviceImage, imageSize, cloudSectionBase);
    const DeviceIdentity identity = ReadDeviceIdentity(deviceImage, imageSize);
    const uint16_t model = identity.model;
    // Reset first so a panel reused for a model without the section does not keep readers over the
    // previous images.
    sipEdited.reset();
    sipDevice.reset();
    if (HasCloudSipSection(model)) {
        sipEdited = std::make_unique<eeprom__section_quelt_cloud_sip_settings>(editedImage, imageSize,
                                                                               cloudSipSectionBase);
        sipDevice = std::make_unique<eeprom__section_quelt_cloud_sip_settings>(deviceImage, imageSize,
                                                                               cloudSipSectionBase);
    }
    {
        LoadScope scope(this);
        form->btnDisconnectFromQueltCloud->setText(tr("Unlink from Quelt Cloud"));
        // The link state comes from the edited image: a site id of 0 means not linked.
        const bool linked = cloudEdited->Get_SiteID() != 0;
        ShowLinkBadge(linked);
        ResetQrCodeAndWarnings();
        ShowLocalPortRange(model, identity);
        // Without a cloud SIP section there is nothing for the port fields to write.
        for (QLineEdit *edit : PortEdits())
            edit->setEnabled(sipEdited != nullptr);
        int height = kNotLinkedHeight;
        // Linked intercoms show only the badge. Other linked models also get servers and ports
        // through ShowLinkedDetails, which may disable the port fields enabled just above (model
        // 16 before 1.2.0, and the I/O module).
        if (linked && IsIntercom(model)) {
            height = kBadgeOnlyHeight;
        } else if (linked) {
            height = kFullHeight;
            ShowLinkedDetails(model, identity);
        }
        // The group and the panel are fixed to the same height, and rows beyond it are then
        // hidden.
        form->groupBox->setFixedHeight(height);
        setFixedHeight(height);
        ShowRowsWithin(height);
    }
    ownerDialog = owner;
}

// The group's rows below its height are hidden, not left cut away; the QR code's buttons and the
// port warnings keep their own rules.
void widget_zq_cloud_settings::ShowRowsWithin(int height)
{
    // The rectangle spans the group's full width, so only the height decides which rows stay
    // visible.
    VisibleWithin::Show(form->groupBox, QRect(0, 0, form->groupBox->width(), height),
                        {form->btn__QR_Code_Size, form->btnCreateQrCodePdf, form->lblUdpPorts__Warnings});
}

void widget_zq_cloud_settings::ShowLinkBadge(bool linked)
{
    form->lblQueltCloudStatus->setText(linked ? tr("Linked to the Quelt Cloud") : tr("Not Linked to the Quelt Cloud"));
    WidgetStyleSheet::Apply(form->lblQueltCloudStatus, linked ? kLinkedStyle : kNotLinkedStyle);
    // Unlinking is offered only while linked.
    form->btnDisconnectFromQueltCloud->setEnabled(linked);
}

void widget_zq_cloud_settings::ResetQrCodeAndWarnings()
{
    // Both pixmap and text are cleared, so a later unlinked or intercom view shows no QR code left
    // from a previous device.
    form->lblQrCodeImage->clear();
    form->lblQrCodeImage->setText(QString());
    form->lblQrCodeText->clear();
    form->lblQrCodeText->setText(QString());
    form->btnCreateQrCodePdf->hide();
    form->lblUdpPorts__Warnings->hide();
    for (QLineEdit *edit : PortEdits())
        WidgetStyleSheet::Apply(edit, QString());
}

// The device's local TCP ports: 50 from 20000 + 50 x the last MAC byte.
void widget_zq_cloud_settings::ShowLocalPortRange(uint16_t model, const DeviceIdentity &identity)
{
    // Bilo, Pafe, Pilk and Pava always use the computed range, and Pado and PemoV from firmware
    // 2.0.3. Older Pado and PemoV show a fixed range, and other models leave the label as it was.
    const bool computed = model == Bilo || model == Pafe || model == Pilk || model == Pava ||
                          ((model == Pado || model == PemoV) && identity.IsAtLeast(2, 0, 3));
    if (computed) {
        // Example: a last MAC byte of 16 gives "20800 - 20849"; the largest byte, 255, gives
        // "32750 - 32799".
        const int first = 20000 + 50 * baseDevice->Get_BaseSettings__MacAddress()[5];
        form->lblDeviceMqttLocalPort->setText(QString::number(first) + " - " + QString::number(first + 49));
    } else if (model == Pado || model == PemoV) {
        form->lblDeviceMqttLocalPort->setText(QStringLiteral("59000 - 59500"));
    }
}

void widget_zq_cloud_settings::ShowLinkedDetails(uint16_t model, const DeviceIdentity &identity)
{
    // Models not listed here show no server details.
    switch (model) {
    case Pado:
        // Model 16 before 1.2.0 shows the servers but not editable ports.
        ShowDoorPanelServers(identity.IsAtLeast(1, 2, 0));
        break;
    case PemoV:
    case Pafe:
    case Pava:
        ShowDoorPanelServers(true);
        break;
    case Bilo:
        ShowIoModuleServers();
        ShowBindingQrCode();
        form->btnCreateQrCodePdf->show();
        break;
    default:
        break;
    }
}

void widget_zq_cloud_settings::ShowDoorPanelServers(bool portsEditable)
{
    // sipDevice is set for every model that reaches here, since all four callers' models are in
    // HasCloudSipSection.
    form->lblSipServerIP->setText(sipDevice->Get_QueltCloudSipSettings__ServerIpAddress_Str());
    form->lblSipServerListenPort->setText(sipDevice->Get_QueltCloudSipSettings__ServerListenPort());
    form->lblMqttBrokerIP->setText(eeprom__outdoor_panel_fields::Get_MqttBrokerIp(*baseDevice));
    form->lblMqttBrokerListenPort->setText(
        QString::number(eeprom__outdoor_panel_fields::Get_MqttBrokerListenPort(*baseDevice)));
    // Editable ports show the values stored in the device image, not the edited one.
    if (portsEditable) {
        form->txtLocalSipPort->setText(sipDevice->Get_QueltCloudSipSettings__LocalSipPort());
        form->txtLocalRtpAudioPort->setText(sipDevice->Get_QueltCloudSipSettings__LocalRtpAudioPort());
        form->txtLocalRtpVideoPort->setText(sipDevice->Get_QueltCloudSipSettings__LocalRtpVideoPort());
        return;
    }
    // Without editable ports the fields are disabled and show a dash, overriding the enabling done
    // in SetWidgetParameters.
    for (QLineEdit *edit : PortEdits()) {
        edit->setEnabled(false);
        edit->setText(QStringLiteral("-"));
    }
}

void widget_zq_cloud_settings::ShowIoModuleServers()
{
    form->lblSipServerIP->setText(QStringLiteral("-"));
    form->lblSipServerListenPort->setText(QStringLiteral("-"));
    // The I/O module has no cloud SIP server; its broker address and port are read from addresses
    // defined by the module's class.
    form->lblMqttBrokerIP->setText(baseDevice->Get_IpAddressOnEEPROM_Str(Eeprom_IO_Module_Bilo::ADDRESS_MQTT_BROKER_IP));
    form->lblMqttBrokerListenPort->setText(
        QString::number(baseDevice->Get_WordOnEEPROM(Eeprom_IO_Module_Bilo::ADDRESS_MQTT_BROKER_PORT)));
    for (QLineEdit *edit : PortEdits()) {
        edit->setEnabled(false);
        edit->setText(QStringLiteral("-"));
    }
}

// The binding code as a QR Code with a white border of one module, stretched over the label.
void widget_zq_cloud_settings::ShowBindingQrCode()
{
    const QByteArray data = cloudEdited->Get_DeviceBindingCode().toUtf8();
    auto encoder = std::make_unique<QrCodeEncoder>();
    // An empty binding code or a failed encoding leaves placeholder text instead of an image.
    if (data.isEmpty() ||
        !encoder->EncodeQrCode(QrCodeEncoder::LevelM, 0, true, -1, data.constData(), data.size())) {
        form->lblQrCodeImage->clear();
        form->lblQrCodeImage->setText(tr("QR Code..."));
        return;
    }
    const QImage symbol = QrCodeSymbolImage(*encoder, 1);
    // Ignoring the aspect ratio fills the label exactly, and fast scaling keeps module edges hard
    // instead of smoothing them.
    const QImage shown = symbol.scaled(form->lblQrCodeImage->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    form->lblQrCodeImage->setPixmap(QPixmap::fromImage(shown));
}

void widget_zq_cloud_settings::OnTextBoxParameter_TextEdited(QString)
{
    form->lblUdpPorts__Warnings->hide();
    // Without a cloud SIP section nothing is stored or compared; only the warning is hidden.
    if (!sipEdited)
        return;
    using Setter = void (eeprom__section_quelt_cloud_sip_settings::*)(uint16_t);
    const Setter setters[] = {&eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalSipPort,
                              &eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalRtpAudioPort,
                              &eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalRtpVideoPort};
    const QList<QLineEdit *> edits = PortEdits();
    QList<uint16_t> ports;
    // Each valid port is written into the edited image as soon as it is checked, so when the
    // second field is invalid the first has already been stored.
    for (int index = 0; index < edits.size(); ++index) {
        const QString text = edits[index]->text();
        if (!GENLIB__IsValidPortNumber(text)) {
            form->lblUdpPorts__Warnings->setText(tr("WRONG PORT(s)"));
            form->lblUdpPorts__Warnings->show();
            // On error the signal's second argument is false and no highlighting runs.
            emit EepromSection__ZqCloudParametersChanged(true, false);
            return;
        }
        ports << uint16_t(text.toUInt());
        (sipEdited.get()->*setters[index])(ports.last());
    }
    // Duplicates are checked only after all three ports were stored; for example, 5060, 5060, 7078
    // stops here with a warning.
    if (ports[0] == ports[1] || ports[0] == ports[2] || ports[1] == ports[2]) {
        form->lblUdpPorts__Warnings->setText(tr("USE DIFFERENT PORT"));
        form->lblUdpPorts__Warnings->show();
        emit EepromSection__ZqCloudParametersChanged(true, false);
        return;
    }
    HighlightChangedParameters();
}

void widget_zq_cloud_settings::HighlightChangedParameters()
{
    const QStringList edited = {sipEdited->Get_QueltCloudSipSettings__LocalSipPort(),
                                sipEdited->Get_QueltCloudSipSettings__LocalRtpAudioPort(),
                                sipEdited->Get_QueltCloudSipSettings__LocalRtpVideoPort()};
    const QStringList asRead = {sipDevice->Get_QueltCloudSipSettings__LocalSipPort(),
                                sipDevice->Get_QueltCloudSipSettings__LocalRtpAudioPort(),
                                sipDevice->Get_QueltCloudSipSettings__LocalRtpVideoPort()};
    const QList<QLineEdit *> edits = PortEdits();
    bool changed = false;
    for (int index = 0; index < edits.size(); ++index) {
        // MarkChange comes first so it runs for every field; with changed first, short-circuiting
        // would skip it once a change was found.
        changed = MarkChange(edits[index], edited[index] != asRead[index]) || changed;
    }
    // Unlike the error paths, the second argument here is true.
    emit EepromSection__ZqCloudParametersChanged(changed, true);
}

QString widget_zq_cloud_settings::ChooseSheetFile(const QString &startFolder)
{
    // Returns an empty string when the dialog is cancelled.
    return QFileDialog::getSaveFileName(nullptr, tr("Save QR Code PDF"), startFolder, tr("Quelt QR Code (*.pdf)"));
}

void widget_zq_cloud_settings::on_btnCreateQrCodePdf_clicked()
{
    if (!baseDevice)
        return;
    // The button stays disabled while the dialog and PDF generation run, and it is enabled again
    // on every path below.
    form->btnCreateQrCodePdf->setEnabled(false);
    AppSettings settings;
    const QString path = ChooseSheetFile(settings.ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH));
    if (!path.isEmpty()) {
        // Only the folder of the chosen file is saved back, so the next dialog opens there.
        settings.WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, QFileInfo(path).absolutePath());
        Paperloom sheet(nullptr, QList<QByteArray>(), Paperloom::FileManagers(), QByteArray());
        const bool printed = sheet.GenerateNubrioPdf(
            path, cloudEdited->Get_DeviceBindingCode(), baseDevice->Get_BaseSettings__DeviceID_Str(),
            baseDevice->Get_BaseSettings__MacAddress_Str(), baseDevice->Get_BaseSettings__IpAddress_Str(),
            baseDevice->Get_BaseSettings__Description());
        // A failure only shows a message; the button is still re-enabled below.
        if (!printed)
            ShowMessageBox(tr("The QR Code PDF could not be created"), 3);
    }
    form->btnCreateQrCodePdf->setEnabled(true);
}

void widget_zq_cloud_settings::on_btnDisconnectFromQueltCloud_clicked()
{
    if (!baseDevice)
        return;
    if (offlineMode) {
        ShowMessageBox(OfflineRefusalText(), 2);
        return;
    }
    const ushort deviceId = baseDevice->Get_BaseSettings__DeviceID();
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), tr("Are you sure you want to unlink from the Quelt Cloud?"),
                                2))
        return;
    // Cancelling the confirmation or failing to log in stops here without changing the button or
    // the owner dialog.
    if (!QueltCloudClient::IsLoggedIn() && !LoginForUnlink())
        return;
    form->btnDisconnectFromQueltCloud->setText(tr("Unlinking from Quelt Cloud..."));
    // The owner dialog is disabled once the unlink is requested.
    if (ownerDialog)
        ownerDialog->setEnabled(false);
    emit StartUnlinkDeviceFromQueltCloud(deviceId);
}

// Shows the login dialog until it closes; true (and the login signal) after a successful login.
bool widget_zq_cloud_settings::LoginForUnlink()
{
    QEventLoop loop;
    // The nested event loop blocks this call until the login form reports closing; the connection
    // is removed afterwards so it does not linger on the dialog.
    const QMetaObject::Connection closed = connect(loginDialog, &form_login::FormClosed, &loop, &QEventLoop::quit);
    loginDialog->show();
    loop.exec();
    disconnect(closed);
    // Success is judged from the client's login state, not from how the dialog closed.
    if (!QueltCloudClient::IsLoggedIn())
        return false;
    emit QueltCloud_LoginEsit(true);
    return true;
}
