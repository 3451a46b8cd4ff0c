/*
 * Copies the settings of one device onto other devices of the same model.
 * OnStartCopyDeviceSettings holds the device-write guard, collects the source and targets into a
 * CopyRun, and uses the source's model to choose the image type, whether the source's files are
 * read, and the rule method. readSourceAndCopy reads the source image and files, stamps the start
 * time, and hands the run to that rule. The rule reads each target with readCopyTarget, writes
 * with writeCopyImage and writeCopyFile, and ends with endCopyNormally or an error ending. CopyRun
 * carries the step counts and time estimate that the progress helpers show.
 */
#include "QueltNetwork.h"

#include "ActionSettings_Entry.h"
#include "DeviceWriteRun.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevices.h"
#include "genlib_ipaddress.h"

#include <QSet>

#include <memory>
#include <mutex>

// The rule methods run inside this call, so the guard spans every read and write of the copy.
void QueltNetwork::OnStartCopyDeviceSettings(QString sourceId, QList<QString> targetIds,
                                             form_copy_device_setting::CHOICE_COPY_DEVICE choice)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    CopyRun run;
    run.choice = choice;
    if (!findCopySourceAndTargets(sourceId, targetIds, run)) {
        endCopyQuietly();
        return;
    }
    // Models 16, 18, 25 and 28 also bring their files. Models 17, 19 and 21 share one image type
    // and rule, and models 20 and 27 have no rule. Any other model ends the run without a message.
    switch (run.source.ModelID) {
    case 16:
        readSourceAndCopy<Eeprom_OutdoorPanel__Pado>(run, true, &QueltNetwork::copyPadoSettings);
        break;
    case 17:
    case 19:
    case 21:
        readSourceAndCopy<Eeprom_Intercom>(run, false, &QueltNetwork::copyIntercomSettings);
        break;
    case 18:
        readSourceAndCopy<Eeprom_OutdoorPanel__Pemo>(run, true, &QueltNetwork::copyPemoSettings);
        break;
    case 20:
        readSourceAndCopy<Eeprom_IO_Module_Bilo>(run, false, nullptr);
        break;
    case 22:
        readSourceAndCopy<Eeprom_Audio_Intercom>(run, false, &QueltNetwork::copyAudioIntercomSettings);
        break;
    case 23:
        readSourceAndCopy<Eeprom_Ip_Interface_Tarm>(run, false, &QueltNetwork::copyIpInterfaceSettings);
        break;
    case 24:
        readSourceAndCopy<Eeprom_Intercom_Kenu>(run, false, &QueltNetwork::copyKenuSettings);
        break;
    case 25:
        readSourceAndCopy<Eeprom_OutdoorPanel__Pafe>(run, true, &QueltNetwork::copyPafeSettings);
        break;
    case 27:
        readSourceAndCopy<Eeprom_Intercom_Kebo>(run, false, nullptr);
        break;
    case 28:
        readSourceAndCopy<Eeprom_OutdoorPanel__Pava>(run, true, &QueltNetwork::copyPavaSettings);
        break;
    default:
        endCopyQuietly();
        break;
    }
}

// Returns false when no device's ID text equals sourceId, leaving run.targets unchanged. The scan
// does not stop at a match, so if two devices share an ID, the one met last in hash order becomes
// the source.
bool QueltNetwork::findCopySourceAndTargets(const QString &sourceId, const QList<QString> &targetIds, CopyRun &run)
{
    // The registry's recursive mutex is held for both scans and the address lookup, so the device
    // hash cannot change between them.
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
    bool sourceFound = false;
    for (const QueltDevice &device : *devices) {
        if (QString::number(device.DeviceID) == sourceId) {
            run.source = device;
            sourceFound = true;
        }
    }
    if (!sourceFound)
        return false;

    QSet<QString> matched;
    for (const QueltDevice &device : *devices) {
        const QString idText = QString::number(device.DeviceID);
        for (const QString &targetId : targetIds) {
            if (targetId != idText)
                continue;
            matched.insert(targetId);
            // A matched device is kept only when it has the source's model; devices of other
            // models are logged and left out.
            if (device.ModelID == run.source.ModelID)
                run.targets.append(device);
            else
                debugLine(QStringLiteral("COPIA DISPOSITIVI: ID %1 di altro modello (%2), escluso")
                              .arg(idText)
                              .arg(device.ModelID));
        }
    }
    // Each requested ID that matched no device is logged after the scan, and the copy still goes
    // on with the rest.
    for (const QString &targetId : targetIds) {
        if (!matched.contains(targetId))
            debugLine(QStringLiteral("COPIA DISPOSITIVI: ID %1 non trovato").arg(targetId));
    }
    // The source's address is looked up by its MAC text.
    run.sourceAddress = m_registry->GetDeviceConfigurationIpAddress_Str(run.source.MacAddress_Str);
    return true;
}

