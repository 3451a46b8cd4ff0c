/*
 * Paints a laid-out report's fields on a printer with the engine's QPainter, turning template
 * units into device pixels through the engine's koefResW and koefResH factors. The engine calls
 * beginReportPage for each report page and startSheet for each further sheet. For each band it
 * makes a measuring round of measureField calls, which may grow the band for auto-height labels,
 * and then a drawing round of drawField and drawLineField calls. Each field call first checks
 * drawable, which fails the whole print through failPrint when a coordinate is too far out, then
 * records the field's printed top. drawField picks a painter routine by field type, and these
 * routines share the engine painter's pen, brush and font.
 */
#include "loompaintertarget.h"

#include "chart.h"
#include "loomband.h"
#include "loomfield.h"
#include "loomlabeltext.h"
#include "loomreport.h"
#include "qrcodeencoder.h"
#include "qrcodeimage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QtMath>

#include <cmath>
#include <memory>

// Only the pointer is stored and no destructor frees it, so the caller keeps the printer alive for
// as long as the target is used.
LoomPainterTarget::LoomPainterTarget(QPrinter *printer)
    : printer(printer)
{
}

void LoomPainterTarget::beginReportPage(LoomReport &engine, int reportPage)
{
    // setPageSettings also recomputes the scale factors that fieldGeometry reads, so it must run
    // before any field of this page is measured.
    engine.setPageSettings(printer, reportPage);
    engine.drawBackground(&engine.reportPainter());
}

void LoomPainterTarget::startSheet(LoomReport &engine)
{
    // newPage ends the current sheet, and the new sheet gets the background painted again.
    printer->newPage();
    engine.drawBackground(&engine.reportPainter());
}

// Scales the field's template rectangle, placed below bandTop, into device pixels. For example,
// with kw 2, kh 3, rect left 10, right 60, top 5, bottom 24 and bandTop 100, the result is left
// 20, width 100, top 315 and height (24-5+1)*3 = 60.
QRect LoomPainterTarget::fieldGeometry(const LoomReport &engine, const LoomField &field, int bandTop)
{
    const float kw = engine.koefResW();
    const float kh = engine.koefResH();
    const int left = int(field.rect.left() * kw);
    const int width = int((field.rect.right() - field.rect.left()) * kw);
    const int top = int((bandTop + field.rect.top()) * kh);
    // A label with autoHeight 1 takes its band's current height, which measureField may have
    // grown, so the cell stretches with its band. Every other field uses its own height of bottom
    // - top + 1.
    const int templateHeight = field.autoHeight == 1 && field.parentBand ? field.parentBand->height
                                                                          : field.rect.bottom() - field.rect.top() + 1;
    return QRect(left, top, width, int(templateHeight * kh));
}

// A field reaches no farther from the page than a page may be large; beyond that its device pixels
// would not fit the painter's integers. Such a field fails the print.
bool LoomPainterTarget::drawable(LoomReport &engine, const LoomField &field, int bandTop)
{
    // bandTop is added in 64 bits, so an int coordinate plus the band top cannot overflow before
    // the check. Lines are checked at their two end points and other fields at their four edges.
    const auto inRange = [](qint64 units) { return std::abs(units) <= LoomReport::MaxPageUnits; };
    const bool fits = field.fieldType == FieldType::Line
                          ? inRange(field.lineStartX) && inRange(field.lineEndX)
                                && inRange(qint64(field.lineStartY) + bandTop) && inRange(qint64(field.lineEndY) + bandTop)
                          : inRange(field.rect.left()) && inRange(field.rect.right())
                                && inRange(qint64(field.rect.top()) + bandTop)
                                && inRange(qint64(field.rect.bottom()) + bandTop);
    // failPrint sets the engine's pageSetupFailed, which stops any further pass and makes
    // runPrintJob report failure.
    if (!fits)
        engine.failPrint(QStringLiteral("field %1 cannot be drawn: it reaches beyond any page").arg(field.name));
    return fits;
}

