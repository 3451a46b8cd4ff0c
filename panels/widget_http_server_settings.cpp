/*
 * Edits the HTTP server part of a device's settings image: the server and login switches, the
 * listen port, username and password, the relays control page with its refresh period, and six
 * URLs, each with an enable bit and a path. SetWidgetParameters binds two views, the edited
 * section and the section as read, and fills the controls from the edited one. After that, each
 * accepted edit runs ShowComposedPage. It writes into the edited section only what the page shows
 * differently from the image as read, so an untouched or refused control keeps the device's bytes.
 * It then redraws the URL labels, checks the fields and reports through
 * EepromSection__HttpServerParametersChanged whether anything changed and whether it may be
 * applied.
 */
#include "widget_http_server_settings.h"
#include "ui_widget_http_server_settings.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"

namespace {

// Shortest URL path that IsRefused takes, so a path of "/" alone is refused.
constexpr int MinimumUrlLength = 2;
const char DefaultUsername[] = "admin";
constexpr uint16_t DefaultPort = 80;
// ShowDefaults tests this mask's bits one by one against each box's flag; the mask itself is never
// written, since ComposedFlags always starts from the mask as read.
constexpr uint32_t DefaultFlags = 0xFD;

// Item 0 turns auto-refresh off. Items 1 to 6 are 5 to 30 seconds in steps of 5, and items 7 to 23
// are 40 to 200 in steps of 10. Each item's text is its period, which RefreshItemOf and
// ComposedRefreshPeriod both rely on.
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
    // The designer's items are replaced, so item indexes and texts are exactly those of
    // RefreshPeriods.
    ui->cmbRelaysControlPage_RefreshTimeout->clear();
    ui->cmbRelaysControlPage_RefreshTimeout->addItems(RefreshPeriods());
    // One row per URL: enable box, path edit, warning label, address label, mask bit, getter and
    // setter, the field kept from the image as read, and the path ShowDefaults puts back.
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
        // The same 31-character bound that IsRefused applies to every text field.
        row.path->setMaxLength(31);
        row.address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    textFields = {{ui->txtHttpServerAuthenticationUsername, ui->lblHttpServerAuthenticationUsername__Warnings, 1,
                   &Section::Get_HttpServerSettings__Username, &Section::Set_HttpServerSettings__Username,
                   Section::FIELD_USERNAME, false},
                  {ui->txtHttpServerAuthenticationPassword, ui->lblHttpServerAuthenticationPassword__Warnings, 1,
                   &Section::Get_HttpServerSettings__Password, &Section::Set_HttpServerSettings__Password,
                   Section::FIELD_PASSWORD, false}};
    // URL paths join the text fields with a minimum of two characters and the path flag, which
    // makes IsRefused demand a leading '/'.
    for (const UrlRow &row : qAsConst(urlRows))
        textFields.append({row.path, row.warning, MinimumUrlLength, row.get, row.set, row.field, true});
    QList<QLineEdit *> edits = {ui->txtHttpServerListenPort};
    for (const TextField &field : qAsConst(textFields))
        edits << field.edit;
    for (QLineEdit *edit : qAsConst(edits))
        AddFieldEdit(edit, &QLineEdit::textChanged, [this](const QString &) { ShowComposedPage(); });
    AddFieldEdit(ui->chkHttpServerEnabled, &QCheckBox::clicked, [this](bool) { ShowComposedPage(); });
    AddFieldEdit(ui->chkHttpServerAuthenticationEnabled, &QCheckBox::clicked, [this](bool) { ShowComposedPage(); });
    QList<QCheckBox *> flagBoxes = {ui->chkEnableRelaysControlPage};
    for (const UrlRow &row : qAsConst(urlRows))
        flagBoxes << row.enabled;
    // Flag boxes go through OnFlagClicked so that a click RefuseLockedClick turns down composes
    // nothing.
    for (QCheckBox *box : qAsConst(flagBoxes))
        AddFieldEdit(box, &QCheckBox::clicked, [this, box](bool on) { OnFlagClicked(box, on); });
    AddFieldEdit(ui->cmbRelaysControlPage_RefreshTimeout, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int) { ShowComposedPage(); });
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
    // Rebinding comes first, because everything below reads the sections through these views.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    {
        // This method runs no composition, check or change report itself; it only fills and lays
        // out the controls from the edited section.
        const LoadScope load(this);
        ui->chkHttpServerEnabled->setChecked(views.Edited()->Get_HttpServerSettings__Enabled());
        LoadWidgetsFromEeprom();
        UpdateUrlLabels();
        if (ui->chkHttpServerEnabled->isChecked())
            UpdateWidgetsVisibility();
        else
            HideAllWidgets();
    }
    // The gate covers just the boxes PressRefusal can refuse: the two trigger URLs and the relays
    // control page.
    InstallPressGate({ui->chkEnableUrl_Relay1Trig, ui->chkEnableUrl_Relay2Trig, ui->chkEnableRelaysControlPage});
    // A fresh load counts as valid until CheckFields runs on a later edit.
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
    // Each row's box shows its own bit; bits no row stands for are left to ComposedFlags, which
    // keeps them as read.
    const uint32_t flags = section->Get_HttpServerSettings__FlagsMask();
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.enabled->setChecked(flags & row.flag);
        row.path->setText((section->*row.get)());
    }
}

