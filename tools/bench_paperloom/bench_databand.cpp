// Lays out and prints a data band of 1,000, 10,000 and 100,000 rows through LoomReport and shows
// the time per row, which stays flat when a band's cost grows linearly with its rows.
//
//   bench_databand [rows...]     (default 1000 10000 100000)

#include "loomtexttarget.h"
#include "loomreport.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace bench_databand {

// One page whose MasterData band holds four labels 190 units apart, showing [device], [address],
// [model] and [amount], plus a summary label summing [amount].
QString templateText()
{
    QString fields;
    const char *names[] = {"device", "address", "model", "amount"};
    for (int i = 0; i < 4; ++i) {
        fields += QStringLiteral("<TContainerField type='label' left='%1' top='0' width='180' height='24'"
                                 " value='[%2]' fontFamily='DejaVu Sans' fontSize='8'"
                                 " backgroundColor='rgba(255,255,255,0)' borderTop='rgba(255,255,255,0)'"
                                 " borderBottom='rgba(0,0,0,255)' borderLeft='rgba(255,255,255,0)'"
                                 " borderRight='rgba(255,255,255,0)' textWrap='0'/>")
                      .arg(i * 190)
                      .arg(QLatin1String(names[i]));
    }
    return QStringLiteral("<Reports lib='LoomReport'><Report pageNo='1' pageHeight='1188' pageWidth='840'"
                          " marginsLeft='40' marginsRight='40' marginsTop='40' marginsBottom='40'>"
                          "<ReportBand type='MasterData' height='26'>%1</ReportBand>"
                          "<ReportBand type='ReportSummary' height='40'><TContainerField type='label' left='0'"
                          " top='0' width='700' height='30' value='Total: &lt;Sum([amount])&gt;'/></ReportBand>"
                          "</Report></Reports>")
        .arg(fields);
}

// Answers every field of every row from its row number.
void answerRows(LoomReport &engine)
{
    QObject::connect(&engine, &LoomReport::setValue, [](int recNo, QString name, QVariant &value, int) {
        if (name == QLatin1String("device"))
            value = QStringLiteral("Door panel %1").arg(recNo);
        else if (name == QLatin1String("address"))
            value = QStringLiteral("172.20.%1.%2").arg(recNo / 250).arg(recNo % 250 + 1);
        else if (name == QLatin1String("model"))
            value = QStringLiteral("Pado");
        else
            value = recNo % 100;
    });
}

bool prepare(LoomReport &engine, int rows)
{
    QDomDocument document;
    // False when the template does not parse or the engine refuses it; the callers turn that into
    // -1.
    if (!document.setContent(templateText()) || !engine.loadReportFromDocument(document))
        return false;
    // A single record count: the number of rows.
    engine.recordCount = {rows};
    answerRows(engine);
    return true;
}

qint64 layoutMs(int rows)
{
    LoomReport engine;
    if (!prepare(engine, rows))
        return -1;
    LoomTextTarget target;
    QElapsedTimer timer;
    timer.start();
    // Both layout passes run into a text target without drawing, and only they are timed, not the
    // loading in prepare.
    engine.layoutPass(&target, false);
    engine.layoutPass(&target, true);
    return timer.elapsed();
}

qint64 printMs(int rows, const QString &pdfPath)
{
    LoomReport engine;
    if (!prepare(engine, rows))
        return -1;
    QElapsedTimer timer;
    timer.start();
    // The timing covers the PDF print alone, after loading.
    if (!engine.PrintToPdfFile(pdfPath, false))
        return -1;
    return timer.elapsed();
}

} // namespace bench_databand

int main(int argc, char **argv)
{
    // Without a platform set, Qt runs offscreen, so the bench needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> counts;
    for (const QString &argument : application.arguments().mid(1)) {
        // Non-numeric and non-positive arguments are skipped.
        if (argument.toInt() > 0)
            counts.append(argument.toInt());
    }
    if (counts.isEmpty())
        counts = {1000, 10000, 100000};
    QTemporaryDir folder;
    QTextStream out(stdout);
    out << "One data band of 4 labels per row, a summary with Sum(); layout = both passes without drawing\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg("rows", 8)
               .arg("layout ms", 10)
               .arg("us/row", 8)
               .arg("print ms", 10)
               .arg("us/row", 8);
    for (const int rows : counts) {
        const qint64 layout = bench_databand::layoutMs(rows);
        // Layout and print each get a fresh engine, and each count writes its own rowsN.pdf in the
        // temporary folder.
        const qint64 print = bench_databand::printMs(rows, folder.filePath(QStringLiteral("rows%1.pdf").arg(rows)));
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(rows, 8)
                   .arg(layout, 10)
                   .arg(1000.0 * layout / rows, 8, 'f', 1)
                   .arg(print, 10)
                   .arg(1000.0 * print / rows, 8, 'f', 1);
        // Each row is shown as soon as it is measured.
        out.flush();
    }
    return 0;
}