// These types draw their own outline through drawShape and get no rectangular frame.
bool LoomPainterTarget::isShape(const LoomField &field)
{
    switch (field.fieldType) {
    case FieldType::Circle:
    case FieldType::Triangle:
    case FieldType::Rhombus:
    case FieldType::RoundedReactangle:
    case FieldType::Reactangle:
        return true;
    default:
        return false;
    }
}

bool LoomPainterTarget::isNoColor(const QColor &color)
{
    // Fully transparent white marks "no colour": such a background is not filled and such a border
    // side is not drawn. An invalid colour does not count as "no colour".
    return color.isValid() && color.rgba() == qRgba(255, 255, 255, 0);
}

QRect LoomPainterTarget::labelTextRect(const QRect &area)
{
    // Insets the text 10 pixels from the left and 6 from the right, and ends one pixel above the
    // area's bottom. For example, an area at left 100 with width 200, top 50 and height 40 gives x
    // 110 to 294 and y 50 to 89.
    return QRect(QPoint(area.left() + 10, area.top()),
                 QPoint(area.left() + area.width() - 6, area.top() + area.height() - 1));
}

int LoomPainterTarget::labelFlags(const LoomField &field)
{
    // TextDontClip lets text that overruns the rectangle still show, since fitted has already
    // trimmed the text to the rectangle. Word wrap follows the same textWrap flag that
    // measureField passes to neededHeight.
    int flags = field.alignment | Qt::TextDontClip;
    if (field.textWrap == 1)
        flags |= Qt::TextWordWrap;
    return flags;
}

// Font, text and pen of a label, shared by its measuring and drawing calls.
QString LoomPainterTarget::prepareLabel(LoomReport &engine, LoomField &field)
{
    // The font and pen are set first, so the painter.font() that the callers read is the resolved
    // font the text is measured and drawn with.
    engine.applyFieldFont(field);
    return engine.fieldText(field);
}

// Only a label that takes its band's height can change the layout, so only such a label is
// laid out as text here.
void LoomPainterTarget::measureField(LoomReport &engine, LoomField &field, int bandTop)
{
    if (!drawable(engine, field, bandTop))
        return;
    const QRect area = fieldGeometry(engine, field, bandTop);
    // Converts the device top back to template units, so a device top of 315 with kh 3 records
    // 105. The top is recorded even for fields that go no further here.
    field.setPrintedTop(int(area.top() / engine.koefResH()));
    // Fields of other types, and labels of fixed height, keep their template height in the layout.
    if (field.fieldType != FieldType::Label || field.autoHeight != 1 || !field.parentBand)
        return;
    const QString text = prepareLabel(engine, field);
    const QPainter &painter = engine.reportPainter();
    // Text drawn without a pen does not show, so it needs no room.
    if (painter.pen().style() == Qt::NoPen)
        return;
    const QRect textRect = labelTextRect(area);
    // Measures with the same width, font, device and wrap flag as drawLabel, so the grown band
    // matches what is drawn.
    const qreal needed = LoomLabelText::neededHeight(text, painter.font(), painter.device(), textRect.width(),
                                                     field.textWrap == 1);
    // needed and area.height() are both in device pixels, and the band grows only when the text is
    // taller than the cell.
    if (needed <= area.height())
        return;
    // Rounded up, so that the grown cell holds every line the drawing lays out.
    const int grown = int(std::ceil(needed / engine.koefResH()));
    // For example, 95.2 device pixels with kh 3 gives ceil(31.73) = 32 units. qMax keeps the
    // tallest need among the band's labels, and drawBand resets the height to templateHeight
    // before each measuring round.
    field.parentBand->height = qMax(field.parentBand->height, grown);
}

