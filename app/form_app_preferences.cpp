/*
 * Edits Settings.ini keys through appSettings in a window-modal, fixed-size dialog. Each show
 * turns off the edit and card-list handlers, reloads the new-device defaults, the check boxes and
 * the PC's card list, applies the card visibility rule and judges the fields. It then turns the
 * handlers back on, so the loading itself triggers none of them. Afterwards each text change
 * re-judges every field and each card choice redraws the card details. Save writes every key,
 * tells about a change of offline mode and closes.
 */
#include "form_app_preferences.h"
#include "ui_form_app_preferences.h"

#include "WidgetStyleSheet.h"

#include "BoundedIntValidator.h"
#include "genlib_network_adapters.h"
#include "genlib_text.h"
#include "newdevicesettings.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>

form_app_preferences::form_app_preferences(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::form_app_preferences)
{
    // The size laid out in the form becomes fixed; this must follow setupUi, which sets it.
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setFixedSize(size());

    // These lengths cap what can be typed. The validator lets any value from 0 to 60000 through,
    // so a first ID of 0 or 1 can still be typed and is refused later by ReasonRefused.
    ui->txtDefaultNewDoorPanelsName->setMaxLength(25);
    ui->txtDefaultNewIntercomsName->setMaxLength(25);
    ui->txtDefaultNewIO_ModulesName->setMaxLength(23);
    ui->txtDefaultFirstIdForNewDevices->setValidator(new BoundedIntValidator(0, 60000, this));
    ui->txtDefaultFirstIdForNewDevices->setMaxLength(5);
}

form_app_preferences::~form_app_preferences()
{
    delete ui;
}

void form_app_preferences::SetNetworkAdapterSource(const NetworkAdapterSource *source)
{
    adapterSource = source;
}

// Loading, judging, saving and signal wiring all walk this one list, so a field added here is
// loaded, checked, saved and watched with no further change.
QVector<form_app_preferences::KeyedField> form_app_preferences::KeyedFields() const
{
    return {
        {ui->txtDefaultNewDoorPanelsName, APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL},
        {ui->txtDefaultNewIntercomsName, APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM},
        {ui->txtDefaultNewIO_ModulesName, APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE},
        {ui->txtDefaultFirstIdForNewDevices, APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES},
        {ui->txtDefaultFirstIpForNewDevices, APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES},
        {ui->txtDefaultSubnetForNewDevices, APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES},
        {ui->txtDefaultGatewayForNewDevices, APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES},
        {ui->txtDefaultDNS_1_ForNewDevices, APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES},
        {ui->txtDefaultDNS_2_ForNewDevices, APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES},
    };
}

QList<QLineEdit *> form_app_preferences::ParameterLineEdits() const
{
    QList<QLineEdit *> edits;
    for (const KeyedField &keyed : KeyedFields())
        edits.append(keyed.field);
    return edits;
}

// Qt makes a second connection on a repeated connect, so every show first disconnects; each edit
// then holds exactly one connection to the slot.
void form_app_preferences::ConnectEditSignals(bool connected)
{
    for (QLineEdit *edit : ParameterLineEdits()) {
        if (connected)
            connect(edit, &QLineEdit::textChanged, this, &form_app_preferences::OnTextBoxParameter_TextChanged);
        else
            disconnect(edit, &QLineEdit::textChanged, this, &form_app_preferences::OnTextBoxParameter_TextChanged);
    }
}

void form_app_preferences::ConnectCardListSignal(bool connected)
{
    // currentIndexChanged has more than one overload; QOverload picks the int one so that connect
    // and disconnect name the same signal.
    const auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (connected)
        connect(ui->cmbNetworkCardToUse, signal, this, &form_app_preferences::OnComboBoxParameter_CurrentIndex_Changed);
    else
        disconnect(ui->cmbNetworkCardToUse, signal, this,
                   &form_app_preferences::OnComboBoxParameter_CurrentIndex_Changed);
}