// The defaults in the controls; the composition hands over what the page takes of them. No built-in
// password: the login stays on and the installer must type a password.
void widget_http_server_settings::ShowDefaults()
{
    ui->chkHttpServerEnabled->setChecked(true);
    ui->txtHttpServerListenPort->setText(QString::number(DefaultPort));
    ui->chkHttpServerAuthenticationEnabled->setChecked(true);
    ui->txtHttpServerAuthenticationUsername->setText(QLatin1String(DefaultUsername));
    ui->txtHttpServerAuthenticationPassword->clear();
    // The relays control page box and each URL box take their state from the default mask's bits.
    ui->chkEnableRelaysControlPage->setChecked(DefaultFlags & Section::FLAG_RELAYS_CONTROL_PAGE);
    // Item 0 is Disabled. When auto-refresh was already off as read, RefreshPeriodPicked reports
    // nothing picked, so the bit and the period stay as read.
    ui->cmbRelaysControlPage_RefreshTimeout->setCurrentIndex(0);
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.enabled->setChecked(DefaultFlags & row.flag);
        row.path->setText(QLatin1String(row.defaultPath));
    }
}

// Returns 0 while auto-refresh is off; otherwise the item whose text is the period, or -1 when
// none matches. For example, a stored 45 seconds gives -1 and 50 seconds gives item 8.
int widget_http_server_settings::RefreshItemOf(const Section *section) const
{
    if (!section->Get_HttpServerSettings__AutoRefreshEnabled())
        return 0;
    return ui->cmbRelaysControlPage_RefreshTimeout->findText(
        QString::number(section->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
}

// A period no item stands for leaves the list without a selection, named: period and flag stay.
void widget_http_server_settings::SelectRefreshPeriod()
{
    const int item = RefreshItemOf(views.Edited());
    SelectStored(ui->cmbRelaysControlPage_RefreshTimeout, item < 0 ? NoItem : uint32_t(item),
                 QString::number(views.Edited()->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
}

void widget_http_server_settings::UpdateUrlLabels()
{
    // Labels are built from the edited section, so after composition they show what Apply would
    // store.
    const Section *section = views.Edited();
    const QString port = section->Get_HttpServerSettings__ListenPort();
    QString base = QStringLiteral("http://") + section->Get_HttpServerSettings__DeviceIpAddress_Str();
    // Port 80 is left out of the address; any other port, say 8080, follows a colon after the
    // device address.
    if (port != QLatin1String("80"))
        base += QLatin1Char(':') + port;
    for (const UrlRow &row : qAsConst(urlRows))
        row.address->setText(base + (section->*row.get)());
    ui->lblUrlRelaysControlPage->setText(base + QStringLiteral("/RELAYS.HTML"));
}

void widget_http_server_settings::UpdateWidgetsVisibility()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->btnRestoreDefaults, ui->lblHttpServerListenPort, ui->txtHttpServerListenPort,
             ui->chkHttpServerAuthenticationEnabled, ui->chkEnableRelaysControlPage})
        widget->show();
    const bool authentication = ui->chkHttpServerAuthenticationEnabled->isChecked();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lblHttpServerAuthenticationUsername, ui->txtHttpServerAuthenticationUsername,
             ui->lblHttpServerAuthenticationPassword, ui->txtHttpServerAuthenticationPassword})
        widget->setVisible(authentication);
    // The refresh list and the page's address are visible only while the control page box is
    // ticked, and each URL's path and address only while its own box is.
    const bool controlPage = ui->chkEnableRelaysControlPage->isChecked();
    ui->lblRelaysControlPage_RefreshTimeout->setVisible(controlPage);
    ui->cmbRelaysControlPage_RefreshTimeout->setVisible(controlPage);
    ui->lblUrlRelaysControlPage->setVisible(controlPage);
    for (const UrlRow &row : qAsConst(urlRows)) {
        row.enabled->show();
        row.path->setVisible(row.enabled->isChecked());
        row.address->setVisible(row.enabled->isChecked());
    }
}

