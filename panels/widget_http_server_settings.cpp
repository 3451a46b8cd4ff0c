#include "widget_http_server_settings.h"
#include "ui_widget_http_server_settings.h"

#include "genlib_ipaddress.h"

namespace {

constexpr int MinimumUrlLength = 2;
const char DefaultUsername[] = "admin";
constexpr uint16_t DefaultPort = 80;
constexpr uint32_t DefaultFlags = 0xFD;

QStringList RefreshPeriods()
{
    QStringList periods = {QObject::tr("Disabled")};
    for (int seconds = 5; seconds <= 30; seconds += 5)
        periods << QString::number(seconds);
    for (int seconds = 40; seconds <= 200; seconds += 10)
        periods << QString::number(seconds);
    return periods;
}

} // namespace

widget_http_server_settings::widget_http_server_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_http_server_settings)
{
    ui->setupUi(this);
    FinishForm();
    ui->cmbRelaysControlPage_RefreshTimeout->clear();
    ui->cmbRelaysControlPage_RefreshTimeout->addItems(RefreshPeriods());
    urlRows = {
        {ui->chkEnableUrl_Relay1Trig, ui->txtUrlRelay1Trig, ui->lblUrl_Relay1Trig__Warnings, ui->lblUrlRelay1Trig,
         Section::FLAG_RELAY1_TRIG_URL, &Section::Get_HttpServerSettings__Relay1TrigUrl,
         &Section::Set_HttpServerSettings__Relay1TrigUrl, Section::FIELD_RELAY1_TRIG_URL, "/RELAY/1/TRIG"},
        {ui->chkEnableUrl_Relay2Trig, ui->txtUrlRelay2Trig, ui->lblUrl_Relay2Trig__Warnings, ui->lblUrlRelay2Trig,
         Section::FLAG_RELAY2_TRIG_URL, &Section::Get_HttpServerSettings__Relay2TrigUrl,
         &Section::Set_HttpServerSettings__Relay2TrigUrl, Section::FIELD_RELAY2_TRIG_URL, "/RELAY/2/TRIG"},
        {ui->chkEnableUrl_Relay1GetStatus, ui->txtUrlRelay1GetStatus, ui->lblUrl_Relay1GetStatus__Warnings,
         ui->lblUrlRelay1GetStatus, Section::FLAG_RELAY1_GET_STATUS_URL, &Section::Get_HttpServerSettings__Relay1GetStatusUrl,
         &Section::Set_HttpServerSettings__Relay1GetStatusUrl, Section::FIELD_RELAY1_GET_STATUS_URL,
         "/RELAY/1/GETSTATUS"},
        {ui->chkEnableUrl_Relay2GetStatus, ui->txtUrlRelay2GetStatus, ui->lblUrl_Relay2GetStatus__Warnings,
         ui->lblUrlRelay2GetStatus, Section::FLAG_RELAY2_GET_STATUS_URL, &Section::Get_HttpServerSettings__Relay2GetStatusUrl,
         &Section::Set_HttpServerSettings__Relay2GetStatusUrl, Section::FIELD_RELAY2_GET_STATUS_URL,
         "/RELAY/2/GETSTATUS"},
        {ui->chkEnableUrl_Input1GetStatus, ui->txtUrlInput1GetStatus, ui->lblUrl_Input1GetStatus__Warnings,
         ui->lblUrlInput1GetStatus, Section::FLAG_INPUT1_GET_STATUS_URL, &Section::Get_HttpServerSettings__Input1GetStatusUrl,
         &Section::Set_HttpServerSettings__Input1GetStatusUrl, Section::FIELD_INPUT1_GET_STATUS_URL,
         "/INPUT/1/GETSTATUS"},
        {ui->chkEnableUrl_Input2GetStatus, ui->txtUrlInput2GetStatus, ui->lblUrl_Input2GetStatus__Warnings,
         ui->lblUrlInput2GetStatus, Section::FLAG_INPUT2_GET_STATUS_URL, &Section::Get_HttpServerSettings__Input2GetStatusUrl,
         &Section::Set_HttpServerSettings__Input2GetStatusUrl, Section::FIELD_INPUT2_GET_STATUS_URL,
         "/INPUT/2/GETSTATUS"},
    };
    ui->lblUrlRelaysControlPage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.path->setMaxLength(31);
        row.address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    textFields = {{ui->txtHttpServerAuthenticationUsername, ui->lblHttpServerAuthenticationUsername__Warnings, 1,
                   &Section::Set_HttpServerSettings__Username, Section::FIELD_USERNAME, false},
                  {ui->txtHttpServerAuthenticationPassword, ui->lblHttpServerAuthenticationPassword__Warnings, 1,
                   &Section::Set_HttpServerSettings__Password, Section::FIELD_PASSWORD, false}};
    for (const UrlRow &row : qAsConst(urlRows))
        textFields.append({row.path, row.warning, MinimumUrlLength, row.set, row.field, true});
    for (const TextField &field : qAsConst(textFields))
        AddFieldEdit(field.edit, &QLineEdit::textChanged, [this, field](const QString &) { OnTextEdited(field); });
    AddFieldEdit(ui->txtHttpServerListenPort, &QLineEdit::textChanged, [this](const QString &) { OnPortEdited(); });
    AddFieldEdit(ui->chkHttpServerEnabled, &QCheckBox::clicked, [this](bool on) { OnServerClicked(on); });
    AddFieldEdit(ui->chkHttpServerAuthenticationEnabled, &QCheckBox::clicked,
                 [this](bool on) { OnAuthenticationClicked(on); });
    AddFieldEdit(ui->chkEnableRelaysControlPage, &QCheckBox::clicked, [this](bool on) {
        OnFlagClicked(ui->chkEnableRelaysControlPage, Section::FLAG_RELAYS_CONTROL_PAGE, on);
    });
    for (const UrlRow &row : qAsConst(urlRows)) {
        QCheckBox *box = row.enabled;
        const Section::Flag flag = row.flag;
        AddFieldEdit(box, &QCheckBox::clicked, [this, box, flag](bool on) { OnFlagClicked(box, flag, on); });
    }
    AddFieldEdit(ui->cmbRelaysControlPage_RefreshTimeout, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int item) { OnRefreshPeriodChosen(item); });
}

