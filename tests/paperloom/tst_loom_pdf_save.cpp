#include <QtTest>

#include "loom_test_support.h"
#include "loombrokenpipeguard.h"
#include "loominplacewrite.h"
#include "SmallFileSystem.h"

#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include "TestRegistry.h"

namespace {

// The engine's entries that save a PDF file.
enum class LoomSaveEntry { WholeDocument, DirectPrint, TemplateFile };

// Sets the process's umask for its lifetime.
class LoomScopedUmask
{
public:
    explicit LoomScopedUmask(mode_t mask) : previous(::umask(mask)) {}
    ~LoomScopedUmask() { ::umask(previous); }

private:
    const mode_t previous;
};

// Gives SIGPIPE its default action, which ends the program, for its lifetime.
class LoomScopedDefaultPipeSignal
{
public:
    LoomScopedDefaultPipeSignal()
    {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGPIPE, &action, &previous);
    }
    ~LoomScopedDefaultPipeSignal() { ::sigaction(SIGPIPE, &previous, nullptr); }

private:
    struct sigaction previous = {};
};

// Interrupts the thread that makes it with a signal every second while it lives, as a profiler, a
// debugger or a child that exits interrupts a program: the signal's handler does nothing but count,
// installed with the given flags, and the previous action is restored afterwards.
class LoomSignalEverySecond
{
public:
    static constexpr int Signal = SIGALRM;

    explicit LoomSignalEverySecond(int flags) : target(::pthread_self())
    {
        struct sigaction action = {};
        action.sa_handler = &LoomSignalEverySecond::count;
        action.sa_flags = flags;
        sigemptyset(&action.sa_mask);
        ::sigaction(Signal, &action, &previous);
        handled = 0;
        worker = std::thread([this] { run(); });
    }
    ~LoomSignalEverySecond()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_one();
        worker.join();
        // A signal sent just before the stop and not yet handled must not meet the previous action.
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, Signal);
        sigset_t mask;
        ::pthread_sigmask(SIG_BLOCK, &signal, &mask);
        const timespec noWait = {};
        ::sigtimedwait(&signal, nullptr, &noWait);
        ::sigaction(Signal, &previous, nullptr);
        ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    }
    LoomSignalEverySecond(const LoomSignalEverySecond &) = delete;
    LoomSignalEverySecond &operator=(const LoomSignalEverySecond &) = delete;

    static int handledCount() { return handled; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!changed.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; }))
            ::pthread_kill(target, Signal);
    }
    static void count(int) { ++handled; }

    static inline std::atomic<int> handled{0};
    const pthread_t target;
    struct sigaction previous = {};
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::thread worker;
};

// Keeps the messages written while it lives, from any thread.
class LoomMessageLog
{
public:
    LoomMessageLog() : previous(qInstallMessageHandler(&LoomMessageLog::keep)) { lines().clear(); }
    ~LoomMessageLog() { qInstallMessageHandler(previous); }
    LoomMessageLog(const LoomMessageLog &) = delete;
    LoomMessageLog &operator=(const LoomMessageLog &) = delete;

    static QStringList kept()
    {
        const QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static void keep(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        const QMutexLocker lock(&mutex());
        lines() << message;
    }
    static QStringList &lines()
    {
        static QStringList messages;
        return messages;
    }
    static QMutex &mutex()
    {
        static QMutex guard;
        return guard;
    }

    const QtMessageHandler previous;
};

// The other end of a FIFO, kept by a thread of the test. A reader opens the FIFO at once, without
// waiting for a writer, so that it is there before the print opens the FIFO. After a generous
// minute it gives up and frees a writer that still waits on the FIFO, so that such a print fails
// the test instead of hanging it: a stalled or slow reader then closes its end, and without a reader
// one is opened and closed. A slow reader takes a block every two seconds, never stalling a write for
// long, until the writer's end closes. A reader until near the deadline takes a block every half
// second, then nothing from 3 s before the deadline of a write begun as it opened: less than a stall
// is left, so the deadline, not the stall, ends that write's last wait.
class LoomFifoPeer
{
public:
    enum class Reading { Everything, OneByte, Slowly, UntilNearTheDeadline, Nothing, NoReader };

