#ifndef LOOMPICTURECACHE_H
#define LOOMPICTURECACHE_H

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>

// The stored pictures of a print job, decoded once each: every field that holds the same bytes
// draws the same QImage, so that a PDF holds one image object per distinct picture. The decoded
// pictures kept are bounded in size; the least recently used go first.
class LoomPictureCache
{
public:
    static constexpr int MaxKibibytes = 64 * 1024;

    LoomPictureCache();

    // False when the bytes are a picture too large to decode (LoomTemplateGuard).
    bool allowed(const QByteArray &bytes, const QString &format);
    // The decoded picture, or a null image when the bytes are no picture or too large.
    QImage picture(const QByteArray &bytes, const QString &format);
    void clear();

private:
    static QByteArray keyOf(const QByteArray &bytes, const QString &format);

    QCache<QByteArray, QImage> decoded;
};

#endif
