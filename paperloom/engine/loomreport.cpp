/*
 * Lays out report templates band by band and hands every field to a LoomRenderTarget that measures
 * or paints it. A template comes from a file, bytes or a DOM, or one page at a time from a
 * LoomPageReader. runPrintJob starts the painter, may run a measuring pass that opens data sources
 * and counts pages, then runs the drawing pass. currentPage, recNo, reportNo, registers, the page
 * metrics and the scale factors are member state that every layout step reads and changes, so the
 * passes must run in this order. Field text expands square-bracket references, which the host
 * answers through signals, and angle-bracket expressions, which a script engine evaluates under
 * LoomScriptLimit. Output goes to a printer, a preview dialog, a PDF through LoomPdfFile, or HTML
 * text gathered during drawing.
 */
#include "loomreport.h"

#include "designedfont.h"
#include "loom_colors.h"
#include "loom_template.h"
#include "loomband.h"
#include "loomfield.h"
#include "loompage.h"
#include "loompagereader.h"
#include "loompaintertarget.h"
#include "loompdffile.h"
#include "loomrendertarget.h"
#include "loomscriptfunctions.h"
#include "loomscriptlimit.h"
#include "loomsql.h"
#include "loomtemplateguard.h"

#include <QAction>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScriptEngine>
#include <QTextStream>
#include <QTime>
#include <QToolBar>
#include <QUrl>

#include <cmath>

LoomReport::LoomReport(QObject *parent)
    : QObject(parent), document(QStringLiteral("Reports"))
{
    DesignedFont::Register();
}

LoomReport::~LoomReport()
{
    // The pages are owned as raw pointers and freed here.
    clearPages();
}

// ---- Template loading ----

bool LoomReport::LoadReportFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadReportFromData(file.readAll());
}

bool LoomReport::loadReportFromData(const QByteArray &xml)
{
    // The registers are cleared even when the new template is later refused.
    registers.clear();
    // The nesting depth is checked before any DOM is built, so a template beyond the guard's limit
    // is never parsed.
    if (!LoomTemplateGuard::textDepthAllowed(xml))
        return false;
    QDomDocument parsed(QStringLiteral("Reports"));
    if (!parsed.setContent(xml))
        return false;
    // The current document is replaced only after a successful parse.
    document = parsed;
    return buildCheckedPages();
}

bool LoomReport::loadReportFromDocument(const QDomDocument &templateDocument)
{
    if (!LoomTemplateGuard::documentDepthAllowed(templateDocument))
        return false;
    // A deep copy, so later changes to the caller's document do not reach the loaded pages.
    document = templateDocument.cloneNode(true).toDocument();
    registers.clear();
    return buildCheckedPages();
}

// Builds the pages and refuses the template when a stored picture is too large to decode.
bool LoomReport::buildCheckedPages()
{
    buildPages();
    if (picturesAllowed())
        return true;
    // On refusal the document is emptied as well, and picturesAllowed has already freed the pages.
    document = QDomDocument(QStringLiteral("Reports"));
    return false;
}

// False, with the pages dropped, when a stored picture is too large to decode.
bool LoomReport::picturesAllowed()
{
    for (const LoomPage *page : qAsConst(pageList)) {
        for (const LoomBand *band : page->bandList) {
            for (const LoomField *field : band->fieldList) {
                // Only Image fields carry stored pictures, and the first refused picture drops
                // every page.
                if (field->fieldType == FieldType::Image && !pictures.allowed(field->picture, field->imgFormat)) {
                    clearPages();
                    return false;
                }
            }
        }
    }
    return true;
}

void LoomReport::buildPages()
{
    clearPages();
    // The whole template is loaded here, so report page numbers equal list indexes.
    firstPageIndex = 0;
    const QDomElement root = document.documentElement();
    // Each child element of the root becomes one page, in document order.
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        auto *page = new LoomPage;
        page->loadFromElement(this, element);
        pageList.append(page);
    }
}

void LoomReport::clearPages()
{
    qDeleteAll(pageList);
    pageList.clear();
}

// Returns the first ReportBand child whose type attribute matches, or a null element when none
// does.
QDomElement LoomReport::bandElementByType(BandType type, const QDomElement &reportElement)
{
    const QString typeName = bandTypeName(type);
    for (QDomElement band = reportElement.firstChildElement(QStringLiteral("ReportBand")); !band.isNull();
         band = band.nextSiblingElement(QStringLiteral("ReportBand"))) {
        if (band.attribute(QStringLiteral("type")) == typeName)
            return band;
    }
    return QDomElement();
}

// ---- Data source ----

void LoomReport::openDataSource(int reportPage)
{
    const LoomPage *page = reportPageAt(reportPage);
    if (!page)
        return;
    const QXmlStreamAttributes &source = page->dataSource;
    // Only an SQL data source opens a query.
    if (source.value(QLatin1String("type")) != QLatin1String("SQL"))
        return;
    const auto attribute = [&source](const char *name) { return loomAttr(source, QLatin1String(name)); };
    QString sql = page->dataSourceQuery.trimmed();
    // The new connection is parented to the report.
    sqlSource = new LoomSql(attribute("dbType"), attribute("dbName"), attribute("dbHost"), attribute("dbUser"),
                            attribute("dbPassword"), attribute("dbPort").toInt(nullptr, 10),
                            attribute("dbConnectionName"), this);
    sqlSource->setObjectName(attribute("name"));
    // A query set through setQueryOverride replaces the template's own query.
    if (!queryOverride.isEmpty())
        sql = queryOverride;
    const bool opened = sqlSource->openQuery(sql, attribute("dbCoding"), attribute("charsetCoding"));
    // Appends one count, 0 when the query failed to open. printMasterData and printGroups read
    // recordCount by report page index.
    recordCount.append(opened ? sqlSource->recordCount() : 0);
}

void LoomReport::setDataSourcesEnabled(bool enabled)
{
    dataSourcesEnabled = enabled;
}

void LoomReport::setQueryOverride(const QString &sql)
{
    queryOverride = sql;
}

LoomSql *LoomReport::dataSource() const
{
    return sqlSource;
}

// ---- Layout ----

void LoomReport::layoutPass(LoomRenderTarget *target, bool draw)
{
    // The target is set only for the length of the pass. currentPage restarts at 1, so the drawing
    // pass numbers its sheets as the measuring pass did.
    renderTarget = target;
    currentPage = 1;
    for (int i = 0; i < pageList.size(); ++i)
        layoutPassPage(firstPageIndex + i, draw);
    renderTarget = nullptr;
}

