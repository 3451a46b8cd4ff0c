#ifndef COPY_RULES_BENCH_H
#define COPY_RULES_BENCH_H

#include "queltnetwork_bench.h"
#include "copy_test_site.h"

#include "form_copy_device_setting_choice.h"
#include "genlib_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

// Copies of settings run by the engine against simulated devices: the site is written here from
// small images (fields placed by address) and small files, and the expected target images and
// files are built byte by byte from the source and the target as they were before the copy.
namespace CopyRulesBench {

// One device of the site with its memory blocks and files.
struct SiteDevice
{
    quint16 model;
    QString mac;
    quint16 id;
    QString ip;
    QString firmware;
    QList<QPair<int, QByteArray>> memory;
    QList<QPair<QString, QByteArray>> files;

    void put(int address, const QByteArray &bytes) { memory.append({address, bytes}); }
    // A text and its terminating zero.
    void putText(int address, const QByteArray &text) { put(address, text + '\0'); }
    void putWordBigEndian(int address, quint16 value) { put(address, QByteArray(1, char(value >> 8)) + char(value)); }
    void file(const QString &name, const QByteArray &contents) { files.append({name, contents}); }

    QJsonObject json() const
    {
        QJsonArray blocks;
        for (const auto &block : memory)
            blocks.append(QJsonObject{{"at", block.first}, {"hex", QString::fromLatin1(block.second.toHex())}});
        QJsonArray fileList;
        for (const auto &entry : files)
            fileList.append(QJsonObject{{"name", entry.first}, {"hex", QString::fromLatin1(entry.second.toHex())}});
        return QJsonObject{{"model", model}, {"mac", mac}, {"id", id}, {"ip", ip}, {"description", QStringLiteral("Dev %1").arg(id)},
                           {"firmware", firmware}, {"memory", blocks}, {"files", fileList}};
    }
};

inline QByteArray siteJson(const QList<SiteDevice> &devices)
{
    QJsonArray list;
    for (const SiteDevice &device : devices)
        list.append(device.json());
    return QJsonDocument(QJsonObject{{"devices", list}}).toJson(QJsonDocument::Compact);
}

// A device table file: 160-byte head, the rows, 11 trailing bytes; every byte made distinct enough
// that a moved or lost part shows.
inline QByteArray head(char mark) { return QByteArray(160, mark); }
inline QByteArray trail() { return QByteArray("END-OF-BOOK"); }
inline QByteArray bookRow(quint16 type, quint16 deviceId, char fill)
{
    QByteArray row(1024, fill);
    qToLittleEndian<quint16>(type, row.data());
    qToLittleEndian<quint16>(deviceId, row.data() + 2);
    return row;
}
inline QByteArray book(char headMark, const QList<QByteArray> &rows)
{
    QByteArray file = head(headMark);
    for (const QByteArray &row : rows)
        file += row;
    return file + trail();
}
inline QByteArray zeroRow() { return QByteArray(1024, '\0'); }

// An action file holding one entry: kind 3 or 6 naming a device by ID and address, or kind 2.
inline QByteArray actionEntry(quint16 kind, quint16 deviceId, const QByteArray &ip)
{
    QByteArray entry(512, '\0');
    qToLittleEndian<quint16>(kind, entry.data());
    qToLittleEndian<quint16>(deviceId, entry.data() + 2);
    if (kind == 3)
        entry.replace(8, 4, ip);
    else if (kind == 6)
        entry.replace(4, 4, ip);
    entry.replace(100, 6, "Caller");
    return entry;
}
inline QByteArray disabledEntry()
{
    QByteArray entry(512, '\0');
    entry[0] = 1;
    return entry;
}
inline QByteArray actionFile(char headMark, const QByteArray &entry) { return head(headMark) + entry; }
inline QByteArray ip(int a, int b, int c, int d) { return QByteArray() + char(a) + char(b) + char(c) + char(d); }

// The target's image after the copy: its image before, with the source's bytes where a copied
// field lies.
class ExpectedImage
{
public:
    ExpectedImage(const QByteArray &source, const QByteArray &target) : m_source(source), m_image(target) {}