void widget_http_server_settings::HideAllWidgets()
{
    // Everything in the group, warning labels included, is hidden except the server switch;
    // UpdateWidgetsVisibility shows the rows again once the server is back on.
    for (QWidget *widget : ui->groupBoxHttpServerSettings->findChildren<QWidget *>())
        if (widget != ui->chkHttpServerEnabled)
            widget->hide();
}

// The box's own bit. The keyboard, which the press gate lets through, is refused as a press is.
void widget_http_server_settings::OnFlagClicked(QCheckBox *box, bool on)
{
    if (!RefuseLockedClick(box, on))
        ShowComposedPage();
}

void widget_http_server_settings::ShowComposedPage()
{
    // Visibility comes first, since UrlSetFault judges a path's leading '/' only while the path is
    // shown.
    if (ui->chkHttpServerEnabled->isChecked())
        UpdateWidgetsVisibility();
    else
        HideAllWidgets();
    // Composition precedes the labels, the checks and the change report, which all read the edited
    // section. CheckFields also precedes CheckChangedParameters, which reads invalid.
    ComposeSection();
    UpdateUrlLabels();
    CheckFields();
    CheckChangedParameters();
}

// The section as the page shows it: a field whose control shows what it showed for the image as read,
// or whose text the page refuses, keeps the device's bytes; every other field hands over what it shows.
void widget_http_server_settings::ComposeSection()
{
    Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    ComposeBox(ui->chkHttpServerEnabled, asRead->Get_HttpServerSettings__Enabled(),
               &Section::Set_HttpServerSettings__Enabled, Section::FIELD_ENABLED);
    ComposeBox(ui->chkHttpServerAuthenticationEnabled, asRead->Get_HttpServerSettings__AuthenticationEnabled(),
               &Section::Set_HttpServerSettings__AuthenticationEnabled, Section::FIELD_AUTHENTICATION_ENABLED);
    // The port has no keep branch: ComposedPort already falls back to the text as read.
    edited->Set_HttpServerSettings__ListenPort(ComposedPort());
    for (const TextField &field : qAsConst(textFields)) {
        const QString text = field.edit->text();
        // An unchanged username copies the device's bytes back, and so does an emptied one, which
        // is refused; a new valid name is set.
        if (text != ShownAsRead(field) && !IsRefused(field))
            (edited->*field.set)(text);
        else
            edited->Keep_HttpServerSettings__Field(*asRead, field.field);
    }
    edited->Set_HttpServerSettings__FlagsMask(ComposedFlags());
    edited->Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(ComposedRefreshPeriod());
}

