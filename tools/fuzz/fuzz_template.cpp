// libFuzzer target: a report template through the loader and both layout passes.

#include "loomtexttarget.h"
#include "loomreport.h"
#include "loomscriptlimit.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

// The offscreen platform must be set before the QGuiApplication exists, and that application is
// created once and never deleted, so it outlives every input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QGuiApplication(*argc, *argv);
    LoomScriptLimit::setTimeLimit(20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LoomReport engine;
    QObject::connect(&engine, &LoomReport::setValue, [](int recNo, QString name, QVariant &value, int) {
        // Values depend only on the name and record, so runs repeat: "ab" at record 2 gives 6,
        // "abc" gives "abc2".
        value = name.size() % 2 == 0 ? QVariant(recNo * 3) : QVariant(name + QString::number(recNo));
    });
    if (!engine.loadReportFromData(QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    // Each page of the loaded template gets a record count of 3.
    for (int page = 0; page < engine.pageList.size(); ++page)
        engine.recordCount.append(3);
    LoomTextTarget target;
    // Both layout passes run on the same target, first with false, then with true.
    engine.layoutPass(&target, false);
    engine.layoutPass(&target, true);
    return 0;
}