// rules is called only after the source image, and for file models every accepted file, has been
// read. Any read failure has already been reported, and in that case the method returns without
// calling it.
template <class Model>
void QueltNetwork::readSourceAndCopy(CopyRun &run, bool withFiles, void (QueltNetwork::*rules)(CopyRun &, Model &))
{
    // The source image lives on the heap for the length of the copy. rules receives it by
    // reference, so a rule may change it.
    const auto source = std::make_unique<Model>();
    uint32_t count = 0;
    QVector<zqfs_file_header_typedef> headers;
    // The file list is fetched before the image read; only the headers are used, not the count.
    if (withFiles)
        GetFileListFromDevice(run.source.DeviceID, &count, &headers);
    if (!readImageOfModel(run.source.DeviceID, run.source.ModelID, run.sourceAddress,
                          source->Get_EepromImagePointer(), false, 0)) {
        endCopyWithError(run.source.DeviceID);
        return;
    }
    if (withFiles) {
        if (!readCopySourceFiles(run, headers))
            return;
    } else {
        // Without files, the read is shown as finished: one step of one.
        updateProgress(1, tr("Read Source Device..."), 0, 1, 1);
    }

    hideProgress(1);
    // When m_copyClock is set, it supplies the time in place of the system clock, here and in the
    // progress estimates.
    run.startTime = m_copyClock ? m_copyClock() : QTime::currentTime();
    // Model 27 stops here with a message, before the missing-rule check would end it quietly.
    if (run.source.ModelID == 27) {
        emit ViewMessageBox(QStringLiteral("WORK IN PROGRESS"), 1);
        return;
    }
    if (!rules) {
        endCopyQuietly();
        return;
    }
    (this->*rules)(run, *source);
}

// Accepts a header's name only if it ends inside the name field, is not empty, and holds no slash,
// backslash or '..' and no control byte or DEL. A name filling all NameSize bytes has no
// terminator and is refused; a name such as users_table passes.
bool QueltNetwork::CopyFileNameIsPlain(const zqfs_file_header_typedef &header)
{
    const char *field = reinterpret_cast<const char *>(header.bytes + zqfs_file_header_typedef::NameOffset);
    const int length = int(qstrnlen(field, zqfs_file_header_typedef::NameSize));
    if (length == 0 || length == zqfs_file_header_typedef::NameSize)
        return false;
    const QByteArray name(field, length);
    if (name.contains('/') || name.contains('\\') || name.contains(".."))
        return false;
    for (const char c : name) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return false;
    }
    return true;
}

bool QueltNetwork::readCopySourceFiles(CopyRun &run, const QVector<zqfs_file_header_typedef> &headers)
{
    QStringList names;
    // Refused names are logged as the hex of the whole name field and never read. They count
    // neither in the progress maximum nor in sourceFiles.
    for (const zqfs_file_header_typedef &header : headers) {
        if (CopyFileNameIsPlain(header))
            names << header.FileName();
        else
            debugLine(QStringLiteral("COPIA DISPOSITIVI: nome di file non valido saltato: %1")
                          .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(header.bytes)
                                                                  + zqfs_file_header_typedef::NameOffset,
                                                              zqfs_file_header_typedef::NameSize)
                                                       .toHex())));
    }

    const auto now = [this] { return m_copyClock ? m_copyClock() : QTime::currentTime(); };
    // The maximum is one more than the file count, so the bar starts at 1 before any file is read.
    // Three files give a maximum of 4, shown as 1, 2, 3, then 4.
    const int maximum = names.size() + 1;
    double remaining = 6;
    // Model 18 first shows 12 seconds but counts down from 8; other models start and count down
    // from 6.
    if (run.source.ModelID == 18) {
        showSourceReadProgress(12, maximum, 1);
        remaining = 8;
    } else {
        showSourceReadProgress(remaining, maximum, 1);
    }
    QTime lastDecrement = now();
    for (const QString &name : names) {
        const QTime started = now();
        // ReadFileFromDevice leaves the content in m_transferBuffer. It is copied into sourceFiles
        // with its name before the next read overwrites it.
        if (!ReadFileFromDevice(run.source.DeviceID, name, false, 0)) {
            endCopyWithError(run.source.DeviceID);
            return false;
        }
        run.sourceFiles.append({name, m_transferBuffer});
        // The estimate drops by one second only when more than 999 ms passed between the last drop
        // and the start of this file, so it falls by at most one second per file. A negative
        // estimate is shown as 1.
        if (lastDecrement.msecsTo(started) > 999) {
            remaining -= 1;
            lastDecrement = now();
        }
        if (remaining < 0)
            remaining = 1;
        showSourceReadProgress(remaining, maximum, run.sourceFiles.size() + 1);
    }
    return true;
}

void QueltNetwork::showSourceReadProgress(double remaining, int maximum, int value)
{
    updateProgress(1,
                   tr("Read Source Device...\n\nRemain about  %1 second").arg(QString::number(remaining, 'g', 6)),
                   0, uint32_t(maximum), uint32_t(value));
}

// Targets are read with the source's model, which findCopySourceAndTargets made them share. A
// failed read reports the target's ID and returns false, and the caller just stops.
bool QueltNetwork::readCopyTarget(CopyRun &run, const QueltDevice &target, unsigned char *image)
{
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(target.MacAddress_Str);
    if (readImageOfModel(target.DeviceID, run.source.ModelID, address, image, false, 0))
        return true;
    endCopyWithError(target.DeviceID);
    return false;
}