void LoomReport::layoutPassPage(int reportPage, bool draw)
{
    // Data sources open only in the measuring pass, and the drawing pass reuses the record counts
    // it left.
    if (!draw && dataSourcesEnabled)
        openDataSource(reportPage);
    // Each report page starts outside any group.
    registers.setGroupRecords({});
    recNo = 0;
    reportNo = reportPage;
    layoutReportPage(draw, reportPage);
    // The page count of the measuring pass feeds <TotalPages> in the drawing pass; for example, a
    // measuring pass that ends on sheet 5 makes TotalPages 5.
    if (!draw)
        totalPages = currentPage;
}

LoomPage *LoomReport::reportPageAt(int reportPage) const
{
    const int index = reportPage - firstPageIndex;
    // For example, a streamed page loaded as report page 3 has firstPageIndex 3, so page 3 maps to
    // index 0 and every other page maps to null.
    return index >= 0 && index < pageList.size() ? pageList.at(index) : nullptr;
}

void LoomReport::setPrintRange(int from, int to)
{
    fromPage = from;
    toPage = to;
}

bool LoomReport::isPageInRange(int page) const
{
    // toPage 0 means no upper bound. For example, with a range of 2 to 4, pages 1 and 5 are out of
    // range.
    if (toPage != 0 && page > toPage)
        return false;
    return page >= fromPage;
}

void LoomReport::applyPageMetrics(int reportPage)
{
    const LoomPage *page = reportPageAt(reportPage);
    // page is dereferenced without a check, so reportPage must be a loaded page.
    pageHeight = page->pageHeight;
    pageWidth = page->pageWidth;
    marginsLeft = page->marginsLeft;
    marginsRight = page->marginsRight;
    marginsTop = page->marginsTop;
    marginsBottom = page->marginsBottom;
}

void LoomReport::layoutReportPage(bool draw, int reportPage)
{
    applyPageMetrics(reportPage);
    if (renderTarget)
        renderTarget->beginReportPage(*this, reportPage);
    // A page with an invalid scale is not laid out at all, and setPageSettings has already flagged
    // the failure.
    if (!pageScaleValid)
        return;
    int y = 0;
    // The first report page starts on the current sheet. A later report page opens a new sheet
    // with its title.
    if (reportPage <= 0) {
        printReportTitle(y, draw);
        printPageHeader(y, draw);
    } else {
        newPage(y, draw, true);
    }
    printDataSection(y, draw, reportPage);
    printReportSummary(y, draw);
}

void LoomReport::newPage(int &y, bool draw, bool title)
{
    const int page = currentPage;
    // A sheet is started on the target only when drawing and only for sheets in the print range.
    // currentPage advances in both passes, so the page counts agree.
    if (draw && page >= fromPage && page + 1 >= fromPage && (toPage == 0 || page + 1 <= toPage) && renderTarget)
        renderTarget->startSheet(*this);
    currentPage = page + 1;
    // HTML keeps one running y, since it has no sheets.
    if (mode != Html)
        y = 0;
    if (title)
        printReportTitle(y, draw);
    printPageHeader(y, draw);
    // The footer goes to the bottom of the new sheet whatever y is.
    printPageFooter(draw);
}

LoomBand *LoomReport::currentBand(BandType type) const
{
    const LoomPage *page = reportPageAt(reportNo);
    return page ? page->bandByType(type) : nullptr;
}

int LoomReport::templateHeightOf(BandType type) const
{
    const LoomBand *band = currentBand(type);
    return band ? band->templateHeight : 0;
}

void LoomReport::drawIfInRange(LoomBand *band, int y, bool draw)
{
    if (draw && isPageInRange(currentPage))
        drawBand(band, y, true);
}

void LoomReport::printInFlow(BandType type, int &y, bool draw)
{
    LoomBand *band = currentBand(type);
    if (!band)
        return;
    drawIfInRange(band, y, draw);
    // y advances by the template height, not by any grown height.
    y += band->templateHeight;
}

void LoomReport::printReportTitle(int &y, bool draw)
{
    printInFlow(BandType::ReportTitle, y, draw);
}

void LoomReport::printPageHeader(int &y, bool draw)
{
    if (mode != Html)
        printInFlow(BandType::PageHeader, y, draw);
}

void LoomReport::printMasterHeader(int &y, bool draw)
{
    printInFlow(BandType::MasterHeader, y, draw);
}

void LoomReport::printPageFooter(bool draw)
{
    LoomBand *band = currentBand(BandType::PageFooter);
    if (mode == Html || !band)
        return;
    // The footer is placed at the bottom of the usable height. For example, a usable height of
    // 1000 and a footer of 50 put it at y 950.
    drawIfInRange(band, usableHeight() - band->templateHeight, draw);
}

void LoomReport::printMasterFooter(int &y, bool draw)
{
    LoomBand *band = currentBand(BandType::MasterFooter);
    if (!band)
        return;
    // A master footer that would run past the usable height moves to a new sheet.
    if (y + band->templateHeight > usableHeight())
        newPage(y, draw, false);
    drawIfInRange(band, y, draw);
    y += band->templateHeight;
}

void LoomReport::printReportSummary(int &y, bool draw)
{
    LoomBand *band = currentBand(BandType::ReportSummary);
    if (!band)
        return;
    // The summary needs twice its height free. For example, with a usable height of 1000, y at 880
    // and a summary of 70, 880 + 140 > 1000, so a new sheet begins.
    if (y + 2 * band->templateHeight > usableHeight())
        newPage(y, draw, false);
    drawIfInRange(band, y, draw);
    y += band->templateHeight;
}

void LoomReport::printDataSection(int &y, bool draw, int reportPage)
{
    recNo = 0;
    // With a group header, printGroups places the master header and footer itself.
    if (currentBand(BandType::DataGroupHeader)) {
        printGroups(y, draw, reportPage);
        return;
    }
    printMasterHeader(y, draw);
    printPageFooter(draw);
    printMasterData(y, draw, reportPage);
    printMasterFooter(y, draw);
}

