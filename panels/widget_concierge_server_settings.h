#ifndef WIDGET_CONCIERGE_SERVER_SETTINGS_H
#define WIDGET_CONCIERGE_SERVER_SETTINGS_H

#include "TarmSettingsPage.h"

#include <memory>

class QLineEditIP;
class QLineEditPort;
class eeprom_section__concierge_server_settings;

namespace Ui {
class widget_concierge_server_settings;
}

// The IP interface's concierge server: its address and port, in the block at 0x1B0.
// Only valid values are written.
class widget_concierge_server_settings : public TarmSettingsPage
{
    Q_OBJECT
public:
    explicit widget_concierge_server_settings(QWidget *parent = nullptr);
    ~widget_concierge_server_settings() override;

    void SetWidgetParameters(unsigned char *block);
    bool IsValid() const;

public slots:
    void onIPChanged();
    void onPortChanged();

private:
    std::unique_ptr<Ui::widget_concierge_server_settings> ui;
    eeprom_section__concierge_server_settings *section = nullptr;
    QLineEditIP *ipEdit;
    QLineEditPort *portEdit;
};

#endif