    void copy(int address, int length) { m_image.replace(address, length, m_source.mid(address, length)); }
    // A text of the source with its terminating zero.
    void copyText(int address) { copy(address, m_source.indexOf('\0', address) - address + 1); }
    // Flag bits of the source in a byte of the target.
    void copyBits(int address, char mask)
    {
        m_image[address] = char((m_image.at(address) & ~mask) | (m_source.at(address) & mask));
    }
    void set(int address, const QByteArray &bytes) { m_image.replace(address, bytes.size(), bytes); }
    const QByteArray &image() const { return m_image; }

private:
    QByteArray m_source;
    QByteArray m_image;
};

// "" when the images are equal, else where they first differ and how.
inline QString imageDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return QString();
    if (actual.size() != expected.size())
        return QStringLiteral("sizes %1 and %2").arg(actual.size()).arg(expected.size());
    int at = 0;
    while (actual.at(at) == expected.at(at))
        ++at;
    return QStringLiteral("first difference at 0x%1: %2 instead of %3")
        .arg(at, 0, 16)
        .arg(QString::fromLatin1(actual.mid(at, 8).toHex()), QString::fromLatin1(expected.mid(at, 8).toHex()));
}
#define COMPARE_IMAGES(actual, expected)                                                                 \
    do {                                                                                                 \
        const QString difference = CopyRulesBench::imageDifference((actual), (expected));               \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                          \
    } while (false)

// The ends of a copy as the engine reports them.
struct CopyEnds
{
    QStringList messages;
    int finishCount = 0;
    QList<QPair<ushort, bool>> writeResults;
    QStringList questions;
    int links = 0;
    int unlinks = 0;
};

class CopyRunner
{
public:
    explicit CopyRunner(EngineBench &bench) : m_bench(bench) {}

    void wire()
    {
        QueltNetwork *engine = m_bench.engine.get();
        QObject::connect(engine, &QueltNetwork::ViewMessageBox, engine, [this](QString text, uchar kind) {
            QMutexLocker lock(&m_mutex);
            m_ends.messages << QStringLiteral("%1 %2").arg(kind).arg(text);
        }, Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::FinishCopyDevice, engine, [this] {
            QMutexLocker lock(&m_mutex);
            ++m_ends.finishCount;
        }, Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::Write_EepromAndFiles_Esit, engine, [this](ushort id, bool ok) {
            QMutexLocker lock(&m_mutex);
            m_ends.writeResults.append({id, ok});
        }, Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::ViewMessageBox_YesOrNo, engine,
                         [this](QString, QString text, uchar) {
                             QMutexLocker lock(&m_mutex);
                             m_ends.questions << text;
                             return m_relinkAnswer ? QuestionAnswer::Yes : QuestionAnswer::No;
                         },
                         Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::LinkSiteToQueltCloud, engine, [this](bool) {
            QMutexLocker lock(&m_mutex);
            ++m_ends.links;
        }, Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::UnlinkSiteToQueltCloud, engine, [this](bool) {
            QMutexLocker lock(&m_mutex);
            ++m_ends.unlinks;
        }, Qt::DirectConnection);
    }

    void setRelinkAnswer(bool yes) { m_relinkAnswer = yes; }

    CopyEnds run(quint16 sourceId, const QList<quint16> &targetIds, const QList<int> &flagBytes)
    {
        CopyDeviceChoice choice;
        for (int flag : flagBytes)
            reinterpret_cast<unsigned char *>(&choice)[flag] = 1;
        QList<QString> targets;
        for (quint16 id : targetIds)
            targets << QString::number(id);
        {
            QMutexLocker lock(&m_mutex);
            m_ends = CopyEnds();
        }
        m_bench.clearProgress();
        m_bench.inEngine([&] { m_bench.engine->OnStartCopyDeviceSettings(QString::number(sourceId), targets, choice); });
        QMutexLocker lock(&m_mutex);
        return m_ends;
    }

private:
    EngineBench &m_bench;
    QMutex m_mutex;
    CopyEnds m_ends;
    bool m_relinkAnswer = true;
};