void LoomReport::printGroups(int &y, bool draw, int reportPage)
{
    LoomBand *header = currentBand(BandType::DataGroupHeader);
    // Registers the master data labels' references for the current recNo.
    if (LoomBand *data = currentBand(BandType::MasterData))
        collectBandValues(data);
    // With nothing registered, no group is printed, not even the master header.
    if (registers.isEmpty())
        return;
    // Expands the grouping field for every row with collect set, so the register holds each row's
    // group value.
    if (reportPage < recordCount.size()) {
        for (int row = 0; row < recordCount.at(reportPage); ++row) {
            recNo = row;
            expandText(header, header->groupingField, false, true, QString());
        }
    }
    groupValues.clear();
    lineCounter = 0;
    const LoomBand *masterHeader = currentBand(BandType::MasterHeader);
    const LoomBand *masterFooter = currentBand(BandType::MasterFooter);
    if (masterHeader && masterHeader->showInGroup == 0)
        printMasterHeader(y, draw);
    int groupIndex = 0;
    QSet<QString> printedValues;
    // Groups print in the order their values first appear, compared as text. For example, the
    // values A, B, A give group A and then group B.
    for (int index = 0; index < registers.size(); ++index) {
        const AggregateValue entry = registers.at(index);
        if (entry.reportNo != reportPage || entry.name != header->groupingField)
            continue;
        const QString valueText = entry.value.toString();
        if (printedValues.contains(valueText))
            continue;
        printedValues.insert(valueText);
        printGroup(y, draw, reportPage, entry, groupIndex++);
    }
    if (masterFooter && masterFooter->showInGroup == 0)
        printMasterFooter(y, draw);
}

void LoomReport::printGroup(int &y, bool draw, int reportPage, const AggregateValue &first, int groupIndex)
{
    LoomBand *header = currentBand(BandType::DataGroupHeader);
    const LoomBand *masterHeader = currentBand(BandType::MasterHeader);
    const LoomBand *masterFooter = currentBand(BandType::MasterFooter);
    const QString valueText = first.value.toString();
    // The group's rows are those whose grouping value equals this one's.
    registers.setGroupRecords(registers.recordsOfValue(first.name, reportPage, valueText));
    // room leaves space for the page footer and the master footer.
    const int room = usableHeight() - templateHeightOf(BandType::PageFooter) - templateHeightOf(BandType::MasterFooter);
    groupValues.append(valueText);
    // startNewPage puts every group after the first on a new sheet.
    if (header->startNewPage == 1 && groupIndex > 0)
        newPage(y, draw, false);
    // The header's references resolve against the group's first record.
    recNo = first.recNo;
    // restartNumbering restarts <LineNo> for each group.
    if (header->restartNumbering)
        lineCounter = 0;
    if (y + header->templateHeight > room)
        newPage(y, draw, false);
    drawIfInRange(header, y, draw);
    y += header->templateHeight;
    if (masterHeader && masterHeader->showInGroup == 1)
        printMasterHeader(y, draw);
    printPageFooter(draw);
    printMasterData(y, draw, reportPage);
    if (masterFooter && masterFooter->showInGroup == 1)
        printMasterFooter(y, draw);
    // The data rows moved recNo, so it is set back to the group's first record for the footer.
    recNo = first.recNo;
    if (y + header->templateHeight > room)
        newPage(y, draw, false);
    if (LoomBand *footer = currentBand(BandType::DataGroupFooter)) {
        drawIfInRange(footer, y, draw);
        y += footer->templateHeight;
    }
}

void LoomReport::printMasterData(int &y, bool draw, int reportPage)
{
    if (reportPage < 0 || reportPage >= recordCount.size() || recordCount.at(reportPage) < 1)
        return;
    LoomBand *band = currentBand(BandType::MasterData);
    if (!band)
        return;
    const int rows = recordCount.at(reportPage);
    const QList<int> &group = registers.groupRecords();
    // Inside a group only its own records print, in row order.
    const int steps = group.isEmpty() ? rows : group.size();
    for (int step = 0; step < steps; ++step) {
        // Inside a group the step picks the next row from the group's list. Outside a group every
        // row prints in order.
        const int row = group.isEmpty() ? step : group.at(step);
        if (row >= rows)
            break;
        recNo = row;
        ++lineCounter;
        const int room =
            usableHeight() - templateHeightOf(BandType::PageFooter) - templateHeightOf(BandType::MasterFooter);
        // A measuring round alone, which resets band->height and lets labels grow it, so the break
        // decision below uses the grown height.
        drawBand(band, y, false);
        // HTML output never breaks pages.
        if (y + band->height > room && mode != Html) {
            newPage(y, draw, false);
            printMasterHeader(y, draw);
        }
        // Rows outside the print range or in the measuring pass are not drawn, but their values
        // are still collected for aggregates.
        if (draw && isPageInRange(currentPage))
            drawBand(band, y, true);
        else
            collectBandValues(band);
        y += band->height;
    }
}

void LoomReport::drawBand(LoomBand *band, int y, bool drawing)
{
    // Each call starts again from the template height, so a height grown for an earlier row does
    // not carry over.
    band->height = band->templateHeight;
    for (LoomField *field : band->fieldList) {
        // The measuring round: visible non-line fields may grow the band before anything is drawn.
        if (field->fieldType != FieldType::Line && isFieldVisible(field))
            drawField(*field, y, false);
    }
    if (!drawing)
        return;
    // The drawing round paints lines and other fields in the band's field order.
    for (LoomField *field : band->fieldList) {
        if (!isFieldVisible(field))
            continue;
        if (field->fieldType == FieldType::Line)
            drawLineField(*field, y);
        else
            drawField(*field, y, true);
    }
}

void LoomReport::collectBandValues(LoomBand *band)
{
    for (LoomField *field : band->fieldList) {
        // Only non-literal, visible labels register their references.
        if (field->fieldType == FieldType::Label && !field->literal && isFieldVisible(field))
            expandText(band, field->value, false, true, QString());
    }
}

void LoomReport::drawField(LoomField &field, int bandTop, bool draw)
{
    // Set before any expansion, so scripts run for this field are evaluated under its name.
    scriptFieldName = field.name;
    field.recNo = recNo;
    field.reportNo = reportNo;
    // Highlighting is applied only for drawing, not for measuring.
    if (draw)
        field.applyHighlighting();
    // setField is emitted in both rounds, so the host can adjust the field before it is measured
    // and again before it is drawn.
    emit setField(field);
    if (!renderTarget)
        return;
    if (draw)
        renderTarget->drawField(*this, field, bandTop);
    else
        renderTarget->measureField(*this, field, bandTop);
}

void LoomReport::drawLineField(LoomField &field, int bandTop)
{
    if (renderTarget)
        renderTarget->drawLineField(*this, field, bandTop);
}

// ---- Field values ----

