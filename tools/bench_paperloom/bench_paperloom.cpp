// Prints a report of many pages through Paperloom and draws the same text and shapes straight
// with QPdfWriter; reports the time and the peak memory of each, every run in a process of its own.
//
//   bench_paperloom [pages]            both runs, a table of the figures (default 50 pages)
//   bench_paperloom --run engine|direct pages file.pdf

#include "loomreport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace bench_paperloom {

constexpr int LabelsPerPage = 40;
constexpr int ShapesPerPage = 10;
constexpr int LabelHeight = 22;
constexpr int LabelWidth = 340;

struct Cell
{
    int left;
    int top;
};

Cell labelCell(int index)
{
    return {index % 2 == 0 ? 20 : 380, 120 + (index / 2) * (LabelHeight + 20)};
}

QString labelText(int page, int index)
{
    return QStringLiteral("Page %1 setting %2: value %3").arg(page + 1).arg(index + 1).arg((page * 131 + index) % 997);
}

QString templateText(int pages)
{
    QString xml = QStringLiteral("<Reports lib='LoomReport'>");
    for (int page = 0; page < pages; ++page) {
        xml += QStringLiteral("<Report pageNo='%1' pageHeight='1188' pageWidth='840' marginsLeft='40'"
                              " marginsRight='40' marginsTop='40' marginsBottom='40' orientation='0'>"
                              "<ReportBand type='ReportTitle' height='1100'>")
                   .arg(page + 1);
        for (int i = 0; i < LabelsPerPage; ++i) {
            const Cell cell = labelCell(i);
            xml += QStringLiteral("<TContainerField type='label' literal='1' left='%1' top='%2' width='%3' height='%4'"
                                  " value='%5' fontFamily='DejaVu Sans' fontSize='8' fontColor='rgba(0,0,0,255)'"
                                  " backgroundColor='rgba(255,255,255,0)' borderTop='rgba(0,0,0,255)'"
                                  " borderBottom='rgba(0,0,0,255)' borderLeft='rgba(0,0,0,255)'"
                                  " borderRight='rgba(0,0,0,255)' borderWidth='1px' borderStyle='solid'"
                                  " aligmentH='hLeft' aligmentV='vCenter' textWrap='0'/>")
                       .arg(cell.left)
                       .arg(cell.top)
                       .arg(LabelWidth)
                       .arg(LabelHeight)
                       .arg(labelText(page, i));
        }
        for (int i = 0; i < ShapesPerPage; ++i) {
            xml += QStringLiteral("<TContainerField type='reactangle' left='%1' top='20' width='60' height='60'"
                                  " backgroundColor='rgba(220,220,220,255)' borderColor='rgba(0,0,0,255)'"
                                  " borderWidth='1px'/>"
                                  "<TContainerLine type='line' lineStartX='%1' lineStartY='90' lineEndX='%2'"
                                  " lineEndY='90' borderColor='rgba(0,0,0,255)' borderWidth='1px'/>")
                       .arg(20 + i * 72)
                       .arg(80 + i * 72);
        }
        xml += QStringLiteral("</ReportBand></Report>");
    }
    return xml + QStringLiteral("</Reports>");
}

bool printThroughEngine(int pages, const QString &pdfPath)
{
    const QString templatePath = pdfPath + QStringLiteral(".xml");
    QFile file(templatePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(templateText(pages).toUtf8());
    file.close();
    LoomReport engine;
    return engine.LoadReportFromFile(templatePath) && engine.PrintReport(false, true, QString(), pdfPath);
}

// The same page content with the same device geometry, without the engine.
bool drawDirectly(int pages, const QString &pdfPath)
{
    QPdfWriter writer(pdfPath);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(10.01, 10.01, 10.01, 10.01), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const double scale = writer.width() / 760.0;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QPen border(Qt::black);
    border.setWidth(5);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setFont(font);
        for (int i = 0; i < LabelsPerPage; ++i) {
            const Cell cell = labelCell(i);
            const QRect box(int(cell.left * scale), int(cell.top * scale), int((LabelWidth - 1) * scale),
                            int(LabelHeight * scale));
            painter.setPen(border);
            painter.drawRect(box);
            painter.drawText(box.adjusted(10, 0, -6, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                             labelText(page, i));
        }
        painter.setBrush(QColor(220, 220, 220));
        for (int i = 0; i < ShapesPerPage; ++i) {
            painter.drawRect(int((20 + i * 72) * scale), int(20 * scale), int(57 * scale), int(58 * scale));
            painter.drawLine(int((20 + i * 72) * scale), int(90 * scale), int((80 + i * 72) * scale), int(90 * scale));
        }
        painter.setBrush(Qt::NoBrush);
    }
    return painter.end();
}

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int runOne(const QString &kind, int pages, const QString &pdfPath)
{
    QElapsedTimer timer;
    timer.start();
    const bool done = kind == QLatin1String("engine") ? printThroughEngine(pages, pdfPath) : drawDirectly(pages, pdfPath);
    const qint64 elapsed = timer.elapsed();
    if (!done)
        return 1;
    QTextStream(stdout) << elapsed << ' ' << peakMemoryKb() << '\n';
    return 0;
}

int runBoth(const QString &program, int pages)
{
    QTemporaryDir folder;
    QTextStream out(stdout);
    out << "Pages: " << pages << ", per page " << LabelsPerPage << " bordered labels, " << ShapesPerPage
        << " rectangles, " << ShapesPerPage << " lines\n";
    out << QStringLiteral("%1 %2 %3 %4\n").arg("run", -28).arg("time ms", 8).arg("peak MB", 8).arg("PDF kB", 8);
    for (const char *kind : {"direct", "engine"}) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(kind)));
        QProcess child;
        child.start(program, {QStringLiteral("--run"), QLatin1String(kind), QString::number(pages), pdf});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            out << kind << " failed\n";
            return 1;
        }
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        const QString name = QLatin1String(kind) == QLatin1String("engine") ? QStringLiteral("LoomReport (template)")
                                                                            : QStringLiteral("QPdfWriter (direct)");
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(name, -28)
                   .arg(figures.value(0).trimmed(), 8)
                   .arg(figures.value(1).trimmed().toLong() / 1024.0, 8, 'f', 1)
                   .arg(QFileInfo(pdf).size() / 1024, 8);
    }
    return 0;
}

} // namespace bench_paperloom

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--run"))
        return bench_paperloom::runOne(arguments.at(2), arguments.at(3).toInt(), arguments.at(4));
    const int pages = arguments.size() > 1 ? arguments.at(1).toInt() : 50;
    return bench_paperloom::runBoth(application.applicationFilePath(), pages > 0 ? pages : 50);
}