// A copy run once for a whole test: the images before it, and what it left.
struct RecordedCopy
{
    QHash<quint16, QByteArray> imagesBefore;
    QHash<quint16, QByteArray> imagesAfter;
    QHash<quint16, QHash<QString, QByteArray>> filesAfter;
    CopyEnds ends;
    QStringList progress;
    int from = 0;
};

// Runs the copy; image and macOf read a device's image and name it for the device side.
inline RecordedCopy recordCopy(EngineBench &bench, CopyRunner &runner, quint16 sourceId, const QList<quint16> &targets,
                               const QList<int> &flags, const QStringList &files,
                               const std::function<QByteArray(quint16)> &image,
                               const std::function<QString(quint16)> &macOf, const QList<quint16> &alsoBefore = {})
{
    RecordedCopy copy;
    for (quint16 id : QList<quint16>{sourceId} + targets + alsoBefore)
        copy.imagesBefore.insert(id, image(id));
    copy.from = bench.lineCount();
    copy.ends = runner.run(sourceId, targets, flags);
    copy.progress = bench.progressCalls();
    for (quint16 id : targets) {
        copy.imagesAfter.insert(id, image(id));
        for (const QString &name : files)
            copy.filesAfter[id].insert(name, bench.simulatorFile(macOf(id), name));
    }
    return copy;
}

// The device's events since line `from`, in their order, without the time: "MAC event ...".
inline QStringList deviceEvents(EngineBench &bench, int from, const QString &mac, const QString &kind)
{
    QStringList events;
    for (const QString &line : bench.lan.lines().mid(from)) {
        const QStringList parts = line.split(' ');
        if (parts.size() >= 4 && parts.at(0) == QLatin1String("EV") && parts.at(2) == mac && parts.at(3) == kind)
            events << parts.mid(3).join(' ');
    }
    return events;
}

// The action files of the video intercoms' buttons and of every intercom's inputs.
inline QStringList videoIntercomButtonFiles()
{
    return {"action_settings__button_answer__short_pressure__conversation_and_ringing_state",
            "action_settings__button_answer__short_pressure__standby_state",
            "action_settings__button_key__short_pressure__conversation_and_ringing_state",
            "action_settings__button_key__short_pressure__standby_state",
            "action_settings__button_privacy__short_pressure__conversation_and_ringing_state",
            "action_settings__button_privacy__short_pressure__standby_state",
            "action_settings__button_service__short_pressure__conversation_and_ringing_state",
            "action_settings__button_service__short_pressure__standby_state"};
}
using CopyTestSite::inputActionFiles;

// The progress values of the remaining-time texts, in their order.
inline QList<int> remainingTimeValues(const QStringList &progressCalls, int maximum)
{
    const QRegularExpression text(QStringLiteral("^main 1 Quelt Cordane Copy Devices\\.\\.\\.\n\nRemain about  "
                                                 "\\d+ seconds 0 %1 (\\d+)$")
                                      .arg(maximum));
    QList<int> values;
    for (const QString &call : progressCalls) {
        const QRegularExpressionMatch match = text.match(call);
        if (match.hasMatch())
            values << match.captured(1).toInt();
    }
    return values;
}
inline QList<int> oneTo(int last)
{
    QList<int> values;
    for (int value = 1; value <= last; ++value)
        values << value;
    return values;
}

inline QString copiedText() { return QStringLiteral("1 Copy of devices completed successfully"); }
inline QString errorText(quint16 id) { return QStringLiteral("3 Error while contacting device (ID %1)").arg(id); }

