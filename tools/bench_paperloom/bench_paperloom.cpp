// Prints a report of many pages through Paperloom, loading the whole template and page by page,
// and draws the same text and shapes straight with QPdfWriter, each run in a process of its own
// (a first print sets up fonts and plugins, the second is measured), in turn for some rounds;
// reports the best time and the best CPU time of each (the whole load split into loading the
// template and printing it), the instructions, the minor page faults and the peak memory (VmHWM)
// of the process.
//
//   bench_paperloom [pages] [rounds] [--callgrind]     (default 50 pages, 5 rounds)
//
// Instructions are counted by the processor's counters where the machine offers them; with
// --callgrind each run goes once through valgrind's callgrind, which counts the measured print
// alone, the same on a loaded machine as on an idle one.

#include "loomheapsetting.h"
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

#include <functional>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

namespace bench_paperloom {

// The template and the direct drawing share these figures, so both put the same 40 labels and 10
// shapes on each page.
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
    // Two columns at x 20 and 380, with rows 42 units apart from y 120: label 5 sits at (380, 120
    // + 2 * 42 = 204).
    return {index % 2 == 0 ? 20 : 380, 120 + (index / 2) * (LabelHeight + 20)};
}

QString labelText(int page, int index)
{
    // For example, page 0 label 3 reads "Page 1 setting 4: value 3", since (0 * 131 + 3) % 997 =
    // 3.
    return QStringLiteral("Page %1 setting %2: value %3").arg(page + 1).arg(index + 1).arg((page * 131 + index) % 997);
}

