/*
 * Copies the chosen settings groups from a source intercom image to each target in turn.
 * copyByGroups adds the time estimate and walks the targets. copyTargetByGroups opens each target
 * image and applies each chosen group's field rows to it. It then copies that group's files from
 * the source device, rewriting address books and action files for the target, and writes the image
 * back. The run stops at the first target that fails, and the three image models are instantiated
 * here.
 */
#include "QueltNetwork.h"
#include "QueltNetwork_copytarget.h"

#include "ActionSettings_Entry.h"
#include "CopyAddressBook.h"
#include "CopyRules.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kenu.h"

#include <memory>

// The copy by groups of settings that the intercoms share: every target is read, receives the
// chosen groups from the source image and the source device's files, and is written back.

namespace CopyGroupsLoop {
// The action entry sits 160 bytes into an action file, so a file is rewritten only when it reaches
// past that entry's end.
constexpr int ActionEntryOffset = 160;
constexpr int ActionFileMinimumSize = ActionEntryOffset + ACTION_ENTRY_SIZE;
} // namespace CopyGroupsLoop

template <typename Model>
void QueltNetwork::copyByGroups(CopyRun &run, Model &source, const CopyRules<Model> &rules)
{
    // The estimate is added before any target is read, and cloudLinked is cleared so that only
    // targets read in this run can set it.
    EstimateCopy(run, rules.estimate, rules.msPerStep);
    run.cloudLinked = false;
    for (const QueltDevice &target : run.targets) {
        // A failing target ends the loop at once, so endCopyNormally is reached only when every
        // target succeeded.
        if (!copyTargetByGroups(run, source, rules, target))
            return;
    }
    endCopyNormally(run);
}

template <typename Model>
bool QueltNetwork::copyTargetByGroups(CopyRun &run, Model &source, const CopyRules<Model> &rules,
                                      const QueltDevice &target)
{
    if (rules.plainProgress)
        showPlainCopyProgress(run);
    const std::unique_ptr<Model> image = openCopyTarget(run, source, target);
    if (!image)
        return false;

    CopyPair<Model> pair{source, *image, target.IpAddress_Str};
    for (const CopyGroup<Model> &group : rules.groups) {
        // A group is skipped when it isn't chosen or when Apply returns false, and its files are
        // then not copied either.
        if (!CopyGroupChosen(run, group.flagByte) || !group.rows.Apply(pair))
            continue;
        if (group.stepAfterRows)
            advanceCopyProgress(run);
        for (const CopyFileRule &file : group.files) {
            if (!copyFileToTarget(run, file, target, group.stepPerFile))
                return false;
        }
    }

    // Only rules.writeLength bytes of the image go back, e.g. 0x8000 for the Kenu rules.
    if (!writeCopyImage(target.DeviceID, image->Get_EepromImagePointer(), rules.writeLength, false))
        return false;
    advanceCopyProgress(run);
    if (rules.plainProgress)
        showPlainCopyProgress(run);
    return true;
}

bool QueltNetwork::copyFileToTarget(CopyRun &run, const CopyFileRule &rule, const QueltDevice &target, bool step)
{
    const QString name = QLatin1String(rule.name);
    if (!ReadFileFromDevice(run.source.DeviceID, name, false, 0)) {
        endCopyWithError(target.DeviceID);
        return false;
    }
    // The rewrite works on this copy, so m_transferBuffer keeps the bytes as read from the source.
    QByteArray file = m_transferBuffer;
    rewriteCopiedFile(file, rule, target);
    // With step set, writeCopyFile does the write; otherwise a return of 0 from WriteFileToDevice
    // counts as success and anything else ends the copy with an error.
    if (step)
        return writeCopyFile(run, target.DeviceID, name, file);
    if (WriteFileToDevice(target.DeviceID, name, file, false, 0) == 0)
        return true;
    endCopyWithError(target.DeviceID);
    return false;
}

void QueltNetwork::rewriteCopiedFile(QByteArray &file, const CopyFileRule &rule, const QueltDevice &target)
{
    using namespace CopyGroupsLoop;
    const QString name = QLatin1String(rule.name);
    if (rule.rewrite == CopyFileRewrite::Unchanged)
        return;
    if (rule.rewrite == CopyFileRewrite::ActionEntry) {
        if (file.size() < ActionFileMinimumSize) {
            debugLine(QStringLiteral("COPY: %1 HOLDS NO WHOLE ACTION ENTRY (%2 BYTES), WRITTEN UNCHANGED")
                          .arg(name)
                          .arg(file.size()));
            return;
        }
        ActionSettings_Entry entry;
        // The entry is laid over the file's own bytes at the offset, so disabling the actions that
        // target this device edits the file in place.
        entry.Init(ActionEntryOffset, ACTION_ENTRY_SIZE, reinterpret_cast<unsigned char *>(file.data()));
        DisableActionTargetingDevice(entry, target.DeviceID, target.IpAddress_Str);
        return;
    }
    if (!CopyAddressBook::IsWhole(file)) {
        debugLine(QStringLiteral("COPY: %1 HOLDS NO WHOLE ADDRESS BOOK (%2 BYTES), WRITTEN UNCHANGED")
                      .arg(name)
                      .arg(file.size()));
        return;
    }
    // Address books lose their local output rows, or else the target device's last row, with the
    // flag true only for BookWithoutTargetOutput.
    if (rule.rewrite == CopyFileRewrite::BookWithoutLocalOutputs)
        CopyAddressBook::RemoveLocalOutputRows(file);
    else
        CopyAddressBook::RemoveLastRowOfDevice(file, target.DeviceID,
                                               rule.rewrite == CopyFileRewrite::BookWithoutTargetOutput);
}

void QueltNetwork::showPlainCopyProgress(const CopyRun &run)
{
    // Step counts from zero, so the dialog shows step+1 of totalSteps.
    emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), false, tr("Copy Devices..."), 0,
                                               uint32_t(run.totalSteps), uint32_t(run.step + 1));
}

// copyByGroups is defined only in this file, so each model the rule files call it with is
// instantiated here.
template void QueltNetwork::copyByGroups<Eeprom_Intercom>(CopyRun &, Eeprom_Intercom &,
                                                          const CopyRules<Eeprom_Intercom> &);
template void QueltNetwork::copyByGroups<Eeprom_Intercom_Kenu>(CopyRun &, Eeprom_Intercom_Kenu &,
                                                               const CopyRules<Eeprom_Intercom_Kenu> &);
template void QueltNetwork::copyByGroups<Eeprom_Audio_Intercom>(CopyRun &, Eeprom_Audio_Intercom &,
                                                                const CopyRules<Eeprom_Audio_Intercom> &);
