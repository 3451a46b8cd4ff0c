/*
 * Edits a SIP call placed straight to an IPv4 address and port, on top of ActionSipCallPanel, with
 * the same hooks as the SIP-ID panel but a binary target. Loading formats the four stored address
 * bytes and the port as text. AcceptTarget parses the typed text into parsedAddress and
 * parsedPort. StoreTarget then copies whatever that last parse left into DirectIpAndPortToCall, so
 * it relies on AcceptTarget having run on the current text first.
 */
#include "widget_action__start_sip_direct_call_settings.h"

#include "genlib_ipaddress.h"
#include "ui_widget_action__start_sip_direct_call_settings.h"

#include <cstring>

widget_action__start_sip_direct_call_settings::widget_action__start_sip_direct_call_settings(QWidget *parent)
    : ActionSipCallPanel(parent), ui(new Ui::widget_action__start_sip_direct_call_settings)
{
    ui->setupUi(this);
    ui->txtSip_IpAndPort_ToCall->setMaxLength(31);
    ui->txtSip_IpAndPort_ToCall->setPlaceholderText(tr("IP / IP:PORT"));
    BindForm(ui->txtSip_IpAndPort_ToCall, ui->lblSipIpOrPort__Warnings, ui->txtSipDeviceDescription,
             ui->lblSipDeviceDescription__Warnings, ui->chkEnableVideo);
}

widget_action__start_sip_direct_call_settings::~widget_action__start_sip_direct_call_settings()
{
    delete ui;
}

void widget_action__start_sip_direct_call_settings::SetWidgetParameters(action_params__start_sip_direct_call *editedEntry,
                                                                        action_params__start_sip_direct_call *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    TakeLoadedEntry(edited);
    const action_ip_and_port &peer = edited->DirectIpAndPortToCall;
    const QString text = QStringLiteral("%1.%2.%3.%4:%5")
                             .arg(peer.IpAddress[0])
                             .arg(peer.IpAddress[1])
                             .arg(peer.IpAddress[2])
                             .arg(peer.IpAddress[3])
                             .arg(peer.Port);
    // No peer yet: the empty box shows its placeholder.
    Load(text == QLatin1String("0.0.0.0:0") ? QString() : text);
}

ActionSipCallPanel::CommonFields
widget_action__start_sip_direct_call_settings::FieldsOf(action_params__start_sip_direct_call *entry)
{
    return {entry, &entry->TypeId, entry->Description, &entry->ClientToUseId, &entry->EnableVideo};
}

ActionSipCallPanel::CommonFields widget_action__start_sip_direct_call_settings::Edited() const
{
    return FieldsOf(edited);
}

ActionSipCallPanel::CommonFields widget_action__start_sip_direct_call_settings::Stored() const
{
    return FieldsOf(stored);
}

bool widget_action__start_sip_direct_call_settings::AcceptTarget(const QString &text)
{
    return GENLIB__ParseIpAddressAndPort(text, parsedAddress, &parsedPort);
}

void widget_action__start_sip_direct_call_settings::StoreTarget()
{
    std::memcpy(edited->DirectIpAndPortToCall.IpAddress, parsedAddress, 4);
    edited->DirectIpAndPortToCall.Port = parsedPort;
}

bool widget_action__start_sip_direct_call_settings::TargetDiffers() const
{
    return std::memcmp(edited->DirectIpAndPortToCall.IpAddress, stored->DirectIpAndPortToCall.IpAddress, 4) != 0
           || edited->DirectIpAndPortToCall.Port != stored->DirectIpAndPortToCall.Port;
}

void widget_action__start_sip_direct_call_settings::KeepLoadedTarget()
{
    // The whole action_ip_and_port struct, address and port together, is handed to KeepLoaded as
    // one byte span.
    KeepLoaded(edited, &edited->DirectIpAndPortToCall, int(sizeof(action_ip_and_port)));
}