void widget_http_server_settings::ComposeBox(const QCheckBox *box, bool shownAsRead, void (Section::*set)(bool),
                                             Section::Field field)
{
    // A box showing its value as read gets the device's field bytes copied, not a freshly written
    // bool.
    if (box->isChecked() == shownAsRead)
        views.Edited()->Keep_HttpServerSettings__Field(*views.AsRead(), field);
    else
        (views.Edited()->*set)(box->isChecked());
}

uint16_t widget_http_server_settings::ComposedPort() const
{
    const QString shown = ui->txtHttpServerListenPort->text();
    const QString asRead = views.AsRead()->Get_HttpServerSettings__ListenPort();
    // Text that GENLIB__IsValidPortNumber rejects falls back to the text as read. If the as-read
    // text does not parse as a number, toUInt gives 0.
    return uint16_t((GENLIB__IsValidPortNumber(shown) ? shown : asRead).toUInt());
}

// The mask as read, with each box's own bit as the box shows it; bits no control stands for stay.
uint32_t widget_http_server_settings::ComposedFlags() const
{
    uint32_t mask = views.AsRead()->Get_HttpServerSettings__FlagsMask();
    const auto put = [&mask](uint32_t flag, bool on) { mask = on ? mask | flag : mask & ~flag; };
    put(Section::FLAG_RELAYS_CONTROL_PAGE, ui->chkEnableRelaysControlPage->isChecked());
    for (const UrlRow &row : qAsConst(urlRows))
        put(row.flag, row.enabled->isChecked());
    // The auto-refresh bit moves only when an item other than the one the image as read stands for
    // is picked.
    if (RefreshPeriodPicked())
        put(Section::FLAG_AUTO_REFRESH, ui->cmbRelaysControlPage_RefreshTimeout->currentIndex() > 0);
    return mask;
}

uint8_t widget_http_server_settings::ComposedRefreshPeriod() const
{
    const QComboBox *list = ui->cmbRelaysControlPage_RefreshTimeout;
    // For example, if auto-refresh was on at 45 seconds as read, no item matches and 45 stays
    // until an item is picked. Picking "40" stores 40; picking Disabled stores 0 and ComposedFlags
    // clears the bit.
    if (!RefreshPeriodPicked())
        return views.AsRead()->Get_HttpServerSettings__AutoRefreshTimeoutInSeconds();
    return list->currentIndex() > 0 ? uint8_t(list->currentText().toUInt()) : 0;
}

bool widget_http_server_settings::RefreshPeriodPicked() const
{
    const int item = ui->cmbRelaysControlPage_RefreshTimeout->currentIndex();
    // A list with no current item (-1) counts as not picked, as does the item matching the image
    // as read.
    return item >= 0 && item != RefreshItemOf(views.AsRead());
}

// A text longer than its edit takes shows cut.
QString widget_http_server_settings::ShownAsRead(const TextField &field) const
{
    // Comparing with the cut text lets an untouched edit keep a longer stored text whole instead
    // of handing over its cut form.
    return (views.AsRead()->*field.get)().left(field.edit->maxLength());
}

bool widget_http_server_settings::IsRefused(const TextField &field) const
{
    const QString text = field.edit->text();
    // A field is refused when it is shorter than its minimum (an empty username or password, a
    // one-character path), longer than 31 characters, a path without a leading '/', or text
    // GENLIB__TextFitsCodePage rejects.
    return text.size() < field.minimumLength || text.size() > 31
           || (field.path && !text.startsWith(QLatin1Char('/'))) || !GENLIB__TextFitsCodePage(text);
}

