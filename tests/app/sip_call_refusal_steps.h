#ifndef SIP_CALL_REFUSAL_STEPS_H
#define SIP_CALL_REFUSAL_STEPS_H

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CordaneStartup.h"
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
};

// Steps that close the dialog once the device has taken the Apply, if `applied`, and wait until
// it hides; the close comes from the event loop, so that the run's driver answers and notes a box
// it may bring.
inline QList<std::function<bool()>> CloseOnceWritten(const std::function<QDialog *()> &dialog,
                                                     const QStringList &messages, const bool &applied)
{
    return {[dialog, &messages, &applied] {
                if (applied && !messages.contains(QStringLiteral("Device Correctly Updated")))
                    return false;
                QTimer::singleShot(0, dialog(), &QDialog::close);
                return true;
            },
            [dialog] { return !dialog()->isVisible(); }};
}

// Steps of a program run over a dialog with a SIP call list: once the list shows `target` in its
// field, the Down key picks the next call type (from the event loop, so that the run's driver
// answers a refusal's box); then what the list shows and Apply are noted, Apply is pressed when
// it is enabled (so that what the pick changed reaches the device) and the dialog closes once
// the device has taken it.
inline QList<std::function<bool()>> PickNextCallTypeByKeyboard(CordaneStartup &startup,
                                                               const std::function<QDialog *()> &dialog,
                                                               const QString &target, const QStringList &messages,
                                                               Seen &seen)
{
    auto list = [dialog] { return dialog()->findChild<QComboBox *>(QStringLiteral("cmbSipCallType")); };
    auto field = [dialog] { return dialog()->findChild<QLineEdit *>(QStringLiteral("txtSip_IdOrIp_ToCall")); };
    auto apply = [&startup] {
        return startup.OptionsBase()->findChild<QPushButton *>(QStringLiteral("btnApplyAllChanges"));
    };
    const QList<std::function<bool()>> picked = {
        [list, field, target, &seen] {
            QComboBox *types = list();
            if (!types->isVisible() || !types->isEnabled() || field()->text() != target)
                return false;
            QTimer::singleShot(0, types, [types, &seen] {
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Down);
                seen.picked = true;
            });
            return true;
        },
        [list, field, apply, &seen] {
            if (!seen.picked)
                return false;
            seen.shown = list()->currentText() + QLatin1Char(' ') + field()->text();
            seen.applyEnabled = apply()->isEnabled();
            if (seen.applyEnabled)
                apply()->click();
            return true;
        }};
    return picked + CloseOnceWritten(dialog, messages, seen.applyEnabled);
}

} // namespace SipCallRefusalSteps

#endif
