/*
 * Edits the SDK protocol port of the concierge server settings block through a port edit.
 * SetWidgetParameters binds the block and shows its stored port; each later text change writes the
 * typed number into the block and emits value_changed only when it differs from the stored one.
 */
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "ui_widget_ip_interface_tarm_advanced_settings.h"

#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "eeprom_section__concierge_server_settings.h"

widget_ip_interface_tarm_advanced_settings::widget_ip_interface_tarm_advanced_settings(QWidget *parent)
    : TarmSettingsPage(parent), ui(new Ui::widget_ip_interface_tarm_advanced_settings)
{
    ui->setupUi(this);
    FinishForm();
    portEdit = new QLineEditPort(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEditTopAligned,
                                 ui->widgetSDKTeskUdpPort);
    // After the edit's own handler, so that its validity is already up to date.
    connect(portEdit, SIGNAL(textChanged(QString)), this, SLOT(onSDKTeskProtocolPortChanged()));
}

widget_ip_interface_tarm_advanced_settings::~widget_ip_interface_tarm_advanced_settings() = default;

void widget_ip_interface_tarm_advanced_settings::SetWidgetParameters(unsigned char *block)
{
    section = bindBlock<eeprom_section__concierge_server_settings>(block);
    // Setting the text fires the change slot, which finds the port equal to the stored one and so
    // emits nothing.
    portEdit->setText(QString::number(section->Get_SDKTeskProtocolPort()));
}

bool widget_ip_interface_tarm_advanced_settings::IsValid() const
{
    return portEdit->IsValid();
}

uint16_t widget_ip_interface_tarm_advanced_settings::GetProtocolPort() const
{
    return section ? section->Get_SDKTeskProtocolPort() : 0;
}

void widget_ip_interface_tarm_advanced_settings::onSDKTeskProtocolPortChanged()
{
    // Before the first SetWidgetParameters no block is bound, so typing changes nothing.
    if (!section)
        return;
    // toUShort gives 0 for text that is not a number or exceeds 65535, and that 0 is what gets
    // written.
    const uint16_t port = portEdit->text().toUShort();
    if (port == section->Get_SDKTeskProtocolPort())
        return;
    section->Set_SDKTeskProtocolPort(port);
    emit value_changed();
}
