/*
 * Edits the RTSP server section of a device image through two views bound by SetWidgetParameters:
 * the edited section and the section as read. Loading fills the controls from the edited view
 * inside a load scope. After that, every control change runs ShowComposedPage, which rebuilds the
 * edited section from what the page shows, refreshes the stream address from it, checks the texts
 * and reports. A refused or unchanged field keeps its as-read bytes, so the edited section differs
 * only where the page shows an accepted new value. The invalid flag set by CheckFields decides
 * what the change signal reports.
 */
#include "widget_rtsp_server_settings.h"
#include "ui_widget_rtsp_server_settings.h"

#include "genlib_ipaddress.h"
#include "genlib_text.h"

namespace {

// Bounds that IsAcceptedTimeout hands to GENLIB__IsNumberInRange for the keep-alive text.
constexpr uint16_t MinKeepAliveTimeout = 10;
constexpr uint16_t MaxKeepAliveTimeout = 180;
// The payload list holds the texts of 96 through 127, 32 items, so item 0 is "96" and item 4 is
// "100".
constexpr uint32_t FirstRtspPayloadType = 96;
constexpr uint32_t LastRtspPayloadType = 127;

} // namespace

widget_rtsp_server_settings::widget_rtsp_server_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_rtsp_server_settings)
{
    ui->setupUi(this);
    // Must follow setupUi, because it scans the children for labels named "__Warnings" to style
    // them.
    FinishForm();
    for (uint32_t type = FirstRtspPayloadType; type <= LastRtspPayloadType; ++type)
        ui->cmbH263pOrH264_PayloadType->addItem(QString::number(type));
    ui->cmbH263pOrH264_PayloadType->setCurrentIndex(0);
    ui->txtRtspStreamUrl->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Every control change runs the whole compose, check and report sequence, not only the part
    // its field touches.
    for (QLineEdit *edit : {ui->txtRtspListenPort, ui->txtRtspRtpLocalPort, ui->txtRtspKeepAliveTimeoutInSeconds})
        AddFieldEdit(edit, &QLineEdit::textChanged, [this](const QString &) { ShowComposedPage(); });
    for (QCheckBox *box : {ui->chkRtspServerEnabled, ui->chkRtspServerKeepAliveEnabled})
        AddFieldEdit(box, &QCheckBox::clicked, [this](bool) { ShowComposedPage(); });
    AddFieldEdit(ui->cmbH263pOrH264_PayloadType, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int) { ShowComposedPage(); });
}

widget_rtsp_server_settings::~widget_rtsp_server_settings()
{
    delete ui;
}

void widget_rtsp_server_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                      uint32_t imageSize, uint32_t sectionBase)
{
    // Both views must be bound before anything below reads the section.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    invalid = false;
    ui->lblH263pOrH264_PayloadType->setText(views.Edited()->Is_RtspServerSettings__DeviceType25Or26()
                                                ? QStringLiteral("H264  Payload Type:")
                                                : QStringLiteral("H263+  Payload Type:"));
    // The scope holds the edit connections, so filling the controls does not run ShowComposedPage;
    // at its end, change marks and warning labels are cleared.
    const LoadScope load(this);
    ui->chkRtspServerEnabled->setChecked(views.Edited()->Get_RtspServerSettings__Enabled());
    LoadWidgetsFromEeprom();
    // Runs inside the load scope, so the warning labels it could leave shown are hidden when the
    // scope ends.
    SetServerControlsVisible(ui->chkRtspServerEnabled->isChecked());
}

void widget_rtsp_server_settings::LoadWidgetsFromEeprom()
{
    const Section *section = views.Edited();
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
    // The timeout row shows only while both the server and keep-alive boxes are checked; hidden
    // fields are then left out of the warnings and of the invalid flag.
    const bool keepAliveShown = visible && ui->chkRtspServerKeepAliveEnabled->isChecked();
    ui->lblRtspKeepAliveTimeoutInSeconds->setVisible(keepAliveShown);
    ui->txtRtspKeepAliveTimeoutInSeconds->setVisible(keepAliveShown);
}

