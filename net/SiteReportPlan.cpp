/*
 * Builds, on first use, a fixed table from model code to the reads the site report performs on a
 * device of that model, plus a second table of progress steps per model. Small helpers append File
 * reads (named device files, such as the four input-action files and each button's pair of
 * short-press files) and Table reads that place a table file as a fixed-size window behind the
 * image. The door-panel and keypad plans also set the extension size to the last window's offset
 * plus one window, and the firmware from which the file table is handed over. ForModel returns a
 * pointer into the static hash, so the pointer stays valid for the rest of the program.
 */
#include "SiteReportPlan.h"

#include <QHash>

namespace {

using Kind = SiteReportRead::Kind;
// All-zero version, given as the requirement of reads that need no particular firmware.
const SiteReportFirmware Any{0, 0, 0};

// Door panels, the keypad, video intercoms and audio intercoms read these same four files in this
// order; only the flag and the firmware differ.
const char *const InputFiles[] = {
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
};

void addFiles(QVector<SiteReportRead> &reads, int flag, SiteReportFirmware firmware,
              std::initializer_list<const char *> names)
{
    for (const char *name : names)
        reads.append({Kind::File, flag, firmware, name});
}

void addInputFiles(QVector<SiteReportRead> &reads, int flag, SiteReportFirmware firmware)
{
    for (const char *name : InputFiles)
        reads.append({Kind::File, flag, firmware, name});
}

// Each button's files, the conversation-and-ringing file before the standby file.
void addButtonFiles(QVector<SiteReportRead> &reads, int flag, std::initializer_list<const char *> buttons)
{
    for (const char *button : buttons) {
        // Example: the button "key" gives action_settings__button_key__short_pressure__, followed
        // by each of the two state suffixes below.
        const QByteArray file = QByteArray("action_settings__button_") + button + "__short_pressure__";
        reads.append({Kind::File, flag, Any, file + "conversation_and_ringing_state"});
        reads.append({Kind::File, flag, Any, file + "standby_state"});
    }
}

// Pado, Pafe and Pava: the block's users window, then its tag window.
const uint32_t PanelUsersWindow = 0;
// The tag window starts at 10003, past the 10000 bytes of the users window, so a panel's extension
// is 10003 + 10000 = 20003 bytes.
const uint32_t PanelTagsWindow = 10003;

// io, rfid and users are the report-choice flags for the input files and the two tables; the files
// need filesFrom, the tables need tablesFrom, and the file table is handed over from filesFrom on.
SiteReportPlan doorPanel(int io, int rfid, int users, SiteReportFirmware filesFrom, SiteReportFirmware tablesFrom)
{
    SiteReportPlan plan;
    addInputFiles(plan.reads, io, filesFrom);
    // Tags are appended before users, so the tag table is read first even though its window lies
    // after the users window.
    plan.reads.append({Kind::Table, rfid, tablesFrom, "rfid_tags_table", 32, PanelTagsWindow});
    plan.reads.append({Kind::Table, users, tablesFrom, "users_table", 44, PanelUsersWindow});
    plan.fileTableFirmware = filesFrom;
    plan.extensionSize = PanelTagsWindow + SiteReportPlan::TableWindowSize;
    return plan;
}

SiteReportPlan keypad()
{
    SiteReportPlan plan;
    // The windows start at 0, 10000, 20003, 30008 and 40013, each past the previous window's 10000
    // bytes; the SIP address book is read only from firmware 2.1.2.
    plan.reads = {
        {Kind::Table, 8, Any, "apartments_table", 172, 0},
        {Kind::Table, 9, Any, "users_table", 44, 10000},
        {Kind::Table, 11, Any, "rfid_tags_table", 32, 20003},
        {Kind::Table, 10, Any, "access_codes_table", 32, 30008},
        {Kind::Table, 13, {2, 1, 2}, "sip_address_book_table", 48, 40013},
    };
    addInputFiles(plan.reads, 12, {2, 4, 0});
    plan.fileTableFirmware = {2, 4, 0};
    // 40013 + 10000 = 50013 bytes, so the last window fits in the extension.
    plan.extensionSize = 40013 + SiteReportPlan::TableWindowSize;
    return plan;
}

// Shared by codes 17, 19 and 21 through videoIntercom, and by code 24 through kenu, which appends
// its own reads after these.
QVector<SiteReportRead> videoIntercomReads()
{
    QVector<SiteReportRead> reads;
    addButtonFiles(reads, 34, {"answer", "key", "privacy", "service"});
    addInputFiles(reads, 35, Any);
    addFiles(reads, 39, Any, {"address_book__intercoms"});
    addFiles(reads, 40, Any, {"address_book__cameras"});
    addFiles(reads, 33, Any, {"address_book__outputs"});
    return reads;
}

SiteReportPlan videoIntercom()
{
    SiteReportPlan plan;
    plan.reads = videoIntercomReads();
    return plan;
}

SiteReportPlan kenu()
{
    SiteReportPlan plan;
    plan.reads = videoIntercomReads();
    addFiles(plan.reads, 41, Any, {"address_book__integrations"});
    // Both thermostat files hang on flag 42 and need firmware 1.4.0.
    addFiles(plan.reads, 42, {1, 4, 0}, {"address_book__thermostat_cold", "address_book__thermostat_heat"});
    // SiteReportRun adds totalRaise to the progress total once a device reports this firmware or
    // newer.
    plan.totalRaiseFirmware = {2, 4, 0};
    plan.totalRaise = 2;
    return plan;
}

SiteReportPlan audioIntercom()
{
    SiteReportPlan plan;
    addButtonFiles(plan.reads, 43, {"key", "s1", "s2", "s3", "s4"});
    addInputFiles(plan.reads, 44, Any);
    return plan;
}

SiteReportPlan ioModule()
{
    SiteReportPlan plan;
    // No reads and no file table, so an I/O module's handover carries only its image.
    plan.keepsFileTable = false;
    return plan;
}

}  // namespace

const SiteReportPlan *SiteReportPlan::ForModel(uint16_t modelCode)
{
    // Built on the first call and then kept; code 27 has no entry, so ForModel returns null for
    // it.
    static const QHash<uint16_t, SiteReportPlan> plans = {
        {16, doorPanel(1, 6, 5, {2, 4, 0}, {2, 2, 0})},
        {25, doorPanel(19, 24, 23, Any, Any)},
        {28, doorPanel(27, 31, 30, Any, Any)},
        {18, keypad()},
        {17, videoIntercom()},
        {19, videoIntercom()},
        {21, videoIntercom()},
        {24, kenu()},
        {22, audioIntercom()},
        {20, ioModule()},
    };
    const auto found = plans.constFind(modelCode);
    return found == plans.constEnd() ? nullptr : &found.value();
}

uint32_t SiteReportPlan::StepsInTotal(uint16_t modelCode)
{
    // Corv counts 14 although it can make 15 ticks; Kebo counts 17 and is never read.
    static const QHash<uint16_t, uint32_t> steps = {
        {16, 7}, {17, 16}, {18, 10}, {19, 16}, {20, 1}, {21, 16}, {22, 14}, {24, 17}, {25, 7}, {27, 17}, {28, 7},
    };
    // A code missing from the table counts 0 steps.
    return steps.value(modelCode, 0);
}
