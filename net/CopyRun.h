#ifndef COPYRUN_H
#define COPYRUN_H

#include "CopyRules.h"
#include "QueltDevice.h"
#include "form_copy_device_setting_choice.h"

#include <QByteArray>
#include <QList>
#include <QTime>

// The working set of one copy of settings: created when the copy starts, gone when it returns.
struct CopyRun
{
    QueltDevice source;
    // The source's image as read; the rules build their model object over a copy of it.
    QByteArray sourceImage;
    QList<QueltDevice> targets;
    CopyDeviceChoice choice;
    QTime startTime;
    int totalSteps = 0;
    int estimatedMs = 0;
    int step = 0;
    bool cloudLinked = false;

    bool Chosen(int flagByte) const { return flagByte == CopyAlways || choice.flags[flagByte] != 0; }

    // Sums the steps and the estimated time of every target.
    void Estimate(const std::vector<CopyEstimateRow> &rows, int msPerStep)
    {
        int stepsPerTarget = 0;
        for (const CopyEstimateRow &row : rows) {
            bool any = false;
            for (int flag : row.anyOfFlags)
                any = any || Chosen(flag);
            stepsPerTarget += any ? row.steps : row.otherwise;
        }
        totalSteps = stepsPerTarget * targets.size();
        estimatedMs = totalSteps * msPerStep;
    }
};

#endif
