#include "loompagereader.h"

#include "loomband.h"
#include "loomfield.h"
#include "loompage.h"
#include "loom_template.h"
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

// What an element other than a field tells of the first pass: any of its texts (but a picture)
// may refer to values or variables. A field tells it once loaded.
void LoomPageReader::noteFirstPassNeeds()
{
    if (firstPassNeeded)
        return;
    const QStringRef name = reader.name();
    if (name == QLatin1String("DataSource")) {
        firstPassNeeded = true;
        return;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef attributeName = attribute.qualifiedName();
        if (attributeName == QLatin1String("type") && name == QLatin1String("ReportBand"))
            firstPassNeeded = attribute.value() == QLatin1String("DataGroupHeader");
        else if (attributeName != QLatin1String("picture"))
            firstPassNeeded = loomHasExpression(attribute.value());
        if (firstPassNeeded)
            return;
    }
}

bool LoomPageReader::needsFirstPass() const
{
    return firstPassNeeded;
}

std::unique_ptr<LoomPage> LoomPageReader::readPage(LoomReport *engine)
{
    if (!file.isOpen() && !open())
        return nullptr;
    if (!toNextPage()) {
        readToEnd();
        return nullptr;
    }
    depth = PageDepth;
    auto page = std::make_unique<LoomPage>();
    page->load(reader.attributes());
    if (!readPageContent(*page, engine))
        return nullptr;
    return page;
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
        noteFirstPassNeeds();
        if (documentElementSeen)
            return true;
        documentElementSeen = true;
    }
    return false;
}

void LoomPageReader::readToEnd()
{
    while (!reader.atEnd())
        reader.readNext();
}

// Reads on to the next start tag inside the current element; false at the element's end or on an
// error. Each start tag counts one level against the engine's depth bound.
bool LoomPageReader::enter()
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            return descend();
        case QXmlStreamReader::EndElement:
            --depth;
            return false;
        default:
            break;
        }
    }
    return false;
}

// The bands of the page and its last data source; other elements are passed over.
bool LoomPageReader::readPageContent(LoomPage &page, LoomReport *engine)
{
    while (enter()) {
        noteFirstPassNeeds();
        const QStringRef name = reader.name();
        if (name == QLatin1String("ReportBand")) {
            auto *band = new LoomBand;
            page.addBand(band);
            band->load(reader.attributes());
            if (!readBand(*band, engine))
                return false;
        } else if (name == QLatin1String("DataSource")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            page.setDataSource(attributes, readDataSourceQuery());
        } else if (!skipElement()) {
            return false;
        }
    }
    return !reader.hasError();
}

// Every element inside a band is one field.
bool LoomPageReader::readBand(LoomBand &band, LoomReport *engine)
{
    while (enter()) {
        auto *field = new LoomField;
        band.addField(field);
        field->load(engine, reader.attributes());
        firstPassNeeded = firstPassNeeded || field->refersToValues();
        if (!readField(*field))
            return false;
    }
    return !reader.hasError();
}

// A diagram that fills its data takes every node inside it as one item, as a whole-document load does.
bool LoomPageReader::readField(LoomField &field)
{
    if (!field.readsGraphItems())
        return skipElement();
    const int fieldDepth = depth;
    while (!reader.atEnd() && depth >= fieldDepth) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!descend())
                return false;
            noteFirstPassNeeds();
            field.addGraphItem(reader.attributes());
            if (!skipElement())
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                field.addGraphItem(QXmlStreamAttributes());
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            field.addGraphItem(QXmlStreamAttributes());
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

// The text of the element and of everything inside it, as a whole-document load reads it.
QString LoomPageReader::readDataSourceQuery()
{
    QString query;
    const int sourceDepth = depth;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters && !reader.isWhitespace())
            query += reader.text();
        else if (token == QXmlStreamReader::StartElement)
            descend();
        else if (token == QXmlStreamReader::EndElement && --depth < sourceDepth)
            break;
    }
    return query;
}

// Counts the start tag just read as one level deeper; false, with an error, beyond the depth bound.
bool LoomPageReader::descend()
{
    if (++depth <= LoomTemplateGuard::MaxDepth)
        return true;
    LoomTemplateGuard::refuseDepth();
    reader.raiseError(QStringLiteral("elements nest too deep"));
    return false;
}

// Reads to the end of the current element, checking the depth of what lies inside it.
bool LoomPageReader::skipElement()
{
    while (enter()) {
        noteFirstPassNeeds();
        if (!skipElement())
            return false;
    }
    return !reader.hasError();
}

bool LoomPageReader::failed() const
{
    return reader.hasError() || file.error() != QFileDevice::NoError;
}
