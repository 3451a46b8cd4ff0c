#ifndef QUELTNETWORKFILEHEADER_H
#define QUELTNETWORKFILEHEADER_H

#include <QMetaType>
#include <QString>
#include <QVector>

// The 160-byte head by which a device lists one of its files; bytes 8 to 135 hold the
// file's name, NUL-padded.
struct zqfs_file_header_typedef
{
    static constexpr int Size = 160;
    static constexpr int NameOffset = 8;
    static constexpr int NameSize = 128;

    unsigned char bytes[Size] = {};

    QString FileName() const
    {
        const char *name = reinterpret_cast<const char *>(bytes + NameOffset);
        return QString::fromLatin1(name, int(qstrnlen(name, NameSize)));
    }
};

Q_DECLARE_METATYPE(zqfs_file_header_typedef)
Q_DECLARE_METATYPE(QVector<zqfs_file_header_typedef>)

#endif
