#include "widget_sip_settings_base.h"
#include "ui_widget_sip_settings_base.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_text.h"

#include <QIntValidator>
#include <algorithm>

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

// A text of digits and dots alone, which can stand for nothing but an address.
bool IsDottedDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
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
        AddFieldEdit(field.edit, &QLineEdit::textEdited, [this, field](const QString &) {
            TidyText(field.edit, field.blanksRemoved);
            ComposeSection();
        });
    AddFieldEdit(ui->txtSipServer, &QLineEdit::textEdited, [this](const QString &) {
        TidyText(ui->txtSipServer, true);
        ComposeSection();
    });
    for (QLineEdit *number : {ui->txtSipServerListenPort, ui->txtSipLocalClientPort, ui->txtSipRtpAudioPort,
                              ui->txtSipRtpVideoPort, ui->txtSipRegExpireTimeInMinutes})
        AddFieldEdit(number, &QLineEdit::textEdited, [this](const QString &) { ComposeSection(); });
    AddEditConnection(ui->chkSipRegistrationEnabled, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

widget_sip_settings_base::~widget_sip_settings_base()
{
    delete ui;
}

void widget_sip_settings_base::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                   uint32_t imageSize, uint32_t sectionBase, bool serverOptional,
                                                   bool registrationOptional)
{
    HideWarningLabels();
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    this->serverOptional = serverOptional;
    this->registrationOptional = registrationOptional;
    textsAsRead = TextsShownFor(*views.AsRead());
    registeringAsRead = IsRegistering(*views.AsRead());
    const bool enabled = views.Edited()->Get_SipSettings__ClientIsEnabled();
    {
        const LoadScope load(this);
        ui->chkSipClientEnabled->setChecked(enabled);
        LoadWidgetsFromEeprom();
        ui->groupBoxSipClientSettings->setVisible(enabled);
    }
    InstallPressGate({ui->chkSipRegistrationEnabled});
}

widget_sip_settings_base::ServerMode widget_sip_settings_base::ServerModeOf(const SipSection &section)
{
    const QString address = section.Get_SipSettings__ServerIpAddress_Str();
    if (GENLIB__IsValidIpAddress(address, true))
        return SERVER_BY_IP_ADDRESS;
    if (address == QLatin1String(NoServerAddress) && !section.Get_SipSettings__ServerUrl().isEmpty())
        return SERVER_BY_URL;
    return SERVER_NOT_SET;
}

bool widget_sip_settings_base::IsRegistering(const SipSection &section) const
{
    return !registrationOptional || section.Get_SipSettings__RegisterExpireTimeInMinutes() != QLatin1String("0");
}

QHash<QLineEdit *, QString> widget_sip_settings_base::TextsShownFor(const SipSection &section) const
{
    QString server;
    if (ServerModeOf(section) == SERVER_BY_URL)
        server = section.Get_SipSettings__ServerUrl();
    else if (ServerModeOf(section) == SERVER_BY_IP_ADDRESS)
        server = section.Get_SipSettings__ServerIpAddress_Str();
    QHash<QLineEdit *, QString> texts = {
        {ui->txtSipUserID, section.Get_SipSettings__UserId()},
        {ui->txtSipPassword, section.Get_SipSettings__UserPassword()},
        {ui->txtSipAuthorizationName, section.Get_SipSettings__AuthorizationName()},
        {ui->txtSipServerListenPort, section.Get_SipSettings__ServerListenPort()},
        {ui->txtSipDomain, section.Get_SipSettings__Domain()},
        {ui->txtSipServer, server},
        {ui->txtSipLocalClientPort, section.Get_SipSettings__LocalSipPort()},
        {ui->txtSipRtpAudioPort, section.Get_SipSettings__LocalRtpAudioPort()},
        {ui->txtSipRtpVideoPort, section.Get_SipSettings__LocalRtpVideoPort()},
        {ui->txtSipRegExpireTimeInMinutes,
         IsRegistering(section) ? section.Get_SipSettings__RegisterExpireTimeInMinutes() : QString()},
    };
    // A text longer than its field takes is shown cut.
    for (auto text = texts.begin(); text != texts.end(); ++text)
        text.value().truncate(text.key()->maxLength());
    return texts;
}

