#include "loomtemplateguard.h"

#include <QBuffer>
#include <QDebug>
#include <QDomDocument>
#include <QImageReader>
#include <QXmlStreamReader>

bool LoomTemplateGuard::textDepthAllowed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth) {
            qDebug() << "LoomReport: template refused, elements nest deeper than" << MaxDepth << "levels";
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

// Walks the tree without recursion, so that a deep document cannot exhaust the stack here.
bool LoomTemplateGuard::documentDepthAllowed(const QDomDocument &document)
{
    QDomNode node = document.documentElement();
    int depth = node.isNull() ? 0 : 1;
    while (!node.isNull()) {
        if (depth > MaxDepth) {
            qDebug() << "LoomReport: template refused, elements nest deeper than" << MaxDepth << "levels";
            return false;
        }
        if (node.hasChildNodes()) {
            node = node.firstChild();
            ++depth;
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull()) {
            node = node.parentNode();
            --depth;
            if (depth <= 0)
                return true;
        }
        if (!node.isNull())
            node = node.nextSibling();
    }
    return true;
}

bool LoomTemplateGuard::pictureAllowed(const QByteArray &bytes, const QString &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.toLatin1());
    if (!reader.canRead())
        return true; // not a picture: it prints nothing
    const QSize size = reader.size();
    if (size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide
        && qint64(size.width()) * size.height() <= MaxPicturePixels)
        return true;
    qDebug() << "LoomReport: picture of" << size.width() << "x" << size.height() << "pixels refused";
    return false;
}

QImage LoomTemplateGuard::decodePicture(const QByteArray &bytes, const QString &format)
{
    if (!pictureAllowed(bytes, format))
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.toLatin1());
    return reader.read();
}
