// The site report of many devices of every model, built from fixture images through the report
// builder, against the same pages (texts, lines, pictures) drawn with QPdfWriter directly; the
// time and the peak memory of each, every run in a process of its own.
//
//   sitereport_bench_report [devices per model]     both runs (default 50)
//   sitereport_bench_report --run report N file.pdf keepFolder
//   sitereport_bench_report --run direct N file.pdf template.xml

#include "../paperloom/report_fixture_devices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "loomheapsetting.h"

#include <sys/resource.h>

using namespace ReportFixture;

namespace {

// The site's devices are made one at a time, as the site report run reads them, so that the
// peak memory is the report's own.
Device deviceOfSite(int index)
{
    const quint16 id = quint16(index + 1);
    switch (index % 10) {
    case 0: return doorPanel(16, 0x8000, id, "Pado");
    case 1: return doorPanel(28, 0x20000, id, "Pava");
    case 2: return doorPanel(25, 0x20000, id, "Pafe");
    case 3: return pemo(id, "Pemo");
    case 4: return videoIntercom(17, 0x8000, id, "Mesk");
    case 5: return videoIntercom(19, 0x8000, id, "Mavo");
    case 6: return videoIntercom(21, 0x8000, id, "Moru");
    case 7: return videoIntercom(24, 0x20000, id, "Kenu");
    case 8: return bilo(id, "Bilo");
    default: return corv(id, "Corv");
    }
}

bool printReport(int perModel, const QString &pdf)
{
    Paperloom builder(nullptr, {}, {}, {});
    if (!builder.createHeader(pdf, allSections()))
        return false;
    for (int index = 0; index < perModel * 10; ++index) {
        Device device = deviceOfSite(index);
        builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(device.block.data()), device.block.size(),
                                  {{device.id, device.files.data()}});
    }
    return builder.closeFile() && builder.Save(nullptr, pdf);
}

// Draws every label, line and picture of the template at its place, page by page.
bool drawTemplate(const QString &templatePath, const QString &pdf)
{
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const double scale = writer.width() / 840.0;
    painter.scale(scale, scale);
    QXmlStreamReader xml(&file);
    bool firstPage = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("Report")) {
            if (!firstPage)
                writer.newPage();
            firstPage = false;
            continue;
        }
        if (xml.name() != QLatin1String("TContainerField"))
            continue;
        const QRectF rect(40 + a.value("left").toDouble(), 40 + a.value("top").toDouble(), a.value("width").toDouble(),
                          a.value("height").toDouble());
        const QString type = a.value("type").toString();
        if (type == QLatin1String("line")) {
            painter.drawLine(rect.topLeft(), rect.bottomRight());
        } else if (type == QLatin1String("image")) {
            painter.drawImage(rect, QImage::fromData(QByteArray::fromBase64(a.value("picture").toLatin1()), "PNG"));
        } else {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(qMax(1.0, a.value("fontSize").toDouble()));
            painter.setFont(font);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, a.value("value").toString());
        }
    }
    return painter.end();
}

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The CPU time in milliseconds and the minor page faults of the process so far: the faults show
// the pages that the heap takes from the system anew.
QPair<qint64, long> processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 cpuUs = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
                       + usage.ru_stime.tv_usec;
    return {cpuUs / 1000, usage.ru_minflt};
}

int runOne(const QStringList &arguments)
{
    const QString kind = arguments.at(2);
    const QPair<qint64, long> before = processUsage();
    QElapsedTimer timer;
    timer.start();
    bool done = false;
    if (kind == QLatin1String("report")) {
        ReportTemplateFile::setKeepFolder(arguments.at(5));
        done = printReport(arguments.at(3).toInt(), arguments.at(4));
    } else {
        done = drawTemplate(arguments.at(5), arguments.at(4));
    }
    if (!done)
        return 1;
    const qint64 elapsed = timer.elapsed();
    const QPair<qint64, long> after = processUsage();
    QTextStream(stdout) << elapsed << ' ' << peakMemoryKb() << ' ' << after.first - before.first << ' '
                        << after.second - before.second << '\n';
    return 0;
}

int runBoth(const QString &program, int perModel)
{
    QTemporaryDir folder;
    QTextStream out(stdout);
    out << "Devices: " << perModel << " of each of 10 models, every section\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg("run", -28)
               .arg("time ms", 8)
               .arg("cpu ms", 8)
               .arg("faults", 8)
               .arg("peak MB", 8)
               .arg("PDF kB", 8)
               .arg("pages", 6);
    QString templatePath;
    for (const char *kind : {"report", "direct"}) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(kind)));
        const QString last = QLatin1String(kind) == QLatin1String("report") ? folder.path() : templatePath;
        QProcess child;
        child.start(program, {"--run", QLatin1String(kind), QString::number(perModel), pdf, last});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << kind << " failed\n";
            return 1;
        }
        if (templatePath.isEmpty())
            templatePath = keptTemplates(folder.path()).value(0);
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(QLatin1String(kind) == QLatin1String("report") ? "Paperloom (site report)" : "QPdfWriter (direct)",
                        -28)
                   .arg(figures.value(0).trimmed(), 8)
                   .arg(figures.value(2).trimmed(), 8)
                   .arg(figures.value(3).trimmed(), 8)
                   .arg(figures.value(1).trimmed().toLong() / 1024.0, 8, 'f', 1)
                   .arg(QFileInfo(pdf).size() / 1024, 8)
                   .arg(pdfPages(pdf), 6);
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // The program's start-up heap setting; off with CORDANE_HEAP_DEFAULT=1, to measure the C
    // library's own heap behaviour.
    if (qEnvironmentVariableIsEmpty("CORDANE_HEAP_DEFAULT"))
        LoomHeapSetting::apply();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    useOwnApplicationData();
    ReportScreen::setDotsPerInch(96);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 6 && arguments.at(1) == QLatin1String("--run"))
        return runOne(arguments);
    const int perModel = arguments.size() > 1 ? arguments.at(1).toInt() : 50;
    return runBoth(application.applicationFilePath(), perModel > 0 ? perModel : 50);
}