    // A reader that reads nothing holds a pipe of one page, the least Linux gives, which a PDF
    // does not fit.
    LoomFifoPeer(const QString &fifo, Reading reading) : path(QFile::encodeName(fifo)), reading(reading)
    {
        if (reading != Reading::NoReader)
            end = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        pipeSet = reading != Reading::Nothing || ::fcntl(end, F_SETPIPE_SZ, 4096) == 4096;
        worker = std::thread([this] { run(); });
    }
    ~LoomFifoPeer() { finish(); }
    LoomFifoPeer(const LoomFifoPeer &) = delete;
    LoomFifoPeer &operator=(const LoomFifoPeer &) = delete;

    bool isReady() const { return (reading == Reading::NoReader || end >= 0) && pipeSet; }
    // Waits for a reader of everything to meet the writer's end; the others end now.
    QByteArray finish()
    {
        released = true;
        if (worker.joinable())
            worker.join();
        return received;
    }
    // True when the peer had to free a writer that waited on the FIFO.
    bool gaveUp() const { return freedWriter; }

private:
    void run()
    {
        const auto opened = std::chrono::steady_clock::now();
        const auto deadline = opened + std::chrono::minutes(1);
        bool ended = false;
        while (!ended && !(released && reading != Reading::Everything)) {
            if (std::chrono::steady_clock::now() >= deadline) {
                freeWriter();
                break;
            }
            ended = readsNow(opened) ? readSome() : waitAWhile();
            if (reading == Reading::Slowly)
                std::this_thread::sleep_for(std::chrono::seconds(2));
            else if (reading == Reading::UntilNearTheDeadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        if (end >= 0)
            ::close(end);
    }
    bool readsNow(std::chrono::steady_clock::time_point opened) const
    {
        switch (reading) {
        case Reading::Nothing:
        case Reading::NoReader:
            return false;
        case Reading::UntilNearTheDeadline:
            return std::chrono::steady_clock::now() - opened
                 < std::chrono::milliseconds(LoomInPlaceWrite::FifoWriteMs - 3000);
        default:
            return true;
        }
    }
    // True once the reading has ended: the writer has come and gone, or one byte came.
    bool readSome()
    {
        pollfd input = {end, POLLIN, 0};
        if (::poll(&input, 1, 100) <= 0)
            return false;
        char bytes[4096];
        const ssize_t count = ::read(end, bytes, reading == Reading::OneByte ? 1 : sizeof bytes);
        if (count > 0)
            received.append(bytes, int(count));
        return count == 0 || (count > 0 && reading == Reading::OneByte);
    }
    static bool waitAWhile()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
    }
    void freeWriter()
    {
        freedWriter = true;
        if (reading == Reading::NoReader)
            ::close(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }

    const QByteArray path;
    const Reading reading;
    int end = -1;
    bool pipeSet = true;
    QByteArray received;
    std::atomic<bool> released{false};
    std::atomic<bool> freedWriter{false};
    std::thread worker;
};

}  // namespace

Q_DECLARE_METATYPE(LoomSaveEntry)
Q_DECLARE_METATYPE(LoomFifoPeer::Reading)

// A saved PDF as an editor's save leaves a file: its mode, a symbolic link at its path, a print or
// a write that fails (a full file system) and leaves the path as it was; a device or a FIFO at the
// path written in place.
class TestLoomPdfSave : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir folder;
    SmallFileSystem smallFileSystem{"tst_loom_pdf_save", 256};

