#ifndef BUTTONPANELCOPYPLAN_H
#define BUTTONPANELCOPYPLAN_H

#include "CopyFieldTable.h"

#include <QVector>

// How a copy of settings treats one button door panel model: the flag bytes of its block, the
// time the estimate counts per step, and the lists copied into each target.
template <class Model>
struct ButtonPanelCopyPlan
{
    // A list copied when its flag is chosen (always, for flag -1).
    struct Group
    {
        int flag = -1;
        CopyFieldTable<Model> rows;
    };

    // The model's flag bytes; -1 for a group the model lacks.
    struct Flags
    {
        int buttons = -1;
        int io = -1;
        int sip = -1;
        int http = -1;
        int rtsp = -1;
        int users = -1;
        int rfid = -1;
    };

    Flags flags;
    int stepMs = 0;

    // Network, video quality, levels, camera, others and buttons, in this order.
    QVector<Group> before;
    // The RFID reader; the users and tags files follow when its rows end open.
    CopyFieldTable<Model> rfidReader;
    // Relays and inputs; the input action files follow when its rows end open.
    CopyFieldTable<Model> io;
    // HTTP, SIP and RTSP, in this order.
    QVector<Group> after;
};

#endif
