#include "QueltNetwork.h"

#include "ActionSettings_Entry.h"
#include "CopyAddressBook.h"
#include "CopyRun.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kenu.h"
#include "QueltDevices.h"
#include "genlib_versions.h"

#include <memory>

// The copy by groups of settings that the intercoms share: every target is read, receives the
// chosen groups from the source image and the source device's files, and is written back.

namespace {
constexpr int ActionEntryOffset = 160;
constexpr int ActionFileMinimumSize = ActionEntryOffset + ACTION_ENTRY_SIZE;

bool GatePasses(const CopyFirmwareGate &gate, const unsigned char *firmwarePatchMinorMajor)
{
    return GENLIB__IsFirmwareVersionAtLeast(firmwarePatchMinorMajor[2], firmwarePatchMinorMajor[1],
                                            firmwarePatchMinorMajor[0], gate.major, gate.minor, gate.patch, true);
}
} // namespace

template <typename Model>
void QueltNetwork::copyByGroups(CopyRun &run, const CopyRules<Model> &rules)
{
    run.Estimate(rules.estimate, rules.msPerStep);
    run.cloudLinked = false;
    const auto source = std::make_unique<Model>();
    source->Load_EepromImage(reinterpret_cast<const unsigned char *>(run.sourceImage.constData()));
    for (const QueltDevice &target : run.targets) {
        const CopyOutcome outcome = copyTargetByGroups(run, rules, *source, target);
        if (outcome == CopyOutcome::ReadOrFileFailed) {
            endCopyWithError(target.DeviceID);
            return;
        }
        if (outcome == CopyOutcome::WriteFailed) {
            endCopyWriteFailure(target.DeviceID);
            return;
        }
    }
    endCopyNormally(run);
}

template <typename Model>
QueltNetwork::CopyOutcome QueltNetwork::copyTargetByGroups(CopyRun &run, const CopyRules<Model> &rules,
                                                           const Model &source, const QueltDevice &target)
{
    const auto image = std::make_unique<Model>();
    if (rules.plainProgress)
        showPlainCopyProgress(run);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(target.MacAddress_Str);
    if (!ReadDeviceEEPROM(target.DeviceID, address, image->Get_EepromImagePointer(), false, 0))
        return CopyOutcome::ReadOrFileFailed;
    advanceCopyProgress(run);
    if (source.Is_LinkedToSite() || image->Is_LinkedToSite())
        run.cloudLinked = true;

    unsigned char firmware[3];
    image->Get_BaseSettings__FirmwareVersion(firmware);
    for (const CopyGroup<Model> &group : rules.groups) {
        if (!run.Chosen(group.flagByte) || !GatePasses(group.gate, firmware))
            continue;
        ApplyCopyFields(group.fields, source, *image);
        if (group.stepAfterFields)
            advanceCopyProgress(run);
        for (const CopyFileRule &file : group.files) {
            if (!copyFileToTarget(run, file, target))
                return CopyOutcome::ReadOrFileFailed;
            if (group.stepPerFile)
                advanceCopyProgress(run);
        }
    }

    if (!WriteDeviceEEPROM(target.DeviceID, image->Get_EepromImagePointer(), rules.writeLength, false, 0))
        return CopyOutcome::WriteFailed;
    advanceCopyProgress(run);
    if (rules.plainProgress)
        showPlainCopyProgress(run);
    return CopyOutcome::Done;
}

bool QueltNetwork::copyFileToTarget(const CopyRun &run, const CopyFileRule &rule, const QueltDevice &target)
{
    const QString name = QLatin1String(rule.name);
    if (!ReadFileFromDevice(run.source.DeviceID, name, false, 0))
        return false;
    QByteArray file = m_transferBuffer;
    rewriteCopiedFile(file, rule, target);
    return WriteFileToDevice(target.DeviceID, name, file, false, 0) == 0;
}

void QueltNetwork::rewriteCopiedFile(QByteArray &file, const CopyFileRule &rule, const QueltDevice &target)
{
    const QString name = QLatin1String(rule.name);
    switch (rule.rewrite) {
    case CopyFileRewrite::Unchanged:
        return;
    case CopyFileRewrite::ActionEntry:
        if (file.size() < ActionFileMinimumSize) {
            debugLine(QStringLiteral("COPY: %1 HOLDS NO WHOLE ACTION ENTRY (%2 BYTES), WRITTEN UNCHANGED")
                          .arg(name)
                          .arg(file.size()));
            return;
        }
        {
            ActionSettings_Entry entry;
            entry.Init(ActionEntryOffset, ACTION_ENTRY_SIZE, reinterpret_cast<unsigned char *>(file.data()));
            DisableActionTargetingDevice(entry, target.DeviceID, target.IpAddress_Str);
        }
        return;
    default:
        break;
    }
    if (!CopyAddressBook::IsWhole(file)) {
        debugLine(QStringLiteral("COPY: %1 HOLDS NO WHOLE ADDRESS BOOK (%2 BYTES), WRITTEN UNCHANGED")
                      .arg(name)
                      .arg(file.size()));
        return;
    }
    if (rule.rewrite == CopyFileRewrite::BookWithoutLocalOutputs)
        CopyAddressBook::RemoveLocalOutputRows(file);
    else
        CopyAddressBook::RemoveLastRowOfDevice(file, target.DeviceID,
                                               rule.rewrite == CopyFileRewrite::BookWithoutTargetOutput);
}

template void QueltNetwork::copyByGroups<Eeprom_Intercom>(CopyRun &, const CopyRules<Eeprom_Intercom> &);
template void QueltNetwork::copyByGroups<Eeprom_Intercom_Kenu>(CopyRun &, const CopyRules<Eeprom_Intercom_Kenu> &);
template void QueltNetwork::copyByGroups<Eeprom_Audio_Intercom>(CopyRun &, const CopyRules<Eeprom_Audio_Intercom> &);
