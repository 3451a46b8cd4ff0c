#ifndef WHOLEWRITE_H
#define WHOLEWRITE_H

#include <QtGlobal>

class QByteArray;
class QFileDevice;
class QIODevice;

// Writes that reach the file whole or fail. On a full disk Qt's files answer a write that falls
// short only by its count, and drop the error of the flush that closing makes; some file systems
// report a failed write only when the data is synced to the disk.
class WholeWrite
{
public:
    // True when the device took every byte.
    static bool Write(QIODevice &device, const char *data, qint64 size);
    static bool Write(QIODevice &device, const QByteArray &bytes);
    // Empties the file's buffer into the file and syncs the file to the disk. A file system that
    // cannot sync this file is taken at its word.
    static bool FlushToDisk(QFileDevice &file);
    // Syncs an open file's descriptor to the disk, with the same rule.
    static bool SyncToDisk(int descriptor);
};

#endif // WHOLEWRITE_H
