#ifndef SIP_CALL_REFUSAL_STEPS_H
#define SIP_CALL_REFUSAL_STEPS_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CordaneStartup.h"
#include "messagebox_watcher.h"
#include "widget_options_base.h"

namespace SipCallRefusalSteps {

// The box of a call type the firmware does not take.
inline QString RefusalText()
{
    return QStringLiteral("The device current firmware version does not support this feature, please update to the "
                          "latest firmware");
}

// What the SIP call list and its field showed once the refused pick was answered, and whether
// Apply was enabled then.
struct Seen
{
    bool picked = false;
    QString shown;
    bool applyEnabled = true;
    bool warned = false;
};

inline QComboBox *CallTypeList(QDialog *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("cmbSipCallType"));
}

inline QLineEdit *CallTarget(QDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("txtSip_IdOrIp_ToCall"));
}

inline QPushButton *ApplyButton(CordaneStartup &startup)
{
    return startup.OptionsBase()->findChild<QPushButton *>(QStringLiteral("btnApplyAllChanges"));
}

// Once the list shows `target` in its field, the Down key picks the next call type (from the event
// loop, so that the run's driver answers a refusal's box); then what the list shows, the target's
// warning and Apply are noted.
inline QList<std::function<bool()>> PickNextCallType(CordaneStartup &startup, const std::function<QDialog *()> &dialog,
                                                     const QString &target, Seen &seen)
{
    return {[dialog, target, &seen] {
                QComboBox *types = CallTypeList(dialog());
                if (!types->isVisible() || !types->isEnabled() || CallTarget(dialog())->text() != target)
                    return false;
                QTimer::singleShot(0, types, [types, &seen] {
                    types->setFocus();
                    QTest::keyClick(types, Qt::Key_Down);
                    seen.picked = true;
                });
                return true;
            },
            [&startup, dialog, &seen] {
                if (!seen.picked)
                    return false;
                seen.shown = CallTypeList(dialog())->currentText() + QLatin1Char(' ') + CallTarget(dialog())->text();
                seen.warned = dialog()->findChild<QLabel *>(QStringLiteral("lblSip_IdOrIp_ToCall__Warnings"))->isVisible();
                seen.applyEnabled = ApplyButton(startup)->isEnabled();
                return true;
            }};
}

// Steps that close the dialog once the device has taken the Apply, if `applied`, and wait until
// it hides; the close comes from the event loop, so that the run's driver answers and notes a box
// it may bring.
inline QList<std::function<bool()>> CloseOnceWritten(const std::function<QDialog *()> &dialog,
                                                     const QStringList &messages, const bool &applied)
{
    return {[dialog, &messages, &applied] {
                if (applied && !messages.contains(QStringLiteral("Device Correctly Updated")))
                    return false;
                // A dialog whose edits a refused field holds back asks at its close: they are discarded.
                answerMessageBoxes([dialog] { dialog()->close(); }, [](QMessageBox *box) {
                    if (QAbstractButton *discard = box->button(QMessageBox::Discard))
                        discard->click();
                    else
                        answerWithOk(box);
                });
                return true;
            },
            [dialog] { return !dialog()->isVisible(); }};
}

// Steps of a program run over a dialog with a SIP call list: the next call type picked as
// PickNextCallType does, Apply pressed when it is enabled (so that what the pick changed reaches the
// device) and the dialog closed once the device has taken it.
inline QList<std::function<bool()>> PickNextCallTypeByKeyboard(CordaneStartup &startup,
                                                               const std::function<QDialog *()> &dialog,
                                                               const QString &target, const QStringList &messages,
                                                               Seen &seen)
{
    const QList<std::function<bool()>> apply = {[&startup, &seen] {
        if (seen.applyEnabled)
            ApplyButton(startup)->click();
        return true;
    }};
    return PickNextCallType(startup, dialog, target, seen) + apply + CloseOnceWritten(dialog, messages, seen.applyEnabled);
}

// The same, then `typed` typed into the target once the pick was noted; Apply is noted in
// applyEnabledTyped and pressed when it is enabled.
inline QList<std::function<bool()>> PickNextCallTypeThenType(CordaneStartup &startup,
                                                             const std::function<QDialog *()> &dialog,
                                                             const QString &target, const QString &typed,
                                                             const QStringList &messages, Seen &seen,
                                                             bool &applyEnabledTyped)
{
    const QList<std::function<bool()>> type = {[&startup, dialog, typed, &applyEnabledTyped] {
        QLineEdit *field = CallTarget(dialog());
        field->setFocus();
        QTest::keyClicks(field, typed);
        applyEnabledTyped = ApplyButton(startup)->isEnabled();
        if (applyEnabledTyped)
            ApplyButton(startup)->click();
        return true;
    }};
    return PickNextCallType(startup, dialog, target, seen) + type
           + CloseOnceWritten(dialog, messages, applyEnabledTyped);
}

} // namespace SipCallRefusalSteps

#endif
