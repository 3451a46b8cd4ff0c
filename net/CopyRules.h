#ifndef COPYRULES_H
#define COPYRULES_H

#include "CopyFieldTable.h"
#include "CopyRun.h"

#include <QtGlobal>
#include <vector>

// What a copy of settings does to one target, per model, as tables: the groups of settings in
// the order they are applied, each under its flag byte of the choice record, with the image
// fields (a firmware gate row first closes the whole group) and the device files it carries
// from the source device.

// How a device file read from the source is changed for a target before it is written.
enum class CopyFileRewrite {
    Unchanged,
    // An action file: its entry is disabled when it addresses the target itself.
    ActionEntry,
    // An intercom address book without the target's last output row (type 3 or 6).
    BookWithoutTargetOutput,
    // An intercom address book without the target's last row of any type.
    BookWithoutTargetRow,
    // A thermostat address book without its local-output rows (type 6).
    BookWithoutLocalOutputs
};

struct CopyFileRule
{
    const char *name;
    CopyFileRewrite rewrite;
};

// A flag byte that always counts.
constexpr int CopyAlways = -1;

template <typename Model>
struct CopyGroup
{
    int flagByte;
    CopyFieldTable<Model> rows;
    // The copy progress advances once after the rows, and once after each file.
    bool stepAfterRows;
    std::vector<CopyFileRule> files;
    bool stepPerFile;
};

// Progress estimate per target: `steps` when one of the flags is chosen, else `otherwise`.
struct CopyEstimateRow
{
    std::vector<int> anyOfFlags;
    int steps;
    int otherwise;
};

template <typename Model>
struct CopyRules
{
    std::vector<CopyEstimateRow> estimate;
    int msPerStep;
    std::vector<CopyGroup<Model>> groups;
    // How many bytes of the target's image are written back.
    quint32 writeLength;
    // The plain "Copy Devices..." progress before each target's read and after its write.
    bool plainProgress;
};

inline bool CopyGroupChosen(const CopyRun &run, int flagByte)
{
    return flagByte == CopyAlways || run.IsChosen(flagByte);
}

// Sums the steps and the estimated time of every target.
inline void EstimateCopy(CopyRun &run, const std::vector<CopyEstimateRow> &rows, int msPerStep)
{
    int stepsPerTarget = 0;
    for (const CopyEstimateRow &row : rows) {
        bool any = false;
        for (int flag : row.anyOfFlags)
            any = any || run.IsChosen(flag);
        stepsPerTarget += any ? row.steps : row.otherwise;
    }
    run.totalSteps = stepsPerTarget * run.targets.size();
    run.estimatedMs = run.totalSteps * msPerStep;
}

#endif