void widget_sip_settings_base::LoadWidgetsFromEeprom()
{
    const QHash<QLineEdit *, QString> texts = TextsShownFor(*views.Edited());
    for (auto text = texts.begin(); text != texts.end(); ++text)
        text.key()->setText(text.value());
    const bool registering = IsRegistering(*views.Edited());
    ui->chkSipRegistrationEnabled->setChecked(registering);
    ui->txtSipRegExpireTimeInMinutes->setEnabled(registering);
}

// The box shows or hides the fields, which keep what they show: a refused text comes back with
// its warning.
void widget_sip_settings_base::on_chkSipClientEnabled_clicked()
{
    if (!views.IsBound())
        return;
    ui->groupBoxSipClientSettings->setVisible(ui->chkSipClientEnabled->isChecked());
    ComposeSection();
}

void widget_sip_settings_base::TidyText(QLineEdit *edit, bool blanksRemoved)
{
    if (blanksRemoved)
        RemoveSpaces(edit);
    CutText(edit);
}

// The box shows what Apply sends. Firmware that needs a server does not take registration off:
// there the box goes back as it was, as a mouse press on it is swallowed. Turned on, it registers
// for one minute.
void widget_sip_settings_base::OnCheckBoxParameter_Changed(bool checked)
{
    if (RefuseLockedClick(ui->chkSipRegistrationEnabled, checked))
        return;
    SetTextQuietly(ui->txtSipRegExpireTimeInMinutes, checked ? QStringLiteral("1") : QString());
    ui->txtSipRegExpireTimeInMinutes->setEnabled(checked);
    ComposeSection();
}

void widget_sip_settings_base::ComposeSection()
{
    ComposeClientFlag();
    bool refused = ComposeServer();
    // The other fields are judged on the server Apply hands over, not on the text the field shows.
    const bool serverNeeded = ServerModeOf(*views.Edited()) != SERVER_NOT_SET || !serverOptional;
    for (const TextField &field : qAsConst(textFields))
        refused |= ComposeText(field, serverNeeded);
    for (const PortField &field : qAsConst(portFields))
        refused |= ComposePort(field, true);
    refused |= ComposePort(serverPortField, serverNeeded);
    refused |= ComposeExpiry(serverNeeded);
    const bool changed = MarkChanges();
    const bool valid = !HoldsApplyOff(ui->groupBoxSipClientSettings, refused);
    emit EepromSection__SipParametersChanged(changed || !valid, valid);
}

bool widget_sip_settings_base::ShowsAsRead(QLineEdit *edit) const
{
    return edit->text() == textsAsRead.value(edit);
}

// A flag byte other than 0 and 1 stays while the box shows what the device holds.
void widget_sip_settings_base::ComposeClientFlag()
{
    const bool enabled = ui->chkSipClientEnabled->isChecked();
    if (enabled == views.AsRead()->Get_SipSettings__ClientIsEnabled())
        views.Edited()->Keep_SipSettings__Field(*views.AsRead(), SipSection::FIELD_CLIENT_ENABLED);
    else
        views.Edited()->Set_SipSettings__ClientIsEnabled(enabled);
}

// The server's text decides between an address and a name. A server the device holds, or one the
// page refuses, keeps every byte of both fields, also of a name held without an end.
bool widget_sip_settings_base::ComposeServer()
{
    const ServerChoice choice = ReadServer();
    SipSection *edited = views.Edited();
    edited->Keep_SipSettings__Field(*views.AsRead(), SipSection::FIELD_SERVER);
    if (choice.accepted && !ShowsAsRead(ui->txtSipServer)) {
        edited->Set_SipSettings__ServerIpAddress_Str(choice.address);
        edited->Set_SipSettings__ServerUrl(choice.url);
    }
    ShowFieldWarning(ui->lblServerUrlOrIP__Warnings, ui->txtSipServer, !choice.accepted);
    return !choice.accepted;
}

