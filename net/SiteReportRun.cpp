/*
 * Runs one site report from start to end: Execute creates the per-model EEPROM objects and the
 * report builder, writes the header, copies the device list under the registry lock, sums the
 * expected progress steps and resets the error log. Each device is read by its model's plan. The
 * image goes into the model object, flagged File reads go into a file table, and Table reads go
 * into an extension placed behind the image. A device read in full is handed to the builder, and a
 * failure becomes a failed row plus a log entry. Progress ticks once for the image and once for
 * each read. complete closes and saves the PDF, while the shutdown path drops the report; both
 * call the engine's release procedure.
 */
#include "SiteReportRun.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "LogMessageError.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "QueltNetwork.h"
#include "genlib_models.h"
#include "genlib_tablerows.h"
#include "genlib_versions.h"

#include <mutex>

const char *const SiteReportRun::LogName = "report_pdf_error";

namespace {
const char *const Title = "Quelt Cordane";
// A device with this code only raises a message box and is never read.
const uint16_t KeboModel = 27;
}  // namespace

// One object per model class, created in this order and destroyed in the reverse order.
struct SiteReportRun::ModelObjects
{
    Eeprom_OutdoorPanel__Pado pado;
    Eeprom_OutdoorPanel__Pafe pafe;
    Eeprom_OutdoorPanel__Pava pava;
    Eeprom_OutdoorPanel__Pemo pemo;
    // Codes 17, 19 and 21 share this one object, so each such device's image read overwrites the
    // previous one.
    Eeprom_Intercom intercom;
    Eeprom_Intercom_Kenu kenu;
    Eeprom_Intercom_Kebo kebo;
    Eeprom_Audio_Intercom audioIntercom;
    Eeprom_IO_Module_Bilo ioModule;
};

// What one device gathers until it is handed over or fails.
struct SiteReportRun::DeviceWork
{
    // Collects the File reads; its address enters m_fileTables only for the handover and is
    // removed right after.
    QueltDevice_FileManager files;
    QByteArray extension;
    unsigned char firmware[3] = {0, 0, 0};  // patch, minor, major
    // Makes tick show the raised count on the device's first step only.
    bool firstTick = true;
};

SiteReportRun::SiteReportRun(QueltNetwork &engine, QueltDevices &registry, const QString &pdfPath,
                             const Paperloom::CHOICE_REPORT &choice, const QHash<QString, QueltDevice> *chosen)
    : m_engine(engine), m_registry(registry), m_pdfPath(pdfPath), m_choice(choice),
      m_chosen(std::make_unique<QueltDevices>())
{
    // Starts empty so the copy holds only the chosen devices; with a null or empty chosen it stays
    // empty, and Execute then gives the builder the live registry.
    m_chosen->RemoveAllDevices();
    if (chosen) {
        for (const QueltDevice &device : *chosen)
            m_chosen->AddDevice(device);
    }
}

SiteReportRun::~SiteReportRun()
{
    // The report keeps a pointer to the chosen registry: it goes first.
    m_report.reset();
    // Freed after the report because the report may point to it.
    m_chosen.reset();
}

void SiteReportRun::createModels()
{
    // Created per run and freed by dropReport or complete; m_models holds raw pointers into this
    // object, so it is cleared before the object is reset.
    m_modelObjects = std::make_unique<ModelObjects>();
    ModelObjects &objects = *m_modelObjects;
    m_models = {{16, &objects.pado},     {25, &objects.pafe},          {28, &objects.pava},
                {18, &objects.pemo},     {17, &objects.intercom},      {19, &objects.intercom},
                {21, &objects.intercom}, {24, &objects.kenu},          {KeboModel, &objects.kebo},
                {22, &objects.audioIntercom}, {20, &objects.ioModule}};
}

