#include "loomtemplateguard.h"

#include <QBuffer>
#include <QDebug>
#include <QDomDocument>
#include <QImageReader>
#include <QXmlStreamReader>

// A quick pass over the markup: start tags deepen, end tags and self-closing tags do not; comments,
// character data sections and processing instructions are stepped over. A document type, whose
// entities could add elements that the markup does not show, goes to the full reader instead.
bool LoomTemplateGuard::textDepthAllowed(const QByteArray &xml)
{
    const char *text = xml.constData();
    const int size = xml.size();
    int depth = 0;
    for (int at = xml.indexOf('<'); at >= 0 && at + 1 < size; at = xml.indexOf('<', at + 1)) {
        const char next = text[at + 1];
        if (next == '/') {
            --depth;
        } else if (next == '?') {
            at = skipPast(xml, at, "?>");
        } else if (next == '!') {
            if (startsAt(xml, at, "<!--"))
                at = skipPast(xml, at, "-->");
            else if (startsAt(xml, at, "<![CDATA["))
                at = skipPast(xml, at, "]]>");
            else
                return readerDepthAllowed(xml);
        } else {
            at = startTagEnd(xml, at);
            if (at < 0)
                return true; // an unclosed tag: the parser refuses it
            if (text[at - 1] != '/' && ++depth > MaxDepth)
                return refuseDepth();
        }
        if (at < 0)
            return true;
    }
    return true;
}

bool LoomTemplateGuard::startsAt(const QByteArray &xml, int at, const char *start)
{
    const int length = int(qstrlen(start));
    return at + length <= xml.size() && qstrncmp(xml.constData() + at, start, uint(length)) == 0;
}

int LoomTemplateGuard::skipPast(const QByteArray &xml, int from, const char *end)
{
    const int found = xml.indexOf(end, from);
    return found < 0 ? -1 : found + int(qstrlen(end)) - 1;
}

// The closing '>' of the start tag at 'from', outside quoted attribute values; -1 when there is none.
int LoomTemplateGuard::startTagEnd(const QByteArray &xml, int from)
{
    char quote = 0;
    for (int at = from + 1; at < xml.size(); ++at) {
        const char c = xml.at(at);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return -1;
}

bool LoomTemplateGuard::readerDepthAllowed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth)
            return refuseDepth();
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

bool LoomTemplateGuard::refuseDepth()
{
    qDebug() << "LoomReport: template refused, elements nest deeper than" << MaxDepth << "levels";
    return false;
}

// Walks the tree without recursion, so that a deep document cannot exhaust the stack here.
bool LoomTemplateGuard::documentDepthAllowed(const QDomDocument &document)
{
    QDomNode node = document.documentElement();
    int depth = node.isNull() ? 0 : 1;
    while (!node.isNull()) {
        if (depth > MaxDepth)
            return refuseDepth();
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