void LoomPainterTarget::drawField(LoomReport &engine, LoomField &field, int bandTop)
{
    if (!drawable(engine, field, bandTop))
        return;
    const QRect area = fieldGeometry(engine, field, bandTop);
    field.setPrintedTop(int(area.top() / engine.koefResH()));
    // Shapes draw their own outline and QR codes their own rounded white background, so only the
    // other fields get the rectangular fill and border. The frame comes first, so the content
    // paints over the fill.
    if (!isShape(field) && field.fieldType != FieldType::Barcode)
        drawFrame(engine, field, area);
    switch (field.fieldType) {
    case FieldType::Label: drawLabel(engine, field, area); break;
    case FieldType::TextRich: drawRichText(engine, field, area); break;
    case FieldType::LabelImage: drawHostPicture(engine, field, area); break;
    case FieldType::Image: drawStoredPicture(engine, field, area); break;
    case FieldType::Diagram: drawDiagram(engine, field, area); break;
    // Only the painter is passed, since the QR code uses no engine scale or text state.
    case FieldType::Barcode: drawQrCode(engine.reportPainter(), field, area); break;
    default:
        if (isShape(field))
            drawShape(engine, field, area);
        break;
    }
}

void LoomPainterTarget::drawFrame(LoomReport &engine, const LoomField &field, const QRect &area)
{
    QPainter &painter = engine.reportPainter();
    const int left = area.left();
    const int top = area.top();
    const int right = left + area.width();
    const int bottom = top + area.height();
    if (!isNoColor(field.backgroundColor))
        painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), field.backgroundColor);
    QPen pen = engine.borderPen(field);
    // Four solid sides of one colour are one rectangle: the border pen's square corners make it the
    // same lines. Nothing after a frame takes the painter's brush without setting it, so the brush
    // is left without one.
    const bool oneOutline = pen.style() == Qt::SolidLine && !isNoColor(field.borderTop)
                         && field.borderBottom == field.borderTop && field.borderLeft == field.borderTop
                         && field.borderRight == field.borderTop;
    // In this case one drawRect replaces four drawLine calls, so the output carries fewer drawing
    // commands.
    if (oneOutline) {
        pen.setColor(field.borderTop);
        painter.setPen(pen);
        if (painter.brush().style() != Qt::NoBrush)
            painter.setBrush(Qt::NoBrush);
        // The rectangle spans from left,top to right,bottom, the same end points that the four
        // separate lines use.
        painter.drawRect(QRectF(left, top, right - left, bottom - top));
        return;
    }
    // Otherwise each side is drawn alone, in the order top, bottom, left, right, in its own
    // colour. The pen keeps the width and style from borderPen, and only its colour changes.
    const struct
    {
        QColor color;
        QLine line;
    } sides[] = {{field.borderTop, QLine(left, top, right, top)},
                 {field.borderBottom, QLine(left, bottom, right, bottom)},
                 {field.borderLeft, QLine(left, top, left, bottom)},
                 {field.borderRight, QLine(right, top, right, bottom)}};
    for (const auto &side : sides) {
        if (isNoColor(side.color))
            continue;
        pen.setColor(side.color);
        painter.setPen(pen);
        painter.drawLine(side.line);
    }
}

void LoomPainterTarget::drawLabel(LoomReport &engine, LoomField &field, const QRect &area)
{
    const QString text = prepareLabel(engine, field);
    QPainter &painter = engine.reportPainter();
    const QRect textRect = labelTextRect(area);
    // fitted shortens the text to what fits the text rectangle. It uses charWidths, a member kept
    // for the whole job, which is why this routine is not static.
    const QString shown = LoomLabelText::fitted(text, painter.font(), painter.device(), textRect.size(),
                                                field.textWrap == 1, charWidths);
    painter.drawText(textRect, labelFlags(field), shown);
    // The HTML fragment is built from the full expanded text, not the trimmed text that was drawn.
    if (engine.outputMode() == LoomReport::Html)
        engine.appendHtml(field.htmlLabelFragment(text));
}