QStringList LoomReport::splitPieces(const QString &text, bool expression)
{
    // Splits text into square-bracket references, angle-bracket pieces and the plain text between
    // them. For example, "Total: [q.sum] <Page>" gives "Total: ", "[q.sum]", " " and "<Page>".
    // Inside angle brackets square brackets do not split, so "<[a]+1>" stays one piece. In
    // expression mode angle brackets are plain, so the same text gives "<", "[a]" and "+1>".
    QStringList pieces;
    QString piece;
    bool insideAngle = false;
    auto closePiece = [&pieces, &piece]() {
        if (!piece.isEmpty())
            pieces.append(piece);
        piece.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('[') && !insideAngle) {
            closePiece();
            piece += c;
        } else if (c == QLatin1Char(']') && !insideAngle) {
            piece += c;
            closePiece();
        } else if (c == QLatin1Char('<') && !expression) {
            closePiece();
            piece += c;
            insideAngle = true;
        } else if (c == QLatin1Char('>') && !expression) {
            piece += c;
            closePiece();
            insideAngle = false;
        } else {
            piece += c;
        }
    }
    closePiece();
    return pieces;
}

QString LoomReport::expandText(LoomBand *band, const QString &text, bool expression, bool collect,
                               const QString &format)
{
    QString result;
    for (const QString &piece : splitPieces(text, expression)) {
        // A bare reference is looked up directly. Every other piece has its variables replaced,
        // and any angle brackets left over are evaluated as script; for example, "<Page>" becomes
        // "3" and needs no script.
        if (piece.contains(QLatin1Char('[')) && piece.contains(QLatin1Char(']')) && !piece.contains(QLatin1Char('<'))) {
            result += expandReference(piece, expression, collect, format);
            continue;
        }
        const QString replaced = replaceVariables(piece);
        if (replaced.contains(QLatin1Char('<')) && replaced.contains(QLatin1Char('>')))
            result += evaluateExpression(band, replaced, format);
        else
            result += replaced;
    }
    return result;
}

QString LoomReport::expandReference(const QString &piece, bool expression, bool collect, const QString &format)
{
    QString value;
    // With an SQL source, only pieces that name the source are looked up; for example, "[q.price]"
    // with source q reads column price. Other pieces give an empty value. Without an SQL source
    // the host is asked through setValue.
    if (sqlSource) {
        const QString sourceName = sqlSource->objectName();
        if (piece.contains(sourceName)) {
            QString column = piece;
            column.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(sourceName + QLatin1Char('.'));
            value = sqlSource->getFieldValue(column, recNo);
        }
    } else {
        value = fieldValue(piece);
    }
    // In expression mode numbers stay bare and any other value becomes a script string literal.
    if (expression) {
        bool isNumber = false;
        value.toDouble(&isNumber);
        return isNumber ? value : LoomScriptFunctions::stringLiteral(value);
    }
    // The raw value is registered before formatting, for aggregates and grouping.
    if (collect)
        registers.add(piece, value, recNo, reportNo);
    return formatNumber(value, format);
}

QString LoomReport::replaceVariables(QString piece) const
{
    static const char *const tags[] = {"Date", "Time", "Page", "TotalPages", "LineNo", "LineCount"};
    for (const char *tag : tags) {
        const QString marked = QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>');
        if (piece.contains(marked))
            piece.replace(marked, variableValue(QLatin1String(tag)).toString());
    }
    return piece;
}

QVariant LoomReport::variableValue(const QString &name) const
{
    if (name.contains(QLatin1String("Date")))
        return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (name.contains(QLatin1String("Time")))
        return QTime::currentTime().toString(Qt::TextDate);
    // TotalPages is tested before Page because its name contains "Page".
    if (name.contains(QLatin1String("TotalPages")))
        return QString::number(totalPages);
    if (name.contains(QLatin1String("Page")))
        return QString::number(currentPage);
    // Outside groups the line number is recNo + 1, so row 0 shows 1. Inside groups it is the
    // running lineCounter.
    if (name.contains(QLatin1String("LineNo")))
        return QString::number(groupValues.isEmpty() ? recNo + 1 : lineCounter);
    if (name.contains(QLatin1String("LineCount")))
        return registers.lineCount(reportNo);
    return QVariant();
}

bool LoomReport::isAggregateArgument(const QString &precedingText)
{
    const QString upper = precedingText.toUpper();
    // A reference passed to an aggregate stays a quoted name for the aggregate function instead of
    // being replaced by a value.
    for (const char *function : {"SUM", "AVG", "COUNT", "MAX", "MIN"}) {
        if (upper.contains(QLatin1String(function)))
            return true;
    }
    return false;
}

QString LoomReport::evaluateExpression(LoomBand *band, QString expression, const QString &format)
{
    QScriptEngine script;
    QScriptValue global = script.globalObject();
    // Field values enter the script as values, never as source text.
    const QStringList elements = splitExpression(expression);
    int bound = 0;
    // Each reference is judged together with the element before it.
    for (int i = 1; i < elements.size(); ++i) {
        const QString &reference = elements.at(i);
        // A reference already replaced no longer occurs in the expression and is skipped. For
        // example, "<[a]*2>" with [a] = "5" binds loomValue0 = 5 and evaluates loomValue0*2 to 10.
        if (!reference.contains(QLatin1Char('[')) || !reference.contains(QLatin1Char(']'))
            || isAggregateArgument(elements.at(i - 1)) || !expression.contains(reference))
            continue;
        const QString value = fieldValue(reference);
        const QString textName = QStringLiteral("loomText%1").arg(bound);
        const QString valueName = QStringLiteral("loomValue%1").arg(bound);
        ++bound;
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // A quoted reference becomes the text variable, while a bare one becomes a number when it
        // parses as one.
        global.setProperty(textName, QScriptValue(value));
        global.setProperty(valueName, isNumber ? QScriptValue(number) : QScriptValue(value));
        expression.replace(QLatin1Char('\'') + reference + QLatin1Char('\''), textName);
        expression.replace(QLatin1Char('"') + reference + QLatin1Char('"'), textName);
        expression.replace(reference, valueName);
    }
    global.setProperty(QStringLiteral("showInGroup"), QScriptValue(band ? band->showInGroup : 0));
    LoomScriptFunctions::install(script, &registers);
    // Every aggregate turns into Sum with a leading kind argument; for example, "Avg(" becomes
    // "Sum(1,". The match ignores case.
    const char *const aggregates[][2] = {
        {"Sum(", "Sum(0,"}, {"Avg(", "Sum(1,"}, {"Count(", "Sum(2,"}, {"Max(", "Sum(3,"}, {"Min(", "Sum(4,"}};
    for (const auto &aggregate : aggregates)
        expression.replace(QLatin1String(aggregate[0]), QLatin1String(aggregate[1]), Qt::CaseInsensitive);
    // References left over are quoted, so "<Sum([q.x])>" reaches the script as Sum(0,'[q.x]').
    expression.replace(QLatin1Char('['), QStringLiteral("'["));
    expression.replace(QLatin1Char(']'), QStringLiteral("]'"));
    expression.remove(QLatin1Char('<'));
    expression.remove(QLatin1Char('>'));
    QScriptValue result;
    // A failed or limited evaluation yields empty text.
    if (!LoomScriptLimit::evaluate(script, expression, scriptFieldName, result))
        return QString();
    return formatNumber(result.toString(), format);
}