// With the handlers off, setText, clear and addItems neither re-judge nor redraw mid-load. The
// order matters: the visibility rule reads the check box that LoadAdvancedSettings sets and the
// combo that FillCardPart fills, and JudgeFields needs every field loaded.
void form_app_preferences::showEvent(QShowEvent *event)
{
    qDebug() << "form_app_preferences::showEvent";
    ConnectEditSignals(false);
    ConnectCardListSignal(false);

    LoadDefaultsForNewDevices();
    LoadAdvancedSettings();
    FillCardPart();
    ApplyCardVisibilityRule();
    JudgeFields();

    ConnectEditSignals(true);
    ConnectCardListSignal(true);
    QDialog::showEvent(event);
}

void form_app_preferences::LoadDefaultsForNewDevices()
{
    for (const KeyedField &keyed : KeyedFields())
        keyed.field->setText(appSettings.ReadSetting(keyed.key));

    QComboBox *language = ui->cmbDefaultLanguage_ForNewDevices;
    language->clear();
    // The stored language is the item's index, so this order is the stored order, from 0 English
    // to 6 Portuguese.
    language->addItems({tr("English"), tr("Italian"), tr("French"), tr("Spanish"), tr("German"), tr("Norwegian"),
                        tr("Portuguese")});
    bool isNumber = false;
    const int stored = appSettings.ReadSetting(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES).toInt(&isNumber, 10);
    // A stored value that is no number or is out of range falls back to English; for example "9"
    // with seven items gives index 0.
    language->setCurrentIndex(isNumber && stored >= 0 && stored < language->count() ? stored : 0);
}

void form_app_preferences::LoadAdvancedSettings()
{
    // Any stored text but "0", an empty one too, checks the box.
    ui->chkWorkOffline->setChecked(appSettings.ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED)
                                   != QLatin1String("0"));
    // Runs after the offline box is set, since it reads that box.
    UpdateAcceptConnectionsEnabled();
    ui->chkAcceptConnectionsFromDevices->setChecked(
        appSettings.ReadSetting(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES) != QLatin1String("0"));
    // Unlike the two boxes above, this one is checked only when the value reads as 1; an empty or
    // other value leaves it unchecked.
    ui->chkLetTheProgramDecideNetworkCardToUse->setChecked(
        appSettings.ReadSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE).toUInt(nullptr, 10) == 1);
}

void form_app_preferences::FillCardPart()
{
    // The count is taken from the same reading as the list, so an index below it always names a card.
    cardList = adapterSource ? GENLIB__GetNetworkAdaptersList(*adapterSource) : GENLIB__GetNetworkAdaptersList();
    cardCount = quint32(cardList.size());

    // An unreadable value reads as 0. An index past the list is reset and written back at once,
    // before any Save: with two cards a stored 3 becomes 0.
    quint32 index = appSettings.ReadSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX).toUInt(nullptr, 10);
    ui->cmbNetworkCardToUse->clear();
    if (index >= cardCount) {
        appSettings.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, QStringLiteral("0"));
        index = 0;
    }
    for (const NetworkCardInfo &card : cardList)
        ui->cmbNetworkCardToUse->addItem(card.InterfaceName);
    // With no cards the combo stays empty and its current index stays -1, whatever is set here.
    ui->cmbNetworkCardToUse->setCurrentIndex(int(index));
    // Called by hand because the combo's handler is off while the list is filled.
    ShowCardDetails(ui->cmbNetworkCardToUse->currentIndex());
}

