#ifndef WIDGET_SIP_SETTINGS_BASE_H
#define WIDGET_SIP_SETTINGS_BASE_H

#include "eeprom__section_sip_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

class QLabel;
class QLineEdit;

namespace Ui {
class widget_sip_settings_base;
}

// The device's own SIP client account: enable flag, user, password, authorization name, domain,
// server by address or by name, ports and registration.
class widget_sip_settings_base : public widget_settings_panel
{
    Q_OBJECT

public:
    // How the edited image names the SIP server.
    enum ServerMode : uint8_t { SERVER_NOT_SET = 1, SERVER_BY_URL = 2, SERVER_BY_IP_ADDRESS = 3 };

    static constexpr int TEXT_MAX_LENGTH = 127;

    explicit widget_sip_settings_base(QWidget *parent = nullptr);
    ~widget_sip_settings_base() override;

    // serverOptional: the firmware accepts a client without a server; registrationOptional: it
    // accepts registration switched off (expiry 0).
    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase, bool serverOptional, bool registrationOptional);

signals:
    void EepromSection__SipParametersChanged(bool changed, bool valid);

private slots:
    void OnCheckBoxParameter_Changed(bool checked);
    void on_chkSipClientEnabled_clicked();

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using SipSection = eeprom__section_sip_settings;

    // A text of the account: the user ID is always required, the others unless no server is set.
    struct TextField
    {
        QLineEdit *edit;
        QLabel *warning;
        void (SipSection::*store)(const QString &);
        SipSection::Field field;
        bool alwaysRequired;
        bool blanksRemoved;
    };
    struct PortField
    {
        QLineEdit *edit;
        QLabel *warning;
        void (SipSection::*store)(uint16_t);
        QString (SipSection::*read)() const;
    };
    // What the server field's text stands for.
    struct ServerChoice
    {
        ServerMode mode;
        QString address;
        QString url;
        bool accepted;
    };

    QList<QLineEdit *> LineEdits() const;
    ServerMode ServerModeOfImage() const;
    bool IsServerOptionalNow() const;
    void LoadWidgetsFromEeprom();
    void LoadExpiry();
    void ShowAllWidgets();
    void HideAllWidgets();
    void ClearLineEditMarks();

    // Each field writes its own bytes, on its own edit only; then every field is checked.
    void OnTextEdited(const TextField &field);
    void OnPortEdited(const PortField &field);
    void OnServerEdited();
    void OnExpiryEdited();
    ServerChoice ReadServer() const;
    bool TextAccepted(const TextField &field) const;
    static bool PortAccepted(const PortField &field);
    bool ServerPortAccepted() const;
    bool ExpiryAccepted() const;
    // The minutes the expiry field shows, 0 when the device does not take them.
    int ShownExpiry() const;
    // The expiry as the device holds it, or the one minute the registration box turns it on with.
    uint8_t RegisteredExpiry() const;
    // Shows the warning of every refused field and reports the page.
    void ReportState();
    void CheckChangedParameters();

    Ui::widget_sip_settings_base *ui;
    PanelSectionViews<eeprom__section_sip_settings> views;
    QList<TextField> textFields;
    QList<PortField> portFields;
    PortField serverPortField;
    ServerMode SipServerMode = SERVER_NOT_SET;
    bool serverOptional = false;
    bool registrationOptional = false;
};

#endif
