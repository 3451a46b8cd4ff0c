#include "widget_rtsp_server_settings.h"
#include "ui_widget_rtsp_server_settings.h"

#include "genlib_ipaddress.h"

namespace {

constexpr uint16_t MinKeepAliveTimeout = 10;
constexpr uint16_t MaxKeepAliveTimeout = 180;
constexpr uint32_t FirstRtspPayloadType = 96;
constexpr uint32_t LastRtspPayloadType = 127;

} // namespace

widget_rtsp_server_settings::widget_rtsp_server_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_rtsp_server_settings)
{
    ui->setupUi(this);
    FinishForm();
    for (uint32_t type = FirstRtspPayloadType; type <= LastRtspPayloadType; ++type)
        ui->cmbH263pOrH264_PayloadType->addItem(QString::number(type));
    ui->cmbH263pOrH264_PayloadType->setCurrentIndex(0);
    ui->txtRtspStreamUrl->setTextInteractionFlags(Qt::TextSelectableByMouse);

    AddFieldEdit(ui->txtRtspListenPort, &QLineEdit::textChanged, [this](const QString &text) { WriteListenPort(text); });
    AddFieldEdit(ui->txtRtspRtpLocalPort, &QLineEdit::textChanged, [this](const QString &text) { WriteRtpPort(text); });
    AddFieldEdit(ui->txtRtspKeepAliveTimeoutInSeconds, &QLineEdit::textChanged,
                 [this](const QString &text) { WriteKeepAliveTimeout(text); });
    AddFieldEdit(ui->chkRtspServerEnabled, &QCheckBox::clicked, [this](bool on) {
        views.Edited()->Set_RtspServerSettings__Enabled(on);
        ShowSwitchedServer();
    });
    AddFieldEdit(ui->chkRtspServerKeepAliveEnabled, &QCheckBox::clicked, [this](bool on) {
        views.Edited()->Set_RtspServerSettings__KeepAliveIsEnabled(on);
        ShowSwitchedServer();
    });
    AddFieldEdit(ui->cmbH263pOrH264_PayloadType, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int item) { WritePayloadType(item); });
}

widget_rtsp_server_settings::~widget_rtsp_server_settings()
{
    delete ui;
}

void widget_rtsp_server_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                      uint32_t imageSize, uint32_t sectionBase)
{
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    invalid = false;
    ui->lblH263pOrH264_PayloadType->setText(views.Edited()->Is_RtspServerSettings__DeviceType25Or26()
                                                ? QStringLiteral("H264  Payload Type:")
                                                : QStringLiteral("H263+  Payload Type:"));
    const LoadScope load(this);
    ui->chkRtspServerEnabled->setChecked(views.Edited()->Get_RtspServerSettings__Enabled());
    LoadWidgetsFromEeprom();
    if (ui->chkRtspServerEnabled->isChecked())
        ShowControlsOfEnabledServer();
    else
        HideControlsOfDisabledServer();
}

void widget_rtsp_server_settings::LoadWidgetsFromEeprom()
{
    const eeprom__section_rtsp_server_settings *section = views.Edited();
    ui->txtRtspListenPort->setText(section->Get_RtspServerSettings__ListenPort());
    ui->txtRtspRtpLocalPort->setText(section->Get_RtspServerSettings__LocalRtpPort1());
    ui->txtRtspKeepAliveTimeoutInSeconds->setText(section->Get_RtspServerSettings__KeepAliveTimeout());
    ui->chkRtspServerKeepAliveEnabled->setChecked(section->Get_RtspServerSettings__KeepAliveIsEnabled());
    // A payload type outside the list's 96 to 127 leaves it without a selection, named.
    SelectStoredText(ui->cmbH263pOrH264_PayloadType, section->Get_RtspServerSettings__PayloadType());
    UpdateStreamUrl();
}

void widget_rtsp_server_settings::SetServerControlsVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->chkRtspServerKeepAliveEnabled, ui->lblRtspListenPort, ui->txtRtspListenPort, ui->lblRtspRtpLocalPort,
             ui->txtRtspRtpLocalPort, ui->lblH263pOrH264_PayloadType, ui->cmbH263pOrH264_PayloadType,
             ui->lblRtspStreamUrl, ui->txtRtspStreamUrl})
        widget->setVisible(visible);
    const bool keepAliveShown = visible && views.Edited()->Get_RtspServerSettings__KeepAliveIsEnabled();
    ui->lblRtspKeepAliveTimeoutInSeconds->setVisible(keepAliveShown);
    ui->txtRtspKeepAliveTimeoutInSeconds->setVisible(keepAliveShown);
    ui->lblRtspListenPort__Warnings->hide();
    ui->lblRtspRtpLocalPort__Warnings->hide();
    ui->lblRtspKeepAliveTimeoutInSeconds__Warnings->hide();
}

void widget_rtsp_server_settings::ShowControlsOfEnabledServer()
{
    SetServerControlsVisible(true);
    ClearFieldMarks();
}

void widget_rtsp_server_settings::HideControlsOfDisabledServer()
{
    SetServerControlsVisible(false);
    ClearFieldMarks();
}

void widget_rtsp_server_settings::ClearFieldMarks()
{
    MarkChange(ui->txtRtspListenPort, false);
    MarkChange(ui->txtRtspRtpLocalPort, false);
    MarkChange(ui->txtRtspKeepAliveTimeoutInSeconds, false);
    MarkChange(ui->cmbH263pOrH264_PayloadType, false);
}

void widget_rtsp_server_settings::UpdateStreamUrl()
{
    ui->txtRtspStreamUrl->setText(views.Edited()->Get_RtspServerSettings__StreamUrl());
}