    static QString reportOf(const QStringList &pagesFields, const QString &size = "pageHeight='1188' pageWidth='840'")
    {
        QString pages;
        for (const QString &fields : pagesFields)
            pages += "<Report " + size + " marginsLeft='40' marginsRight='40' marginsTop='40' marginsBottom='40'"
                     " orientation='0'><ReportBand type='ReportTitle' height='900'>" + fields + "</ReportBand></Report>";
        return "<Reports>" + pages + "</Reports>";
    }
    static QString label(const QString &value)
    {
        return "<TContainerField type='label' left='40' top='0' width='400' height='40' fontSize='12' value='" + value
             + "'/>";
    }
    // A picture of noise, which no compression makes small; each seed gives another.
    static QString noisePicture(quint32 seed)
    {
        QImage picture(160, 160, QImage::Format_RGB32);
        QRandomGenerator noise(seed);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, noise.generate());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return "<TContainerField type='image' left='40' top='100' width='600' height='600' imgFormat='PNG' picture='"
             + QString::fromLatin1(bytes.toBase64()) + "'/>";
    }
    static QString onePage() { return reportOf({label("saved page")}); }
    // Thirty pages of pictures: a PDF of about a mebibyte.
    static QString picturePages()
    {
        QStringList pages;
        for (int number = 0; number < 30; ++number)
            pages << label(QStringLiteral("picture %1").arg(number)) + noisePicture(quint32(number + 1));
        return reportOf(pages);
    }
    // A page that needs no first pass, then one that does: the page-by-page print starts anew.
    static QString laterFirstPass() { return reportOf({label("first"), label("second of &lt;TotalPages&gt;")}); }
    // A good page, then one without a printable area: the print fails after a page is written.
    static QString failingLater()
    {
        return reportOf({label("good")}).replace("</Reports>", "")
             + "<Report><ReportBand type='ReportTitle' height='50'>" + label("x") + "</ReportBand></Report></Reports>";
    }

    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static int modeOf(const QString &path)
    {
        struct stat status = {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    }
    static QStringList entriesOf(const QString &path)
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static bool isWholePdf(const QString &path)
    {
        bool ok = false;
        const QString info = loomRunTool("pdfinfo", {path}, &ok);
        return ok && info.contains(QRegularExpression("Pages:\\s+[1-9]"));
    }

    static bool print(LoomSaveEntry entry, const QString &xml, const QString &pdfPath, const QString &templatePath)
    {
        LoomReport engine;
        return writeFile(templatePath, xml.toUtf8()) && print(engine, entry, templatePath, pdfPath);
    }
    static bool print(LoomReport &engine, LoomSaveEntry entry, const QString &templatePath, const QString &pdfPath)
    {
        if (entry == LoomSaveEntry::TemplateFile)
            return engine.printTemplateFileToPdf(templatePath, pdfPath);
        if (!engine.LoadReportFromFile(templatePath))
            return false;
        return entry == LoomSaveEntry::DirectPrint ? engine.PrintReport(false, true, QString(), pdfPath)
                                                   : engine.PrintToPdfFile(pdfPath, false);
    }
    // The template goes into the test's own folder, never beside the PDF.
    bool print(LoomSaveEntry entry, const QString &xml, const QString &pdfPath) const
    {
        return print(entry, xml, pdfPath, folder.filePath("template.xml"));
    }

    // A row for each saving entry, named after it and the case.
    template <typename... Values>
    static void addEntryRows(const char *caseName, Values... values)
    {
        const QList<QPair<const char *, LoomSaveEntry>> entries = {{"whole document", LoomSaveEntry::WholeDocument},
                                                                   {"direct print", LoomSaveEntry::DirectPrint},
                                                                   {"template file", LoomSaveEntry::TemplateFile}};
        for (const auto &entry : entries)
            ((QTest::addRow("%s, %s", entry.first, caseName) << entry.second) << ... << values);
    }
    static bool isNode(const QString &path, mode_t type)
    {
        struct stat status = {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IFMT) == type;
    }
    // A symbolic link to the node, beside it.
    static QString linkTo(const QString &node)
    {
        const QString link = node + ".link";
        const QByteArray target = QFile::encodeName(QFileInfo(node).fileName());
        return ::symlink(target.constData(), QFile::encodeName(link).constData()) == 0 ? link : QString();
    }
    // An empty folder of its own for the current row.
    QString rowFolder(const QString &name) const
    {
        const QString path = folder.filePath(QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-")
                                             + '/' + name);
        return QDir().mkpath(path) ? path : QString();
    }

private slots:
    void newFileFollowsTheUmask_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        addEntryRows("umask 022", 022, 0644);
        addEntryRows("umask 002", 002, 0664);
        addEntryRows("umask 077", 077, 0600);
    }
    void newFileFollowsTheUmask()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(int, mask);
        QFETCH(int, mode);
        const QString place = rowFolder("out");
        const QString pdf = place + "/report.pdf";
        {
            const LoomScopedUmask scopedMask{mode_t(mask)};
            QVERIFY(print(entry, onePage(), pdf));
        }
        QCOMPARE(QString::number(modeOf(pdf), 8), QString::number(mode, 8));
        QVERIFY(isWholePdf(pdf));
        QCOMPARE(entriesOf(place), QStringList{"report.pdf"});
    }

    // The new PDF takes the replaced file's mode. It is a new file, as an editor's save makes it,
    // so that a failed print leaves the old one whole: the old file's hard links keep the old content.
    void replacedFileKeepsItsMode_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<int>("mode");
        addEntryRows("shared 0664", 0664);
        addEntryRows("private 0600", 0600);
    }
    void replacedFileKeepsItsMode()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(int, mode);
        const QString place = rowFolder("out");
        const QString pdf = place + "/report.pdf";
        QVERIFY(writeFile(pdf, "old"));
        QCOMPARE(::link(QFile::encodeName(pdf).constData(), QFile::encodeName(place + "/hard.pdf").constData()), 0);
        QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), mode_t(mode)), 0);
        {
            const LoomScopedUmask scopedMask{022};
            QVERIFY(print(entry, onePage(), pdf));
        }
        QCOMPARE(QString::number(modeOf(pdf), 8), QString::number(mode, 8));
        QVERIFY(isWholePdf(pdf));
        QCOMPARE(contentOf(place + "/hard.pdf"), QByteArray("old"));
        QCOMPARE(entriesOf(place), QStringList({"hard.pdf", "report.pdf"}));
    }
    // The link stays and the PDF goes to its target, written beside the target.
    void symbolicLinkIsWrittenThrough_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<int>("targetMode");
        addEntryRows("to a 0664 file", 0664);
        addEntryRows("to no file yet", 0);
    }
    void symbolicLinkIsWrittenThrough()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(int, targetMode);
        const QString links = rowFolder("links");
        const QString targets = rowFolder("targets");
        const QString target = targets + "/report.pdf";
        if (targetMode != 0) {
            QVERIFY(writeFile(target, "old"));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(targetMode)), 0);
        }
        const QByteArray linkText = "../targets/report.pdf";
        const QString link = links + "/report.pdf";
        QCOMPARE(::symlink(linkText.constData(), QFile::encodeName(link).constData()), 0);
        {
            const LoomScopedUmask scopedMask{022};
            QVERIFY(print(entry, onePage(), link));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::encodeName(QFileInfo(link).symLinkTarget()), QFile::encodeName(target));
        QVERIFY(isWholePdf(target));
        QCOMPARE(QString::number(modeOf(target), 8), QString::number(targetMode != 0 ? targetMode : 0644, 8));
        QCOMPARE(entriesOf(links), QStringList{"report.pdf"});
        QCOMPARE(entriesOf(targets), QStringList{"report.pdf"});
    }

    // A print that fails after a page was written leaves the path as it was.
    void failedPrintLeavesThePathAlone_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<bool>("oldFile");
        addEntryRows("over an old file", true);
        addEntryRows("at a new path", false);
    }
    void failedPrintLeavesThePathAlone()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(bool, oldFile);
        const QString place = rowFolder("out");
        const QString pdf = place + "/report.pdf";
        if (oldFile)
            QVERIFY(writeFile(pdf, "old"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("has no printable area"));
        QVERIFY(!print(entry, failingLater(), pdf));
        QCOMPARE(QFile::exists(pdf), oldFile);
        QCOMPARE(contentOf(pdf), QByteArray(oldFile ? "old" : ""));
        QCOMPARE(entriesOf(place), oldFile ? QStringList{"report.pdf"} : QStringList());
    }

    // A device or a FIFO at the path, or at a link's end, is written in place as a plain write
    // writes it, and the answer is that write's; the node and the link stay.
    void fullDiskDeviceFailsInPlace_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        addEntryRows("a link to the device");
    }
    // The system's full-disk device, reached through a link in the test's own folder: a save that
    // replaced its target would replace the link, never the device.
    void fullDiskDeviceFailsInPlace()
    {
        QFETCH(LoomSaveEntry, entry);
        const QString place = rowFolder("out");
        const QString device = QStringLiteral("/dev/full");
        const QString link = place + "/full.link";
        QVERIFY(QFile::link(device, link));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("not written whole"));
        QVERIFY(!print(entry, onePage(), link));
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(device).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(status.st_rdev, makedev(1, 7));
        QVERIFY(isNode(link, S_IFLNK));
        QCOMPARE(entriesOf(place), QStringList{"full.link"});
    }

    // A FIFO's reader gets one whole PDF, also from a page-by-page print that starts anew.
    void fifoReaderGetsThePdf_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("xml");
        addEntryRows("the FIFO", false, onePage());
        addEntryRows("a link to the FIFO", true, onePage());
        addEntryRows("the first pass found on a later page", false, laterFirstPass());
    }
    void fifoReaderGetsThePdf()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(bool, throughLink);
        QFETCH(QString, xml);
        const QString place = rowFolder("out");
        const QString fifo = place + "/report.pdf";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString path = throughLink ? linkTo(fifo) : fifo;
        LoomFifoPeer reader(fifo, LoomFifoPeer::Reading::Everything);
        QVERIFY(reader.isReady());
        QVERIFY(print(entry, xml, path));
        const QString received = rowFolder("received") + "/report.pdf";
        QVERIFY(writeFile(received, reader.finish()));
        QVERIFY(!reader.gaveUp());
        QVERIFY(isNode(fifo, S_IFIFO));
        QCOMPARE(isNode(path, S_IFLNK), throughLink);
        const QString fault = loomPdfStructureFault(received);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(isWholePdf(received));
        QCOMPARE(entriesOf(place),
                 throughLink ? QStringList({"report.pdf", "report.pdf.link"}) : QStringList{"report.pdf"});
    }

    // A reader that keeps up gets every byte of a large write in place, in order, through many
    // waits for room in the FIFO.
    void fifoReaderThatKeepsUpGetsEveryByte()
    {
        QByteArray bytes(8 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator noise(7);
        noise.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / int(sizeof(quint32)));
        const QString fifo = folder.filePath("kept-up.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        LoomFifoPeer reader(fifo, LoomFifoPeer::Reading::Everything);
        QVERIFY(reader.isReady());
        {
            const LoomBrokenPipeGuard brokenPipe;
            LoomInPlaceWrite target;
            QVERIFY2(target.open(fifo), qPrintable(target.errorString()));
            QVERIFY2(target.write(bytes), qPrintable(target.errorString()));
        }
        QVERIFY(reader.finish() == bytes);
        QVERIFY(!reader.gaveUp());
    }

    // A FIFO's reader that leaves before the PDF is written whole fails the write, and the
    // program, with SIGPIPE's default action, goes on.
    void fifoReaderThatLeavesFailsTheWrite_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        addEntryRows("after a byte");
    }
    void fifoReaderThatLeavesFailsTheWrite()
    {
        QFETCH(LoomSaveEntry, entry);
        const QString fifo = rowFolder("out") + "/report.pdf";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        LoomFifoPeer reader(fifo, LoomFifoPeer::Reading::OneByte);
        QVERIFY(reader.isReady());
        // Set once a printer was made: the printing system's library ignores SIGPIPE when first used.
        const QPrinter firstPrinter(QPrinter::HighResolution);
        const LoomScopedDefaultPipeSignal pipeSignal;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("not written whole"));
        QVERIFY(!print(entry, picturePages(), fifo));
        QCOMPARE(reader.finish().size(), 1);
        QVERIFY(isNode(fifo, S_IFIFO));
    }

    // A FIFO without a reader fails at once, one whose reader stops reading fails once the reader
    // has taken nothing for a while, and one whose reader keeps taking too slowly fails at the
    // write's deadline, the PDF not whole; the program goes on and the FIFO stays.
    void fifoWithoutAReadingReaderFails_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        QTest::addColumn<LoomFifoPeer::Reading>("reading");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("message");
        addEntryRows("no reader", LoomFifoPeer::Reading::NoReader, onePage(), QStringLiteral("cannot write"));
        addEntryRows("a reader that reads nothing", LoomFifoPeer::Reading::Nothing, onePage(),
                     QStringLiteral("not written whole.*nothing was taken"));
        QTest::newRow("whole document, a reader too slow for the deadline")
            << LoomSaveEntry::WholeDocument << LoomFifoPeer::Reading::Slowly << picturePages()
            << QStringLiteral("not written whole.*not all was taken within 20 s");
    }
    void fifoWithoutAReadingReaderFails()
    {
        QFETCH(LoomSaveEntry, entry);
        QFETCH(LoomFifoPeer::Reading, reading);
        QFETCH(QString, xml);
        QFETCH(QString, message);
        const QString fifo = rowFolder("out") + "/report.pdf";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        LoomFifoPeer peer(fifo, reading);
        QVERIFY(peer.isReady());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
        const bool printed = print(entry, xml, fifo);
        const QString received = rowFolder("received") + "/report.pdf";
        QVERIFY(writeFile(received, peer.finish()));
        QVERIFY2(!peer.gaveUp(), "the print waited on the FIFO until the test freed it");
        QVERIFY(!printed);
        QVERIFY(!isWholePdf(received));
        QVERIFY(isNode(fifo, S_IFIFO));
    }

    // Signals that keep interrupting the wait for room in a FIFO (a handler that does nothing,
    // installed with and without restarting calls) leave the write's bounds as they are: a reader
    // that takes nothing fails the write after the stall, and one that stops near the deadline
    // fails it at the deadline, each with its own answer.
    void fifoWriteKeepsItsBoundsUnderSignals_data()
    {
        QTest::addColumn<LoomFifoPeer::Reading>("reading");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("message");
        const QString stalled = QStringLiteral("nothing was taken for 5 s");
        const QString late = QStringLiteral("not all was taken within 20 s");
        QTest::newRow("a reader that reads nothing, interrupted") << LoomFifoPeer::Reading::Nothing << 0 << stalled;
        QTest::newRow("a reader that reads nothing, restarting calls")
            << LoomFifoPeer::Reading::Nothing << int(SA_RESTART) << stalled;
        QTest::newRow("a reader until near the deadline, interrupted")
            << LoomFifoPeer::Reading::UntilNearTheDeadline << 0 << late;
        QTest::newRow("a reader until near the deadline, restarting calls")
            << LoomFifoPeer::Reading::UntilNearTheDeadline << int(SA_RESTART) << late;
    }
    void fifoWriteKeepsItsBoundsUnderSignals()
    {
        QFETCH(LoomFifoPeer::Reading, reading);
        QFETCH(int, flags);
        QFETCH(QString, message);
        const QString fifo = rowFolder("out") + "/interrupted.fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QByteArray bytes(1024 * 1024, 'x');
        LoomFifoPeer peer(fifo, reading);
        QVERIFY(peer.isReady());
        bool written = true;
        QString answer;
        int interrupted = 0;
        {
            const LoomBrokenPipeGuard brokenPipe;
            LoomInPlaceWrite target;
            QVERIFY2(target.open(fifo), qPrintable(target.errorString()));
            const LoomSignalEverySecond interruptions(flags);
            written = target.write(bytes);
            answer = target.errorString();
            interrupted = LoomSignalEverySecond::handledCount();
        }
        const int received = peer.finish().size();
        QVERIFY2(!peer.gaveUp(), "the write waited on the FIFO until the test freed it");
        QVERIFY(!written);
        QCOMPARE(answer, message);
        QVERIFY(received < bytes.size());
        QVERIFY2(interrupted > 0, "no signal came during the write");
    }

    // A page-by-page print that finds the first pass needed on a later page logs that it prints
    // anew, and no failure: its stopped job saves nothing.
    void restartedPrintLogsNoFailure_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a file") << false;
        QTest::newRow("a FIFO") << true;
    }
    void restartedPrintLogsNoFailure()
    {
        QFETCH(bool, fifo);
        const QString pdf = rowFolder("out") + "/report.pdf";
        std::optional<LoomFifoPeer> reader;
        if (fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(pdf).constData(), 0600), 0);
            reader.emplace(pdf, LoomFifoPeer::Reading::Everything);
        }
        QStringList messages;
        {
            const LoomMessageLog log;
            QVERIFY(print(LoomSaveEntry::TemplateFile, laterFirstPass(), pdf));
            messages = LoomMessageLog::kept();
        }
        if (fifo)
            QVERIFY(writeFile(pdf + ".received", reader->finish()));
        QCOMPARE(messages.filter("printed anew").size(), 1);
        QVERIFY2(messages.filter(QRegularExpression("not saved|not written")).isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(isWholePdf(fifo ? pdf + ".received" : pdf));
    }

    // A host that throws while the page is printed fails the print: the entry answers false and
    // leaves the path as it was, and the same engine prints again.
    void throwingHostFailsThePrint_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        addEntryRows("on its first value");
    }
    void throwingHostFailsThePrint()
    {
        QFETCH(LoomSaveEntry, entry);
        const QString place = rowFolder("out");
        const QString pdf = place + "/report.pdf";
        const QString templatePath = rowFolder("template") + "/template.xml";
        QVERIFY(writeFile(pdf, "old"));
        QVERIFY(writeFile(templatePath, reportOf({label("[n]"), label("second")}).toUtf8()));
        LoomReport engine;
        bool throwing = true;
        QObject::connect(&engine, &LoomReport::setValue, [&throwing](int, QString, QVariant &value, int) {
            if (throwing)
                throw std::runtime_error("the host failed");
            value = QStringLiteral("answered");
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("the print stopped: the host failed"));
        QVERIFY(!print(engine, entry, templatePath, pdf));
        QCOMPARE(contentOf(pdf), QByteArray("old"));
        QCOMPARE(entriesOf(place), QStringList{"report.pdf"});
        throwing = false;
        QVERIFY(print(engine, entry, templatePath, pdf));
        QVERIFY(isWholePdf(pdf));
        QVERIFY(loomRunTool("pdftotext", {pdf, "-"}).contains("answered"));
    }

    // On a file system of 256 KiB a PDF of about a mebibyte cannot be written: the print answers
    // false, makes no file and leaves an old one whole; a small PDF is saved there as anywhere.
    void fullFileSystem_data()
    {
        QTest::addColumn<LoomSaveEntry>("entry");
        addEntryRows("256 KiB");
    }
    void fullFileSystem()
    {
        ENTER_CHILD_PLACE(smallFileSystem);
        QFETCH(LoomSaveEntry, entry);
        const QString place = smallFileSystem.folder();
        QVERIFY(print(entry, onePage(), place + "/small.pdf"));
        QVERIFY(isWholePdf(place + "/small.pdf"));
        QVERIFY(QFile::remove(place + "/small.pdf"));
        const QString old = place + "/old.pdf";
        QVERIFY(writeFile(old, "old"));
        const QString pictures = picturePages();
        QVERIFY(!print(entry, pictures, old));
        QCOMPARE(contentOf(old), QByteArray("old"));
        QVERIFY(!print(entry, pictures, place + "/new.pdf"));
        QCOMPARE(entriesOf(place), QStringList{"old.pdf"});
        // The same pictures fit where there is room.
        QVERIFY(print(entry, pictures, folder.filePath("pictures.pdf")));
        QVERIFY(isWholePdf(folder.filePath("pictures.pdf")));
        QVERIFY(QFileInfo(folder.filePath("pictures.pdf")).size() > 256 * 1024);
    }
};

CORDANE_TEST_MAIN(TestLoomPdfSave)
#include "tst_loom_pdf_save.moc"