QStringList LoomReport::splitExpression(const QString &text)
{
    // Unlike splitPieces, only square brackets split here.
    QStringList elements;
    QString element;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            if (!element.isEmpty())
                elements.append(element);
            element = c;
        } else if (c == QLatin1Char(']')) {
            element += c;
            elements.append(element);
            element.clear();
        } else {
            element += c;
        }
    }
    if (!element.isEmpty())
        elements.append(element);
    return elements;
}

QString LoomReport::formatNumber(const QString &value, const QString &format)
{
    // A format is "N", a pattern and then the decimal count as its last character. Anything not
    // starting with N leaves the value unchanged.
    if (format.isEmpty() || !format.startsWith(QLatin1Char('N')))
        return value;
    const QChar last = format.at(format.size() - 1);
    const int decimals = (last >= QLatin1Char('0') && last <= QLatin1Char('9')) ? last.digitValue() : 0;
    // For example, "N# ###.##2" gives the pattern "# ###.##" with 2 decimals, so 1234.5 becomes
    // "1,234.50" in the C locale and then "1 234.50". With "N#.###,##2" the German locale gives
    // "1.234,50". An unknown pattern returns the value unchanged.
    const QString pattern = format.mid(1, format.size() - 2);
    const double number = value.toDouble();
    if (pattern == QLatin1String("# ###.##"))
        return QLocale::c().toString(number, 'f', decimals).replace(QLatin1Char(','), QLatin1Char(' '));
    if (pattern == QLatin1String("#,###.##"))
        return QLocale::c().toString(number, 'f', decimals);
    if (pattern == QLatin1String("# ###,##"))
        return QLocale(QStringLiteral("fr_FR")).toString(number, 'f', decimals);
    if (pattern == QLatin1String("#.###,##"))
        return QLocale(QLocale::German).toString(number, 'f', decimals);
    return value;
}

QString LoomReport::fieldText(LoomField &field)
{
    if (field.literal)
        return field.value;
    scriptFieldName = field.name;
    return expandText(field.parentBand, field.value, false, false, field.formatString);
}

bool LoomReport::isFieldVisible(LoomField *field)
{
    // A value shorter than two characters is read as a plain visibility flag.
    if (field->printing.size() < 2)
        return loomInt(QStringRef(&field->printing)) != 0;
    scriptFieldName = field->name;
    // A longer value is a condition, expanded in expression mode. An evaluation that fails or
    // gives an error hides the field.
    const QString condition = expandText(field->parentBand, field->printing, true, false, QString());
    QScriptEngine script;
    QScriptValue result;
    if (!LoomScriptLimit::evaluate(script, condition, field->name, result) || result.isError())
        return false;
    return result.toInteger() != 0;
}

QString LoomReport::fieldValue(const QString &reference)
{
    QString name = reference;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QVariant value;
    // The host fills value through its connected slot. If none does, the result is empty text.
    emit setValue(recNo, name, value, reportNo);
    return value.toString();
}

QImage LoomReport::imageValue(const QString &reference)
{
    return askValueImage(reference);
}

QImage LoomReport::askValueImage(QString reference)
{
    reference.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QImage picture;
    emit setValueImage(recNo, reference, picture, reportNo);
    return picture;
}

QImage LoomReport::storedPicture(const LoomField &field)
{
    // Through the cache, so identical bytes decode once per job.
    return pictures.picture(field.picture, field.imgFormat);
}

// ---- Printing ----

bool LoomReport::PrintReport(bool maximum, bool direct, const QString &printerName, const QString &pdfPath)
{
    mode = Printer;
    // Direct output here goes to a PDF, where PrintToPdfFile switches the mode to Pdf.
    if (direct)
        return PrintToPdfFile(pdfPath, false);
    QPrinter printer(QPrinter::HighResolution);
    selectPrinter(printer, printerName);
    QWidget hiddenParent;
    // The preview gets a hidden parent of its own and a size taken from the desktop.
    return runPreview(&printer, maximum, &hiddenParent, PreviewGeometry::Desktop);
}

bool LoomReport::PrintReport(bool maximum, bool direct, const QString &printerName)
{
    mode = Printer;
    QPrinter printer(QPrinter::HighResolution);
    selectPrinter(printer, printerName);
    // Direct output prints both passes on the printer without any preview.
    if (direct)
        return renderReport(&printer);
    return runPreview(&printer, maximum, qobject_cast<QWidget *>(parent()), PreviewGeometry::OwnGeometry);
}

void LoomReport::selectPrinter(QPrinter &printer, const QString &printerName)
{
    if (printerName.isEmpty())
        return;
    // An unknown printer name falls back to the system default, and an empty name keeps the
    // printer as it is.
    printer.setPrinterName(printerName);
    if (!printer.isValid())
        printer.setPrinterName(QPrinterInfo::defaultPrinterName());
}

bool LoomReport::runPreview(QPrinter *printer, bool maximum, QWidget *parentWidget, PreviewGeometry geometry)
{
    if (pageList.isEmpty()) {
        qDebug() << "LoomReport: no report page to preview";
        return false;
    }
    QPrintPreviewDialog dialog(printer, parentWidget);
    // Looked up inside the dialog, and possibly null.
    previewWidget = dialog.findChild<QPrintPreviewWidget *>();
    if (maximum && previewWidget)
        previewWidget->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The dialog asks for a render whenever it repaints, and each request lays out the whole
    // report again.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &LoomReport::printPreview);
    if (geometry == PreviewGeometry::Desktop) {
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        dialog.setGeometry(QRect(QPoint(5, 30), QPoint(desktop.right() - 6, desktop.bottom() - 6)));
    } else {
        const QRect old = dialog.geometry();
        // Derived from the dialog's default geometry. For example, right 799 and bottom 599 give
        // right 4 + 2*(795/3) = 534 and bottom 599 + 570/4 = 741.
        dialog.setGeometry(QRect(QPoint(5, 30), QPoint(4 + 2 * ((old.right() - 4) / 3),
                                                       old.bottom() + (old.bottom() - 29) / 4)));
    }
    // Captured before the export actions are added, so eventFilter looks only at the dialog's own
    // actions.
    previewActions = dialog.findChildren<QAction *>();
    const QList<QAction *> exportActions = addExportActions(&dialog);
    if (previewWidget)
        previewWidget->installEventFilter(this);
    if (auto *toolBar = dialog.findChild<QToolBar *>()) {
        const QList<QAction *> tools = toolBar->actions();
        for (int position : {0, 1, 3}) {
            if (position < tools.size())
                tools.at(position)->setEnabled(false);
        }
    }
    dialog.exec();
    // The export actions are parented to the report rather than the dialog, so they are deleted
    // here.
    qDeleteAll(exportActions);
    // Returns true whatever the dialog's outcome.
    return true;
}

