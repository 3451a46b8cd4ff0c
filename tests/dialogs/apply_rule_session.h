#ifndef APPLY_RULE_SESSION_H
#define APPLY_RULE_SESSION_H

#include "apply_rule_controls.h"
#include "apply_rule_data.h"
#include "apply_rule_dialogs.h"
#include "apply_rule_images.h"

#include <optional>

// One dialog over one device whose values its controls cannot show, opened afresh for each run of
// the check: what the device holds, and what Apply hands over beyond what the opening alone does.
namespace ApplyRule {

class DialogSession
{
public:
    DialogSession(DialogUnderTest &dialog, Hostility hostility, quint32 seed) : dialog(dialog)
    {
        heldImage = dialog.Hostile(hostility, seed);
        if (Alone(hostility))
            dialog.LeaveAlone();
        dialog.fileFor = [hostility, seed](const QString &name) -> std::optional<QByteArray> {
            return HostileFile(name, hostility, seed);
        };
    }

    QDialog *Dialog() { return dialog.Dialog(); }

    // Shows the device afresh, with the answers to the file requests of the load.
    void Open()
    {
        ModalAnswerer answerer(dialog.Dialog());
        dialog.answered.clear();
        dialog.Load(heldImage);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    void Close()
    {
        ModalAnswerer answerer(dialog.Dialog());
        dialog.Dialog()->close();
        QCoreApplication::processEvents();
    }

    // Opens the device and notes what Apply hands over with no edit; the dialog stays open.
    Places OpenFirst()
    {
        Open();
        openingWrites = Differences(Held(), dialog.Handed());
        return openingWrites;
    }

    // What the device holds: the image and the files the dialog has asked for so far.
    DeviceData Held() const { return {heldImage, dialog.answered}; }

    DeviceData Handed() { return dialog.Handed(); }

    // The bytes handed over that the device does not hold, but those the opening alone hands over:
    // they are a fault of their own.
    Places Written(const DeviceData &handed) const
    {
        Places written;
        for (const Place &place : Differences(Held(), handed))
            if (!openingWrites.count(place))
                written.insert(place);
        return written;
    }

private:
    DialogUnderTest &dialog;
    QByteArray heldImage;
    Places openingWrites;
};

} // namespace ApplyRule

#endif
