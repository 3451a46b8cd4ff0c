#include "widget_door_panel_sip_call_settings.h"

#include "LazyPopupComboBox.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_sipaddressbook.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

widget_door_panel_sip_call_settings::widget_door_panel_sip_call_settings(QWidget *parent)
    : widget_settings_panel(parent),
      cmbSipCallType(new LazyPopupComboBox(this)),
      txtSip_IdOrIp_ToCall(new QLineEdit(this)),
      lblSip_IdOrIp_ToCall__Warnings(new QLabel(QStringLiteral("!!"), this)),
      sipIdStoredAsShown(GENLIB__TextFitsCodePage)
{
    resize(181, 50);
    setWindowTitle(QStringLiteral("Form"));
    lblSip_IdOrIp_ToCall__Warnings->setObjectName(QStringLiteral("lblSip_IdOrIp_ToCall__Warnings"));
    lblSip_IdOrIp_ToCall__Warnings->setGeometry(167, 30, 14, 20);
    lblSip_IdOrIp_ToCall__Warnings->hide();
    FinishForm();
    cmbSipCallType->setObjectName(QStringLiteral("cmbSipCallType"));
    cmbSipCallType->setGeometry(0, 0, 181, 20);
    cmbSipCallType->addItems({tr("Sip Call Disabled"), tr("Call SIP ID:"), tr("Direct IP SIP Call:")});
    cmbSipCallType->setCurrentIndex(0);
    txtSip_IdOrIp_ToCall->setObjectName(QStringLiteral("txtSip_IdOrIp_ToCall"));
    txtSip_IdOrIp_ToCall->setGeometry(0, 30, 165, 20);
    txtSip_IdOrIp_ToCall->setPlaceholderText(QString());
    // Both a flat's row and a button's record keep this many characters.
    txtSip_IdOrIp_ToCall->setMaxLength(GENLIB_SIP_ADDRESS_BOOK_MAX_SIP_ID_CHARS);
    txtSip_IdOrIp_ToCall->hide();
    AddEditConnection(cmbSipCallType, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
    AddEditConnection(txtSip_IdOrIp_ToCall, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged()));
    ConnectEdits();
    InstallPressGate({cmbSipCallType, txtSip_IdOrIp_ToCall});
}

void widget_door_panel_sip_call_settings::UpdateWidget(bool sipClientEnabled, bool directCallSupported, int index,
                                                       uint8_t callType, const QString &target)
{
    lblSip_IdOrIp_ToCall__Warnings->hide();
    if (index == -1) {
        cmbSipCallType->hide();
        txtSip_IdOrIp_ToCall->hide();
        return;
    }
    cmbSipCallType->show();
    this->sipClientEnabled = sipClientEnabled;
    this->directCallSupported = directCallSupported;
    this->index = index;

    DisconnectEdits();
    shownType = sipClientEnabled && callType <= CALL_TYPE_DIRECT_IP ? callType : CALL_TYPE_NONE;
    ShowTargetEdit(shownType);
    cmbSipCallType->setCurrentIndex(shownType);
    heldType = shownType;
    heldTarget = shownType == CALL_TYPE_NONE ? QString() : target;
    txtSip_IdOrIp_ToCall->setText(heldTarget);
    ConnectEdits();
}

void widget_door_panel_sip_call_settings::SetSipIdStoredAsShown(std::function<bool(const QString &)> storedAsShown)
{
    sipIdStoredAsShown = std::move(storedAsShown);
}

void widget_door_panel_sip_call_settings::ShowTargetEdit(uint8_t callType)
{
    if (callType == CALL_TYPE_SIP_ID)
        txtSip_IdOrIp_ToCall->setPlaceholderText(QStringLiteral("SIP ID"));
    else if (callType == CALL_TYPE_DIRECT_IP)
        txtSip_IdOrIp_ToCall->setPlaceholderText(QStringLiteral("IP / IP:PORT"));
    else
        txtSip_IdOrIp_ToCall->setPlaceholderText(QString());
    txtSip_IdOrIp_ToCall->setVisible(callType != CALL_TYPE_NONE);
}

void widget_door_panel_sip_call_settings::OnTextBoxParameterChanged()
{
    ComposeCall();
}

// The call the type and target shown stand for; a refused target names the call the panel was
// shown with, which the owner keeps.
void widget_door_panel_sip_call_settings::ComposeCall()
{
    const bool refused = !IsTargetUsable();
    ShowFieldWarning(lblSip_IdOrIp_ToCall__Warnings, txtSip_IdOrIp_ToCall, {cmbSipCallType}, refused);
    if (refused)
        emit ButtonOrApt__SipCall_ParametersChanged(heldType, heldTarget, false);
    else if (shownType == CALL_TYPE_NONE)
        emit ButtonOrApt__SipCall_ParametersChanged(CALL_TYPE_NONE, QString(), true);
    else
        emit ButtonOrApt__SipCall_ParametersChanged(shownType, txtSip_IdOrIp_ToCall->text(), true);
}

// No call needs no target; a SIP ID needs more than blanks and characters its owner stores as
// shown, a direct call an address that parses as typed, without blanks.
bool widget_door_panel_sip_call_settings::IsTargetUsable() const
{
    const QString text = txtSip_IdOrIp_ToCall->text();
    if (shownType == CALL_TYPE_SIP_ID)
        return !text.trimmed().isEmpty() && IsSipIdStored(text);
    if (shownType != CALL_TYPE_DIRECT_IP)
        return true;
    unsigned char address[4];
    uint16_t port = 0;
    return !text.contains(QLatin1Char(' ')) && GENLIB__ParseIpAddressAndPort(text, address, &port);
}

// The ID shown with the panel is the owner's own: it keeps its bytes, whatever their characters.
bool widget_door_panel_sip_call_settings::IsSipIdStored(const QString &text) const
{
    return (heldType == CALL_TYPE_SIP_ID && text == heldTarget) || sipIdStoredAsShown(text);
}

void widget_door_panel_sip_call_settings::OnComboBoxParameter_CurrentIndexChanged(int item)
{
    // Without the SIP client the list shows no call, as UpdateWidget does.
    if (RefuseLockedChoice(cmbSipCallType, CALL_TYPE_NONE))
        return;
    // Refused, the list shows again the type and target it showed, and the owner keeps its call.
    if (item == CALL_TYPE_DIRECT_IP && !directCallSupported) {
        RefuseChoice(cmbSipCallType, shownType, RefusedChoiceText());
        return;
    }
    shownType = uint8_t(item);
    ShowTargetEdit(shownType);
    // A new type starts with an empty target, refused until one is typed.
    DisconnectEdits(txtSip_IdOrIp_ToCall);
    txtSip_IdOrIp_ToCall->clear();
    ConnectEdits(txtSip_IdOrIp_ToCall);
    ComposeCall();
}

QString widget_door_panel_sip_call_settings::PressRefusal(QObject *watched)
{
    if ((watched == cmbSipCallType || watched == txtSip_IdOrIp_ToCall) && !sipClientEnabled)
        return tr("Requires the SIP client enabled");
    return QString();
}
