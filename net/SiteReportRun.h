#ifndef SITEREPORTRUN_H
#define SITEREPORTRUN_H

#include "QueltDevice.h"
#include "SiteReportPlan.h"
#include "paperloom.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

class QueltDevice_FileManager;
class QueltDevices;
class QueltNetwork;
class eeprom__base;

// One site report: reads every door panel, intercom and I/O module of the engine's registry,
// model by model, hands each device read in full to the report builder and each failed one as a
// red row and a log entry, then prints the report and releases all devices. Once the shut-down is
// asked for, it reads no further device, prints nothing and releases them. Runs in the engine's
// thread; the registry is read under its lock.
class SiteReportRun
{
public:
    static const char *const LogName;

    // chosen: the devices the report's settings may refer to (may be null).
    SiteReportRun(QueltNetwork &engine, QueltDevices &registry, const QString &pdfPath,
                  const Paperloom::CHOICE_REPORT &choice, const QHash<QString, QueltDevice> *chosen);
    ~SiteReportRun();

    void Execute();

private:
    struct DeviceWork;
    struct ModelObjects;

    void createModels();
    void earlyExit();
    void stopForShutdown();
    void dropReport();
    QList<QueltDevice> deviceList();
    void reportDevice(const QueltDevice &record);
    void readDevice(const QueltDevice &record, const QString &address, const SiteReportPlan &plan,
                    eeprom__base &model);
    bool readFile(const QueltDevice &record, const SiteReportRead &read, DeviceWork &work);
    void handOver(const SiteReportPlan &plan, eeprom__base &model, DeviceWork &work);
    void fail(const QueltDevice &record, DeviceWork &work);
    void tick(DeviceWork &work);
    void complete();
    void showProgress(bool show, bool cancelButton, const QString &text, uint32_t maximum, uint32_t value);
    static void placeWindow(QByteArray &extension, const SiteReportRead &read, const QByteArray &file);
    static bool firmwareAtLeast(const unsigned char *version, const SiteReportFirmware &required);

    QueltNetwork &m_engine;
    QueltDevices &m_registry;
    QString m_pdfPath;
    Paperloom::CHOICE_REPORT m_choice;
    std::unique_ptr<QueltDevices> m_chosen;
    std::unique_ptr<ModelObjects> m_modelObjects;
    QHash<uint16_t, eeprom__base *> m_models;
    std::unique_ptr<Paperloom> m_report;
    QMap<unsigned short, QueltDevice_FileManager *> m_fileTables;
    uint32_t m_steps = 0;
    uint32_t m_total = 0;
    bool m_anyFailed = false;
};

#endif
