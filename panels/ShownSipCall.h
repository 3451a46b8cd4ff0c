#ifndef SHOWNSIPCALL_H
#define SHOWNSIPCALL_H

#include <QByteArray>
#include <QString>
#include <cstdint>

// The call a SIP call target panel was shown with, and the bytes its owner's record held then. A
// report of that call (a refused target names it, or the target typed again as shown) puts those
// bytes back, so that the record keeps what the device holds, whatever the owner's writer would
// make of the text; any other call is the writer's to store.
class ShownSipCall
{
public:
    // The record of size bytes; null for an owner with no record to keep.
    void Take(uint8_t callType, const QString &target, const unsigned char *record, int size);
    // True for a refusal or the call shown, the record then as taken; false for a call to write.
    bool PutBack(uint8_t callType, const QString &target, bool valid, unsigned char *record) const;

private:
    uint8_t callType = 0;
    QString target;
    QByteArray bytes;
};

#endif