QList<QAction *> LoomReport::addExportActions(QWidget *dialog)
{
    QList<QAction *> actions;
    const struct
    {
        const char *name;
        const char *text;
        const char *icon;
        bool onToolBar;
    } exports[] = {{"actExpToPdf", QT_TR_NOOP("Save as PDF"), ":/pdf.png", true},
                   {"actExpToHtml", QT_TR_NOOP("Save as HTML"), ":/html.png", true},
                   {"actExpToOdt", QT_TR_NOOP("Save as ODT"), ":/html.png", false}};
    QToolBar *toolBar = dialog->findChild<QToolBar *>();
    for (const auto &entry : exports) {
        auto *action = new QAction(QIcon(QString::fromLatin1(entry.icon)), tr(entry.text), this);
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, &LoomReport::exportTo);
        if (entry.onToolBar && toolBar)
            toolBar->addAction(action);
        actions.append(action);
    }
    return actions;
}

void LoomReport::printPreview(QPrinter *printer)
{
    if (!pageList.isEmpty())
        renderReport(printer);
}

void LoomReport::exportTo()
{
    // The triggering action is identified by the object name that addExportActions gave it.
    const QString action = sender() ? sender()->objectName() : QString();
    QString filter;
    if (action == QLatin1String("actExpToPdf"))
        filter = tr("PDF Files (*.pdf)");
    else if (action == QLatin1String("actExpToHtml"))
        filter = tr("HTML Files (*.html)");
    else if (action == QLatin1String("actExpToOdt"))
        filter = tr("ODT Files (*.odt)");
    else
        return;
    const QString path =
        QFileDialog::getSaveFileName(qobject_cast<QWidget *>(parent()), tr("Save File"), QString(), filter);
    if (path.isEmpty())
        return;
    if (action == QLatin1String("actExpToPdf"))
        PrintToPdfFile(path, false);
    else if (action == QLatin1String("actExpToHtml"))
        ExportToHtml(path, true);
}

bool LoomReport::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the preview's last events come while it is destroyed, no longer a preview widget.
    if (event->type() != QEvent::Show || !previewWidget || watched != previewWidget)
        return QObject::eventFilter(watched, event);
    // When the preview is shown, the report steps back and then sets page 0, so it opens at the
    // first page.
    for (QAction *action : qAsConst(previewActions)) {
        if (action && action->text().contains(QLatin1String("Previous page"), Qt::CaseInsensitive))
            action->trigger();
    }
    previewWidget->setCurrentPage(0);
    return true;
}

bool LoomReport::PrintToPdfFile(const QString &path, bool open)
{
    mode = Pdf;
    // The file is opened only after a successful save.
    if (!LoomPdfFile::save(path, [this](QPrinter *printer) { return renderReport(printer); }))
        return false;
    if (open)
        QDesktopServices::openUrl(QUrl(QStringLiteral("file:") + path));
    return true;
}

// The HTML export lays the report out on a PDF printer whose output is dropped, so that labels
// measure as printed.
bool LoomReport::ExportToHtml(const QString &path, bool open)
{
    mode = Html;
    // htmlText starts afresh, and drawLabel and drawStoredPicture append to it during the drawing
    // pass.
    htmlText = QStringLiteral("<HTML><BODY>");
    if (pageList.isEmpty()) {
        qDebug() << "LoomReport: no report page to export";
        return false;
    }
    // HTML mode also skips page headers and page breaks in master data, so the layout is one flow.
    if (!LoomPdfFile::discard([this](QPrinter *printer) { return renderReport(printer); }))
        return false;
    htmlText += QStringLiteral("</BODY></HTML>");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qDebug() << "LoomReport: cannot write" << path;
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << htmlText;
    stream.flush();
    file.close();
    // Write errors are checked after close, once the stream has flushed its buffer.
    if (file.error() != QFileDevice::NoError)
        return false;
    if (open)
        QDesktopServices::openUrl(QUrl(QStringLiteral("file:") + path));
    return true;
}

bool LoomReport::renderReport(QPrinter *printer)
{
    if (pageList.isEmpty()) {
        qDebug() << "LoomReport: the template has no report page";
        return false;
    }
    // Both passes: the measuring pass opens data sources and counts pages for <TotalPages>.
    return runPrintJob(printer, true, [this](LoomRenderTarget *target, bool draw) {
        layoutPass(target, draw);
        return true;
    });
}

// Starts the painter on the paper of the first report page, runs the layout passes (the first
// one only when asked) and ends the painter. A pass returns false when it could not finish.
bool LoomReport::runPrintJob(QPrinter *printer, bool firstPass, const LayoutPass &pass)
{
    // Page 0's paper is set before begin, because setPageSettings changes the page size only while
    // the printer is inactive.
    setPageSettings(printer, 0);
    if (!painter.begin(printer)) {
        qDebug() << "LoomReport: the painter cannot start on" << printer->outputFileName();
        return false;
    }
    // A range of 0 to 0, the printer's default, prints every sheet.
    setPrintRange(printer->fromPage(), printer->toPage());
    // One target per job, so its character widths last for the job.
    LoomPainterTarget target(printer);
    pageSetupFailed = false;
    bool complete = true;
    if (firstPass) {
        complete = pass(&target, false);
        // The drawing pass must begin unrotated, and resetting appliedOrientation makes its first
        // page apply any rotation again.
        appliedOrientation = 0;
        painter.resetTransform();
    }
    if (complete && !pageSetupFailed)
        complete = pass(&target, true);
    const bool ended = painter.end();
    // The flag is set back, so a page refused in this job does not stop the next one.
    pageScaleValid = true;
    // The job fails when a pass did not finish, the painter could not end, or a page or field
    // failed.
    return complete && ended && !pageSetupFailed;
}

bool LoomReport::printTemplateFileToPdf(const QString &templatePath, const QString &pdfPath)
{
    mode = Pdf;
    // Each job saves a PDF of its own: a job stopped for the first pass leaves nothing at the path.
    return renderTemplateJobs(templatePath,
                              [&pdfPath](const PrinterJob &job) { return LoomPdfFile::save(pdfPath, job); });
}

