#ifndef COPY_ENGINE_BENCH_H
#define COPY_ENGINE_BENCH_H

#include "form_copy_device_setting_choice.h"
#include "queltnetwork_bench.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

// One simulated device of a copy test. Its image is filled with bytes of its own seed from
// 0x400 to 256 bytes before its end, so that every setting a copy carries or leaves shows; the
// network settings get readable values and the cloud site ID is zero unless the device is linked.
struct CopyDeviceSpec
{
    QString mac;
    quint16 id = 0;
    quint16 model = 0;
    QString ip;
    QString firmware;
    int submodel = 0;
    bool linked = false;
    QList<QPair<QString, QByteArray>> files;
    // Bytes placed over the filling: address and bytes.
    QList<QPair<int, QByteArray>> memory;
};

// The engine bench with the copy's outcomes recorded: messages, questions (answered with the
// scripted answer), write results, the finish signal and the link or unlink request, in order.
class CopyEngineBench : public EngineBench
{
public:
    static int imageSize(quint16 model)
    {
        if (model == 20)
            return 8192;
        return (model == 25 || model == 28 || model == 24 || model == 27) ? 131072 : 32768;
    }
    static quint32 cloudBase(quint16 model)
    {
        if (model == 20)
            return 0x0940;
        return (model == 17 || model == 19 || model == 21 || model == 24 || model == 27) ? 0x2E50 : 0x2700;
    }

    static QByteArray siteJson(const QVector<CopyDeviceSpec> &devices)
    {
        QJsonArray list;
        for (const CopyDeviceSpec &device : devices) {
            QJsonObject object{{"model", device.model}, {"mac", device.mac},           {"id", device.id},
                               {"ip", device.ip},       {"firmware", device.firmware}, {"submodel", device.submodel},
                               {"description", QStringLiteral("DEV_%1").arg(device.id)}};
            QJsonArray memory;
            memory.append(QJsonObject{{"at", 0x400}, {"hex", QString::fromLatin1(filling(device).toHex())}});
            memory.append(QJsonObject{{"at", 0x160}, {"hex", networkBytes(device.id)}});
            const QByteArray site = device.linked ? QByteArray::fromHex("00012345") : QByteArray(4, '\0');
            memory.append(QJsonObject{{"at", int(cloudBase(device.model))}, {"hex", QString::fromLatin1(site.toHex())}});
            for (const auto &block : device.memory)
                memory.append(QJsonObject{{"at", block.first}, {"hex", QString::fromLatin1(block.second.toHex())}});
            object.insert("memory", memory);
            QJsonArray files;
            for (const auto &file : device.files)
                files.append(QJsonObject{{"name", file.first}, {"hex", QString::fromLatin1(file.second.toHex())}});
            object.insert("files", files);
            list.append(object);
        }
        return QJsonDocument(QJsonObject{{"devices", list}}).toJson(QJsonDocument::Compact);
    }

    bool startWith(const QVector<CopyDeviceSpec> &devices, QString *error)
    {
        if (!start(siteJson(devices), error))
            return false;
        for (const CopyDeviceSpec &device : devices)
            addDevice(device.mac, device.id, device.model, 0xBB, device.ip);
        record();
        return true;
    }

    // Runs the copy in the engine's thread until it returns.
    void copy(const QString &source, const QList<QString> &targets, const CopyDeviceChoice &choice)
    {
        clearOutcomes();
        clearProgress();
        inEngine([&] { engine->OnStartCopyDeviceSettings(source, targets, choice); });
        // Queued signals of the copy reach the test's thread after the engine returned.
        QTest::qWait(50);
    }

    QStringList outcomes()
    {
        QMutexLocker lock(&outcomeMutex);
        return recorded;
    }
    void clearOutcomes()
    {
        QMutexLocker lock(&outcomeMutex);
        recorded.clear();
    }
    void answerQuestionsWith(QuestionAnswer answer) { questionAnswer = answer; }

