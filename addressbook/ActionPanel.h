#ifndef ACTIONPANEL_H
#define ACTIONPANEL_H

#include "FieldText.h"
#include "ShownControlValues.h"
#include "widget_settings_panel.h"

#include <QString>

class QLineEdit;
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
    // Whether a control shows another value than once loaded: a refused text typed is an edit too.
    bool ShowsAnEdit() const { return loadedShown.AnyShowsOther(); }

signals:
    void ActionParameters_Changed(bool changed, bool valid);

protected:
    // Call after setupUi: hides the place-holder and applies the warning-label rules.
    void FinishActionForm();
    // A text marked with QT_TRANSLATE_NOOP("ActionPanel", ...), translated.
    QString Translated(const char *text) const;

    // The entry as the editor was given it, taken at each load: a text the panel refuses leaves its
    // field as it was then (the device's bytes, or the new kind's defaults), never the last text it
    // took, so that an editor a box hides never hands over a refused text.
    template <class Entry>
    void TakeLoadedEntry(const Entry *entry)
    {
        loadedEntry = QByteArray(reinterpret_cast<const char *>(entry), int(sizeof(Entry)));
    }
    // Puts size bytes at field, a place inside entry, back as the loaded entry held them.
    void KeepLoaded(const void *entry, void *field, int size) const;
    // Takes what the panel's controls show once loaded; a control that shows that again stands for
    // its field's loaded bytes.
    void TakeLoadedShown() { loadedShown.Take(this); }
    bool ShowsLoaded(const QWidget *control) const { return !loadedShown.Writes(control, false); }
    // A text field of the entry (ACTION_TEXT_SIZE bytes) composed from its control: the shown text
    // when accepted and not what the control showed at the load, else the loaded bytes, every byte.
    void ComposeText(const void *entry, char *field, const QLineEdit *control, bool accepted) const;
    // A text an entry takes: not empty, and with no character the device's code page lacks.
    static bool TakesText(const QString &text);

private:
    QByteArray loadedEntry;
    ShownControlValues loadedShown;
};

#endif
