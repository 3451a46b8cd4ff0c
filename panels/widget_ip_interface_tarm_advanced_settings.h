#ifndef WIDGET_IP_INTERFACE_TARM_ADVANCED_SETTINGS_H
#define WIDGET_IP_INTERFACE_TARM_ADVANCED_SETTINGS_H

#include "TarmSettingsPage.h"

#include <cstdint>
#include <memory>

class QLineEditPort;
class eeprom_section__concierge_server_settings;

namespace Ui {
class widget_ip_interface_tarm_advanced_settings;
}

// The IP interface's SDK protocol port (UDP), in the block at 0x1B0. Every number typed is
// written, also one out of range; IsValid keeps the host from applying that.
class widget_ip_interface_tarm_advanced_settings : public TarmSettingsPage
{
    Q_OBJECT
public:
    explicit widget_ip_interface_tarm_advanced_settings(QWidget *parent = nullptr);
    ~widget_ip_interface_tarm_advanced_settings() override;

    void SetWidgetParameters(unsigned char *block);
    bool IsValid() const;
    // The stored port; 0 before the first load.
    uint16_t GetProtocolPort() const;

public slots:
    void onSDKTeskProtocolPortChanged();

private:
    std::unique_ptr<Ui::widget_ip_interface_tarm_advanced_settings> ui;
    QLineEditPort *portEdit;
    eeprom_section__concierge_server_settings *section = nullptr;
};

#endif
