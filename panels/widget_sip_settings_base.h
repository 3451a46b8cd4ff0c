#ifndef WIDGET_SIP_SETTINGS_BASE_H
#define WIDGET_SIP_SETTINGS_BASE_H

#include "eeprom__section_sip_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QHash>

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
    // What the server field's text stands for: the address and name the image takes, and whether the
    // page takes it (a name of digits and dots only as the device holds it, keeping its bytes).
    struct ServerChoice
    {
        QString address;
        QString url;
        bool accepted;
    };

    static ServerMode ServerModeOf(const SipSection &section);
    // The text each line edit shows for the section, as the loader puts it.
    QHash<QLineEdit *, QString> TextsShownFor(const SipSection &section) const;
    bool IsRegistering(const SipSection &section) const;
    void LoadWidgetsFromEeprom();

    // Removes the blanks where the field takes none, and cuts the text to what the device stores.
    static void TidyText(QLineEdit *edit, bool blanksRemoved);
    // Composes the page's section of the edited image from what the page shows, after a change of
    // any control; then shows the warnings, marks the changes and reports.
    void ComposeSection();
    // Whether the edit shows what it showed for the device's image as read.
    bool ShowsAsRead(QLineEdit *edit) const;
    // Each part writes its field and shows its warning; each returns whether its field is refused
    // in a way that holds Apply off.
    void ComposeClientFlag();
    bool ComposeServer();
    // serverNeeded: the client has a server, or its firmware needs one.
    bool ComposeText(const TextField &field, bool serverNeeded);
    // used: the client uses the field; a client without a server uses no server port or expiry.
    bool ComposePort(const PortField &field, bool used);
    bool ComposeExpiry(bool used);
    ServerChoice ReadServer() const;
    // The minutes the expiry field shows, 0 when the device does not take them.
    int ShownExpiry() const;
    // The expiry as the device holds it, or the one minute the registration box turns it on with.
    uint8_t RegisteredExpiry() const;
    bool MarkChanges();

    Ui::widget_sip_settings_base *ui;
    PanelSectionViews<eeprom__section_sip_settings> views;
    QList<TextField> textFields;
    QList<PortField> portFields;
    PortField serverPortField;
    QHash<QLineEdit *, QString> textsAsRead;
    bool registeringAsRead = false;
    bool serverOptional = false;
    bool registrationOptional = false;
};

#endif