void SiteReportRun::Execute()
{
    createModels();
    // The builder starts empty; the header and devices are added by the calls below.
    m_report = std::make_unique<Paperloom>(nullptr, QList<QByteArray>(), Paperloom::FileManagers(), QByteArray());
    QObject::connect(m_report.get(), &Paperloom::Show_ProgramMainWindow_ProgressDialog, &m_engine,
                     &QueltNetwork::Show_ProgramMainWindow_ProgressDialog);
    // When the header cannot be written to the PDF path, no device is read.
    if (!m_report->createHeader(m_pdfPath, m_choice)) {
        earlyExit();
        return;
    }
    QList<QueltDevice> devices;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry.GetMutex());
        // The builder gets the chosen copy when it holds devices, otherwise the live registry,
        // which is why later builder calls take the registry lock.
        m_report->setQueltDeviceList(m_chosen->GetDeviceCount() > 0 ? m_chosen.get() : &m_registry);
        m_fileTables.clear();
        // The first maximum shown is the registry's device count; the ticks then switch to
        // m_total.
        showProgress(true, false, QueltNetwork::tr("Creating Site Report.."), uint32_t(m_registry.GetDeviceCount()),
                     0);
        // Copied under the lock so the reading loop walks a fixed list while the registry may
        // change.
        devices = deviceList();
    }
    // The total is the sum of the per-model steps; for example, a code-16 panel and a code-18
    // keypad give 7 + 10 = 17, and readDevice may raise it further.
    for (const QueltDevice &device : devices)
        m_total += SiteReportPlan::StepsInTotal(device.ModelID);
    LogMessageError *log = LogMessageError::GetInstance();
    // Recreated so the log lists only this run's failures.
    log->DeleteLogFiles(QLatin1String(LogName));
    log->CreateLogFiles(QLatin1String(LogName));
    for (const QueltDevice &device : devices) {
        // Checked before each device, so a device already started is read to its end.
        if (QueltNetwork::IsShutdownAsked())
            break;
        reportDevice(device);
    }
    if (QueltNetwork::IsShutdownAsked())
        stopForShutdown();
    else
        complete();
}

void SiteReportRun::earlyExit()
{
    // Hides the progress, shows the file error and frees the builder and models; no release
    // procedure runs here, and the chosen copy lives until destruction.
    showProgress(false, false, QString(), 0, 0);
    emit m_engine.ViewMessageBox(QueltNetwork::tr("I cannot access to file!"), 3);
    dropReport();
}

// The program is closing: nothing is printed (a file at the path stays as it was), the devices
// are released as at the end.
void SiteReportRun::stopForShutdown()
{
    m_engine.OnStartReleaseProcedure();
    showProgress(false, false, QString(), 0, 0);
    dropReport();
}

void SiteReportRun::dropReport()
{
    m_report.reset();
    m_models.clear();
    m_modelObjects.reset();
}

// Door panels first, then type 0x11, the intercoms of both kinds together, the I/O modules last;
// each group in the registry's own order. IP interfaces and other types are left out.
QList<QueltDevice> SiteReportRun::deviceList()
{
    // The group order sets the report order; a device whose type is in no group is left out.
    const QList<QList<quint8>> groups = {{QueltDevices::TYPE_DOOR_PANEL},
                                         {0x11},
                                         {QueltDevices::TYPE_VIDEO_INTERCOM, QueltDevices::TYPE_AUDIO_INTERCOM},
                                         {QueltDevices::TYPE_IO_MODULE}};
    const QHash<QString, QueltDevice> &records = *m_registry.GetDevicesHash();
    QList<QueltDevice> devices;
    for (const QList<quint8> &types : groups) {
        for (const QueltDevice &record : records) {
            if (types.contains(record.TypeOfDevice))
                devices.append(record);
        }
    }
    return devices;
}

