/*
 * Builds the simulated site that the copy tests run against, as a list of device specs. Each spec
 * gets a MAC and an IP derived from its ID, plus a model number, firmware and submodel. Most specs
 * also get named files whose sizes depend only on the name and whose contents embed the device ID.
 * devices() rebuilds the whole list on each call, and specOf searches that list by ID.
 */
#ifndef COPY_TEST_SITE_H
#define COPY_TEST_SITE_H

#include "copy_engine_bench.h"

// The site of the copy tests: sources and targets of each door-panel model, at firmware versions and
// submodels that open or close the rules' gates, an intercom among them, and device files.
namespace CopyTestSite {

inline QString macOf(quint16 id)
{
    // The ID's high and low bytes become the last two MAC octets as two hex digits each, so ID 500
    // (0x01F4) gives "02:00:00:00:01:F4".
    return QStringLiteral("02:00:00:00:%1:%2").arg(id >> 8, 2, 16, QChar('0')).arg(id & 0xFF, 2, 16, QChar('0')).toUpper();
}

inline CopyDeviceSpec device(quint16 id, quint16 model, const QString &firmware, int submodel)
{
    CopyDeviceSpec spec;
    spec.id = id;
    spec.model = model;
    spec.mac = macOf(id);
    spec.ip = QStringLiteral("172.20.%1.%2").arg(1 + id / 250).arg(id % 250);
    spec.firmware = firmware;
    spec.submodel = submodel;
    return spec;
}

inline QByteArray fileBytes(const QString &name, int size)
{
    QByteArray bytes;
    // Repeats "name:" until the size is reached, then cuts to exactly size bytes; size 0 yields an
    // empty array.
    while (bytes.size() < size)
        bytes += name.toLatin1() + ':';
    return bytes.left(size);
}

inline QStringList inputActionFiles()
{
    return {QStringLiteral("action_settings__in1__status_changed_to_on__conversation_and_ringing_state"),
            QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"),
            QStringLiteral("action_settings__in2__status_changed_to_on__conversation_and_ringing_state"),
            QStringLiteral("action_settings__in2__status_changed_to_on__standby_state")};
}

// Names a copy must never read or write under.
inline QStringList unsafeNames() { return {QStringLiteral("../escape"), QStringLiteral("bad\x01name")}; }

// Devices of a model keep files of the same sizes (a file is only written over one of its size);
// the contents name the device.
inline void addFiles(CopyDeviceSpec &spec, const QStringList &names, int sizeBase)
{
    for (const QString &name : names)
        spec.files.append({name, fileBytes(name + QString::number(spec.id), sizeBase + 5 * name.size())});
}

// Each model's devices share a hundreds digit, which keeps their IDs and derived MACs apart.
enum : quint16 {
    PadoSource = 100, PadoTarget = 101, PadoOldTarget = 102, PadoTarget235 = 103, PadoLinked = 104,
    PafeSource = 200, PafeTarget = 201, PafeLowTarget = 202,
    PavaSource = 300, PavaLowTarget = 301, PavaTarget = 302,
    PemoSource = 400, PemoTarget = 401, PemoTarget2 = 402, PemoOldSource = 403,
    MeskDevice = 500, BiloDevice = 600, KeboDevice = 700,
};

inline QVector<CopyDeviceSpec> devices()
{
    const QStringList buttonPanelFiles = QStringList{"users_table", "rfid_tags_table"} + inputActionFiles();
    const QStringList pemoFiles = QStringList{"users_table",      "rfid_tags_table",        "sip_address_book_table",
                                              "access_codes_table", "apartments_table", "cascade_settings_table",
                                              "home_screen_image"}
                                  + inputActionFiles();
    QVector<CopyDeviceSpec> site;
    const auto withFiles = [](CopyDeviceSpec spec, const QStringList &names, int sizeBase) {
        addFiles(spec, names, sizeBase);
        return spec;
    };
    CopyDeviceSpec padoSource = device(PadoSource, 16, "2.4.0", 0x80);
    // The unsafe names go first and last, around the six button-panel files.
    addFiles(padoSource, unsafeNames().mid(0, 1) + buttonPanelFiles + unsafeNames().mid(1), 300);
    // A source that claims 255 buttons; its call table and cascade block hold 44.
    padoSource.memory.append({0x16B0, QByteArray(1, char(0xFF))});
    CopyDeviceSpec padoLinked = device(PadoLinked, 16, "2.4.0", 0x80);
    // Apart from the linked flag, this spec matches the Pado target.
    padoLinked.linked = true;
    site << padoSource << withFiles(device(PadoTarget, 16, "2.4.0", 0x80), buttonPanelFiles, 300)
         << withFiles(device(PadoOldTarget, 16, "2.1.1", 0x00), buttonPanelFiles, 300)
         << withFiles(device(PadoTarget235, 16, "2.3.5", 0x80), buttonPanelFiles, 300)
         << withFiles(padoLinked, buttonPanelFiles, 300);

    site << withFiles(device(PafeSource, 25, "1.0.0", 0x80), buttonPanelFiles, 500)
         << withFiles(device(PafeTarget, 25, "0.1.0", 0x80), buttonPanelFiles, 500)
         << withFiles(device(PafeLowTarget, 25, "1.0.0", 0x10), buttonPanelFiles, 500);

    site << withFiles(device(PavaSource, 28, "1.2.0", 0x90), buttonPanelFiles, 700)
         << withFiles(device(PavaLowTarget, 28, "1.2.0", 0x00), buttonPanelFiles, 700)
         << withFiles(device(PavaTarget, 28, "1.2.0", 0xFE), buttonPanelFiles, 700);

    site << withFiles(device(PemoSource, 18, "2.4.0", 0), pemoFiles, 900)
         << withFiles(device(PemoTarget, 18, "1.0.0", 0), pemoFiles, 900)
         << withFiles(device(PemoTarget2, 18, "2.5.0", 0), pemoFiles, 900)
         << withFiles(device(PemoOldSource, 18, "2.2.9", 0), pemoFiles, 900);

    // These three devices carry no files.
    site << device(MeskDevice, 17, "2.0.0", 0) << device(BiloDevice, 20, "1.2.0", 0) << device(KeboDevice, 27, "1.0.0", 0);
    return site;
}

inline CopyDeviceSpec specOf(quint16 id)
{
    // The site is rebuilt for every lookup.
    for (const CopyDeviceSpec &spec : devices()) {
        if (spec.id == id)
            return spec;
    }
    // An unknown ID yields a default-constructed spec rather than an error.
    return CopyDeviceSpec();
}

} // namespace CopyTestSite

#endif