void LoomPainterTarget::drawRichText(LoomReport &engine, LoomField &field, const QRect &area)
{
    QPainter &painter = engine.reportPainter();
    QTextDocument document;
    // Layout runs against the printer's device and font, so sizes measure as they will print.
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDefaultFont(painter.font());
    document.setHtml(field.value);
    // A literal field shows its HTML as stored, and any other field has its references and
    // expressions expanded.
    if (!field.literal) {
        // All fragments are collected before any is replaced, so the walk over the blocks never
        // meets text inserted by a replacement.
        QStringList fragments;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                fragments.append(it.fragment().text());
        }
        for (const QString &fragment : qAsConst(fragments)) {
            // A fragment is expanded only when it holds both square brackets (a reference) or both
            // angle brackets (an expression).
            const bool reference = fragment.contains(QLatin1Char('[')) && fragment.contains(QLatin1Char(']'));
            const bool expression = fragment.contains(QLatin1Char('<')) && fragment.contains(QLatin1Char('>'));
            if (!reference && !expression)
                continue;
            QString expanded = engine.expandText(field.parentBand, fragment, false, false, QString());
            if (expanded.isEmpty())
                expanded = QStringLiteral(" ");
            // Only the first whole-word match of each fragment is replaced, and a fragment that is
            // not found as a whole word is left as it is.
            QTextCursor cursor = document.find(fragment, 0, QTextDocument::FindWholeWords);
            if (cursor.isNull())
                continue;
            const QString lower = expanded.toLower();
            const int start = lower.indexOf(QLatin1String("<body"));
            const int end = lower.indexOf(QLatin1String("</body>"));
            // An expansion that carries a body element is inserted as HTML, and any other
            // expansion as plain text.
            if (start >= 0 && end >= 0)
                cursor.insertHtml(expanded.mid(start, end + 1));
            else
                cursor.insertText(expanded);
        }
    }
    // The width is 15 pixels less than the area: 10 for the left offset applied below and 5 at the
    // right.
    document.setTextWidth(area.width() - 15);
    painter.save();
    // The translation lets drawContents paint from the origin, and save and restore undo it for
    // the next field.
    painter.translate(area.left() + 10, area.top());
    document.drawContents(&painter, QRectF(0, 0, area.width() - 15, area.height()));
    painter.restore();
}

void LoomPainterTarget::drawHostPicture(LoomReport &engine, LoomField &field, const QRect &area)
{
    const QImage picture = engine.askValueImage(field.value);
    if (picture.isNull())
        return;
    // The picture is scaled to fit inside the area and keeps its aspect ratio. For example, a
    // 400x400 picture in a 200x100 area becomes 100x100, and with AlignHCenter it moves right by
    // 50.
    const QImage scaled = picture.scaled(area.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    int x = area.left();
    int y = area.top();
    // Without centring flags the picture sits at the area's top-left.
    if (field.alignment & Qt::AlignHCenter)
        x += (area.width() - scaled.width()) / 2;
    if (field.alignment & Qt::AlignVCenter)
        y += (area.height() - scaled.height()) / 2;
    engine.reportPainter().drawImage(x, y, scaled);
}

void LoomPainterTarget::drawStoredPicture(LoomReport &engine, const LoomField &field, const QRect &area)
{
    const QImage picture = engine.storedPicture(field);
    if (!picture.isNull()) {
        // With ignoreAspectRatio 1 the picture is stretched to the cell. Otherwise each picture
        // pixel takes one template unit from the cell's top-left, not bounded by the cell: a 40x20
        // picture with kw 2 and kh 3 covers 80x60 device pixels.
        const QRectF box = field.ignoreAspectRatio == 1
                               ? QRectF(area)
                               : QRectF(area.left(), area.top(), picture.width() * engine.koefResW(),
                                        picture.height() * engine.koefResH());
        engine.reportPainter().drawImage(box, picture);
    }
    // In HTML mode the image fragment is appended even when no picture could be decoded.
    if (engine.outputMode() == LoomReport::Html)
        engine.appendHtml(field.htmlImageFragment());
}

void LoomPainterTarget::drawDiagram(LoomReport &engine, LoomField &field, const QRect &area)
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The chart is built only on the thread of a running QApplication. Anywhere else the diagram
    // is skipped and the field keeps just its frame.
    if (!application || QThread::currentThread() != application->thread()) {
        qDebug() << "LoomReport: diagram" << field.name << "skipped outside the GUI thread";
        return;
    }
    Chart chart;
    chart.setObjectName(field.name);
    chart.setParams(field.showGrid != 0, field.showLegend != 0, field.showCaption != 0, field.showGraphCaption != 0,
                    field.showPercent != 0, field.caption, field.autoFillData != 0);
    chart.clearData();
    // The chart gets the device scale and the area's offset, and paints straight onto the report
    // painter rather than onto itself.
    chart.setScaling(engine.koefResW(), engine.koefResH(), area.left(), area.top());
    chart.resize(area.size());
    // With autoFillData the chart takes the field's own graph list, refreshed first. Otherwise the
    // host fills the chart through setValueDiagram before it is painted.
    if (field.autoFillData != 0) {
        field.refreshGraphValues();
        for (const GraphParam &graph : qAsConst(field.graphList))
            chart.addGraph(graph, 0.0f);
    } else {
        emit engine.setValueDiagram(chart);
    }
    chart.paintChart(&engine.reportPainter());
}