void SiteReportRun::reportDevice(const QueltDevice &record)
{
    QString address;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry.GetMutex());
        // The address is looked up by MAC under the lock and is used for the image read.
        address = m_registry.GetDeviceConfigurationIpAddress_Str(record.MacAddress_Str);
    }
    // A Kebo device gets no row, no tick and no log entry.
    if (record.ModelID == KeboModel) {
        emit m_engine.ViewMessageBox(QStringLiteral("WORK IN PROGRESS"), 0);
        return;
    }
    const SiteReportPlan *plan = SiteReportPlan::ForModel(record.ModelID);
    eeprom__base *model = m_models.value(record.ModelID);
    // A code without a plan or a model object is skipped the same way, with no row and no tick.
    if (plan && model)
        readDevice(record, address, *plan, *model);
}

void SiteReportRun::readDevice(const QueltDevice &record, const QString &address, const SiteReportPlan &plan,
                               eeprom__base &model)
{
    DeviceWork work;
    // Zero-filled, so a window that is not read (flag off or firmware too old) stays zeros; plans
    // without tables give an empty extension.
    work.extension = QByteArray(int(plan.extensionSize), '\0');
    // The image is read as the record's model, never as another device that shares its ID; an
    // image of another model is no device of this branch.
    if (!m_engine.readImageOfModel(record.DeviceID, record.ModelID, address, model.Get_EepromImagePointer(), false,
                                   0)
        || model.Get_BaseSettings__ModelID() != record.ModelID) {
        fail(record, work);
        return;
    }
    // This tick counts the image read.
    tick(work);
    model.Get_BaseSettings__FirmwareVersion(work.firmware);
    // Raised only after the firmware is known, so the ticks that follow show the larger total.
    if (plan.totalRaise > 0 && firmwareAtLeast(work.firmware, plan.totalRaiseFirmware))
        m_total += plan.totalRaise;
    for (const SiteReportRead &read : plan.reads) {
        // A read whose flag is off or whose firmware the device does not reach is skipped without
        // a tick.
        if (m_choice.flags[read.flag] == 0 || !firmwareAtLeast(work.firmware, read.firmware))
            continue;
        // The first failing read abandons the device; the files already gathered are dropped with
        // work.
        if (!readFile(record, read, work)) {
            fail(record, work);
            return;
        }
        tick(work);
    }
    handOver(plan, model, work);
}

bool SiteReportRun::readFile(const QueltDevice &record, const SiteReportRead &read, DeviceWork &work)
{
    const QString name = QString::fromLatin1(read.name);
    // The content is in the engine's transfer buffer and is taken from there before the next read.
    if (!m_engine.ReadFileFromDevice(record.DeviceID, name, false, 0))
        return false;
    if (read.kind == SiteReportRead::Kind::File)
        work.files.Add_File(name, m_engine.TransferBuffer());
    else
        placeWindow(work.extension, read, m_engine.TransferBuffer());
    return true;
}

// A table's window: the file's head and as many whole rows as the window shows, then zeros.
void SiteReportRun::placeWindow(QByteArray &extension, const SiteReportRead &read, const QByteArray &file)
{
    const QByteArray rows = GENLIB__GetFileTableRows(file);
    // Integer division keeps only whole rows of the window's row area; a file with more rows is
    // cut to this many.
    const uint32_t room = GENLIB__TableRowAreaLength(SiteReportPlan::TableWindowSize) / read.rowSize;
    const uint32_t count = qMin(uint32_t(rows.size()) / read.rowSize, room);
    const QByteArray window = file.left(int(GENLIB_TABLE_HEAD_SIZE)) + rows.left(int(count * read.rowSize));
    // Overwrites the zeros at the window's offset; bytes after the copied rows stay zero.
    extension.replace(int(read.window), window.size(), window);
}

