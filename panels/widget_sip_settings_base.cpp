#include "widget_sip_settings_base.h"
#include "ui_widget_sip_settings_base.h"

#include "genlib_ipaddress.h"

#include <QIntValidator>

namespace {

const char NoServerAddress[] = "0.0.0.0";
constexpr int SHORTEST_SERVER_NAME = 5;
// The register expiry in minutes.
constexpr int SHORTEST_EXPIRY = 1;
constexpr int LONGEST_EXPIRY = 10;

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
    ui->txtSipRegExpireTimeInMinutes->setValidator(new QIntValidator(SHORTEST_EXPIRY, LONGEST_EXPIRY, this));
    ui->lblSipProxy->hide();
    ui->lblSipProxy__Warnings->hide();
    ui->txtSipProxy->hide();
    textFields = {
        {ui->txtSipUserID, ui->lblSipUserID__Warnings, &SipSection::Set_SipSettings__UserId, SipSection::FIELD_USER_ID,
         true, true},
        {ui->txtSipAuthorizationName, ui->lblSipAuthorizationName__Warnings,
         &SipSection::Set_SipSettings__AuthorizationName, SipSection::FIELD_AUTHORIZATION_NAME, false, true},
        {ui->txtSipDomain, ui->lblSipDomain__Warnings, &SipSection::Set_SipSettings__Domain, SipSection::FIELD_DOMAIN,
         false, true},
        {ui->txtSipPassword, ui->lblSipPassword__Warnings, &SipSection::Set_SipSettings__UserPassword,
         SipSection::FIELD_USER_PASSWORD, false, false},
    };
    portFields = {
        {ui->txtSipLocalClientPort, ui->lblLocalSipPort__Warnings, &SipSection::Set_SipSettings__LocalSipPort,
         &SipSection::Get_SipSettings__LocalSipPort},
        {ui->txtSipRtpAudioPort, ui->lblRtpAudioPort__Warnings, &SipSection::Set_SipSettings__LocalRtpAudioPort,
         &SipSection::Get_SipSettings__LocalRtpAudioPort},
        {ui->txtSipRtpVideoPort, ui->lblRtpVideoPort__Warnings, &SipSection::Set_SipSettings__LocalRtpVideoPort,
         &SipSection::Get_SipSettings__LocalRtpVideoPort},
    };
    serverPortField = {ui->txtSipServerListenPort, ui->lblServerPort__Warnings,
                       &SipSection::Set_SipSettings__ServerListenPort, &SipSection::Get_SipSettings__ServerListenPort};
    for (const TextField &field : qAsConst(textFields))
        AddFieldEdit(field.edit, &QLineEdit::textEdited, [this, field](const QString &) { OnTextEdited(field); });
    for (const PortField &field : qAsConst(portFields))
        AddFieldEdit(field.edit, &QLineEdit::textEdited, [this, field](const QString &) { OnPortEdited(field); });
    AddFieldEdit(ui->txtSipServer, &QLineEdit::textEdited, [this](const QString &) { OnServerEdited(); });
    AddFieldEdit(ui->txtSipServerListenPort, &QLineEdit::textEdited,
                 [this](const QString &) { OnPortEdited(serverPortField); });
    AddFieldEdit(ui->txtSipRegExpireTimeInMinutes, &QLineEdit::textEdited,
                 [this](const QString &) { OnExpiryEdited(); });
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
        if (enabled)
            ShowAllWidgets();
        else
            HideAllWidgets();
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

// The box writes its flag and shows or hides the fields, which keep what they show: a refused
// text comes back with its warning.
void widget_sip_settings_base::on_chkSipClientEnabled_clicked()
{
    if (!views.IsBound())
        return;
    const bool enabled = ui->chkSipClientEnabled->isChecked();
    views.Edited()->Set_SipSettings__ClientIsEnabled(enabled);
    if (enabled) {
        ShowAllWidgets();
        ReportState();
    } else {
        HideAllWidgets();
        CheckChangedParameters();
    }
}

// An accepted text writes what it shows; a refused one leaves the field as the device holds it, so
// that a field the client box hides never hands over a text the page refused.
void widget_sip_settings_base::OnTextEdited(const TextField &field)
{
    if (field.blanksRemoved)
        RemoveSpaces(field.edit);
    const QString text = CutText(field.edit);
    if (TextAccepted(field))
        (views.Edited()->*field.store)(text);
    else
        views.Edited()->Keep_SipSettings__Field(*views.AsRead(), field.field);
    ReportState();
}

// A port writes what it shows when the device takes it, with a server or without; otherwise the
// port stays as the device holds it (without a server the page still applies).
void widget_sip_settings_base::OnPortEdited(const PortField &field)
{
    const QString port = field.edit->text();
    const QString written = GENLIB__IsValidPortNumber(port) ? port : (views.AsRead()->*field.read)();
    (views.Edited()->*field.store)(uint16_t(written.toUInt()));
    ReportState();
}

// Only the server's own edit decides between an address and a name, and writes both fields. A
// refused text leaves the server as the device holds it, as a refused port does.
void widget_sip_settings_base::OnServerEdited()
{
    RemoveSpaces(ui->txtSipServer);
    // A name longer than the device keeps is cut like the other texts, never lost.
    CutText(ui->txtSipServer);
    const ServerChoice choice = ReadServer();
    SipServerMode = choice.mode;
    SipSection *edited = views.Edited();
    if (choice.accepted) {
        edited->Set_SipSettings__ServerIpAddress_Str(choice.address);
        edited->Set_SipSettings__ServerUrl(choice.url);
    } else {
        // Every byte, also of a name the device holds without an end.
        edited->Keep_SipSettings__Field(*views.AsRead(), SipSection::FIELD_SERVER);
    }
    ReportState();
}

// The minutes of a registration, the same way.
void widget_sip_settings_base::OnExpiryEdited()
{
    if (ui->chkSipRegistrationEnabled->isChecked()) {
        const int minutes = ShownExpiry();
        views.Edited()->Set_SipSettings__RegisterExpireTimeInMinutes(uint8_t(minutes > 0 ? minutes : RegisteredExpiry()));
    }
    ReportState();
}

uint8_t widget_sip_settings_base::RegisteredExpiry() const
{
    const auto asRead = uint8_t(views.AsRead()->Get_SipSettings__RegisterExpireTimeInMinutes().toUInt());
    return asRead != 0 || !registrationOptional ? asRead : 1;
}

int widget_sip_settings_base::ShownExpiry() const
{
    const int minutes = ui->txtSipRegExpireTimeInMinutes->text().toInt();
    return minutes >= SHORTEST_EXPIRY && minutes <= LONGEST_EXPIRY ? minutes : 0;
}

widget_sip_settings_base::ServerChoice widget_sip_settings_base::ReadServer() const
{
    const QString server = ui->txtSipServer->text();
    if (GENLIB__IsValidIpAddress(server, true))
        return {SERVER_BY_IP_ADDRESS, server, QString(), true};
    const QString noAddress = QLatin1String(NoServerAddress);
    if (serverOptional && (server.isEmpty() || server == noAddress))
        return {SERVER_NOT_SET, noAddress, QString(), true};
    if (server.length() >= SHORTEST_SERVER_NAME)
        return {SERVER_BY_URL, noAddress, server, true};
    return {SERVER_NOT_SET, noAddress, QString(), false};
}

bool widget_sip_settings_base::TextAccepted(const TextField &field) const
{
    const bool accepted = (!field.alwaysRequired && IsServerOptionalNow()) || !field.edit->text().isEmpty();
    field.warning->setVisible(!accepted);
    return accepted;
}

bool widget_sip_settings_base::PortAccepted(const PortField &field)
{
    const bool accepted = GENLIB__IsValidPortNumber(field.edit->text());
    field.warning->setVisible(!accepted);
    return accepted;
}

bool widget_sip_settings_base::ServerPortAccepted() const
{
    if (!IsServerOptionalNow())
        return PortAccepted(serverPortField);
    ui->lblServerPort__Warnings->hide();
    return true;
}

bool widget_sip_settings_base::ExpiryAccepted() const
{
    if (IsServerOptionalNow()) {
        ui->lblRegExpireTime__Warnings->hide();
        return true;
    }
    if (!ui->chkSipRegistrationEnabled->isChecked())
        return true;
    const bool accepted = ShownExpiry() > 0;
    ui->lblRegExpireTime__Warnings->setVisible(!accepted);
    return accepted;
}

void widget_sip_settings_base::ReportState()
{
    bool accepted = ReadServer().accepted;
    ui->lblServerUrlOrIP__Warnings->setVisible(!accepted);
    for (const TextField &field : qAsConst(textFields))
        accepted &= TextAccepted(field);
    accepted &= ServerPortAccepted();
    for (const PortField &field : qAsConst(portFields))
        accepted &= PortAccepted(field);
    if (!ExpiryAccepted() || !accepted) {
        emit EepromSection__SipParametersChanged(true, false);
        return;
    }
    CheckChangedParameters();
}

// The box writes what it shows. Firmware that needs a server does not take registration off: there
// the box goes back as it was, as a mouse press on it is swallowed.
void widget_sip_settings_base::OnCheckBoxParameter_Changed(bool checked)
{
    if (RefuseLockedClick(ui->chkSipRegistrationEnabled, checked))
        return;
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
    ReportState();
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