void form_app_preferences::ShowCardDetails(int index)
{
    // With no card at all the details stay empty.
    const NetworkCardInfo card = index >= 0 && index < cardList.size() ? cardList.at(index) : NetworkCardInfo();
    // Only a listed card can be flagged as disconnected, and only by an IP text of exactly
    // 0.0.0.0.
    const bool known = index >= 0 && index < cardList.size();
    ui->lbl_network_card_model_value->setText(card.Description);
    ui->lbl_ip_address_value->setText(card.IpAddress_Str);
    ui->lbl_subnet_mask_value->setText(card.SubnetMask_Str);
    ui->lbl_gateway_ip_value->setText(card.GatewayIp_Str);
    ui->lbl_dhcp_value->setVisible(card.DhcpEnabled);
    ui->lbl_now_disconnected_value->setVisible(known && card.IpAddress_Str == QLatin1String("0.0.0.0"));
    for (QLabel *warning : {ui->lbl_wifi_warning_value_1, ui->lbl_wifi_warning_value_2, ui->lbl_wifi_warning_value_3})
        warning->setVisible(card.IsWireless);
}

// The five status labels are not in the first list: when the program decides they are hidden here,
// otherwise ShowCardDetails decides each one from the current card.
void form_app_preferences::ApplyCardVisibilityRule()
{
    const bool programDecides = ui->chkLetTheProgramDecideNetworkCardToUse->isChecked();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lbl_gateway, ui->lbl_gateway_ip_value, ui->lbl_network_card_model,
             ui->lbl_network_card_model_value, ui->lbl_ip_address, ui->lbl_ip_address_value, ui->lbl_subnet_mask,
             ui->lbl_subnet_mask_value, ui->cmbNetworkCardToUse, ui->btnRefresh})
        widget->setVisible(!programDecides);
    if (programDecides) {
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->lbl_dhcp_value, ui->lbl_now_disconnected_value, ui->lbl_wifi_warning_value_1,
                 ui->lbl_wifi_warning_value_2, ui->lbl_wifi_warning_value_3})
            widget->hide();
    } else {
        ShowCardDetails(ui->cmbNetworkCardToUse->currentIndex());
    }
}

void form_app_preferences::UpdateAcceptConnectionsEnabled()
{
    // Only the enabled state changes; the box keeps its check and Save still writes it.
    ui->chkAcceptConnectionsFromDevices->setEnabled(!ui->chkWorkOffline->isChecked());
}

void form_app_preferences::OnComboBoxParameter_CurrentIndex_Changed(int index)
{
    ShowCardDetails(index);
}

void form_app_preferences::on_chkLetTheProgramDecideNetworkCardToUse_clicked(bool /*checked*/)
{
    ApplyCardVisibilityRule();
}

void form_app_preferences::on_btnRefresh_clicked()
{
    // The handler is off while the combo is cleared and refilled; a refresh may also reset the
    // stored index to 0 through FillCardPart.
    ConnectCardListSignal(false);
    FillCardPart();
    ApplyCardVisibilityRule();
    ConnectCardListSignal(true);
}

void form_app_preferences::on_chkWorkOffline_clicked()
{
    UpdateAcceptConnectionsEnabled();
}

void form_app_preferences::MarkField(QLineEdit *field, bool valid)
{
    // A valid field gets an empty sheet, a refused one a red background.
    WidgetStyleSheet::Apply(field, valid ? QString() : QStringLiteral("QLineEdit { background: red;}"));
}

const char *form_app_preferences::ReasonRefused(const char *key, const QString &text) const
{
    // The shared new-device rules come first, then this dialog's own two. Reasons are marked with
    // QT_TR_NOOP and translated later by JudgeFields, where %1 becomes the field's text.
    if (const char *reason = NewDeviceSettings::ReasonRefused(QLatin1String(key), text))
        return reason;
    // toUInt gives 0 for text that is no number, so "1", "0" or unreadable text reaching here all
    // fall below 2.
    if (qstrcmp(key, APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES) == 0 && text.toUInt(nullptr, 10) < 2)
        return QT_TR_NOOP("\"%1\" is below 2");
    if (qstrcmp(key, APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES) == 0
        && text == ui->txtDefaultGatewayForNewDevices->text())
        return QT_TR_NOOP("\"%1\" is the same as the gateway");
    return nullptr;
}