void SiteReportRun::handOver(const SiteReportPlan &plan, eeprom__base &model, DeviceWork &work)
{
    // The block is the model's image followed by the extension; for a door panel, that is the
    // image size plus 20003 bytes.
    QByteArray block(reinterpret_cast<const char *>(model.Get_EepromImagePointer()),
                     int(model.Get_EepromImageSize()));
    block += work.extension;
    // Below the plan's file-table firmware, the builder gets an empty map.
    if (plan.keepsFileTable && firmwareAtLeast(work.firmware, plan.fileTableFirmware))
        m_fileTables.insert(model.Get_BaseSettings__DeviceID(), &work.files);
    {
        // The report looks devices up in a registry that the socket thread may change.
        std::lock_guard<std::recursive_mutex> lock(m_registry.GetMutex());
        m_report->writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(), m_fileTables);
    }
    m_fileTables.clear();
}

void SiteReportRun::fail(const QueltDevice &record, DeviceWork &work)
{
    // The log entry and the failed row carry the same ID, addresses, description and "ZQ" model
    // text.
    const QString id = QString::number(record.DeviceID);
    const QString modelText = QStringLiteral("ZQ ") + GENLIB__GetDeviceModelNameFromModelID(record.ModelID);
    LogMessageError::GetInstance()->AddLogEntry(QLatin1String(LogName), id, record.IpAddress_Str,
                                                record.MacAddress_Str, record.Description, modelText);
    // Ticks even on failure so that the progress still moves for this device.
    tick(work);
    // Drops any file table left over before the failed row is written.
    m_fileTables.clear();
    m_report->writeFailedDeviceToFile(id, record.MacAddress_Str, record.IpAddress_Str, modelText,
                                      record.Description);
    // Makes complete show the failure-log message.
    m_anyFailed = true;
}

// The first tick of a device shows the count after its rise, every later one the count before.
void SiteReportRun::tick(DeviceWork &work)
{
    ++m_steps;
    // Example: with m_steps at 4 before a device, its ticks show 5, 5, 6, 7, so after the first
    // step the display lags one step behind.
    const uint32_t shown = work.firstTick ? m_steps : m_steps - 1;
    work.firstTick = false;
    showProgress(true, false, QueltNetwork::tr("Creating Site Report.."), m_total, shown);
}

void SiteReportRun::complete()
{
    // A fixed maximum of 100 and value 0, with a cancel button, while the PDF is made.
    showProgress(true, true, QueltNetwork::tr("Creation PDF..."), 100, 0);
    // From here on, the builder's progress signal no longer reaches the engine.
    QObject::disconnect(m_report.get(), &Paperloom::Show_ProgramMainWindow_ProgressDialog, &m_engine,
                        &QueltNetwork::Show_ProgramMainWindow_ProgressDialog);
    // Save runs only when closeFile succeeds; either failure gives the error message below.
    const bool printed = m_report->closeFile() && m_report->Save(nullptr, m_pdfPath);
    emit m_engine.ResetMainWindow();
    m_engine.OnStartReleaseProcedure();
    showProgress(false, false, QString(), 0, 0);
    if (printed)
        emit m_engine.ViewMessageBox(QueltNetwork::tr("Report Creation Completed!\n "), 1);
    else
        emit m_engine.ViewMessageBox(QueltNetwork::tr("The report could not be written!"), 3);
    // Freed before the chosen copy it may point to, in the same order as in the destructor.
    m_report.reset();
    m_chosen.reset();
    // The failure-log message comes after the completion message.
    if (m_anyFailed)
        emit m_engine.ViewMessageBox(QueltNetwork::FailureLogMessage(QLatin1String(LogName)), 5);
    m_models.clear();
    m_modelObjects.reset();
}

void SiteReportRun::showProgress(bool show, bool cancelButton, const QString &text, uint32_t maximum,
                                 uint32_t value)
{
    emit m_engine.Show_ProgramMainWindow_ProgressDialog(show, QLatin1String(Title), cancelButton, text, 0, maximum,
                                                        value);
}

bool SiteReportRun::firmwareAtLeast(const unsigned char *version, const SiteReportFirmware &required)
{
    // version holds patch, minor, major, so its bytes are passed in reverse to line up with the
    // required major, minor, patch.
    return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], required.major, required.minor,
                                            required.patch, true);
}