bool LoomReport::renderTemplateFile(const QString &templatePath, QPrinter *printer)
{
    return renderTemplateJobs(templatePath, [printer](const PrinterJob &job) { return job(printer); });
}

bool LoomReport::renderTemplateJobs(const QString &templatePath, const JobOutput &output)
{
    // The template is dropped afterwards, whatever the outcome: its pages, its document and its
    // decoded pictures.
    const bool printed = printTemplateFile(templatePath, output);
    clearPages();
    document = QDomDocument(QStringLiteral("Reports"));
    pictures.clear();
    return printed;
}

// One read of the file where the pages allow: they are drawn as they are read. A page that turns
// out to need the first pass ends that job; the file is then printed anew with both passes, in a
// job of its own.
bool LoomReport::printTemplateFile(const QString &templatePath, const JobOutput &output)
{
    registers.clear();
    LoomPageReader reader(templatePath);
    std::unique_ptr<LoomPage> firstPage = reader.readPage(this);
    if (!firstPage) {
        qDebug() << "LoomReport: the template cannot be read:" << templatePath;
        return false;
    }
    // The first page is loaded as report page 0 before the job, because runPrintJob sets up the
    // printer from it.
    if (!loadStreamedPage(std::move(firstPage), 0))
        return false;
    // The reader knows from the first page whether a first pass is needed, and only a template
    // that needs none gets a single streamed pass.
    if (!reader.needsFirstPass()) {
        const bool printed = output([this, &reader](QPrinter *printer) {
            return runPrintJob(printer, false, [this, &reader](LoomRenderTarget *target, bool draw) {
                return streamedPass(reader, target, draw, false);
            });
        });
        // A later page read during the job can set needsFirstPass. That job stopped early, so the
        // template is printed again with both passes.
        if (!reader.needsFirstPass())
            return printed;
        qDebug() << "LoomReport: a later page needs the first pass; the template is printed anew";
    }
    return output([this, &templatePath](QPrinter *printer) { return renderWithFirstPass(templatePath, printer); });
}

// Both passes, each reading the file anew.
bool LoomReport::renderWithFirstPass(const QString &templatePath, QPrinter *printer)
{
    registers.clear();
    LoomPageReader firstPage(templatePath);
    // Report page 0 must be loaded before runPrintJob reads its paper and orientation.
    if (!loadStreamedPage(firstPage.readPage(this), 0))
        return false;
    return runPrintJob(printer, true, [this, &templatePath](LoomRenderTarget *target, bool draw) {
        // Each pass reads the file from the start with a fresh reader.
        LoomPageReader reader(templatePath);
        return loadStreamedPage(reader.readPage(this), 0) && streamedPass(reader, target, draw, true);
    });
}

// Lays out the loaded first page and every page the reader gives after it; false when a page
// cannot be read or loaded, or when, without a first pass, a page turns out to need one.
bool LoomReport::streamedPass(LoomPageReader &reader, LoomRenderTarget *target, bool draw, bool afterFirstPass)
{
    renderTarget = target;
    currentPage = 1;
    bool complete = true;
    // The loop ends at the reader's last page, at an incomplete page, or when page setup or a
    // field has failed.
    for (int reportPage = 0; complete && !pageSetupFailed; ++reportPage) {
        if (reportPage > 0) {
            std::unique_ptr<LoomPage> page = reader.readPage(this);
            if (!page)
                break;
            // Without a first pass, a page that needs one ends the pass as incomplete.
            complete = (afterFirstPass || !reader.needsFirstPass()) && loadStreamedPage(std::move(page), reportPage);
        }
        if (complete)
            layoutPassPage(reportPage, draw);
    }
    renderTarget = nullptr;
    if (reader.failed())
        qDebug() << "LoomReport: the template cannot be read to its end";
    return complete && !reader.failed();
}

bool LoomReport::loadStreamedPage(std::unique_ptr<LoomPage> page, int reportPage)
{
    // The previous page is freed first, so a streamed template keeps one page in memory.
    clearPages();
    if (!page)
        return false;
    pageList.append(page.release());
    // Maps this report page to list index 0 for reportPageAt.
    firstPageIndex = reportPage;
    return picturesAllowed();
}

void LoomReport::setPageSettings(QPrinter *printer, int reportPage)
{
    applyPageMetrics(reportPage);
    const int orientation = reportPageAt(reportPage)->orientation;
    // The page size changes only while the printer is inactive. Template units are quarter
    // millimetres, so 840x1188 gives 210x297 mm, and orientation 1 swaps the sides.
    if (printer->printerState() != QPrinter::Active) {
        const QSizeF paper = orientation == 1 ? QSizeF(pageHeight / 4, pageWidth / 4)
                                              : QSizeF(pageWidth / 4, pageHeight / 4);
        printer->setPageSize(QPageSize(paper, QPageSize::Millimeter));
    }
    printer->setPageMargins(QMarginsF(marginsLeft / 4 + 0.01, marginsTop / 4 + 0.01, marginsRight / 4 + 0.01,
                                      marginsBottom / 4 + 0.01),
                            QPageLayout::Millimeter);
    // Rotation happens only when the orientation changes, and the painter turns 90 degrees so that
    // landscape pages are drawn sideways.
    if (orientation != appliedOrientation) {
        appliedOrientation = orientation;
        if (orientation == 1 && painter.isActive()) {
            painter.rotate(90);
            painter.translate(0, -painter.viewport().width());
        }
    }
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const double usableHeight = double(pageHeight) - marginsTop - marginsBottom;
    const double usableWidth = double(pageWidth) - marginsLeft - marginsRight;
    // The factors are device pixels per template unit. For example, a printable height of 5540
    // pixels over a usable height of 1188 - 40 - 40 = 1108 units gives kh 5.
    koefRes_h = float(page.height() / usableHeight);
    koefRes_w = float(page.width() / usableWidth);
    // A page needs a size within what PDF allows, room inside its margins and finite scale factors.
    pageScaleValid = pageWidth <= MaxPageUnits && pageHeight <= MaxPageUnits && usableHeight > 0 && usableWidth > 0
                  && page.height() > 0 && page.width() > 0 && std::isfinite(koefRes_h) && std::isfinite(koefRes_w);
    if (!pageScaleValid) {
        pageSetupFailed = true;
        qDebug() << "LoomReport: report page" << reportPage << "has no printable area";
    }
}

void LoomReport::drawBackground(QPainter *target)
{
    if (!target->isActive())
        return;
    // Transparent mode keeps text from painting its own background boxes.
    target->setBackgroundMode(Qt::TransparentMode);
    if (!backgroundImage)
        return;
    // Offsetting by the negative margins in device pixels makes the pixmap cover the whole page,
    // margins included; for example, marginsLeft 40 with kw 5 starts it at x -200.
    target->drawPixmap(QRect(int(koefRes_w * -marginsLeft), int(koefRes_h * -marginsTop), int(koefRes_w * pageWidth),
                             int(koefRes_h * pageHeight)),
                       *backgroundImage);
}