bool widget_rtsp_server_settings::IsAcceptedTimeout(const QString &text)
{
    const uint16_t timeout = text.toUShort();
    return timeout >= MinKeepAliveTimeout && timeout <= MaxKeepAliveTimeout;
}

// Each field writes what it shows when the page takes it; a refused text leaves the field as the
// device holds it, so that a field the box hides never hands over a text the page refused.
void widget_rtsp_server_settings::WriteListenPort(const QString &text)
{
    const eeprom__section_rtsp_server_settings *asRead = views.AsRead();
    const QString port = GENLIB__IsValidPortNumber(text) ? text : asRead->Get_RtspServerSettings__ListenPort();
    views.Edited()->Set_RtspServerSettings__ListenPort(uint16_t(port.toUInt()));
    UpdateStreamUrl();
    CheckFields();
    CheckChangedParameters();
}

void widget_rtsp_server_settings::WriteRtpPort(const QString &text)
{
    eeprom__section_rtsp_server_settings *edited = views.Edited();
    const eeprom__section_rtsp_server_settings *asRead = views.AsRead();
    if (GENLIB__IsValidPortNumber(text)) {
        const uint16_t rtpPort = uint16_t(text.toUInt());
        edited->Set_RtspServerSettings__LocalRtpPort1(rtpPort);
        edited->Set_RtspServerSettings__LocalRtpPort2(uint16_t(rtpPort + 1));
    } else {
        const auto port = [](const QString &text) { return uint16_t(text.toUInt()); };
        edited->Set_RtspServerSettings__LocalRtpPort1(port(asRead->Get_RtspServerSettings__LocalRtpPort1()));
        edited->Set_RtspServerSettings__LocalRtpPort2(port(asRead->Get_RtspServerSettings__LocalRtpPort2()));
    }
    CheckFields();
    CheckChangedParameters();
}

void widget_rtsp_server_settings::WriteKeepAliveTimeout(const QString &text)
{
    const QString timeout = IsAcceptedTimeout(text) ? text : views.AsRead()->Get_RtspServerSettings__KeepAliveTimeout();
    views.Edited()->Set_RtspServerSettings__KeepAliveTimeout(timeout.toUShort());
    CheckFields();
    CheckChangedParameters();
}

void widget_rtsp_server_settings::WritePayloadType(int item)
{
    if (item >= 0)
        views.Edited()->Set_RtspServerSettings__PayloadType(uint8_t(FirstRtspPayloadType + uint32_t(item)));
    CheckChangedParameters();
}

// Shows every field's warning; each edit writes only its own field.
void widget_rtsp_server_settings::CheckFields()
{
    const bool listenPortAccepted = GENLIB__IsValidPortNumber(ui->txtRtspListenPort->text());
    const bool rtpPortAccepted = GENLIB__IsValidPortNumber(ui->txtRtspRtpLocalPort->text());
    const bool timeoutAccepted = IsAcceptedTimeout(ui->txtRtspKeepAliveTimeoutInSeconds->text());
    ShowFieldWarning(ui->lblRtspListenPort__Warnings, ui->txtRtspListenPort, !listenPortAccepted);
    ShowFieldWarning(ui->lblRtspRtpLocalPort__Warnings, ui->txtRtspRtpLocalPort, !rtpPortAccepted);
    ShowFieldWarning(ui->lblRtspKeepAliveTimeoutInSeconds__Warnings, ui->txtRtspKeepAliveTimeoutInSeconds,
                     !timeoutAccepted);
    invalid = HoldsApplyOff(ui->txtRtspListenPort, !listenPortAccepted)
              || HoldsApplyOff(ui->txtRtspRtpLocalPort, !rtpPortAccepted)
              || HoldsApplyOff(ui->txtRtspKeepAliveTimeoutInSeconds, !timeoutAccepted);
}

// After a switch: off hides the server's controls; on shows them again as they were, a refused
// text with its warning.
void widget_rtsp_server_settings::ShowSwitchedServer()
{
    if (ui->chkRtspServerEnabled->isChecked())
        ShowControlsOfEnabledServer();
    else
        HideControlsOfDisabledServer();
    CheckFields();
    CheckChangedParameters();
}

void widget_rtsp_server_settings::CheckChangedParameters()
{
    const eeprom__section_rtsp_server_settings *edited = views.Edited();
    const eeprom__section_rtsp_server_settings *asRead = views.AsRead();
    bool changed = edited->Get_RtspServerSettings__Enabled() != asRead->Get_RtspServerSettings__Enabled()
                   || edited->Get_RtspServerSettings__KeepAliveIsEnabled()
                          != asRead->Get_RtspServerSettings__KeepAliveIsEnabled();
    changed |= MarkChange(ui->txtRtspListenPort,
                          edited->Get_RtspServerSettings__ListenPort() != asRead->Get_RtspServerSettings__ListenPort());
    changed |= MarkChange(ui->txtRtspRtpLocalPort, edited->Get_RtspServerSettings__LocalRtpPort1()
                                                       != asRead->Get_RtspServerSettings__LocalRtpPort1());
    changed |= MarkChange(ui->txtRtspKeepAliveTimeoutInSeconds, edited->Get_RtspServerSettings__KeepAliveTimeout()
                                                                    != asRead->Get_RtspServerSettings__KeepAliveTimeout());
    changed |= MarkChange(ui->cmbH263pOrH264_PayloadType,
                          edited->Get_RtspServerSettings__PayloadType() != asRead->Get_RtspServerSettings__PayloadType());
    if (invalid)
        emit EepromSection__RtspServerParametersChanged(true, false);
    else
        emit EepromSection__RtspServerParametersChanged(changed, true);
}
