#ifndef LOOMTEMPLATEGUARD_H
#define LOOMTEMPLATEGUARD_H

#include <QByteArray>
#include <QImage>
#include <QString>

class QDomDocument;

// Bounds that keep a hostile template from exhausting the machine: how deep its elements nest
// and how large a stored picture may be once decoded. Each refusal writes a debug line.
class LoomTemplateGuard
{
public:
    // A report needs five levels (reports, page, band, field, graph item).
    static constexpr int MaxDepth = 32;
    static constexpr int MaxPictureSide = 16384;
    static constexpr qint64 MaxPicturePixels = 64 * 1024 * 1024;

    static bool textDepthAllowed(const QByteArray &xml);
    static bool documentDepthAllowed(const QDomDocument &document);
    static bool pictureAllowed(const QByteArray &bytes, const QString &format);
    // The decoded picture, or a null image when it is not a picture or is too large.
    static QImage decodePicture(const QByteArray &bytes, const QString &format);
    // Writes the refusal of a template that nests too deep; returns false.
    static bool refuseDepth();

private:
    static bool startsAt(const QByteArray &xml, int at, const char *start);
    static int skipPast(const QByteArray &xml, int from, const char *end);
    static int startTagEnd(const QByteArray &xml, int from);
    static bool readerDepthAllowed(const QByteArray &xml);
};

#endif