void LoomReport::setBackgroundImage(QPixmap *image)
{
    // Only the pointer is stored, so the pixmap must outlive the printing.
    backgroundImage = image;
}

// ---- Field drawing helpers ----

QString LoomReport::highlightKey(HighlightKind kind)
{
    static const char *const keys[] = {"bold", "italic", "underline", "strikeout", "fontColor", "backgroundColor"};
    // The indexes follow the order of HighlightKind.
    return QLatin1String(keys[int(kind)]);
}

QVariant LoomReport::highlightingValue(LoomField &field, HighlightKind kind)
{
    const QString &rules = field.highlighting;
    if (rules.isEmpty()) {
        switch (kind) {
        // Without rules the values come from the field's font and default colours, and weights
        // above QFont::Medium (57) count as bold.
        case HighlightKind::Bold: return field.font.weight() > 57;
        case HighlightKind::Italic: return field.font.style() != QFont::StyleNormal;
        case HighlightKind::Underline: return field.font.underline();
        case HighlightKind::Strikeout: return field.font.strikeOut();
        case HighlightKind::FontColor: return colorToString(field.defaultFontColor);
        case HighlightKind::BackgroundColor: return colorToString(field.defaultBackgroundColor);
        }
    }
    // Rules without a backgroundColor entry keep the default background.
    if (kind == HighlightKind::BackgroundColor && !rules.contains(QLatin1String("backgroundColor")))
        return colorToString(field.defaultBackgroundColor);
    // The first part is the condition, and each later part is one key's rule. The first later part
    // that contains the key is used.
    const QStringList parts = rules.split(QLatin1Char(';'));
    const QString key = highlightKey(kind);
    for (int i = 1; i < parts.size(); ++i) {
        if (!parts.at(i).isEmpty() && parts.at(i).contains(key))
            return evaluateHighlightRule(field, kind, parts.first(), parts.at(i));
    }
    return QVariant();
}

// A rule is the rest of a conditional expression: "?1:0" for a flag, "?colour" for a colour.
QVariant LoomReport::evaluateHighlightRule(LoomField &field, HighlightKind kind, const QString &condition, QString rule)
{
    // For example, "bold=?1:0" with the condition "[q.x]>5" becomes the program "[q.x]>5?1:0",
    // which expands to "7>5?1:0" and gives 1.
    rule.remove(highlightKey(kind) + QLatin1Char('='));
    const bool colour = kind == HighlightKind::FontColor || kind == HighlightKind::BackgroundColor;
    // A colour rule such as "?red" becomes "?'red", and the fallback added below completes it to
    // "?'red':'<default colour>'".
    if (colour)
        rule.insert(1, QLatin1Char('\''));
    scriptFieldName = field.name;
    QString program = expandText(field.parentBand, condition + rule, true, false, QString());
    QScriptEngine script;
    QScriptValue result;
    if (!colour)
        return LoomScriptLimit::evaluate(script, program, field.name, result) ? result.toInt32() : 0;
    const QColor fallback = kind == HighlightKind::FontColor ? field.defaultFontColor : field.defaultBackgroundColor;
    program += QStringLiteral("':'") + colorToString(fallback) + QLatin1Char('\'');
    if (!LoomScriptLimit::evaluate(script, program, field.name, result))
        return colorToString(fallback);
    return result.toString();
}

// The font, and the text pen: the border pen made from a plain black pen, in the font colour.
// Each is set only when it changes, so that the PDF's drawing state is written only then.
void LoomReport::applyFieldFont(const LoomField &field)
{
    if (!painter.isActive())
        return;
    // The painter holds the font resolved for its device, never equal to the field's own: the
    // field's font is compared with the one set last, while the painter still has that.
    if (field.font != fieldFontSet || painter.font() != painterFontSet) {
        painter.setFont(field.font);
        fieldFontSet = field.font;
        painterFontSet = painter.font();
    }
    // The text pen is rebuilt only when the border width, border style or font colour changes.
    if (field.borderWidth != textPen.borderWidth || field.borderStyle != textPen.borderStyle
        || field.fontColor != textPen.fontColor) {
        textPen.borderWidth = field.borderWidth;
        textPen.borderStyle = field.borderStyle;
        textPen.fontColor = field.fontColor;
        textPen.pen = borderPenFrom(QPen(Qt::black), field);
        textPen.pen.setColor(field.fontColor);
    }
    // The cached pen is set on every call, because frames and shapes change the painter's pen
    // between labels.
    painter.setPen(textPen.pen);
}

QPen LoomReport::borderPen(const LoomField &field) const
{
    // The pen starts from the painter's current pen while it is active, keeping the pen's other
    // settings.
    return borderPenFrom(painter.isActive() ? painter.pen() : QPen(), field);
}

// Square corners: a frame's four sides meet as four separate lines with square ends would.
QPen LoomReport::borderPenFrom(QPen pen, const LoomField &field)
{
    // The pen is five device pixels per unit of border width, so a border width of 2 gives 10.
    pen.setWidth(field.borderWidth * 5);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setStyle(Qt::PenStyle(penStyleFromName(field.borderStyle)));
    return pen;
}

QPainter &LoomReport::reportPainter()
{
    return painter;
}

float LoomReport::koefResW() const
{
    return koefRes_w;
}

float LoomReport::koefResH() const
{
    return koefRes_h;
}

void LoomReport::appendHtml(const QString &fragment)
{
    htmlText += fragment;
}

void LoomReport::failPrint(const QString &reason)
{
    qDebug().noquote() << "LoomReport:" << reason;
    // The flag makes later passes and pages stop, and runPrintJob reports the job as failed.
    pageSetupFailed = true;
}

QString LoomReport::html() const
{
    return htmlText;
}

// ---- Engine state ----

LoomReport::OutputMode LoomReport::outputMode() const
{
    return mode;
}

void LoomReport::setOutputMode(OutputMode outputMode)
{
    mode = outputMode;
}

int LoomReport::currentPageNo() const
{
    return currentPage;
}

int LoomReport::totalPageCount() const
{
    return totalPages;
}

int LoomReport::usableHeight() const
{
    // In template units; for example, 1188 - 40 - 40 = 1108.
    return pageHeight - marginsTop - marginsBottom;
}

const LoomValueRegister &LoomReport::valueRegister() const
{
    return registers;
}
