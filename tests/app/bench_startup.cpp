#include <QtTest>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "MainWindow.h"
#include "TestLanBench.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

namespace {

// The process's CPU time (every thread) in milliseconds.
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Model
{
    int model;
    const char *name;
    const char *firmware;
    int submodel;
};

// One device of every model that has an options dialog.
const Model Models[] = {{16, "Pado", "2.5.0", 128}, {25, "Pafe", "1.1.0", 128}, {28, "Pava", "1.1.0", 128},
                        {18, "Pemo", "2.5.0", 1},   {17, "Mesk", "2.1.0", 0},   {19, "Mavo", "2.1.0", 0},
                        {21, "Moru", "1.0.0", 0},   {27, "Kebo", "1.0.0", 0},   {24, "Kenu", "1.4.0", 0},
                        {22, "Corv", "1.2.0", 0},   {20, "Bilo", "1.2.0", 0},   {23, "Tarm", "1.0.0", 0}};
constexpr int FirstId = 500;
constexpr int SettingsColumn = 6;

QByteArray SiteJson()
{
    QJsonArray devices;
    int index = 0;
    for (const Model &model : Models) {
        const int id = FirstId + index;
        // Subnet mask 255.255.0.0, which the base settings need to be valid.
        devices.append(QJsonObject{{"model", model.model},
                                   {"mac", QStringLiteral("02:00:00:00:05:%1").arg(index, 2, 16, QLatin1Char('0'))},
                                   {"id", id},
                                   {"ip", QStringLiteral("172.20.5.%1").arg(100 + index)},
                                   {"description", QLatin1String(model.name)},
                                   {"firmware", QLatin1String(model.firmware)},
                                   {"submodel", model.submodel},
                                   {"memory", QJsonArray{QJsonObject{{"at", 352}, {"hex", "ffff0000"}}}}});
        ++index;
    }
    return QJsonDocument(QJsonObject{{"devices", devices}}).toJson(QJsonDocument::Compact);
}

QPushButton *SettingsButton(MainWindow *window, int id)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableQueltDevices"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(id))
            return qobject_cast<QPushButton *>(table->cellWidget(row, SettingsColumn));
    return nullptr;
}

QDialog *ShownDialog(const CordaneStartup &startup)
{
    for (QDialog *dialog : startup.OptionsDialogs())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Keeps the program's own debug lines and warnings out of the figures.
QtMessageHandler TestOutput = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        TestOutput(type, context, text);
}

double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void PrintFigures(const char *what, const QVector<double> &values)
{
    std::printf("%s: median %.0f ms (%.0f-%.0f)\n", what, Median(values), *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()));
}

// The process's resident memory (VmRSS) in MiB.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Whether the widget is a combo box's popup or lies inside one.
bool InComboPopup(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

// The widgets alive: how many, the most frequent classes, and how many belong to combo boxes' popups.
void PrintWidgets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    QHash<QByteArray, int> byClass;
    int inPopups = 0;
    int combos = 0;
    for (const QWidget *widget : widgets) {
        ++byClass[widget->metaObject()->className()];
        inPopups += InComboPopup(widget) ? 1 : 0;
        combos += qobject_cast<const QComboBox *>(widget) ? 1 : 0;
    }
    QVector<QPair<int, QByteArray>> counts;
    for (auto entry = byClass.cbegin(); entry != byClass.cend(); ++entry)
        counts.append({entry.value(), entry.key()});
    std::sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("widgets alive after the start: %d, %d of them in the popups of %d combo boxes; by class:",
                int(widgets.size()), inPopups, combos);
    for (int index = 0; index < std::min(12, int(counts.size())); ++index)
        std::printf(" %s %d%s", counts.at(index).second.constData(), counts.at(index).first, index < 11 ? "," : "\n");
}

// A line of the program's keep-alive broadcast (command 584) or of a device taking it.
bool IsKeepAlive(const QString &line)
{
    return line.contains(QLatin1String(" code=584 ")) || line.endsWith(QLatin1String(" command 584"));
}

} // namespace

