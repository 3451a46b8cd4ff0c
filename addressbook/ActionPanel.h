#ifndef ACTIONPANEL_H
#define ACTIONPANEL_H

#include "FieldText.h"
#include "widget_settings_panel.h"

#include <QString>

struct DeviceLinkInfo;

// Base of the event-action parameter panels: the house style sheet of the settings panels, the
// hidden place-holder of the editor's kind list, and the (changed, valid) report of an entry.
class ActionPanel : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit ActionPanel(QWidget *parent = nullptr);

    // Item texts and tooltips of the lists of other devices.
    QString NotFoundItemText(const QString &description) const;
    QString DeviceToolTip(bool found, quint16 id, const unsigned char *ip, const QString &description) const;

signals:
    void ActionParameters_Changed(bool changed, bool valid);

protected:
    // Call after setupUi: hides the place-holder and applies the warning-label rules.
    void FinishActionForm();
    // A text marked with QT_TRANSLATE_NOOP("ActionPanel", ...), translated.
    QString Translated(const char *text) const;
};

#endif