widget_http_server_settings::~widget_http_server_settings()
{
    delete ui;
}

QString widget_http_server_settings::TriggerUrlNeededText()
{
    return QStringLiteral("This output activation url is needed by outputs control page, please disable outputs "
                          "control page before");
}

QString widget_http_server_settings::TriggerUrlsMissingText()
{
    return QStringLiteral("Outputs activation url are needed by outputs control page, please enable outputs "
                          "activation url before");
}

void widget_http_server_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                      uint32_t imageSize, uint32_t sectionBase)
{
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    {
        const LoadScope load(this);
        ui->chkHttpServerEnabled->setChecked(views.Edited()->Get_HttpServerSettings__Enabled());
        LoadWidgetsFromEeprom();
        UpdateUrlLabels();
        if (ui->chkHttpServerEnabled->isChecked())
            UpdateWidgetsVisibility();
        else
            HideAllWidgets();
    }
    InstallPressGate({ui->chkEnableUrl_Relay1Trig, ui->chkEnableUrl_Relay2Trig, ui->chkEnableRelaysControlPage});
    invalid = false;
}

void widget_http_server_settings::LoadWidgetsFromEeprom()
{
    const Section *section = views.Edited();
    ui->chkHttpServerEnabled->setChecked(section->Get_HttpServerSettings__Enabled());
    ui->chkHttpServerAuthenticationEnabled->setChecked(section->Get_HttpServerSettings__AuthenticationEnabled());
    ui->txtHttpServerListenPort->setText(section->Get_HttpServerSettings__ListenPort());
    ui->txtHttpServerAuthenticationUsername->setText(section->Get_HttpServerSettings__Username());
    ui->txtHttpServerAuthenticationPassword->setText(section->Get_HttpServerSettings__Password());
    ui->chkEnableRelaysControlPage->setChecked(section->Get_HttpServerSettings__RelaysControlPageEnabled());
    SelectRefreshPeriod();
    const uint32_t flags = section->Get_HttpServerSettings__FlagsMask();
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.enabled->setChecked(flags & row.flag);
        row.path->setText((section->*row.get)());
    }
}

