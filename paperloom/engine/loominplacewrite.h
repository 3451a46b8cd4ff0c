#ifndef LOOMINPLACEWRITE_H
#define LOOMINPLACEWRITE_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Writes into something other than a regular file (a device, a FIFO) in place, as a plain write
// does, except that a FIFO never has it wait for good: the open does not wait for a reader, so a
// FIFO without one fails at once, and the write fails once the reader has taken nothing for StallMs
// or, however it keeps taking, has not taken every byte within FifoWriteMs of the write's start.
class LoomInPlaceWrite
{
public:
    static constexpr int StallMs = 5000;
    static constexpr int FifoWriteMs = 20000;

    LoomInPlaceWrite() = default;
    ~LoomInPlaceWrite();
    LoomInPlaceWrite(const LoomInPlaceWrite &) = delete;
    LoomInPlaceWrite &operator=(const LoomInPlaceWrite &) = delete;

    bool open(const QString &path);
    // Writes every byte, then syncs where the node can be synced.
    bool write(const QByteArray &bytes);
    // Why the open or the write failed.
    QString errorString() const { return error; }

private:
    bool waitForRoom(const QDeadlineTimer &deadline);
    bool fail(int code);

    int descriptor = -1;
    QString error;
};

#endif
