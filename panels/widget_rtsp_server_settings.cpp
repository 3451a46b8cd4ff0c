#include "widget_rtsp_server_settings.h"
#include "ui_widget_rtsp_server_settings.h"

#include "genlib_ipaddress.h"

#include <QDebug>

namespace {

constexpr uint16_t MinKeepAliveTimeout = 10;
constexpr uint16_t MaxKeepAliveTimeout = 180;

} // namespace

widget_rtsp_server_settings::widget_rtsp_server_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_rtsp_server_settings)
{
    ui->setupUi(this);
    FinishForm();
    for (int type = 96; type <= 127; ++type)
        ui->cmbH263pOrH264_PayloadType->addItem(QString::number(type));
    ui->cmbH263pOrH264_PayloadType->setCurrentIndex(0);
    ui->txtRtspStreamUrl->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (QLineEdit *edit : {ui->txtRtspListenPort, ui->txtRtspRtpLocalPort, ui->txtRtspKeepAliveTimeoutInSeconds})
        AddEditConnection(edit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged()));
    for (QCheckBox *box : {ui->chkRtspServerEnabled, ui->chkRtspServerKeepAliveEnabled})
        AddEditConnection(box, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    AddEditConnection(ui->cmbH263pOrH264_PayloadType, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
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
    const int payloadItem = ui->cmbH263pOrH264_PayloadType->findText(section->Get_RtspServerSettings__PayloadType());
    if (payloadItem >= 0)
        ui->cmbH263pOrH264_PayloadType->setCurrentIndex(payloadItem);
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

bool widget_rtsp_server_settings::CheckPort(QLineEdit *edit, QLabel *warning)
{
    const bool accepted = GENLIB__IsValidPortNumber(edit->text());
    ShowFieldWarning(warning, edit, !accepted);
    return accepted;
}

void widget_rtsp_server_settings::OnTextBoxParameterChanged()
{
    eeprom__section_rtsp_server_settings *section = views.Edited();
    bool portBad = false;
    if (CheckPort(ui->txtRtspListenPort, ui->lblRtspListenPort__Warnings)) {
        section->Set_RtspServerSettings__ListenPort(uint16_t(ui->txtRtspListenPort->text().toUInt()));
        UpdateStreamUrl();
    } else {
        portBad = true;
    }
    if (CheckPort(ui->txtRtspRtpLocalPort, ui->lblRtspRtpLocalPort__Warnings)) {
        const uint16_t rtpPort = uint16_t(ui->txtRtspRtpLocalPort->text().toUInt());
        section->Set_RtspServerSettings__LocalRtpPort1(rtpPort);
        section->Set_RtspServerSettings__LocalRtpPort2(uint16_t(rtpPort + 1));
    } else {
        portBad = true;
    }
    const uint16_t timeout = ui->txtRtspKeepAliveTimeoutInSeconds->text().toUShort();
    const bool timeoutAccepted = timeout >= MinKeepAliveTimeout && timeout <= MaxKeepAliveTimeout;
    ShowFieldWarning(ui->lblRtspKeepAliveTimeoutInSeconds__Warnings, ui->txtRtspKeepAliveTimeoutInSeconds, !timeoutAccepted);
    if (timeoutAccepted)
        section->Set_RtspServerSettings__KeepAliveTimeout(timeout);
    invalid = portBad || !timeoutAccepted;
    CheckChangedParameters();
}

void widget_rtsp_server_settings::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug() << "widget_rtsp_server_settings::OnComboBoxParameter_CurrentIndexChanged";
    views.Edited()->Set_RtspServerSettings__PayloadType(uint8_t(ui->cmbH263pOrH264_PayloadType->currentText().toUInt()));
    CheckChangedParameters();
}

void widget_rtsp_server_settings::OnCheckBoxParameter_Changed(bool)
{
    qDebug() << "widget_rtsp_server_settings::OnCheckBoxParameter_Changed";
    eeprom__section_rtsp_server_settings *section = views.Edited();
    section->Set_RtspServerSettings__Enabled(ui->chkRtspServerEnabled->isChecked());
    section->Set_RtspServerSettings__KeepAliveIsEnabled(ui->chkRtspServerKeepAliveEnabled->isChecked());
    if (!ui->chkRtspServerEnabled->isChecked()) {
        HideControlsOfDisabledServer();
        CheckChangedParameters();
        return;
    }
    DisconnectEdits();
    LoadWidgetsFromEeprom();
    ConnectEdits();
    ShowControlsOfEnabledServer();
    OnTextBoxParameterChanged();
    OnComboBoxParameter_CurrentIndexChanged(ui->cmbH263pOrH264_PayloadType->currentIndex());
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
