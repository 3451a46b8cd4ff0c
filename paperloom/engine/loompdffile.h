#ifndef LOOMPDFFILE_H
#define LOOMPDFFILE_H

#include <QString>

#include <functional>

class QIODevice;
class QPrinter;

// Gives a print a high-resolution PDF printer and keeps what the printer writes. The printer
// writes into a pipe, so that every byte passes through a write that is checked: Qt's PDF writer
// drops its own write errors and reports success.
class LoomPdfFile
{
public:
    using Print = std::function<bool(QPrinter *)>;

    // Saves the PDF at path as an editor saves a file (QSaveFile): written beside the path, or
    // beside a symbolic link's target, and moved there only when the print and every write
    // succeeded; otherwise nothing at the path changes. A new file follows the umask, a replaced
    // one keeps its permissions; it is a new file, so the old one's hard links keep the old PDF.
    // A path that is, or links to, something other than a regular file (a device, a FIFO) gets
    // the printed PDF written in place, as a plain write gives it, except that a FIFO never has it
    // wait for good: without a reader it fails at once, with one that stops taking the PDF after a
    // few seconds, and with one that has not taken the whole PDF 20 s after the write began
    // (LoomInPlaceWrite::FifoWriteMs), however it keeps taking.
    // A print that throws is a failed print.
    static bool save(const QString &path, const Print &print);
    // Drops what the printer writes: for a print that lays its pages out only to measure them.
    static bool discard(const Print &print);

private:
    static constexpr int ChunkBytes = 64 * 1024;

    static bool saveWhole(const QString &path, const Print &print);
    static bool writeInPlace(const QString &path, const Print &print);
    static bool printInto(QIODevice *sink, const Print &print);
    static bool printToPipe(int to, const Print &print);
    static bool drainPipe(int from, QIODevice *sink);
    static bool copyPipe(int from, QIODevice *sink);
};

#endif
