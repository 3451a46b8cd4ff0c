#ifndef WIDGET_ACTION__SEND_MESSAGE_TO_TESSALY_LOGGER_SETTINGS_H
#define WIDGET_ACTION__SEND_MESSAGE_TO_TESSALY_LOGGER_SETTINGS_H

#include "ActionPanel.h"
#include "section__action_settings.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class widget_action__send_message_to_tessaly_logger_settings;
}

// Sends a text message to up to four logger targets, each an IPv4 address and a port.
class widget_action__send_message_to_tessaly_logger_settings : public ActionPanel
{
    Q_OBJECT

public:
    static const int TARGETS = 4;

    explicit widget_action__send_message_to_tessaly_logger_settings(QWidget *parent = nullptr);
    ~widget_action__send_message_to_tessaly_logger_settings() override;

    void SetWidgetParameters(action_params__send_message *edited, action_params__send_message *stored);

private:
    struct TargetWidgets
    {
        QCheckBox *enabled;
        QLineEdit *address;
        QLineEdit *port;
        QLabel *warning;
    };
    // The fields of one target inside an entry.
    struct TargetFields
    {
        quint8 *enabled;
        quint16 *port;
        quint8 *address;
    };
    static TargetFields FieldsOf(action_params__send_message *entry, int target);

    void ShowTarget(int target, bool enabled, const QString &address, const QString &port);
    bool IsTargetAccepted(int target) const;
    // Shows the warnings of the shown values and reports; writes nothing.
    void Revalidate();
    // Puts into the entry what the panel shows: a control that shows what it showed at the load,
    // or a refused text, keeps the loaded bytes; a target switched off keeps its address and port.
    void ComposeSection();
    void ComposeTarget(int target);
    void SwitchTarget(int target, bool on);
    void ValidateParameters();

    Ui::widget_action__send_message_to_tessaly_logger_settings *ui;
    std::array<TargetWidgets, TARGETS> targets;
    action_params__send_message *edited = nullptr;
    action_params__send_message *stored = nullptr;
    bool invalid = false;
};

#endif
