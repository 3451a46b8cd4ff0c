#include "loompdffile.h"

#include "loombrokenpipeguard.h"
#include "loominplacewrite.h"
#include "wholewrite.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

bool LoomPdfFile::save(const QString &path, const Print &print)
{
    const QFileInfo target(path);
    return target.exists() && !target.isFile() ? writeInPlace(path, print) : saveWhole(path, print);
}

bool LoomPdfFile::discard(const Print &print)
{
    return printInto(nullptr, print);
}

// A failed print has said why (a job stopped to be printed anew is no fault): a save logs only what
// its own writes met.
bool LoomPdfFile::saveWhole(const QString &path, const Print &print)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "LoomReport: cannot write" << path << file.errorString();
        return false;
    }
    if (!printInto(&file, print)) {
        file.cancelWriting();
        return false;
    }
    if (WholeWrite::FlushToDisk(file) && file.commit())
        return true;
    qDebug() << "LoomReport: the PDF is not saved at" << path << file.errorString();
    file.cancelWriting();
    return false;
}

// The PDF is kept until the print has succeeded, so that a failed print writes nothing there and a
// reader of a FIFO gets one whole PDF. A FIFO never has the write wait for good (LoomInPlaceWrite).
bool LoomPdfFile::writeInPlace(const QString &path, const Print &print)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!printInto(&pdf, print))
        return false;
    const LoomBrokenPipeGuard brokenPipe;
    LoomInPlaceWrite target;
    if (!target.open(path)) {
        qDebug() << "LoomReport: cannot write" << path << target.errorString();
        return false;
    }
    if (target.write(pdf.data()))
        return true;
    qDebug() << "LoomReport: the PDF is not written whole to" << path << target.errorString();
    return false;
}

bool LoomPdfFile::printInto(QIODevice *sink, const Print &print)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        qDebug() << "LoomReport: no pipe for the PDF printer";
        return false;
    }
    bool copied = false;
    std::thread reader;
    try {
        reader = std::thread([&copied, from = ends[0], sink] { copied = drainPipe(from, sink); });
    } catch (const std::system_error &error) {
        qDebug() << "LoomReport: no reader for the PDF printer:" << error.what();
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    bool printed = false;
    try {
        printed = printToPipe(ends[1], print);
    } catch (const std::exception &error) {
        qDebug() << "LoomReport: the print stopped:" << error.what();
    } catch (...) {
        qDebug() << "LoomReport: the print stopped on an exception";
    }
    // The printer has closed the end it opened; with this one closed the reader meets the pipe's end.
    ::close(ends[1]);
    reader.join();
    return printed && copied;
}

// A painter that a throwing print leaves on the printer is ended, so that the printer writes its
// end and closes the file it opened on the pipe.
bool LoomPdfFile::printToPipe(int to, const Print &print)
{
    const LoomBrokenPipeGuard brokenPipe;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(to));
    try {
        return print(&printer);
    } catch (...) {
        if (printer.paintingActive())
            printer.paintEngine()->painter()->end();
        throw;
    }
}

// Copies the pipe and closes its read end, also when the copy stops early: the printer's writes then
// fail at once instead of waiting on a full pipe.
bool LoomPdfFile::drainPipe(int from, QIODevice *sink)
{
    bool copied = false;
    try {
        copied = copyPipe(from, sink);
    } catch (...) {
        qDebug() << "LoomReport: the PDF cannot be kept";
    }
    ::close(from);
    return copied;
}

// Reads the pipe to its end, so that the printer never waits on it; what it reads goes to the
// sink until a write falls short.
bool LoomPdfFile::copyPipe(int from, QIODevice *sink)
{
    std::vector<char> buffer(ChunkBytes);
    bool written = true;
    for (;;) {
        const ssize_t count = ::read(from, buffer.data(), buffer.size());
        if (count == 0)
            return written;
        if (count < 0 && errno != EINTR) {
            qDebug() << "LoomReport: the PDF printer's pipe cannot be read:" << std::strerror(errno);
            return false;
        }
        if (count > 0 && written && sink && !WholeWrite::Write(*sink, buffer.data(), count)) {
            qDebug() << "LoomReport: the PDF cannot be written:" << sink->errorString();
            written = false;
        }
    }
}