// Benchmark, run by hand (as root): the time from the program's start to its shown main window,
// and from the settings button of a device's row to its shown options dialog (the first opening
// of every model's dialog), on the test LAN. Before each opening the engine is left to finish the
// file reads of the dialog before, until the simulator has logged nothing for a while but the
// program's keep-alive broadcasts, which go on every few seconds once devices are listed.
class BenchStartup : public QObject
{
    Q_OBJECT
    TestLanBench lan;

private slots:
    void startAndFirstOpenings()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            QSKIP(qPrintable(reason));
        QVERIFY2(lan.start(SiteJson(), &reason), qPrintable(reason));
        TestOutput = qInstallMessageHandler(QuietHandler);
        QVector<double> startMs, startCpuMs;
        for (int start = 1; start <= Starts; ++start) {
            const StartupTestPlace place;
            TestLanProgram program(place);
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = CpuMs();
            QVERIFY(program.start());
            startMs << double(clock.elapsed());
            startCpuMs << CpuMs() - cpuBefore;
            std::printf("start %d to the shown main window: %.0f ms (CPU %.0f ms)\n", start, startMs.last(),
                        startCpuMs.last());
            std::fflush(stdout);
            if (start == Starts) {
                printStartFigures(startMs, startCpuMs);
                measureIdle(program);
                openEveryDialog(program);
            }
            QCOMPARE(program.finish(), 0);
        }
        qInstallMessageHandler(TestOutput);
        lan.stop();
    }

private:
    static constexpr int Starts = 5;
    static constexpr qint64 QuietMs = 3000;
    static constexpr qint64 IdleMs = 10000;

    static void printStartFigures(const QVector<double> &startMs, const QVector<double> &startCpuMs)
    {
        std::printf("start to the shown main window, %d starts:\n", int(startMs.size()));
        PrintFigures("  time", startMs);
        PrintFigures("  CPU time (all threads)", startCpuMs);
        PrintWidgets();
        std::printf("resident memory after the start: %.1f MiB\n", ResidentMiB());
        std::fflush(stdout);
    }

    // The resident memory once the program has waited for the installer for a while.
    static void measureIdle(TestLanProgram &program)
    {
        QElapsedTimer idle;
        idle.start();
        QVERIFY(program.drive([&] { return idle.elapsed() > IdleMs; }, "the idle wait"));
        std::printf("resident memory at idle (%lld s after the start): %.1f MiB\n",
                    static_cast<long long>(IdleMs / 1000), ResidentMiB());
        std::fflush(stdout);
    }

    void openEveryDialog(TestLanProgram &program)
    {
        useTestLanDiscoveryWaits(program.program().Engine(), 1000);
        auto *discovery = program.window()->findChild<QPushButton *>(QStringLiteral("btnDiscoveryQueltDevices"));
        QVERIFY(program.drive(
            [&] {
                if (QMessageBox *box = visibleMessageBox())
                    answerWithOk(box);
                else if (discovery->isEnabled() && discovery->text() == QLatin1String("Detect Quelt Devices"))
                    discovery->click();
                return SettingsButton(program.window(), FirstId + int(std::size(Models)) - 1) != nullptr;
            },
            "the discovery"));
        for (int index = 0; index < int(std::size(Models)); ++index) {
            waitForQuietEngine(program);
            openDialog(program, Models[index].name, FirstId + index);
        }
    }

    void waitForQuietEngine(TestLanProgram &program)
    {
        int lines = 0;
        QElapsedTimer quiet;
        quiet.start();
        QVERIFY(program.drive(
            [&] {
                if (QMessageBox *box = visibleMessageBox())
                    answerWithOk(box);
                const QStringList &logged = lan.lines();
                for (; lines < logged.size(); ++lines)
                    if (!IsKeepAlive(logged.at(lines)))
                        quiet.start();
                return quiet.elapsed() > QuietMs;
            },
            "the engine's rest"));
    }

    void openDialog(TestLanProgram &program, const char *name, int id)
    {
        CordaneStartup &startup = program.program();
        QElapsedTimer clock;
        double cpuBefore = 0;
        qint64 shownMs = -1;
        double shownCpuMs = 0;
        QVERIFY(program.drive(
            [&] {
                if (QMessageBox *box = visibleMessageBox()) {
                    answerWithOk(box);
                    return false;
                }
                QDialog *dialog = ShownDialog(startup);
                if (!clock.isValid()) {
                    // The table takes no click while the discovery's progress shows.
                    if (!SettingsButton(program.window(), id)->isEnabled())
                        return false;
                    clock.start();
                    cpuBefore = CpuMs();
                    SettingsButton(program.window(), id)->click();
                } else if (dialog && shownMs < 0) {
                    shownMs = clock.elapsed();
                    shownCpuMs = CpuMs() - cpuBefore;
                    dialog->close();
                }
                return shownMs >= 0 && !dialog;
            },
            name, 5));
        std::printf("%s options dialog shown after %lld ms (CPU %.0f ms)\n", name, static_cast<long long>(shownMs),
                    shownCpuMs);
        std::fflush(stdout);
    }
};

int main(int argc, char **argv)
{
    // The openings after the start take longer than QtTest's five minutes on a loaded machine.
    qputenv("QTEST_FUNCTION_TIMEOUT", "1800000");
    QApplication application(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_startup.moc"
