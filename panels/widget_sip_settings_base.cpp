#include "widget_sip_settings_base.h"
#include "ui_widget_sip_settings_base.h"

#include "genlib_ipaddress.h"

#include <QIntValidator>

namespace {

using SipSection = eeprom__section_sip_settings;

const char NoServerAddress[] = "0.0.0.0";
constexpr int SHORTEST_SERVER_NAME = 5;

// Removes the blanks and puts the text back, keeping the cursor on the same character.
void RemoveSpaces(QLineEdit *edit)
{
    const QString text = edit->text();
    if (!text.contains(QLatin1Char(' ')))
        return;
    const int cursor = edit->cursorPosition() - text.left(edit->cursorPosition()).count(QLatin1Char(' '));
    edit->setText(QString(text).remove(QLatin1Char(' ')));
    edit->setCursorPosition(cursor);
}

// Cuts a text to the longest the device stores and puts it back when it was cut.
QString CutText(QLineEdit *edit)
{
    if (edit->text().length() > widget_sip_settings_base::TEXT_MAX_LENGTH)
        edit->setText(edit->text().left(widget_sip_settings_base::TEXT_MAX_LENGTH));
    return edit->text();
}

} // namespace

widget_sip_settings_base::widget_sip_settings_base(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_sip_settings_base)
{
    ui->setupUi(this);
    FinishForm();
    ui->txtSipRegExpireTimeInMinutes->setValidator(new QIntValidator(1, 10, this));
    ui->lblSipProxy->hide();
    ui->lblSipProxy__Warnings->hide();
    ui->txtSipProxy->hide();
    for (QLineEdit *edit : LineEdits())
        AddEditConnection(edit, SIGNAL(textEdited(QString)), SLOT(OnTextBoxParameterEdited()));
    AddEditConnection(ui->chkSipRegistrationEnabled, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

widget_sip_settings_base::~widget_sip_settings_base()
{
    delete ui;
}

QList<QLineEdit *> widget_sip_settings_base::LineEdits() const
{
    return {ui->txtSipAuthorizationName, ui->txtSipDomain,          ui->txtSipPassword,
            ui->txtSipServer,            ui->txtSipServerListenPort, ui->txtSipUserID,
            ui->txtSipLocalClientPort,   ui->txtSipRtpAudioPort,     ui->txtSipRtpVideoPort,
            ui->txtSipRegExpireTimeInMinutes};
}

void widget_sip_settings_base::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                   uint32_t imageSize, uint32_t sectionBase, bool serverOptional,
                                                   bool registrationOptional)
{
    HideWarningLabels();
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    this->serverOptional = serverOptional;
    this->registrationOptional = registrationOptional;
    SipServerMode = ServerModeOfImage();
    const bool enabled = views.Edited()->Get_SipSettings__ClientIsEnabled();
    ui->chkSipClientEnabled->setChecked(enabled);
    {
        const LoadScope load(this);
        LoadWidgetsFromEeprom();
        if (enabled) {
            ShowAllWidgets();
        } else {
            ClearAllWidgets();
            HideAllWidgets();
        }
    }
    InstallPressGate({ui->chkSipRegistrationEnabled});
}

widget_sip_settings_base::ServerMode widget_sip_settings_base::ServerModeOfImage() const
{
    const SipSection *edited = views.Edited();
    const QString address = edited->Get_SipSettings__ServerIpAddress_Str();
    if (GENLIB__IsValidIpAddress(address, true))
        return SERVER_BY_IP_ADDRESS;
    if (address == QLatin1String(NoServerAddress) && !edited->Get_SipSettings__ServerUrl().isEmpty())
        return SERVER_BY_URL;
    return SERVER_NOT_SET;
}

bool widget_sip_settings_base::IsServerOptionalNow() const
{
    return SipServerMode == SERVER_NOT_SET && serverOptional;
}

void widget_sip_settings_base::LoadWidgetsFromEeprom()
{
    const SipSection *edited = views.Edited();
    ui->txtSipUserID->setText(edited->Get_SipSettings__UserId());
    ui->txtSipPassword->setText(edited->Get_SipSettings__UserPassword());
    ui->txtSipAuthorizationName->setText(edited->Get_SipSettings__AuthorizationName());
    ui->txtSipServerListenPort->setText(edited->Get_SipSettings__ServerListenPort());
    ui->txtSipDomain->setText(edited->Get_SipSettings__Domain());
    if (SipServerMode == SERVER_BY_URL)
        ui->txtSipServer->setText(edited->Get_SipSettings__ServerUrl());
    else if (SipServerMode == SERVER_BY_IP_ADDRESS)
        ui->txtSipServer->setText(edited->Get_SipSettings__ServerIpAddress_Str());
    else
        ui->txtSipServer->clear();
    ui->txtSipLocalClientPort->setText(edited->Get_SipSettings__LocalSipPort());
    ui->txtSipRtpAudioPort->setText(edited->Get_SipSettings__LocalRtpAudioPort());
    ui->txtSipRtpVideoPort->setText(edited->Get_SipSettings__LocalRtpVideoPort());
    LoadExpiry();
}

void widget_sip_settings_base::LoadExpiry()
{
    const QString expiry = views.Edited()->Get_SipSettings__RegisterExpireTimeInMinutes();
    const bool registering = !registrationOptional || expiry != QLatin1String("0");
    SetCheckedQuietly(ui->chkSipRegistrationEnabled, registering);
    ui->txtSipRegExpireTimeInMinutes->setEnabled(registering);
    ui->txtSipRegExpireTimeInMinutes->setText(registering ? expiry : QString());
}

void widget_sip_settings_base::ClearLineEditMarks()
{
    for (QLineEdit *edit : LineEdits())
        MarkChange(edit, false);
}

void widget_sip_settings_base::ShowAllWidgets()
{
    ui->groupBoxSipClientSettings->show();
    ClearLineEditMarks();
}

void widget_sip_settings_base::HideAllWidgets()
{
    ui->groupBoxSipClientSettings->hide();
    ClearLineEditMarks();
    for (QLabel *warning : {ui->lblServerUrlOrIP__Warnings, ui->lblServerPort__Warnings, ui->lblLocalSipPort__Warnings,
                            ui->lblRtpAudioPort__Warnings, ui->lblRtpVideoPort__Warnings, ui->lblRegExpireTime__Warnings})
        warning->hide();
}

void widget_sip_settings_base::ClearAllWidgets()
{
    for (QLineEdit *edit : {ui->txtSipUserID, ui->txtSipPassword, ui->txtSipAuthorizationName, ui->txtSipDomain})
        edit->clear();
    ui->txtSipServer->setText(QLatin1String(NoServerAddress));
    for (QLineEdit *edit : {ui->txtSipServerListenPort, ui->txtSipLocalClientPort, ui->txtSipRtpAudioPort,
                            ui->txtSipRtpVideoPort, ui->txtSipRegExpireTimeInMinutes})
        edit->setText(QStringLiteral("0"));
}

void widget_sip_settings_base::on_chkSipClientEnabled_clicked()
{
    if (!views.IsBound())
        return;
    if (ui->chkSipClientEnabled->isChecked()) {
        LoadWidgetsFromEeprom();
        ShowAllWidgets();
        views.Edited()->Set_SipSettings__ClientIsEnabled(true);
        OnTextBoxParameterEdited();
    } else {
        ClearAllWidgets();
        HideAllWidgets();
        views.Edited()->Set_SipSettings__ClientIsEnabled(false);
        CheckChangedParameters();
    }
}

void widget_sip_settings_base::OnTextBoxParameterEdited()
{
    for (QLineEdit *edit : {ui->txtSipUserID, ui->txtSipAuthorizationName, ui->txtSipDomain, ui->txtSipServer})
        RemoveSpaces(edit);
    bool accepted = CheckServer();
    accepted &= CheckRequiredText(ui->txtSipUserID, ui->lblSipUserID__Warnings, &SipSection::Set_SipSettings__UserId, false);
    const bool optional = IsServerOptionalNow();
    accepted &= CheckRequiredText(ui->txtSipAuthorizationName, ui->lblSipAuthorizationName__Warnings,
                                  &SipSection::Set_SipSettings__AuthorizationName, optional);
    accepted &= CheckRequiredText(ui->txtSipDomain, ui->lblSipDomain__Warnings, &SipSection::Set_SipSettings__Domain,
                                  optional);
    accepted &= CheckRequiredText(ui->txtSipPassword, ui->lblSipPassword__Warnings,
                                  &SipSection::Set_SipSettings__UserPassword, optional);
    accepted &= CheckServerPort();
    accepted &= CheckPort(ui->txtSipLocalClientPort, ui->lblLocalSipPort__Warnings, &SipSection::Set_SipSettings__LocalSipPort);
    accepted &= CheckPort(ui->txtSipRtpAudioPort, ui->lblRtpAudioPort__Warnings,
                          &SipSection::Set_SipSettings__LocalRtpAudioPort);
    accepted &= CheckPort(ui->txtSipRtpVideoPort, ui->lblRtpVideoPort__Warnings,
                          &SipSection::Set_SipSettings__LocalRtpVideoPort);
    if (!CheckExpiry() || !accepted) {
        emit EepromSection__SipParametersChanged(true, false);
        return;
    }
    CheckChangedParameters();
}

bool widget_sip_settings_base::CheckServer()
{
    SipSection *edited = views.Edited();
    // A name longer than the device keeps is cut like the other texts, never lost.
    const QString server = CutText(ui->txtSipServer);
    ui->lblServerUrlOrIP__Warnings->hide();
    QString address = QLatin1String(NoServerAddress);
    QString url;
    bool accepted = true;
    if (GENLIB__IsValidIpAddress(server, true)) {
        address = server;
        SipServerMode = SERVER_BY_IP_ADDRESS;
    } else if (serverOptional
               && (server.isEmpty() || server == QLatin1String(NoServerAddress) || server.length() < SHORTEST_SERVER_NAME)) {
        SipServerMode = SERVER_NOT_SET;
    } else if (server.length() >= SHORTEST_SERVER_NAME) {
        url = server;
        SipServerMode = SERVER_BY_URL;
    } else {
        ui->lblServerUrlOrIP__Warnings->show();
        SipServerMode = SERVER_NOT_SET;
        accepted = false;
    }
    edited->Set_SipSettings__ServerIpAddress_Str(address);
    edited->Set_SipSettings__ServerUrl(url);
    return accepted;
}

bool widget_sip_settings_base::CheckRequiredText(QLineEdit *edit, QLabel *warning,
                                                 void (SipSection::*store)(const QString &), bool mayBeEmpty)
{
    const QString text = CutText(edit);
    const bool accepted = mayBeEmpty || !text.isEmpty();
    warning->setVisible(!accepted);
    if (accepted)
        (views.Edited()->*store)(text);
    return accepted;
}

bool widget_sip_settings_base::CheckPort(QLineEdit *edit, QLabel *warning, void (SipSection::*store)(uint16_t))
{
    const bool accepted = GENLIB__IsValidPortNumber(edit->text());
    warning->setVisible(!accepted);
    if (accepted)
        (views.Edited()->*store)(uint16_t(edit->text().toUInt()));
    return accepted;
}

bool widget_sip_settings_base::CheckServerPort()
{
    if (!IsServerOptionalNow())
        return CheckPort(ui->txtSipServerListenPort, ui->lblServerPort__Warnings,
                         &SipSection::Set_SipSettings__ServerListenPort);
    ui->lblServerPort__Warnings->hide();
    views.Edited()->Set_SipSettings__ServerListenPort(DEFAULT_SERVER_PORT);
    return true;
}

bool widget_sip_settings_base::CheckExpiry()
{
    if (IsServerOptionalNow()) {
        ui->lblRegExpireTime__Warnings->hide();
        views.Edited()->Set_SipSettings__RegisterExpireTimeInMinutes(1);
        return true;
    }
    if (!ui->chkSipRegistrationEnabled->isChecked())
        return true;
    const int minutes = ui->txtSipRegExpireTimeInMinutes->text().toInt();
    const bool accepted = minutes >= 1 && minutes <= 10;
    ui->lblRegExpireTime__Warnings->setVisible(!accepted);
    if (accepted)
        views.Edited()->Set_SipSettings__RegisterExpireTimeInMinutes(uint8_t(minutes));
    return accepted;
}

void widget_sip_settings_base::OnCheckBoxParameter_Changed(bool checked)
{
    if (!serverOptional && SipServerMode == SERVER_NOT_SET) {
        emit EepromSection__SipParametersChanged(true, false);
        return;
    }
    SipSection *edited = views.Edited();
    const bool registered = edited->Get_SipSettings__RegisterExpireTimeInMinutes() != QLatin1String("0");
    if (checked && !registered)
        edited->Set_SipSettings__RegisterExpireTimeInMinutes(1);
    else if (!checked && registered)
        edited->Set_SipSettings__RegisterExpireTimeInMinutes(0);
    // The field follows the box even when the image already held what the box now says.
    SetTextQuietly(ui->txtSipRegExpireTimeInMinutes,
                   checked ? edited->Get_SipSettings__RegisterExpireTimeInMinutes() : QString());
    ui->txtSipRegExpireTimeInMinutes->setEnabled(checked);
    CheckChangedParameters();
}

QString widget_sip_settings_base::PressRefusal(QObject *watched)
{
    return watched == ui->chkSipRegistrationEnabled && !registrationOptional ? FirmwareGateText() : QString();
}

void widget_sip_settings_base::CheckChangedParameters()
{
    const SipSection *edited = views.Edited();
    const SipSection *asRead = views.AsRead();
    bool changed = edited->Get_SipSettings__ClientIsEnabled() != asRead->Get_SipSettings__ClientIsEnabled();
    changed |= MarkChange(ui->txtSipAuthorizationName,
                          edited->Get_SipSettings__AuthorizationName() != asRead->Get_SipSettings__AuthorizationName());
    changed |= MarkChange(ui->txtSipDomain, edited->Get_SipSettings__Domain() != asRead->Get_SipSettings__Domain());
    changed |= MarkChange(ui->txtSipPassword,
                          edited->Get_SipSettings__UserPassword() != asRead->Get_SipSettings__UserPassword());
    changed |= MarkChange(ui->txtSipServer,
                          edited->Get_SipSettings__ServerIpAddress_Str() != asRead->Get_SipSettings__ServerIpAddress_Str()
                              || edited->Get_SipSettings__ServerUrl() != asRead->Get_SipSettings__ServerUrl());
    changed |= MarkChange(ui->txtSipServerListenPort,
                          edited->Get_SipSettings__ServerListenPort() != asRead->Get_SipSettings__ServerListenPort());
    changed |= MarkChange(ui->txtSipUserID, edited->Get_SipSettings__UserId() != asRead->Get_SipSettings__UserId());
    changed |= MarkChange(ui->txtSipLocalClientPort,
                          edited->Get_SipSettings__LocalSipPort() != asRead->Get_SipSettings__LocalSipPort());
    changed |= MarkChange(ui->txtSipRtpAudioPort,
                          edited->Get_SipSettings__LocalRtpAudioPort() != asRead->Get_SipSettings__LocalRtpAudioPort());
    changed |= MarkChange(ui->txtSipRtpVideoPort,
                          edited->Get_SipSettings__LocalRtpVideoPort() != asRead->Get_SipSettings__LocalRtpVideoPort());
    const QString expiry = edited->Get_SipSettings__RegisterExpireTimeInMinutes();
    const bool expiryDiffers = expiry != asRead->Get_SipSettings__RegisterExpireTimeInMinutes();
    changed |= expiryDiffers;
    MarkChange(ui->txtSipRegExpireTimeInMinutes, expiryDiffers && expiry != QLatin1String("0"));
    emit EepromSection__SipParametersChanged(changed, true);
}