void widget_rtsp_server_settings::UpdateStreamUrl()
{
    ui->txtRtspStreamUrl->setText(views.Edited()->Get_RtspServerSettings__StreamUrl());
}

bool widget_rtsp_server_settings::IsAcceptedTimeout(const QString &text)
{
    return GENLIB__IsNumberInRange(text, MinKeepAliveTimeout, MaxKeepAliveTimeout);
}

void widget_rtsp_server_settings::ShowComposedPage()
{
    // Visibility must be current before CheckFields, which counts a refused text only on a field
    // that is not hidden.
    SetServerControlsVisible(ui->chkRtspServerEnabled->isChecked());
    ComposeSection();
    // The address is read back from the edited section, so it must follow ComposeSection to show
    // the new values.
    UpdateStreamUrl();
    CheckFields();
    // Last, because it reads the invalid flag that CheckFields has just set.
    CheckChangedParameters();
}

// The section as the page shows it: a field whose control shows what it showed for the image as read,
// or whose text the page refuses, keeps the device's bytes; every other field hands over what it shows.
void widget_rtsp_server_settings::ComposeSection()
{
    Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    ComposeBox(ui->chkRtspServerEnabled, asRead->Get_RtspServerSettings__Enabled(),
               &Section::Set_RtspServerSettings__Enabled, Section::FIELD_ENABLED);
    ComposeBox(ui->chkRtspServerKeepAliveEnabled, asRead->Get_RtspServerSettings__KeepAliveIsEnabled(),
               &Section::Set_RtspServerSettings__KeepAliveIsEnabled, Section::FIELD_KEEP_ALIVE_ENABLED);
    const QString listenPort = ui->txtRtspListenPort->text();
    // A refused text falls back to the as-read text, which is converted the same way, so the field
    // keeps the device's value.
    edited->Set_RtspServerSettings__ListenPort(uint16_t(
        (GENLIB__IsValidPortNumber(listenPort) ? listenPort : asRead->Get_RtspServerSettings__ListenPort()).toUInt()));
    ComposeRtpPorts();
    const QString timeout = ui->txtRtspKeepAliveTimeoutInSeconds->text();
    edited->Set_RtspServerSettings__KeepAliveTimeout(
        (IsAcceptedTimeout(timeout) ? timeout : asRead->Get_RtspServerSettings__KeepAliveTimeout()).toUShort());
    edited->Set_RtspServerSettings__PayloadType(ComposedPayloadType());
}

void widget_rtsp_server_settings::ComposeBox(const QCheckBox *box, bool shownAsRead, void (Section::*set)(bool),
                                             Section::Field field)
{
    // When the box shows the as-read value, the field is copied from the as-read section instead
    // of being written from the bool.
    if (box->isChecked() == shownAsRead)
        views.Edited()->Keep_RtspServerSettings__Field(*views.AsRead(), field);
    else
        (views.Edited()->*set)(box->isChecked());
}

// A new RTP port takes the next one as the second port; a refused port, or the port as read, keeps
// both as the device holds them.
void widget_rtsp_server_settings::ComposeRtpPorts()
{
    Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    const QString shown = ui->txtRtspRtpLocalPort->text();
    const uint16_t first = uint16_t(asRead->Get_RtspServerSettings__LocalRtpPort1().toUInt());
    // For example, with 6000 and 6001 as read, a shown "5000" writes 5000 and 5001, while a shown
    // "6000" keeps 6000 and the device's second port as they are.
    if (GENLIB__IsValidPortNumber(shown) && shown.toUInt() != first) {
        edited->Set_RtspServerSettings__LocalRtpPort1(uint16_t(shown.toUInt()));
        edited->Set_RtspServerSettings__LocalRtpPort2(uint16_t(shown.toUInt() + 1));
    } else {
        edited->Set_RtspServerSettings__LocalRtpPort1(first);
        edited->Set_RtspServerSettings__LocalRtpPort2(uint16_t(asRead->Get_RtspServerSettings__LocalRtpPort2().toUInt()));
    }
}

