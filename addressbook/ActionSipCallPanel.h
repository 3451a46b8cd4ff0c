#ifndef ACTIONSIPCALLPANEL_H
#define ACTIONSIPCALLPANEL_H

#include "ActionPanel.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// What the two SIP-call panels share: a call target, a description that must not be empty and the
// hidden video box, composed into the entry after each change.
class ActionSipCallPanel : public ActionPanel
{
    Q_OBJECT

public:
    explicit ActionSipCallPanel(QWidget *parent = nullptr);

protected:
    // The fields of the entry that both kinds carry, at their own offsets.
    struct CommonFields
    {
        const void *entry;
        quint16 *kind;
        char *description;
        quint8 *clientToUse;
        quint8 *enableVideo;
    };

    void BindForm(QLineEdit *target, QLabel *targetWarning, QLineEdit *description, QLabel *descriptionWarning,
                  QCheckBox *video);
    void Load(const QString &targetText);

    virtual CommonFields Edited() const = 0;
    virtual CommonFields Stored() const = 0;
    // Parses the target text; true when it may be stored (by StoreTarget, with what it parsed).
    virtual bool AcceptTarget(const QString &text) = 0;
    virtual void StoreTarget() = 0;
    // The target's bytes as the entry held them at the load, for a refused target.
    virtual void KeepLoadedTarget() = 0;
    virtual bool TargetDiffers() const = 0;

private:
    // Shows the warnings of the shown texts and reports; writes nothing.
    void Revalidate();
    // Puts into the entry what the panel shows; a control showing what it showed at the load, or a
    // refused text, keeps the loaded bytes.
    void ComposeSection();
    void ValidateParameters();
    // Whether the shown text may be stored: accepted, and with characters the device's code page has.
    bool TakesTarget();
    bool TakesDescription() const;

    QLineEdit *targetEdit = nullptr;
    QLabel *targetWarning = nullptr;
    QLineEdit *descriptionEdit = nullptr;
    QLabel *descriptionWarning = nullptr;
    QCheckBox *videoBox = nullptr;
    bool invalid = false;
};

#endif