void widget_http_server_settings::SelectRefreshPeriod()
{
    QComboBox *combo = ui->cmbRelaysControlPage_RefreshTimeout;
    if (!views.Edited()->Get_HttpServerSettings__AutoRefreshEnabled()) {
        SelectStored(combo, 0, QString());
        return;
    }
    // A period no item stands for leaves the list without a selection, named: period and flag stay.
    SelectStoredText(combo, QString::number(views.Edited()->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
}

void widget_http_server_settings::UpdateUrlLabels()
{
    const Section *section = views.Edited();
    const QString port = section->Get_HttpServerSettings__ListenPort();
    QString base = QStringLiteral("http://") + section->Get_HttpServerSettings__DeviceIpAddress_Str();
    if (port != QLatin1String("80"))
        base += QLatin1Char(':') + port;
    for (const UrlRow &row : qAsConst(urlRows))
        row.address->setText(base + (section->*row.get)());
    ui->lblUrlRelaysControlPage->setText(base + QStringLiteral("/RELAYS.HTML"));
}

void widget_http_server_settings::UpdateWidgetsVisibility()
{
    const Section *section = views.Edited();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->btnRestoreDefaults, ui->lblHttpServerListenPort, ui->txtHttpServerListenPort,
             ui->chkHttpServerAuthenticationEnabled, ui->chkEnableRelaysControlPage})
        widget->show();
    const bool authentication = section->Get_HttpServerSettings__AuthenticationEnabled();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lblHttpServerAuthenticationUsername, ui->txtHttpServerAuthenticationUsername,
             ui->lblHttpServerAuthenticationPassword, ui->txtHttpServerAuthenticationPassword})
        widget->setVisible(authentication);
    const bool controlPage = section->Get_HttpServerSettings__RelaysControlPageEnabled();
    ui->lblRelaysControlPage_RefreshTimeout->setVisible(controlPage);
    ui->cmbRelaysControlPage_RefreshTimeout->setVisible(controlPage);
    ui->lblUrlRelaysControlPage->setVisible(controlPage);
    const uint32_t flags = section->Get_HttpServerSettings__FlagsMask();
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.enabled->show();
        row.path->setVisible(flags & row.flag);
        row.address->setVisible(flags & row.flag);
    }
    ClearFieldMarks();
    ui->lblHttpServerListenPort__Warnings->hide();
    for (const UrlRow &row : qAsConst(urlRows))
        row.warning->hide();
}

void widget_http_server_settings::HideAllWidgets()
{
    for (QWidget *widget : ui->groupBoxHttpServerSettings->findChildren<QWidget *>())
        if (widget != ui->chkHttpServerEnabled)
            widget->hide();
    ClearFieldMarks();
}

void widget_http_server_settings::ClearFieldMarks()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        MarkChange(edit, false);
    MarkChange(ui->cmbRelaysControlPage_RefreshTimeout, false);
}

void widget_http_server_settings::HideFieldWarnings()
{
    ui->lblHttpServerListenPort__Warnings->hide();
    ui->lblHttpServerAuthenticationUsername__Warnings->hide();
    ui->lblHttpServerAuthenticationPassword__Warnings->hide();
    for (const UrlRow &row : qAsConst(urlRows))
        row.warning->hide();
}

bool widget_http_server_settings::CheckUrlsAreValid()
{
    // The warning speaks only of URLs the installer sees.
    const QString shownFault = UrlSetFault(true);
    QLabel *warning = ui->lblUrlNotDifferent__Warnings;
    warning->setVisible(!shownFault.isEmpty());
    if (!shownFault.isEmpty())
        warning->setText(shownFault);
    return UrlSetFault(false).isEmpty();
}

