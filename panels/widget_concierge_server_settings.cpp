/*
 * Binds an address edit and a port edit to the concierge server fields of a settings block, and
 * writes back each change the edits hold for valid. SetWidgetParameters binds the section and
 * fills both edits from it; onIPChanged and onPortChanged return early until then, because the
 * section pointer is still null. A changed value is written into the section and reported with
 * value_changed only when it differs from the stored one. IsValid is true only while both edits
 * are valid.
 */
#include "widget_concierge_server_settings.h"
#include "ui_widget_concierge_server_settings.h"

#include "QLineEditIP.h"
#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "eeprom_section__concierge_server_settings.h"

#include <QStringList>

namespace {

// The address of a dotted text that the address edit holds for valid; every part is decimal, also
// one with leading zeros.
QHostAddress dottedAddress(const QString &text)
{
    quint32 address = 0;
    for (const QString &part : text.split('.'))
        address = (address << 8) | part.toUInt(nullptr, 10);
    return QHostAddress(address);
}

} // namespace

widget_concierge_server_settings::widget_concierge_server_settings(QWidget *parent)
    : TarmSettingsPage(parent), ui(new Ui::widget_concierge_server_settings)
{
    ui->setupUi(this);
    FinishForm();
    ipEdit = new QLineEditIP(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEdit, ui->le_ip);
    portEdit = new QLineEditPort(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEdit, ui->le_port);
    connect(ipEdit, SIGNAL(value_changed()), this, SLOT(onIPChanged()));
    // After the edit's own handler, so that its validity is already up to date.
    connect(portEdit, SIGNAL(textChanged(QString)), this, SLOT(onPortChanged()));
}

widget_concierge_server_settings::~widget_concierge_server_settings() = default;

void widget_concierge_server_settings::SetWidgetParameters(unsigned char *block)
{
    // Until this call the section is null and both slots ignore every edit.
    section = bindBlock<eeprom_section__concierge_server_settings>(block);
    // If the edits report these texts as changes, the slots find them equal to the stored values
    // and emit nothing.
    ipEdit->setText(section->Get_ConciergeServer_IpAddress().toString());
    portEdit->setText(QString::number(section->Get_ConciergeServer_Port()));
}

bool widget_concierge_server_settings::IsValid() const
{
    return ipEdit->IsValid() && portEdit->IsValid();
}

void widget_concierge_server_settings::onIPChanged()
{
    if (!section || !ipEdit->IsValid())
        return;
    const QHostAddress address = dottedAddress(ipEdit->text());
    if (address.isEqual(section->Get_ConciergeServer_IpAddress()))
        return;
    section->Set_ConciergeServer_IpAddress(address);
    emit value_changed();
}

void widget_concierge_server_settings::onPortChanged()
{
    if (!section || !portEdit->IsValid())
        return;
    const uint16_t port = portEdit->text().toUShort();
    // An unchanged port is not written again, so value_changed means the section really changed.
    if (port == section->Get_ConciergeServer_Port())
        return;
    section->Set_ConciergeServer_Port(port);
    emit value_changed();
}
