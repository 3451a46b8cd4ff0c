#ifndef SITEREPORTPLAN_H
#define SITEREPORTPLAN_H

#include <QByteArray>
#include <QVector>
#include <cstdint>

// What the site report reads of a device of one model, in the order it reads it: the device
// files under the report-section flag that asks for them and the firmware that they need.
struct SiteReportFirmware
{
    uint8_t major = 0;
    uint8_t minor = 0;
    uint8_t patch = 0;
};

struct SiteReportRead
{
    enum class Kind {
        File,   // kept in the device's file table under its name
        Table   // a table file laid as a window behind the image
    };
    Kind kind;
    int flag;                     // byte of the report choice that asks for it
    SiteReportFirmware firmware;  // the image's firmware must be at least this
    QByteArray name;
    uint32_t rowSize = 0;         // Table: bytes per row
    uint32_t window = 0;          // Table: where its window begins behind the image
};

struct SiteReportPlan
{
    QVector<SiteReportRead> reads;
    bool keepsFileTable = true;
    SiteReportFirmware fileTableFirmware;  // the file table is handed over from this firmware on
    uint32_t extensionSize = 0;            // bytes of table windows behind the image
    SiteReportFirmware totalRaiseFirmware;
    uint32_t totalRaise = 0;               // steps added to the total from that firmware on

    static constexpr uint32_t TableWindowSize = 10000;

    // The plan of a model that the report reads; null for a model it skips.
    static const SiteReportPlan *ForModel(uint16_t modelCode);
    // The steps the progress total counts for a device of the model.
    static uint32_t StepsInTotal(uint16_t modelCode);
};

#endif