// Two equal paths count shown or not, as the device would hold both; a path's own form counts only
// where it is shown, since a hidden path the page refuses keeps the device's bytes.
QString widget_http_server_settings::UrlSetFault(bool shownOnly) const
{
    QStringList paths;
    QStringList shownPaths;
    for (const UrlRow &row : qAsConst(urlRows)) {
        if (!shownOnly || !row.path->isHidden())
            paths << row.path->text();
        if (!row.path->isHidden())
            shownPaths << row.path->text();
    }
    for (int first = 0; first < paths.size(); ++first)
        for (int second = first + 1; second < paths.size(); ++second)
            if (!paths.at(first).isEmpty() && paths.at(first).compare(paths.at(second), Qt::CaseInsensitive) == 0)
                return tr("URL MUST BE DIFFERENT");
    for (const QString &path : qAsConst(shownPaths))
        if (!path.startsWith(QLatin1Char('/')))
            return tr("URL MUST START WITH '/'");
    return QString();
}

bool widget_http_server_settings::CheckText(QLineEdit *edit, QLabel *warning, int minimumLength)
{
    const bool accepted = edit->text().size() >= minimumLength && edit->text().size() <= 31;
    ShowFieldWarning(warning, edit, !accepted);
    return accepted;
}

bool widget_http_server_settings::CheckPort()
{
    const bool accepted = GENLIB__IsValidPortNumber(ui->txtHttpServerListenPort->text());
    ShowFieldWarning(ui->lblHttpServerListenPort__Warnings, ui->txtHttpServerListenPort, !accepted);
    return accepted;
}

void widget_http_server_settings::CheckFields()
{
    bool failed = !CheckUrlsAreValid();
    failed |= HoldsApplyOff(ui->txtHttpServerListenPort, !CheckPort());
    for (const TextField &field : qAsConst(textFields))
        failed |= HoldsApplyOff(field.edit, !CheckText(field.edit, field.warning, field.minimumLength));
    invalid = failed;
    if (!failed)
        UpdateUrlLabels();
    CheckChangedParameters();
}

// A text the page takes writes what it shows; a refused one leaves the field as the device holds it.
void widget_http_server_settings::OnTextEdited(const TextField &field)
{
    const QString text = field.edit->text();
    const bool taken = CheckText(field.edit, field.warning, field.minimumLength)
                       && (!field.path || text.startsWith(QLatin1Char('/')));
    if (taken)
        (views.Edited()->*field.set)(text);
    else
        views.Edited()->Keep_HttpServerSettings__Field(*views.AsRead(), field.field);
    CheckFields();
}

void widget_http_server_settings::OnPortEdited()
{
    const QString port = CheckPort() ? ui->txtHttpServerListenPort->text()
                                     : views.AsRead()->Get_HttpServerSettings__ListenPort();
    views.Edited()->Set_HttpServerSettings__ListenPort(uint16_t(port.toUInt()));
    CheckFields();
}

void widget_http_server_settings::OnServerClicked(bool enabled)
{
    views.Edited()->Set_HttpServerSettings__Enabled(enabled);
    ShowAfterClick();
}

void widget_http_server_settings::OnAuthenticationClicked(bool enabled)
{
    views.Edited()->Set_HttpServerSettings__AuthenticationEnabled(enabled);
    ShowAfterClick();
}

// The box's own bit: the other bits of the mask keep what they hold. The keyboard, which the press
// gate lets through, is refused as a press is.
void widget_http_server_settings::OnFlagClicked(QCheckBox *box, Section::Flag flag, bool on)
{
    if (RefuseLockedClick(box, on))
        return;
    const uint32_t mask = views.Edited()->Get_HttpServerSettings__FlagsMask();
    views.Edited()->Set_HttpServerSettings__FlagsMask(on ? mask | flag : mask & ~uint32_t(flag));
    ShowAfterClick();
}

void widget_http_server_settings::ShowAfterClick()
{
    if (ui->chkHttpServerEnabled->isChecked())
        UpdateWidgetsVisibility();
    else
        HideAllWidgets();
    CheckFields();
}