    // The device's whole image as the simulator holds it.
    QByteArray wholeImage(const CopyDeviceSpec &device) { return simulatorDump(device.mac, 0, imageSize(device.model)); }
    QByteArray fileOf(const CopyDeviceSpec &device, const QString &name)
    {
        return controlReply(QStringLiteral("file %1 %2").arg(device.mac, name), "FILE");
    }
    QByteArray simulatorDump(const QString &device, int offset, int length)
    {
        return controlReply(QStringLiteral("dump %1 %2 %3").arg(device).arg(offset).arg(length), "MEM");
    }
    // A control line for the device side; true once it has been carried out.
    bool controlled(const QString &line)
    {
        const int from = lineCount();
        lan.control(line);
        return lan.waitForLine(QRegularExpression(QStringLiteral("^OK ")), 30000, from).hasMatch();
    }
    // Back to the site description's images and files, without faults.
    bool resetDevices() { return controlled(QStringLiteral("reset *")) && controlled(QStringLiteral("clear-faults")); }
    // "NAME SIZE" of every file written since line `from`, in order, by device MAC.
    QStringList filesWritten(int from, const CopyDeviceSpec &device)
    {
        QStringList written;
        const QRegularExpression pattern(QStringLiteral("^EV .*%1.* file-written (\\S+) (\\d+)$")
                                             .arg(QRegularExpression::escape(device.mac)),
                                         QRegularExpression::CaseInsensitiveOption);
        for (const QString &line : lan.lines().mid(from)) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch())
                written << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        return written;
    }

private:
    static QByteArray filling(const CopyDeviceSpec &device)
    {
        QRandomGenerator random(device.id * 7919u + device.model);
        QByteArray bytes(imageSize(device.model) - 0x400 - 256, '\0');
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    }

    // Subnet mask, gateway, gateway flag and the DNS servers at 0x160, distinct per device.
    static QString networkBytes(quint16 id)
    {
        QByteArray bytes(20, '\0');
        const bool odd = id % 2;
        const QByteArray mask = odd ? QByteArray::fromHex("ffff0000") : QByteArray::fromHex("ffffff00");
        bytes.replace(0, 4, mask);
        bytes.replace(4, 4, QByteArray::fromHex("ac14") + char(id >> 8) + char(id & 0xFF));
        bytes[8] = char(odd ? 1 : 0);
        bytes.replace(10, 4, QByteArray::fromHex("0808") + char(id >> 8) + char(id & 0xFF));
        bytes.replace(16, 4, QByteArray::fromHex("0101") + char(id >> 8) + char(id & 0xFF));
        return QString::fromLatin1(bytes.toHex());
    }

    QByteArray controlReply(const QString &control, const char *tag)
    {
        const int from = lan.lines().size();
        lan.control(control);
        const QRegularExpressionMatch match = lan.waitForLine(
            QRegularExpression(QStringLiteral("^%1 \\S+ \\S+ ?([0-9a-f]*)$").arg(QLatin1String(tag))), 30000, from);
        return QByteArray::fromHex(match.captured(1).toLatin1());
    }

    void note(const QString &line)
    {
        QMutexLocker lock(&outcomeMutex);
        recorded << line;
    }

    void record()
    {
        QObject::connect(
            engine.get(), &QueltNetwork::ViewMessageBox, engine.get(),
            [this](QString text, uchar kind) { note(QStringLiteral("message %1 %2").arg(kind).arg(text)); },
            Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::ViewMessageBox_YesOrNo, engine.get(),
            [this](QString title, QString text, uchar kind) {
                note(QStringLiteral("question %1 %2 %3").arg(kind).arg(title, text.left(40)));
                return questionAnswer.load();
            },
            Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::Write_EepromAndFiles_Esit, engine.get(),
            [this](ushort id, bool ok) { note(QStringLiteral("esit %1 %2").arg(id).arg(int(ok))); },
            Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::FinishCopyDevice, engine.get(), [this] { note(QStringLiteral("finish")); },
            Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::LinkSiteToQueltCloud, engine.get(),
            [this](bool value) { note(QStringLiteral("link %1").arg(int(value))); }, Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::UnlinkSiteToQueltCloud, engine.get(),
            [this](bool value) { note(QStringLiteral("unlink %1").arg(int(value))); }, Qt::DirectConnection);
    }

    QMutex outcomeMutex;
    QStringList recorded;
    std::atomic<QuestionAnswer> questionAnswer{QuestionAnswer::Yes};
};

// A choice with the given flag bytes ticked.
inline CopyDeviceChoice copyChoiceOf(std::initializer_list<int> ticked)
{
    CopyDeviceChoice choice;
    for (const int index : ticked)
        choice.flags[index] = 1;
    return choice;
}

#endif
