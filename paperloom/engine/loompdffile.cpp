#include "loompdffile.h"

#include "wholewrite.h"

#include <QDebug>
#include <QPrinter>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

bool LoomPdfFile::save(const QString &path, const Print &print)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "LoomReport: cannot write" << path << file.errorString();
        return false;
    }
    if (printInto(&file, print) && WholeWrite::FlushToDisk(file) && file.commit())
        return true;
    qDebug() << "LoomReport: the PDF is not saved at" << path;
    file.cancelWriting();
    return false;
}

bool LoomPdfFile::discard(const Print &print)
{
    return printInto(nullptr, print);
}

bool LoomPdfFile::printInto(QIODevice *sink, const Print &print)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        qDebug() << "LoomReport: no pipe for the PDF printer";
        return false;
    }
    bool copied = false;
    std::thread reader([&copied, from = ends[0], sink] { copied = copyPipe(from, sink); });
    bool printed = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(ends[1]));
        printed = print(&printer);
    }
    // The printer has closed the end it opened; with this one closed the reader meets the pipe's end.
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    return printed && copied;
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
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0 && written && sink)
            written = WholeWrite::Write(*sink, buffer.data(), count);
    }
}