// The settings that the video intercoms (Mesk, Mavo, Moru, Kenu) keep at the same addresses.
namespace VideoIntercom {
enum Flag { Service = 48, Buttons, IO, Ringtone, AudioSettings, Intercoms, Others, Cameras, SIPSettings,
            WebService, ThermostatHeating, ThermostatCooling };

inline void putNetworkBase(SiteDevice &device)
{
    device.put(0x160, ip(255, 255, 0, 0));
    device.put(0x164, ip(172, 20, 0, 254));
    device.put(0x168, QByteArray(1, 1));
    device.put(0x16A, ip(8, 8, 8, 8));
    device.put(0x170, ip(1, 1, 1, 1));
}

// The source's values of every shared field.
inline void putVideoIntercomSource(SiteDevice &device)
{
    putNetworkBase(device);
    // Call, ringing, display and password.
    device.put(0x420, QByteArray::fromHex("2c01"));
    device.put(0x2DF0, QByteArray::fromHex("0503010002000100000000"));
    device.put(0x2DFA, QByteArray(1, 1));
    device.putText(0x2E34, "4321");
    // Advanced network, ringtone repeater, inputs and outputs.
    device.put(0x2F00, QByteArray::fromHex("02000a0000010000001e003c005a000001"));
    device.put(0x3000, QByteArray::fromHex("01"));
    device.put(0x3008, QByteArray::fromHex("00000001"));
    device.put(0x3010, QByteArray::fromHex("013a"));
    device.put(0x3018, ip(172, 20, 3, 14));
    for (int base : {0x3400, 0x3450}) {
        device.put(base, QByteArray(1, 1));
        device.putText(base + 2, base == 0x3400 ? "In1" : "In2");
    }
    for (int base : {0x3500, 0x3550}) {
        device.put(base, QByteArray::fromHex("00030005"));
        device.put(base + 4, QByteArray(1, 2));
        device.putText(base + 6, base == 0x3500 ? "Door1" : "Door2");
        device.put(base + 0x28, QByteArray::fromHex("01000139"));
        device.put(base + 0x2C, ip(172, 20, 3, 13));
        device.put(base + 0x30, QByteArray::fromHex("00000002"));
        device.putWordBigEndian(base + 0xC0, 10);
    }
}

// A target: its network base settings and settings areas filled with other bytes, its cloud
// site as given (0: not linked).
inline void putVideoIntercomTarget(SiteDevice &device, quint32 cloudSite)
{
    device.put(0x160, QByteArray(0x20, char(0x3C)));
    device.put(0x400, QByteArray(0x3200, char(0xA5)));
    device.put(0x2E50, QByteArray::fromHex(QByteArray::number(cloudSite, 16).rightJustified(8, '0')));
}

inline void expectNetworkBase(ExpectedImage &expected)
{
    for (int address : {0x160, 0x16A, 0x170, 0x164})
        expected.copy(address, 4);
    expected.copy(0x168, 1);
}

// The shared groups a target receives; I/O and ringtone repeater only at firmware 1.2.1.
inline void expectVideoIntercomGroups(ExpectedImage &expected, const QList<int> &flags, bool atIoGate)
{
    expectNetworkBase(expected);
    if (flags.contains(AudioSettings)) {
        for (int address : {0x2DFA, 0x2DF2, 0x2DF0, 0x2DF1})
            expected.copy(address, 1);
        expected.copy(0x420, 2);
    }
    if (flags.contains(Others)) {
        expected.copyText(0x2E34);
        expected.copy(0x2DF4, 1);
        expected.copy(0x2DF6, 1);
        expected.copy(0x2F00, 1);
        expected.copy(0x2F02, 4);
        expected.copy(0x2F08, 6);
        expected.copy(0x2F10, 1);
    }
    if (flags.contains(IO) && atIoGate) {
        for (int base : {0x3500, 0x3550}) {
            expected.copy(base, 5);
            expected.copyText(base + 6);
            expected.copy(base + 0x28, 1);
            expected.copy(base + 0x2A, 10);
            expected.copy(base + 0xC0, 2);
        }
        for (int base : {0x3400, 0x3450}) {
            expected.copy(base, 1);
            expected.copyText(base + 2);
        }
    }
    if (flags.contains(Ringtone) && atIoGate) {
        expected.copy(0x2DF1, 1);
        expected.copy(0x3000, 1);
        expected.copy(0x3008, 4);
        expected.copy(0x3010, 2);
        expected.copy(0x3018, 4);
    }
}
} // namespace VideoIntercom

} // namespace CopyRulesBench

#endif