// A failed write hides the progress, reports a failed outcome for this target, and ends the copy
// with FinishCopyDevice. The message box is shown only when withMessage is set.
bool QueltNetwork::writeCopyImage(quint16 targetId, const unsigned char *image, uint32_t length, bool withMessage)
{
    if (WriteDeviceEEPROM(targetId, image, length, false, 0))
        return true;
    hideProgress(1);
    emit Write_EepromAndFiles_Esit(targetId, false);
    emit FinishCopyDevice();
    if (withMessage)
        emit ViewMessageBox(tr("Error while contacting device (ID %1)").arg(targetId), 3);
    return false;
}

bool QueltNetwork::writeCopyFile(CopyRun &run, quint16 targetId, const QString &name, const QByteArray &content)
{
    // A nonzero result from WriteFileToDevice means failure. Each written file advances the copy
    // progress by one step.
    if (WriteFileToDevice(targetId, name, content, false, 0) != 0) {
        endCopyWithError(targetId);
        return false;
    }
    advanceCopyProgress(run);
    return true;
}

void QueltNetwork::UpdateCopyDevicesProgress(int estimatedMs, QTime startTime, int totalSteps, int currentStep)
{
    const QTime now = m_copyClock ? m_copyClock() : QTime::currentTime();
    // Seconds left are the estimate minus the time since startTime, cut to whole seconds and never
    // below 1. An estimate of 9000 ms with 2500 ms elapsed gives 6.
    int remaining = (estimatedMs - startTime.msecsTo(now)) / 1000;
    if (remaining < 1)
        remaining = 1;
    // The bar shows currentStep + 1 of totalSteps, so step 0 already shows as 1.
    emit Show_ProgramMainWindow_ProgressDialog(
        true, QStringLiteral("Quelt Cordane"), false,
        tr("Copy Devices...\n\nRemain about  %1 seconds").arg(remaining), 0,
        uint32_t(totalSteps), uint32_t(currentStep + 1));
}

void QueltNetwork::showCopyProgress(const CopyRun &run)
{
    UpdateCopyDevicesProgress(run.estimatedMs, run.startTime, run.totalSteps, run.step);
}

// Shows the current step before counting it, so a run at step 2 displays 3 and then moves to step
// 3.
void QueltNetwork::advanceCopyProgress(CopyRun &run)
{
    showCopyProgress(run);
    ++run.step;
}

// Only action types 3 and 6 name another device. Such an entry is disabled when both its device ID
// and its address text match; all other entries are left as they are.
void QueltNetwork::DisableActionTargetingDevice(ActionSettings_Entry &entry, quint16 deviceId, const QString &ipText)
{
    quint16 entryId = 0;
    const quint8 *ip = nullptr;
    if (entry.Get_ActionType() == 3) {
        entryId = entry.Get_Params_TrigRemoteOutput()->RemoteDeviceId;
        ip = entry.Get_Params_TrigRemoteOutput()->RemoteDeviceIp;
    } else if (entry.Get_ActionType() == 6) {
        entryId = entry.Get_Params_StartIntercomCall()->IntercomId;
        ip = entry.Get_Params_StartIntercomCall()->IntercomIp;
    } else {
        return;
    }
    if (entryId == deviceId && GENLIB__IpAddressToString(ip) == ipText)
        entry.Set_Action_Disabled();
}

// The success message and FinishCopyDevice come first. The relink question follows only for a
// cloud-linked run.
void QueltNetwork::endCopyNormally(const CopyRun &run)
{
    emit ViewMessageBox(tr("Copy of devices completed successfully"), 1);
    emit FinishCopyDevice();
    if (run.cloudLinked)
        askCopyRelink();
    else
        endCopyQuietly();
}

void QueltNetwork::endCopyWithError(quint16 deviceId)
{
    hideProgress(1);
    emit ViewMessageBox(tr("Error while contacting device (ID %1)").arg(deviceId), 3);
}

void QueltNetwork::endCopyQuietly()
{
    hideProgress(1);
    debugLine(QStringLiteral("COPIA DISPOSITIVI CONCLUSA"));
}

// The yes or no answer, returned through the signal by the receiver, goes to followRelinkAnswer
// while a waiting bar with no range is shown. The bar is hidden once that call returns.
void QueltNetwork::askCopyRelink()
{
    hideProgress(1);
    const QuestionAnswer relink = emit ViewMessageBox_YesOrNo(
        QStringLiteral("Quelt Cordane"),
        tr("Site settings have been found on the Quelt Cloud, to maintain the correct operation please relink the "
           "device to the cloud.\nPress YES for Relink Site to Quelt Cloud otherwise will start the Unlink "
           "procedure (Fail this procedure may Nubrio App not working correctly)"),
        1);
    updateProgress(1, tr("Please wait.."), 0, 0, 0);
    followRelinkAnswer(relink);
    hideProgress(1);
    debugLine(QStringLiteral("COPIA DISPOSITIVI CONCLUSA"));
}