// The period and its own bit of the mask.
void widget_http_server_settings::OnRefreshPeriodChosen(int item)
{
    QComboBox *list = ui->cmbRelaysControlPage_RefreshTimeout;
    const uint8_t period = item > 0 ? uint8_t(list->itemText(item).toUInt()) : 0;
    views.Edited()->Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(period);
    const uint32_t mask = views.Edited()->Get_HttpServerSettings__FlagsMask() & ~uint32_t(Section::FLAG_AUTO_REFRESH);
    views.Edited()->Set_HttpServerSettings__FlagsMask(item > 0 ? mask | Section::FLAG_AUTO_REFRESH : mask);
    CheckChangedParameters();
}

void widget_http_server_settings::WriteDefaults()
{
    Section *section = views.Edited();
    section->Set_HttpServerSettings__Enabled(true);
    section->Set_HttpServerSettings__ListenPort(DefaultPort);
    // No built-in password: the login stays on and the installer must type a password.
    section->Set_HttpServerSettings__AuthenticationEnabled(true);
    section->Set_HttpServerSettings__Username(QLatin1String(DefaultUsername));
    section->Set_HttpServerSettings__Password(QString());
    section->Set_HttpServerSettings__FlagsMask(DefaultFlags);
    section->Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(0);
    for (const UrlRow &row : qAsConst(urlRows))
        (section->*row.set)(QLatin1String(row.defaultPath));
}

void widget_http_server_settings::on_btnRestoreDefaults_clicked()
{
    HideFieldWarnings();
    ui->lblUrlNotDifferent__Warnings->hide();
    DisconnectEdits();
    WriteDefaults();
    ui->chkHttpServerEnabled->setChecked(views.Edited()->Get_HttpServerSettings__Enabled());
    LoadWidgetsFromEeprom();
    UpdateUrlLabels();
    UpdateWidgetsVisibility();
    ConnectEdits();
    CheckFields();
}

QString widget_http_server_settings::PressRefusal(QObject *watched)
{
    const Section *section = views.Edited();
    const bool controlPage = section->Get_HttpServerSettings__RelaysControlPageEnabled();
    const bool relay1Trig = section->Get_HttpServerSettings__Relay1TrigUrlEnabled();
    const bool relay2Trig = section->Get_HttpServerSettings__Relay2TrigUrlEnabled();
    if ((watched == ui->chkEnableUrl_Relay1Trig && relay1Trig && controlPage)
        || (watched == ui->chkEnableUrl_Relay2Trig && relay2Trig && controlPage))
        return TriggerUrlNeededText();
    if (watched == ui->chkEnableRelaysControlPage && !controlPage && !(relay1Trig && relay2Trig))
        return TriggerUrlsMissingText();
    return QString();
}

void widget_http_server_settings::CheckChangedParameters()
{
    const Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    bool changed = edited->Get_HttpServerSettings__Enabled() != asRead->Get_HttpServerSettings__Enabled()
                   || edited->Get_HttpServerSettings__AuthenticationEnabled()
                          != asRead->Get_HttpServerSettings__AuthenticationEnabled()
                   || edited->Get_HttpServerSettings__FlagsMask() != asRead->Get_HttpServerSettings__FlagsMask();
    changed |= MarkChange(ui->txtHttpServerListenPort,
                          edited->Get_HttpServerSettings__ListenPort() != asRead->Get_HttpServerSettings__ListenPort());
    changed |= MarkChange(ui->txtHttpServerAuthenticationUsername,
                          edited->Get_HttpServerSettings__Username() != asRead->Get_HttpServerSettings__Username());
    changed |= MarkChange(ui->txtHttpServerAuthenticationPassword,
                          edited->Get_HttpServerSettings__Password() != asRead->Get_HttpServerSettings__Password());
    for (const UrlRow &row : qAsConst(urlRows))
        changed |= MarkChange(row.path, (edited->*row.get)() != (asRead->*row.get)());
    changed |= MarkChange(ui->cmbRelaysControlPage_RefreshTimeout,
                          edited->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()
                              != asRead->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds());
    if (invalid)
        emit EepromSection__HttpServerParametersChanged(true, false);
    else
        emit EepromSection__HttpServerParametersChanged(changed, true);
}
