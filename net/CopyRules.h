#ifndef COPYRULES_H
#define COPYRULES_H

#include "CopyFields.h"

#include <QtGlobal>
#include <vector>

// What a copy of settings does to one target, per model, as tables: the groups of settings in
// the order they are applied, each under its flag byte of the choice record and its firmware
// gate, with the image fields and the device files it carries from the source.

// The lowest target firmware a group needs (major, minor, patch); 0.0.0 lets every target have it.
struct CopyFirmwareGate
{
    quint8 major = 0;
    quint8 minor = 0;
    quint8 patch = 0;
};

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
    CopyFirmwareGate gate;
    CopyFieldTable<Model> fields;
    // The copy progress advances once after the fields, and once after each file.
    bool stepAfterFields;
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

#endif