QString templateText(int pages)
{
    // One Report per page, each with a single 1100-unit ReportTitle band holding literal bordered
    // labels, then per shape a gray rectangle with a line under it, stepping 72 units from x 20.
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

bool writeTemplate(int pages, const QString &templatePath)
{
    QFile file(templatePath);
    // False when the file cannot be opened or nothing is written.
    return file.open(QIODevice::WriteOnly) && file.write(templateText(pages).toUtf8()) > 0;
}

struct EngineTimes
{
    // -1 means not known; a default EngineTimes therefore marks a failure, since totalMs stays -1.
    qint64 loadMs = -1;
    qint64 totalMs = -1;
};

EngineTimes printWholeTemplate(const QString &templatePath, const QString &pdfPath)
{
    QElapsedTimer timer;
    // The clock starts before the engine is built, so loadMs covers construction and loading, and
    // totalMs adds the print.
    timer.start();
    LoomReport engine;
    if (!engine.LoadReportFromFile(templatePath))
        return {};
    const qint64 loaded = timer.elapsed();
    if (!engine.PrintReport(false, true, QString(), pdfPath))
        return {};
    return {loaded, timer.elapsed()};
}

EngineTimes printPageByPage(const QString &templatePath, const QString &pdfPath)
{
    QElapsedTimer timer;
    timer.start();
    LoomReport engine;
    // Loading and printing happen in one call, so only the total is known and loadMs stays -1.
    if (!engine.printTemplateFileToPdf(templatePath, pdfPath))
        return {};
    return {-1, timer.elapsed()};
}

// The same page content with the same device geometry, without the engine.
bool drawDirectly(int pages, const QString &pdfPath)
{
    QPdfWriter writer(pdfPath);
    // A4 at 1200 dpi with 10.01 mm margins. The scale below maps the template's 760-unit width
    // (840 minus two 40-unit margins) onto the writer's width in device pixels.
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
    // The width is in device pixels at 1200 dpi.
    border.setWidth(5);
    for (int page = 0; page < pages; ++page) {
        // The writer starts with a page open, so a new page is needed only from the second page
        // on.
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
        // The fill is set for the shapes only and reset afterwards, so the next page's label boxes
        // are drawn unfilled.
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
    // VmHWM is the process's peak resident size in kB; -1 when the file or the line is missing.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The CPU time (milliseconds) and the minor page faults of the process so far: on a loaded machine
// the CPU time varies less than the elapsed time, and the faults show the pages the heap takes
// from the system anew.
struct Usage
{
    qint64 cpuMs = 0;
    long minorFaults = 0;
};

Usage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system seconds and microseconds are summed in microseconds, then divided to
    // milliseconds.
    const qint64 cpuUs = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
                       + usage.ru_stime.tv_usec;
    return {cpuUs / 1000, usage.ru_minflt};
}

// Counts the user-space instructions of the process with the processor's counter; without one (as
// in many virtual machines) the count is -1.
class InstructionCounter
{
public:
    InstructionCounter()
    {
        // Counts user-space instructions of this process on any CPU (pid 0, cpu -1). The counter
        // is created disabled and enabled at once, and a failed open leaves the descriptor at -1.
        perf_event_attr attributes{};
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.size = sizeof(attributes);
        attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
        attributes.disabled = 1;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        descriptor = int(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
        if (descriptor >= 0)
            ioctl(descriptor, PERF_EVENT_IOC_ENABLE, 0);
    }
    ~InstructionCounter()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    // Not copyable, because each copy's destructor would close the same descriptor.
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    qint64 count() const
    {
        // The running total since enabling; -1 without a counter or when the read is short.
        qint64 instructions = -1;
        if (descriptor < 0 || read(descriptor, &instructions, sizeof(instructions)) != sizeof(instructions))
            return -1;
        return instructions;
    }

private:
    int descriptor = -1;
};

struct Contender
{
    QString name;
    std::function<EngineTimes(const QString &templatePath, const QString &pdfPath)> print;
};

const QVector<Contender> &contenders()
{
    // The order is fixed. Index 0, the direct drawing, is the baseline of every ratio in the
    // table, and a child process picks its contender by this index.
    static const QVector<Contender> all = {
        {QStringLiteral("QPdfWriter (direct)"),
         [](const QString &templatePath, const QString &pdfPath) {
             // The page count is read back from the template's file name, which run writes as
             // "<pages>.xml".
             const int pages = QFileInfo(templatePath).baseName().toInt();
             // Only totalMs < 0 means failure, so success reports 0 and leaves the timing to the
             // caller.
             return drawDirectly(pages, pdfPath) ? EngineTimes{-1, 0} : EngineTimes{};
         }},
        {QStringLiteral("LoomReport (whole)"), printWholeTemplate},
        {QStringLiteral("LoomReport (page by page)"), printPageByPage}};
    return all;
}

// The figures of one measured print.
struct Figures
{
    // -1 means unknown.
    qint64 ms = -1;
    qint64 loadMs = -1;
    qint64 cpuMs = -1;
    long peakKb = 0;
    long minorFaults = 0;
    qint64 instructions = -1;
};

// One run in this process: a first print sets up fonts and plugins, the second is measured (under
// callgrind, it alone is counted). Prints "elapsed load cpu peak faults instructions" (milliseconds,
// peak memory in kB).
int runOne(int contender, const QString &templatePath, const QString &pdfPath)
{
    const Contender &run = contenders().at(contender);
    // The warm-up print sets up fonts and plugins, and a failure there stops before anything is
    // measured.
    if (run.print(templatePath, pdfPath).totalMs < 0)
        return 1;
    // The counter opens after the warm-up, so only the measured print and the readings around it
    // are counted.
    const InstructionCounter counter;
    const qint64 instructionsBefore = counter.count();
    const Usage before = processUsage();
    QElapsedTimer timer;
    timer.start();
    // Under valgrind with collection off at start, the two toggles collect the measured print
    // alone; outside valgrind they do nothing.
    CALLGRIND_TOGGLE_COLLECT;
    const EngineTimes times = run.print(templatePath, pdfPath);
    CALLGRIND_TOGGLE_COLLECT;
    const qint64 elapsed = timer.elapsed();
    const Usage after = processUsage();
    const qint64 instructionsAfter = counter.count();
    if (times.totalMs < 0)
        return 1;
    // The difference of two running totals, or -1 when there is no counter.
    const qint64 instructions = instructionsBefore < 0 ? -1 : instructionsAfter - instructionsBefore;
    // Six space-separated values, in the order runInOwnProcess parses them.
    QTextStream(stdout) << elapsed << ' ' << times.loadMs << ' ' << after.cpuMs - before.cpuMs << ' '
                        << peakMemoryKb() << ' ' << after.minorFaults - before.minorFaults << ' ' << instructions
                        << '\n';
    return 0;
}

struct Best : Figures
{
    void take(const Figures &run)
    {
        // Keeps the load time of the same run that gave the best elapsed time.
        if (ms < 0 || run.ms < ms) {
            ms = run.ms;
            loadMs = run.loadMs;
        }
        // CPU time and instructions are minimised independently of the elapsed time, while peak
        // memory and faults keep their largest value.
        if (cpuMs < 0 || run.cpuMs < cpuMs)
            cpuMs = run.cpuMs;
        // An unknown (-1) count never replaces a known one.
        if (instructions < 0 || (run.instructions >= 0 && run.instructions < instructions))
            instructions = run.instructions;
        peakKb = qMax(peakKb, run.peakKb);
        minorFaults = qMax(minorFaults, run.minorFaults);
    }
};

// The instructions that callgrind counted, from the "totals:" line of its output file.
qint64 callgrindTotal(const QString &outputPath)
{
    // Takes the first number on the line starting with "totals:"; -1 when the file cannot be read
    // or has no such line.
    QFile output(outputPath);
    if (!output.open(QIODevice::ReadOnly))
        return -1;
    while (!output.atEnd()) {
        const QByteArray line = output.readLine().trimmed();
        if (line.startsWith("totals:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Where one child run reads its template and writes its PDF.
struct RunPlace
{
    QString templatePath;
    QString pdfPath;
    // Empty, or where callgrind writes its counts.
    QString callgrindPath;
};

bool runInOwnProcess(int contender, const RunPlace &place, Best &best)
{
    // Runs this program again with "--run <index> <template> <pdf>". With a callgrind path, the
    // call is wrapped in valgrind's callgrind with collection off at start, so the toggles in
    // runOne decide what is counted.
    const QStringList own = {QStringLiteral("--run"), QString::number(contender), place.templatePath, place.pdfPath};
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments = own;
    if (!place.callgrindPath.isEmpty()) {
        arguments = QStringList{QStringLiteral("-q"), QStringLiteral("--tool=callgrind"),
                                QStringLiteral("--collect-atstart=no"),
                                QStringLiteral("--callgrind-out-file=") + place.callgrindPath, program}
                  + own;
        program = QStringLiteral("valgrind");
    }
    QProcess child;
    // The child's stderr goes to ours, while its stdout carries the six figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    // No time limit. False on a crash or a nonzero exit, and below on any count of values other
    // than six.
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
    if (values.size() != 6)
        return false;
    Figures figures;
    figures.ms = values.at(0).toLongLong();
    figures.loadMs = values.at(1).toLongLong();
    figures.cpuMs = values.at(2).toLongLong();
    figures.peakKb = values.at(3).toLong();
    figures.minorFaults = values.at(4).toLong();
    // With callgrind, its total from the output file replaces the child's own counter value.
    figures.instructions =
        place.callgrindPath.isEmpty() ? values.at(5).toLongLong() : callgrindTotal(place.callgrindPath);
    best.take(figures);
    return true;
}

QString ratio(qint64 value, qint64 direct, int width)
{
    // "-" when the figure is unknown or the baseline is not positive; otherwise, for example, 150
    // against 100 gives 1.50.
    if (value < 0 || direct <= 0)
        return QStringLiteral("-").rightJustified(width);
    return QStringLiteral("%1").arg(double(value) / direct, width, 'f', 2);
}

void printTable(int pages, int rounds, const QVector<Best> &best, const QStringList &pdfs)
{
    QTextStream out(stdout);
    out << "Pages: " << pages << ", per page " << LabelsPerPage << " bordered labels, " << ShapesPerPage
        << " rectangles, " << ShapesPerPage << " lines; best of " << rounds << " rounds, each run in a process of its own\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
               .arg("run", -26)
               .arg("time ms", 8)
               .arg("load ms", 8)
               .arg("cpu ms", 7)
               .arg("M instr", 8)
               .arg("faults", 7)
               .arg("peak MB", 8)
               .arg("PDF kB", 7)
               .arg("time x", 7)
               .arg("cpu x", 6)
               .arg("instr x", 7)
               .arg("peak x", 7);
    // Every ratio compares with contender 0, so the direct row shows 1.00 wherever its figure is
    // positive.
    const Best &direct = best.first();
    for (int contender = 0; contender < best.size(); ++contender) {
        const Best &figures = best.at(contender);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
                   .arg(contenders().at(contender).name, -26)
                   .arg(figures.ms, 8)
                   .arg(figures.loadMs < 0 ? QStringLiteral("-") : QString::number(figures.loadMs), 8)
                   .arg(figures.cpuMs, 7)
                   .arg(figures.instructions < 0 ? QStringLiteral("-")
                                                 : QString::number(figures.instructions / 1000000),
                        8)
                   .arg(figures.minorFaults, 7)
                   .arg(figures.peakKb / 1024.0, 8, 'f', 1)
                   .arg(QFileInfo(pdfs.at(contender)).size() / 1024, 7)
                   .arg(ratio(figures.ms, direct.ms, 7))
                   .arg(ratio(figures.cpuMs, direct.cpuMs, 6))
                   .arg(ratio(figures.instructions, direct.instructions, 7))
                   .arg(ratio(figures.peakKb, direct.peakKb, 7));
    }
}

int run(int pages, int rounds, bool callgrind)
{
    QTemporaryDir folder;
    // The file name carries the page count that the direct contender reads back.
    const QString templatePath = folder.filePath(QStringLiteral("%1.xml").arg(pages));
    if (!writeTemplate(pages, templatePath))
        return 1;
    const int count = contenders().size();
    QVector<Best> best(count);
    QStringList pdfs;
    for (int contender = 0; contender < count; ++contender)
        pdfs.append(folder.filePath(QStringLiteral("run%1.pdf").arg(contender)));
    // Each round runs every contender in turn, each in its own process; the PDFs are overwritten
    // each round, and the table shows the sizes from the last one. Any failed run ends the bench
    // with 1.
    for (int round = 0; round < rounds; ++round) {
        for (int contender = 0; contender < count; ++contender) {
            // With callgrind, each contender writes callgrind.N in the folder.
            const QString counts =
                callgrind ? folder.filePath(QStringLiteral("callgrind.%1").arg(contender)) : QString();
            if (!runInOwnProcess(contender, {templatePath, pdfs.at(contender), counts}, best[contender]))
                return 1;
        }
    }
    printTable(pages, rounds, best, pdfs);
    return 0;
}

} // namespace bench_paperloom

int main(int argc, char **argv)
{
    // Off with CORDANE_HEAP_DEFAULT=1, to measure the C library's own heap behaviour.
    if (qEnvironmentVariableIsEmpty("CORDANE_HEAP_DEFAULT"))
        LoomHeapSetting::apply();
    // Offscreen unless a platform is set, so the bench and its children need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The child side: it measures one run and exits with runOne's result.
    if (arguments.value(1) == QLatin1String("--run"))
        return bench_paperloom::runOne(arguments.value(2).toInt(), arguments.value(3), arguments.value(4));
    const bool callgrind = arguments.contains(QStringLiteral("--callgrind"));
    const int pages = arguments.value(1).toInt();
    // With --callgrind there is a single round. As the first argument, --callgrind also reads as 0
    // pages, so 50 apply; otherwise missing or non-positive values become 50 pages and 5 rounds.
    const int rounds = callgrind ? 1 : arguments.value(2).toInt();
    return bench_paperloom::run(pages > 0 ? pages : 50, rounds > 0 ? rounds : 5, callgrind);
}