// A text is written over the device's bytes, so that what Apply sends depends on what the page
// shows alone; a text the device holds, or one the page refuses (missing, or with a character the
// device's code page lacks), keeps the device's bytes.
bool widget_sip_settings_base::ComposeText(const TextField &field, bool serverNeeded)
{
    const QString text = field.edit->text();
    const bool refused = (text.isEmpty() && (field.alwaysRequired || serverNeeded)) || !GENLIB__TextFitsCodePage(text);
    SipSection *edited = views.Edited();
    edited->Keep_SipSettings__Field(*views.AsRead(), field.field);
    if (!refused && !ShowsAsRead(field.edit))
        (edited->*field.store)(text);
    ShowFieldWarning(field.warning, field.edit, refused);
    return refused;
}

// A port the device does not take keeps the device's bytes, shows its warning and holds Apply off.
// One the client does not use and the installer left as the device holds it is not judged.
bool widget_sip_settings_base::ComposePort(const PortField &field, bool used)
{
    const QString port = field.edit->text();
    const bool taken = GENLIB__IsValidPortNumber(port);
    const QString written = taken ? port : (views.AsRead()->*field.read)();
    (views.Edited()->*field.store)(uint16_t(written.toUInt()));
    const bool refused = !taken && (used || !ShowsAsRead(field.edit));
    ShowFieldWarning(field.warning, field.edit, refused);
    return refused;
}

// Registration off sends 0. Minutes the device does not take send the expiry it holds, or the one
// minute the box turned registration on with, and are refused as a port is.
bool widget_sip_settings_base::ComposeExpiry(bool used)
{
    QLineEdit *expiry = ui->txtSipRegExpireTimeInMinutes;
    const bool registering = ui->chkSipRegistrationEnabled->isChecked();
    const bool shownAsRead = registering == registeringAsRead && ShowsAsRead(expiry);
    const int minutes = ShownExpiry();
    const bool taken = !registering || minutes != 0;
    uint8_t written = 0;
    if (shownAsRead)
        written = uint8_t(views.AsRead()->Get_SipSettings__RegisterExpireTimeInMinutes().toUInt());
    else if (!taken)
        written = RegisteredExpiry();
    else if (registering)
        written = uint8_t(minutes);
    views.Edited()->Set_SipSettings__RegisterExpireTimeInMinutes(written);
    const bool refused = !taken && (used || !shownAsRead);
    ShowFieldWarning(ui->lblRegExpireTime__Warnings, expiry, refused);
    return refused;
}

uint8_t widget_sip_settings_base::RegisteredExpiry() const
{
    const auto asRead = uint8_t(views.AsRead()->Get_SipSettings__RegisterExpireTimeInMinutes().toUInt());
    return asRead != 0 || !registrationOptional ? asRead : 1;
}

int widget_sip_settings_base::ShownExpiry() const
{
    const QString minutes = ui->txtSipRegExpireTimeInMinutes->text();
    return GENLIB__IsNumberInRange(minutes, SHORTEST_EXPIRY, LONGEST_EXPIRY) ? minutes.toInt() : 0;
}

widget_sip_settings_base::ServerChoice widget_sip_settings_base::ReadServer() const
{
    const QString server = ui->txtSipServer->text();
    if (GENLIB__IsValidIpAddress(server, true))
        return {server, QString(), true};
    const QString noAddress = QLatin1String(NoServerAddress);
    if (serverOptional && (server.isEmpty() || server == noAddress))
        return {noAddress, QString(), true};
    // Digits and dots are an address the page refuses, never a name; a name of that shape the
    // device holds is kept as it is.
    if (IsDottedDigits(server))
        return {noAddress, QString(), ShowsAsRead(ui->txtSipServer)};
    if (server.length() >= SHORTEST_SERVER_NAME && GENLIB__TextFitsCodePage(server))
        return {noAddress, server, true};
    return {noAddress, QString(), false};
}

QString widget_sip_settings_base::PressRefusal(QObject *watched)
{
    return watched == ui->chkSipRegistrationEnabled && !registrationOptional ? FirmwareGateText() : QString();
}

bool widget_sip_settings_base::MarkChanges()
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
    return changed;
}
