#include "loompagereader.h"

#include "loomtemplateguard.h"

namespace {
// The depth of a report page element: inside the document element.
constexpr int PageDepth = 2;
} // namespace

LoomPageReader::LoomPageReader(const QString &path)
    : file(path)
{
}

bool LoomPageReader::open()
{
    file.close();
    if (!file.open(QIODevice::ReadOnly))
        return false;
    reader.clear();
    reader.setNamespaceProcessing(false);
    reader.setDevice(&file);
    documentElementSeen = false;
    return true;
}

bool LoomPageReader::scan()
{
    if (!open())
        return false;
    firstPassNeeded = false;
    int depth = 0;
    int pages = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > LoomTemplateGuard::MaxDepth)
            return LoomTemplateGuard::refuseDepth();
        if (depth == PageDepth)
            ++pages;
        scanElement();
    }
    const bool wellFormed = !reader.hasError();
    file.close();
    return wellFormed && pages > 0;
}

void LoomPageReader::scanElement()
{
    if (firstPassNeeded)
        return;
    const QStringRef name = reader.name();
    const QXmlStreamAttributes attributes = reader.attributes();
    if (name == QLatin1String("DataSource")
        || (name == QLatin1String("ReportBand")
            && attributes.value(QLatin1String("type")) == QLatin1String("DataGroupHeader"))) {
        firstPassNeeded = true;
        return;
    }
    // A literal field's value prints as it stands; any other text may refer to values or variables.
    const bool literal = attributes.value(QLatin1String("literal")).toInt() != 0;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef attributeName = attribute.qualifiedName();
        if (attributeName == QLatin1String("picture") || (literal && attributeName == QLatin1String("value")))
            continue;
        if (hasExpression(attribute.value().toString())) {
            firstPassNeeded = true;
            return;
        }
    }
}

bool LoomPageReader::hasExpression(const QString &text)
{
    return text.contains(QLatin1Char('[')) || text.contains(QLatin1Char('<'));
}

bool LoomPageReader::needsFirstPass() const
{
    return firstPassNeeded;
}

bool LoomPageReader::readPage(QDomDocument &page)
{
    if (!file.isOpen() && !open())
        return false;
    if (!toNextPage())
        return false;
    page = QDomDocument(QStringLiteral("Reports"));
    const QDomElement element = copyElement(page);
    if (element.isNull())
        return false;
    page.appendChild(page.createElement(QStringLiteral("Reports"))).appendChild(element);
    return true;
}

// Moves to the start of the next element inside the document element.
bool LoomPageReader::toNextPage()
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            return false; // the document element ends
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (documentElementSeen)
            return true;
        documentElementSeen = true;
    }
    return false;
}

// Copies the element at the reader's start tag, with everything inside it, into the document.
QDomElement LoomPageReader::copyElement(QDomDocument &document)
{
    const QDomElement top = newElement(document);
    QDomElement current = top;
    int depth = PageDepth;
    while (depth >= PageDepth && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > LoomTemplateGuard::MaxDepth) {
                reader.raiseError(QStringLiteral("elements nest too deep"));
                return QDomElement();
            }
            current = current.appendChild(newElement(document)).toElement();
            break;
        case QXmlStreamReader::EndElement:
            current = current.parentNode().toElement();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                current.appendChild(document.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? QDomElement() : top;
}

QDomElement LoomPageReader::newElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

bool LoomPageReader::failed() const
{
    return reader.hasError() || file.error() != QFileDevice::NoError;
}