void LoomPainterTarget::drawShape(LoomReport &engine, const LoomField &field, const QRect &area)
{
    QPainter &painter = engine.reportPainter();
    const QBrush brush(field.backgroundColor, Qt::SolidPattern);
    QPen pen = engine.borderPen(field);
    pen.setColor(field.borderColor);
    // The painter tells a new brush from its own by its data alone, not by its value.
    if (painter.brush() != brush)
        painter.setBrush(brush);
    painter.setPen(pen);
    const int left = area.left();
    const int top = area.top();
    const int width = area.width();
    // bottom is the last pixel row inside the area.
    const int bottom = top + area.height() - 1;
    QPainterPath outline;
    switch (field.fieldType) {
    case FieldType::Reactangle:
        // Rectangles are drawn two pixels narrower and shorter than the area, with corners of
        // radius 40 device pixels in the rounded case.
        painter.drawRect(left, top, width - 2, area.height() - 2);
        return;
    case FieldType::RoundedReactangle:
        painter.drawRoundedRect(QRect(left, top, width - 2, area.height() - 2), 40, 40, Qt::AbsoluteSize);
        return;
    case FieldType::Circle:
        // The ellipse fills the area from its top-left pixel to its last column and row.
        painter.drawEllipse(QRect(QPoint(left, top), QPoint(left + width - 1, bottom)));
        return;
    // The base lies along the bottom row and the apex is at the top middle. For example, an area
    // at 0,0 of size 100x50 gives (0,49), (100,49) and (50,0).
    case FieldType::Triangle:
        outline.moveTo(left, bottom);
        outline.lineTo(left + width, bottom);
        outline.lineTo(left + width / 2, top);
        outline.lineTo(left, bottom);
        break;
    // Only Rhombus reaches this branch, since drawField calls drawShape only for isShape types.
    // Its corners sit at the middles of the area's four edges.
    default: {
        const int cx = left + width / 2;
        const int cy = top + area.height() / 2;
        outline.moveTo(cx, bottom);
        outline.lineTo(left + width, cy);
        outline.lineTo(cx, top + 1);
        outline.lineTo(left + 1, cy);
        outline.lineTo(cx, bottom);
        break;
    }
    }
    // The outline is stroked with the border pen and then filled with the background brush.
    painter.strokePath(outline, pen);
    painter.fillPath(outline, brush);
}

