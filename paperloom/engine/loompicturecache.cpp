/*
 * Decodes stored pictures through LoomTemplateGuard and keeps the decoded images in a QCache keyed
 * by format and bytes, with each image costing its size in kibibytes up to MaxKibibytes in total.
 */
#include "loompicturecache.h"

#include "loomtemplateguard.h"

LoomPictureCache::LoomPictureCache()
    : decoded(MaxKibibytes)
{
}

QByteArray LoomPictureCache::keyOf(const QByteArray &bytes, const QString &format)
{
    // The zero byte separates the format name from the picture bytes inside the key.
    return format.toLatin1() + '\0' + bytes;
}

bool LoomPictureCache::allowed(const QByteArray &bytes, const QString &format)
{
    // A picture already decoded is allowed without asking the guard again.
    return decoded.contains(keyOf(bytes, format)) || LoomTemplateGuard::pictureAllowed(bytes, format);
}

QImage LoomPictureCache::picture(const QByteArray &bytes, const QString &format)
{
    const QByteArray key = keyOf(bytes, format);
    if (const QImage *cached = decoded.object(key))
        return *cached;
    const QImage image = LoomTemplateGuard::decodePicture(bytes, format);
    // Only decoded pictures are kept, so that a refused one stays refused.
    if (!image.isNull()) {
        // Adding 1 gives even a tiny image a cost of at least 1. The cap keeps a huge image within
        // the cache's maximum cost, since QCache refuses any object that costs more than the
        // maximum.
        const int kibibytes = int(qMin<qint64>(image.sizeInBytes() / 1024 + 1, MaxKibibytes));
        decoded.insert(key, new QImage(image), kibibytes);
    }
    return image;
}

void LoomPictureCache::clear()
{
    decoded.clear();
}