// Two equal paths count shown or not, as the device would hold both: they are judged on what Apply
// hands over. A path's own form counts only where it is shown, since a hidden path the page refuses
// keeps the device's bytes.
QString widget_http_server_settings::UrlSetFault() const
{
    const Section *edited = views.Edited();
    // Each pair of rows is compared once, ignoring case, and an empty first path never counts. For
    // example, "/relay/1/trig" on one row and "/RELAY/1/TRIG" on another fail.
    for (int first = 0; first < urlRows.size(); ++first) {
        const QString path = (edited->*urlRows.at(first).get)();
        for (int second = first + 1; second < urlRows.size(); ++second)
            if (!path.isEmpty() && path.compare((edited->*urlRows.at(second).get)(), Qt::CaseInsensitive) == 0)
                return DuplicatePathsText(urlRows.at(first), urlRows.at(second), path);
    }
    // This message is shown in the group warning on top of each refused path's own field warning.
    for (const UrlRow &row : qAsConst(urlRows))
        if (!row.path->isHidden() && !row.path->text().startsWith(QLatin1Char('/')))
            return tr("URL MUST START WITH '/'");
    return QString();
}

// A path the installer does not see as the device will hold it (its URL off, or a refused text that
// keeps the device's path) is named, so that the warning points at it.
QString widget_http_server_settings::DuplicatePathsText(const UrlRow &first, const UrlRow &second,
                                                        const QString &path) const
{
    // The first of the two rows whose box is off, or whose text differs from the composed path, is
    // named by its box's text. When both show what the device will hold, the plain message
    // suffices.
    for (const UrlRow *row : {&first, &second})
        if (!row->enabled->isChecked() || row->path->text() != (views.Edited()->*row->get)())
            return tr("URL MUST BE DIFFERENT: %1 HOLDS %2").arg(row->enabled->text(), path);
    return tr("URL MUST BE DIFFERENT");
}

void widget_http_server_settings::CheckFields()
{
    const QString urlSetFault = UrlSetFault();
    QLabel *urlSetWarning = ui->lblUrlNotDifferent__Warnings;
    urlSetWarning->setText(urlSetFault);
    ShowWarning(urlSetWarning, !urlSetFault.isEmpty());
    // A set-wide fault alone marks the page invalid. Each control adds what HoldsApplyOff reports
    // for it, and text fields are judged whether shown or hidden.
    bool failed = !urlSetFault.isEmpty();
    QLineEdit *port = ui->txtHttpServerListenPort;
    const bool portRefused = !GENLIB__IsValidPortNumber(port->text());
    ShowFieldWarning(ui->lblHttpServerListenPort__Warnings, port, portRefused);
    failed |= HoldsApplyOff(port, portRefused);
    for (const TextField &field : qAsConst(textFields)) {
        ShowFieldWarning(field.warning, field.edit, IsRefused(field));
        failed |= HoldsApplyOff(field.edit, IsRefused(field));
    }
    invalid = failed;
}

void widget_http_server_settings::on_btnRestoreDefaults_clicked()
{
    {
        // Only the controls change inside the scope; the single ShowComposedPage after it composes
        // and checks all the defaults together.
        const LoadScope defaults(this);
        ShowDefaults();
    }
    ShowComposedPage();
}

QString widget_http_server_settings::PressRefusal(QObject *watched)
{
    // The check reads the edited section, whose flags ComposeSection keeps in step with the boxes.
    // A trigger URL that is on is refused while the control page is on. The control page cannot be
    // turned on unless both trigger URLs are on.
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
    // Switches and the whole flags mask compare without marking a control. The port, text fields
    // and refresh period are also marked through MarkChange.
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
    // An invalid page reports a change that may not be applied, whatever the comparison found.
    // Otherwise the change flag is reported with valid true.
    if (invalid)
        emit EepromSection__HttpServerParametersChanged(true, false);
    else
        emit EepromSection__HttpServerParametersChanged(changed, true);
}