// A list without a selection, or showing the type as read, keeps the type the device holds.
uint8_t widget_rtsp_server_settings::ComposedPayloadType() const
{
    const QComboBox *list = ui->cmbH263pOrH264_PayloadType;
    const QString asRead = views.AsRead()->Get_RtspServerSettings__PayloadType();
    // For example, a selected "100" gives 100; a stored type of 50, which is not listed, leaves no
    // selection, and the as-read "50" gives 50.
    return uint8_t((list->currentIndex() >= 0 ? list->currentText() : asRead).toUInt());
}

void widget_rtsp_server_settings::CheckFields()
{
    const bool listenPortAccepted = GENLIB__IsValidPortNumber(ui->txtRtspListenPort->text());
    const bool rtpPortAccepted = GENLIB__IsValidPortNumber(ui->txtRtspRtpLocalPort->text());
    const bool timeoutAccepted = IsAcceptedTimeout(ui->txtRtspKeepAliveTimeoutInSeconds->text());
    ShowFieldWarning(ui->lblRtspListenPort__Warnings, ui->txtRtspListenPort, !listenPortAccepted);
    ShowFieldWarning(ui->lblRtspRtpLocalPort__Warnings, ui->txtRtspRtpLocalPort, !rtpPortAccepted);
    ShowFieldWarning(ui->lblRtspKeepAliveTimeoutInSeconds__Warnings, ui->txtRtspKeepAliveTimeoutInSeconds,
                     !timeoutAccepted);
    // Only a refused field that is not hidden holds apply off, so a bad timeout hidden with
    // keep-alive off leaves the page valid.
    invalid = HoldsApplyOff(ui->txtRtspListenPort, !listenPortAccepted)
              || HoldsApplyOff(ui->txtRtspRtpLocalPort, !rtpPortAccepted)
              || HoldsApplyOff(ui->txtRtspKeepAliveTimeoutInSeconds, !timeoutAccepted);
}

void widget_rtsp_server_settings::CheckChangedParameters()
{
    const Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    // The boxes count toward the change without a mark, because MarkChange styles only lists and
    // line edits.
    bool changed = edited->Get_RtspServerSettings__Enabled() != asRead->Get_RtspServerSettings__Enabled()
                   || edited->Get_RtspServerSettings__KeepAliveIsEnabled()
                          != asRead->Get_RtspServerSettings__KeepAliveIsEnabled();
    // The marks compare the composed section rather than the texts, so a refused text, which kept
    // its as-read bytes, is not marked as changed.
    changed |= MarkChange(ui->txtRtspListenPort,
                          edited->Get_RtspServerSettings__ListenPort() != asRead->Get_RtspServerSettings__ListenPort());
    changed |= MarkChange(ui->txtRtspRtpLocalPort, edited->Get_RtspServerSettings__LocalRtpPort1()
                                                       != asRead->Get_RtspServerSettings__LocalRtpPort1());
    changed |= MarkChange(ui->txtRtspKeepAliveTimeoutInSeconds, edited->Get_RtspServerSettings__KeepAliveTimeout()
                                                                    != asRead->Get_RtspServerSettings__KeepAliveTimeout());
    changed |= MarkChange(ui->cmbH263pOrH264_PayloadType,
                          edited->Get_RtspServerSettings__PayloadType() != asRead->Get_RtspServerSettings__PayloadType());
    // An invalid page reports a change that cannot be applied, whatever the comparison found.
    if (invalid)
        emit EepromSection__RtspServerParametersChanged(true, false);
    else
        emit EepromSection__RtspServerParametersChanged(changed, true);
}