void form_app_preferences::JudgeFields()
{
    QStringList warnings;
    for (const KeyedField &keyed : KeyedFields()) {
        // Keys with no label are neither judged nor marked, so their style stays as it was.
        const char *label = NewDeviceSettings::Label(QLatin1String(keyed.key));
        if (!label)
            continue;
        const QString text = keyed.field->text();
        const char *reason = ReasonRefused(keyed.key, text);
        MarkField(keyed.field, !reason);
        if (reason)
            warnings.append(tr("%1: %2").arg(tr(label), tr(reason).arg(text)));
    }
    ui->lblSettingsWarnings->setText(warnings.join(QLatin1Char('\n')));
    // One refused field is enough to keep Save disabled.
    ui->btnSavePreferences->setEnabled(warnings.isEmpty());
}

void form_app_preferences::OnTextBoxParameter_TextChanged(QString /*text*/)
{
    // A change in any of the nine edits lands here. Spaces are stripped from both DNS edits with
    // their own handler off, since the change this makes would call this slot again; reconnecting
    // keeps their single connection.
    for (QLineEdit *edit : {ui->txtDefaultDNS_1_ForNewDevices, ui->txtDefaultDNS_2_ForNewDevices}) {
        disconnect(edit, &QLineEdit::textChanged, this, &form_app_preferences::OnTextBoxParameter_TextChanged);
        GENLIB__RemoveSpacesFromLineEdit(edit);
        connect(edit, &QLineEdit::textChanged, this, &form_app_preferences::OnTextBoxParameter_TextChanged);
    }
    JudgeFields();
}

void form_app_preferences::WriteCheckBox(const char *key, bool checked)
{
    // "1" and "0" match the readers above: "0" unchecks the two mode boxes and "1" checks the card
    // choice.
    appSettings.WriteSetting(key, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void form_app_preferences::on_btnSavePreferences_clicked()
{
    for (const KeyedField &keyed : KeyedFields()) {
        const QString text = keyed.field->text();
        const bool dns =
            keyed.field == ui->txtDefaultDNS_1_ForNewDevices || keyed.field == ui->txtDefaultDNS_2_ForNewDevices;
        // A blank DNS is stored as no server.
        appSettings.WriteSetting(keyed.key, dns && text.isEmpty() ? QStringLiteral("0.0.0.0") : text);
    }
    appSettings.WriteSetting(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES,
                             QString::number(ui->cmbDefaultLanguage_ForNewDevices->currentIndex()));

    // No card listed leaves nothing selected; the first card is then the one to use.
    const int card = ui->cmbNetworkCardToUse->currentIndex();
    appSettings.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, QString::number(card < 0 ? 0u : uint(card)));
    WriteCheckBox(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE,
                  ui->chkLetTheProgramDecideNetworkCardToUse->isChecked());

    // Must run before the offline flag is written, since it compares the stored value with the
    // box.
    ShowOfflineModeNotice();
    WriteCheckBox(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, ui->chkWorkOffline->isChecked());
    WriteCheckBox(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES, ui->chkAcceptConnectionsFromDevices->isChecked());
    close();
}

void form_app_preferences::ShowOfflineModeNotice()
{
    const bool wasOffline = appSettings.ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) != QLatin1String("0");
    const bool offline = ui->chkWorkOffline->isChecked();
    if (!wasOffline && offline)
        QMessageBox::information(this, tr("Quelt Cordane"),
                                 tr("To enter OFFLINE MODE please close and then reopen this program"), QMessageBox::Ok);
    else if (wasOffline && !offline)
        QMessageBox::information(this, tr("Quelt Cordane"),
                                 tr("To exit OFFLINE MODE please close and then reopen this program"), QMessageBox::Ok);
}

// QDialog's own close handling goes through reject, which does nothing here and would leave the
// dialog open; accepting here lets close() and the title-bar button end it.
void form_app_preferences::closeEvent(QCloseEvent *event)
{
    qDebug() << "form_app_preferences::closeEvent";
    event->accept();
}

void form_app_preferences::reject()
{
    // Escape does not close the dialog.
}