void LoomPainterTarget::drawQrCode(QPainter &painter, const LoomField &field, const QRect &area)
{
    // The text is encoded as its UTF-8 bytes.
    const QByteArray data = field.value.toUtf8();
    std::unique_ptr<QrCodeEncoder> encoder(new QrCodeEncoder);
    // When encoding fails, nothing is drawn, not even the white background.
    if (!encoder->EncodeQrCode(QrCodeEncoder::LevelM, 0, true, -1, data.constData(), 0))
        return;
    const QImage symbol = QrCodeSymbolImage(*encoder, 4);
    // The symbol is stretched, ignoring aspect ratio, to the area less 25 pixels each way. Because
    // it is drawn at the area's top-left, a 225x225 area gets a 200x200 symbol with a 25-pixel
    // white strip on the right and bottom.
    const QImage scaled =
        symbol.scaled(area.width() - 25, area.height() - 25, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainterPath background;
    background.addRoundedRect(QRectF(area), 20, 20, Qt::AbsoluteSize);
    const QPainter::CompositionMode previousMode = painter.compositionMode();
    // Source mode makes the white fill replace what lies below instead of blending with it, and
    // the previous mode is restored straight after.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(background, Qt::white);
    painter.setCompositionMode(previousMode);
    painter.drawImage(area.topLeft(), scaled);
}

void LoomPainterTarget::drawLineField(LoomReport &engine, LoomField &field, int bandTop)
{
    if (!drawable(engine, field, bandTop))
        return;
    QPainter &painter = engine.reportPainter();
    const float kw = engine.koefResW();
    const float kh = engine.koefResH();
    // X coordinates scale by kw, and Y coordinates by kh after the band top is added, as in
    // fieldGeometry.
    const int x1 = int(field.lineStartX * kw);
    const int x2 = int(field.lineEndX * kw);
    const int y1 = int((field.lineStartY + bandTop) * kh);
    const int y2 = int((field.lineEndY + bandTop) * kh);
    QPen pen = engine.borderPen(field);
    pen.setColor(field.borderColor);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    // A line of zero length has no direction, so it gets no arrowheads.
    const double length = std::hypot(double(x2 - x1), double(y2 - y1));
    if (length == 0.0)
        return;
    // acos gives 0 to π, and lines pointing down the page map to π to 2π, so the angle grows
    // counter-clockwise with y pointing up. For example, a line to the right gives 2π, a line
    // straight up gives π/2 and a line straight down gives 3π/2.
    double angle = std::acos((x2 - x1) / length);
    if (y2 - y1 >= 0)
        angle = 2 * M_PI - angle;
    if (field.arrowStart != 1 && field.arrowEnd != 1)
        return;
    // The head is 10 template units long, scaled by kw in both directions.
    const int size = int(kw * 10.0);
    const QBrush headBrush(field.borderColor, Qt::SolidPattern);
    if (painter.brush() != headBrush)
        painter.setBrush(headBrush);
    // Each head is a triangle from the tip to two points size pixels away, with sin giving the x
    // step and cos the y step. For a line to the right (angle 2π), the end head's points lie at x
    // - 0.87*size and y ± 0.5*size, so it points right.
    auto head = [&painter, size](double x, double y, double first, double second) {
        const QPointF points[3] = {QPointF(x, y), QPointF(x + std::sin(first) * size, y + std::cos(first) * size),
                                   QPointF(x + std::sin(second) * size, y + std::cos(second) * size)};
        painter.drawPolygon(points, 3, Qt::OddEvenFill);
    };
    if (field.arrowStart == 1)
        head(x1, y1, angle + M_PI / 3, angle + M_PI - M_PI / 3);
    // The start head adds π/3 and 2π/3 to the angle instead, so it points back along the line.
    if (field.arrowEnd == 1)
        head(x2, y2, angle - M_PI / 3, angle - M_PI + M_PI / 3);
}
