// Drawing primitives, page breaks and the head and foot of the report pages.
#include "paperloom.h"

#include "reportstyle.h"

#include "reportpictures.h"
#include "reporttextmeasure.h"

#include <QDate>
#include <QFile>
#include <QTextStream>

#include <algorithm>

using namespace ReportStyle;

namespace {
// Height in pixels of one report row. top() turns a row index into a y position with it, so each
// row starts 28 pixels below the one before.
const int ROW_PITCH = 28;
// Highest row index on page 1. lastRowOfPage() uses it while pageNumber is 1 or less, so page 1
// holds six rows fewer than the later pages.
const int LAST_ROW_OF_FIRST_PAGE = 31;
// Highest row index on every page after the first. Rows are counted from 0, so such a page holds
// 38 rows.
const int LAST_ROW_OF_OTHER_PAGES = 37;
// A colour with zero alpha. The legend title and the legend captions use it as the value of all
// four border sides.
const QString CLEAR = QStringLiteral("rgba(255,255,255,0)");
// Text colour that writeLabel uses instead of the caller's colour when the value contains
// NOT_FOUND.
const QString RED_NOT_FOUND = QStringLiteral("rgba(255,0,0,200)");
// Company name printed bold in the title band of both page heads.
const QString COMPANY_NAME = QStringLiteral("Quelt Systems");
// First of the two addresses in the website column. It is also the key of the highlighting rule on
// the "Websites :" caption.
const QString WEB_ADDRESS = QStringLiteral("www.quelt-systems.com");
// Second address in the website column, printed one line under the first.
const QString SERVICE_ADDRESS = QStringLiteral("service.quelt-systems.com");

using Attributes = QList<QPair<QString, QString>>;

// The y position in pixels of a row plus a pixel offset. For example, row 2 with offset -3 gives
// 2*28-3 = 53. The unsigned row is cast to int before the product.
int top(unsigned int row, int offset)
{
    return int(row) * ROW_PITCH + offset;
}

// Decimal text of an int, used for every numeric attribute value.
QString number(int value)
{
    return QString::number(value);
}

// A UTF-16 unit that XML 1.0 allows on its own (surrogates only come in pairs).
bool isXmlUnit(ushort unit)
{
    // Accepts tab, LF and CR below 0x20. The two ranges leave out the whole surrogate block
    // 0xD800–0xDFFF and the units 0xFFFE and 0xFFFF. A lone surrogate therefore fails here, and
    // only the pair test in withXmlCharactersOnly lets surrogates through.
    return unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xD7FF)
           || (unit >= 0xE000 && unit <= 0xFFFD);
}

// Leaves out what XML 1.0 does not allow, unpaired surrogates included. Works on the UTF-16 units
// in place: a text that needs no change is returned as it is, others are copied in runs.
QString withXmlCharactersOnly(const QString &text)
{
    // Raw pointer to the units, so that runs of good units can be appended straight from the
    // source without building substrings.
    const QChar *units = text.constData();
    const int size = text.size();
    // Stays empty until the first unit has to be dropped.
    QString kept;
    int runStart = 0;
    // Each dropped unit ends a run. kept gets the run before that unit, and the next run starts
    // just after it.
    for (int i = 0; i < size; ++i) {
        // A high surrogate followed by a low one is a valid pair, and both units are skipped over
        // as kept. A high surrogate at the end, or one not followed by a low one, falls through to
        // isXmlUnit, which rejects it.
        if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (isXmlUnit(units[i].unicode()))
            continue;
        // For example, with "a\x01b" the unit at 1 is dropped: "a" is appended and runStart
        // becomes 2. The tail "b" is added after the loop, giving "ab".
        kept.append(units + runStart, i - runStart);
        runStart = i + 1;
    }
    // runStart stays 0 only when no unit was dropped. Even a bad unit at index 0 moves it to 1. In
    // that case the input is returned without building a copy.
    if (runStart == 0)
        return text;
    // Adds the run after the last dropped unit, which is empty when the text ended with a dropped
    // unit.
    kept.append(units + runStart, size - runStart);
    return kept;
}

// An attribute value as written: the escaping of ReinterpretateCharacters, and the characters that
// a parser would fold into blanks as character references, so line breaks survive.
QString attributeText(const QString &text)
{
    // ReinterpretateCharacters turns '&' into "&amp;" first. The references added below are
    // therefore not escaped a second time.
    QString escaped = Paperloom::ReinterpretateCharacters(text);
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // A parser normalises a raw line break, CR or tab inside an attribute value to a blank.
    // Written as character references, they come back unchanged when the file is read.
    escaped.replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
    escaped.replace(QLatin1Char('\t'), QStringLiteral("&#9;"));
    return escaped;
}

// Builds one self-closing element with attributes in the list's order. Names are written as they
// are, and only values are escaped. Callers that need an open tag cut the trailing "/>" with
// chopped(2) and append ">".
QString elementText(const QString &tag, const Attributes &attributes)
{
    // Starts with the tag and no blank after it, so each attribute brings its own leading blank.
    QString text = QLatin1Char('<') + tag;
    for (const auto &attribute : attributes)
        text += QLatin1Char(' ') + attribute.first + QStringLiteral("=\"") + attributeText(attribute.second)
                + QLatin1Char('"');
    return text + QStringLiteral("/>");
}

QString dateText()
{
    // The date at the time the head is written, as day/month/year with day and month padded to two
    // digits. For example, day 5 of month 3 gives "05/03/" followed by the four-digit year.
    const QDate today = QDate::currentDate();
    return QStringLiteral("%1/%2/%3")
        .arg(today.day(), 2, 10, QLatin1Char('0'))
        .arg(today.month(), 2, 10, QLatin1Char('0'))
        .arg(today.year());
}

// Values for one title-band label. Brace initialisation fills name, left, top, width, height,
// value, fontSize, bold, underline and wrap in that order. Every field after fontSize keeps its
// default unless set afterwards.
struct TitleLabel
{
    QString name;
    // Pixel geometry inside the band, written through number().
    int left, top, width, height;
    QString value;
    // Has no default, so every brace initialisation must give at least the first seven fields.
    int fontSize;
    bool bold = false;
    bool underline = false;
    // Wrap is on by default. The company-name cells turn it off by passing a tenth value.
    bool wrap = true;
    QString borderWidth = QStringLiteral("2px");
    // One value written to all four border sides.
    QString sides = WHITE;
    QString borderColour = BLACK;
    QString fontColour = BLACK;
    QString fontFamily = QStringLiteral("Fira Sans");
    // Empty by default. Only the "Websites :" caption sets a rule here.
    QString highlighting;
};

// Maps a TitleLabel to a fixed attribute list. The background is always WHITE here. The legend
// swatches and the column captions overwrite that entry in the returned list to get other colours.
Attributes titleLabelAttributes(const TitleLabel &label)
{
    // The spellings "aligmentV" and "aligmentH" must stay as they are. The same attribute keys are
    // written by writeLabel and DrawImage.
    return {{"name", label.name},
            {"type", "label"},
            {"left", number(label.left)},
            {"top", number(label.top)},
            {"width", number(label.width)},
            {"height", number(label.height)},
            {"value", label.value},
            {"literal", "1"},
            {"fontFamily", label.fontFamily},
            {"fontSize", number(label.fontSize)},
            {"fontBold", label.bold ? "1" : "0"},
            {"fontItalic", "0"},
            {"fontUnderline", label.underline ? "1" : "0"},
            {"fontStrikeout", "0"},
            {"fontColor", label.fontColour},
            {"textWrap", label.wrap ? "1" : "0"},
            {"borderWidth", label.borderWidth},
            {"borderTop", label.sides},
            {"borderBottom", label.sides},
            {"borderLeft", label.sides},
            {"borderRight", label.sides},
            {"borderColor", label.borderColour},
            {"borderStyle", "solid"},
            {"backgroundColor", WHITE},
            {"autoHeight", "0"},
            {"format", ""},
            {"groupName", ""},
            {"printing", "1"},
            {"aligmentV", "vCenter"},
            {"aligmentH", "hLeft"},
            {"highlighting", label.highlighting}};
}

// A vertical line at x from startY to endY. The fixed left, top, width and height do not place it,
// because its ends come from the lineStart and lineEnd pairs. The head calls pass startY 90 or 120
// and endY 4, so those lines are drawn from bottom to top.
Attributes titleLineAttributes(const QString &name, int x, int startY, int endY)
{
    return {{"name", name},          {"type", "line"},     {"left", "-50"},        {"top", "-50"},
            {"width", "10"},         {"height", "10"},     {"lineStartX", number(x)}, {"lineStartY", number(startY)},
            {"lineEndX", number(x)}, {"lineEndY", number(endY)}, {"borderWidth", "1px"}, {"borderColor", BLACK},
            {"borderStyle", "solid"}, {"arrowStart", "0"}, {"arrowEnd", "0"},      {"printing", "1"},
            {"groupName", ""}};
}

// "Websites :" and the two addresses under it, in the column at the left; the address cells hold
// the maker's addresses on one line.
QList<TitleLabel> websiteLabels(int left, int fontSize)
{
    // Colour of the two address cells only. The caption above them keeps the default black.
    const QString linkColour = QStringLiteral("rgba(0,0,255,255)");
    // Both address cells are this wide, wider than the 61-pixel caption.
    const int addressWidth = 160;
    QList<TitleLabel> labels;
    // The caption, then the two addresses, sit 15 pixels apart, at tops 35, 50 and 65 of the band.
    labels.append({"field4", left, 35, 61, 16, "Websites :", fontSize});
    labels.last().highlighting = WEB_ADDRESS + QStringLiteral(";italic=?1:0;underline=?1:0;");
    // The ninth value sets underline, so the address cells are underlined and not bold. Both
    // address cells share the name "field8".
    labels.append({"field8", left, 50, addressWidth, 16, WEB_ADDRESS, fontSize, false, true});
    labels.last().fontColour = linkColour;
    labels.append({"field8", left, 65, addressWidth, 16, SERVICE_ADDRESS, fontSize, false, true});
    labels.last().fontColour = linkColour;
    return labels;
}

// One legend row: a coloured swatch cell and the caption beside it. The caption is drawn at
// swatchTop + 1, next to the swatch.
struct LegendEntry
{
    QString swatchName;
    int swatchTop;
    QString colour;
    QString captionName;
    int captionWidth;
    QString caption;
};

// Legend rows are 13 pixels apart, starting at 22. Three entries reuse the names field20 and
// field21. The row at top 113 is the one writeReportHead draws 14 pixels high instead of 16.
const LegendEntry LEGEND[] = {
    {"field10", 22, "rgba(226,236,217,255)", "field11", 150, "Apartment"},
    {"field12", 35, "rgba(163,218,246,255)", "field13", 150, "Speaker units Buttons"},
    {"field14", 48, "rgba(255,210,210,255)", "field15", 150, "Digital call panels User"},
    {"field16", 61, "rgba(255,233,233,255)", "field17", 200, "Digital call panels RFID and Access Code"},
    {"field18", 74, "rgba(254,234,212,255)", "field19", 151, "Intercoms Services"},
    {"field20", 87, "rgba(255,255,233,255)", "field21", 151, "Intercoms Buttons"},
    {"field20", 100, "rgba(240,230,255,255)", "field21", 151, "Bilo Relays"},
    {"field20", 113, "rgba(230,255,255,255)", "acco", 150, "Speaker units User and RFID"},
};
} // namespace

// First drops characters that XML 1.0 does not allow, then escapes. '&' is escaped before '<' and
// '"', so the "&lt;" and "&quot;" added later are not turned into "&amp;lt;". For example, "a<b&c"
// becomes "a&lt;b&amp;c". '>' is left to attributeText.
QString Paperloom::ReinterpretateCharacters(QString text)
{
    text = withXmlCharactersOnly(text);
    // Must come first of the three replacements, for the reason given above.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return text;
}

// Writes one element on its own line, indented six blanks, which puts it inside a band at the
// depth the heads use.
void Paperloom::writeElement(QTextStream *stream, const QString &tag, const Attributes &attributes)
{
    *stream << "      " << elementText(tag, attributes) << '\n';
}

// A line element whose position comes only from its start and end points. The left and top of -10
// and the 10×10 size are fixed. The width is written with "px" appended, so 2 gives "2px".
void Paperloom::writeLine(QTextStream *stream, int startX, int startY, int endX, int endY, bool dashed, int width)
{
    writeElement(stream, QStringLiteral("TContainerLine"),
                 {{"type", "line"},
                  {"borderWidth", number(width) + QStringLiteral("px")},
                  {"width", "10"},
                  {"height", "10"},
                  {"lineStartX", number(startX)},
                  {"lineStartY", number(startY)},
                  {"arrowEnd", "0"},
                  {"name", "line1"},
                  {"arrowStart", "0"},
                  {"groupName", ""},
                  {"top", "-10"},
                  {"printing", "1"},
                  {"left", "-10"},
                  {"borderStyle", dashed ? "dashed" : "solid"},
                  {"lineEndX", number(endX)},
                  {"borderColor", BLACK},
                  {"lineEndY", number(endY)}});
}

// Both ends lie at the same y. For example, row 2, offset -3, x 10 and length 100 draw from
// (10,53) to (110,53).
void Paperloom::DrawHorizontalLine(QTextStream *stream, unsigned int row, int x, int offset, int length, bool dashed,
                                   int width)
{
    writeLine(stream, x, top(row, offset), x + length, top(row, offset), dashed, width);
}

// The line runs down from the row's y for length pixels. Its bottom is at top(row, offset) +
// length.
void Paperloom::DrawVerticalLine(QTextStream *stream, unsigned int row, int x, int offset, int length, bool dashed,
                                 int width)
{
    writeLine(stream, x, top(row, offset), x, top(row, offset) + length, dashed, width);
}

// Common body of every box label. The value is written with a blank before and after it;
// rowsForLabel measures with the same padding, so the row counts match what is printed. The border
// string is used for all four sides and as borderColor. borderWidth gets "px" appended.
void Paperloom::writeLabel(QTextStream *stream, unsigned int row, int x, int offset, int width, const QString &value,
                           int height, const QString &textColour, const QString &background, const QString &border,
                           bool bold, bool italic, const QString &borderWidth, const QString &alignment,
                           const QString &fontSize, bool wrap)
{
    // Any value containing NOT_FOUND is printed in the translucent red, whatever colour the caller
    // asked for. The test is a case-sensitive substring match.
    const QString colour = value.contains(NOT_FOUND) ? RED_NOT_FOUND : textColour;
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"borderTop", border},
                  {"height", number(height)},
                  {"format", ""},
                  {"width", number(width)},
                  {"autoHeight", "0"},
                  {"aligmentH", alignment},
                  {"borderWidth", borderWidth + QStringLiteral("px")},
                  {"value", QLatin1Char(' ') + value + QLatin1Char(' ')},
                  {"literal", "1"},
                  {"type", "label"},
                  {"borderRight", border},
                  {"highlighting", ""},
                  {"fontSize", fontSize},
                  {"textWrap", wrap ? "1" : "0"},
                  {"name", "spippolino"},
                  {"fontColor", colour},
                  {"fontItalic", italic ? "1" : "0"},
                  {"borderBottom", border},
                  {"left", number(x)},
                  {"borderColor", border},
                  {"fontUnderline", "0"},
                  {"fontFamily", "Fira Sans"},
                  {"borderLeft", border},
                  {"borderStyle", "solid"},
                  {"aligmentV", "vCenter"},
                  {"fontStrikeout", "0"},
                  {"printing", "1"},
                  {"top", number(top(row, offset))},
                  {"groupName", ""},
                  {"fontBold", bold ? "1" : "0"},
                  {"backgroundColor", background}});
}

void Paperloom::DrawLabel(QTextStream *stream, unsigned int row, int x, int offset, int width, QString value,
                          int height, QString background, QString border, bool bold, bool italic, QString borderWidth,
                          QString alignment, QString fontSize)
{
    // Always black text. No wrap argument is passed, so writeLabel's declared default for wrap
    // applies.
    writeLabel(stream, row, x, offset, width, value, height, BLACK, background, border, bold, italic, borderWidth,
               alignment, fontSize);
}

void Paperloom::DrawLabelColorText(QTextStream *stream, unsigned int row, int x, int offset, int width,
                                   QString value, int height, QString textColour, QString background, QString border,
                                   bool bold, bool italic, QString borderWidth, QString alignment, QString fontSize)
{
    // The same as DrawLabel except that the caller chooses the text colour. The NOT_FOUND check
    // can still override it.
    writeLabel(stream, row, x, offset, width, value, height, textColour, background, border, bold, italic,
               borderWidth, alignment, fontSize);
}

// An image cell at the row's y. ignoreAspectRatio is "1", so the picture is scaled to exactly
// width by height. The picture text is written escaped, like any attribute value.
void Paperloom::DrawImage(QTextStream *stream, unsigned int row, int x, int offset, int width, int height,
                          QString picture, QString background, QString borderWidth)
{
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"borderTop", ""},
                  {"fontBold", "0"},
                  {"type", "image"},
                  {"picture", picture},
                  {"name", "image1"},
                  {"fontItalic", "0"},
                  {"borderBottom", ""},
                  {"aligmentH", "hLeft"},
                  {"left", number(x)},
                  {"fontFamily", "MS Shell Dlg 2"},
                  {"fontColor", BLACK},
                  {"borderWidth", borderWidth + QStringLiteral("px")},
                  {"width", number(width)},
                  {"borderLeft", ""},
                  {"borderRight", ""},
                  {"fontSize", "10"},
                  {"aligmentV", "vCenter"},
                  {"top", number(top(row, offset))},
                  {"groupName", ""},
                  {"fontUnderline", "0"},
                  {"fontStrikeout", "0"},
                  {"value", ""},
                  {"literal", "1"},
                  {"ignoreAspectRatio", "1"},
                  {"imgFormat", "PNG"},
                  {"backgroundColor", background},
                  {"borderColor", "rgba(0,0,0,0)"},
                  {"height", number(height)},
                  {"borderStyle", "none"},
                  {"printing", "1"},
                  {"autoHeight", "0"}});
}

namespace {
// Column layout of one box, derived from its width. v is the width of the left icon and title
// column, a is the width of the caption column and b is the width of the value column. separator
// is the length of the dividing lines, valueLeft is the x of the value column and right is the x
// of the right border.
struct BoxColumns
{
    int v, a, b, separator, valueLeft, right;
};

// For example, width 760 gives v = int(115.2) = 115, a = int(181.4) = 181, b = int(463.4) = 463
// and separator = int(642.3) = 642. From x these give valueLeft = x+293 and right = x+759. Each
// int() truncates.
BoxColumns boxColumns(int x, int width)
{
    BoxColumns columns;
    columns.v = int(width / 6.596);
    columns.a = int(width / 4.19);
    columns.b = int(width / 1.64);
    columns.separator = int(width / 1.1832);
    // Starts the value column 3 pixels left of where the caption column ends.
    columns.valueLeft = x + columns.v + columns.a - 3;
    columns.right = x + columns.v + columns.a + columns.b;
    return columns;
}

// Background with zero alpha, so the box colour shows behind the icon.
const QString ICON_BACKGROUND = QStringLiteral("rgba(255,255,230,0) transparent");

// How much the stream has written into its file; -1 for a stream without a file.
qint64 writtenLength(QTextStream *stream)
{
    // A stream writing to a string has no device, and there is no file position to report.
    if (!stream->device())
        return -1;
    // Buffered text is not counted in pos() until it is flushed, so without this the offset would
    // lag behind what was written.
    stream->flush();
    return stream->device()->pos();
}
} // namespace

// Draws a two-line box: caption1 and value1 with the icon, then caption2 and value2 with the
// title. Each line grows to the rows its tallest text needs and is kept on one page. The return
// value is the row after the box, which is 0 when the box ended a page.
int Paperloom::DrawButtonsObj(QTextStream *stream, unsigned int row, int x, int offset, int width, QString colour,
                              int iconWidth, int iconHeight, QString caption1, QString value1, QString caption2,
                              QString value2, QString title, QString icon)
{
    const BoxColumns c = boxColumns(x, width);
    const QString size = medium();
    // A line whose caption, value or title needs more lines takes more rows, all on one page.
    const int rows1 = std::max(rowsForLabel(caption1, c.a - 2, 27, true), rowsForLabel(value1, c.b, 27, false));
    // May start a new page, and then row becomes 0.
    row = keepRowsTogether(row, rows1, stream);
    // Extra pixels for a line taller than one row. For example, 3 rows give 2*28 = 56, so the
    // 27-pixel cells become 83 pixels tall.
    const int grown1 = (rows1 - 1) * ROW_PITCH;
    const bool wrap1 = rows1 > 1;
    // A cell in the box colour, with no text, filling the left column behind the icon.
    DrawLabel(stream, row, x, offset - 2, c.v, QString(), 27 + grown1, colour, colour, false, false, QString(),
              "hLeft", size);
    // Dashed top edge of the box, running almost the full width.
    DrawHorizontalLine(stream, row, x, offset - 3, width - 1, true, 2);
    // Centres the icon in the left column. With v = 115 and an icon 40 wide, it starts at x+57-20
    // = x+37.
    DrawImage(stream, row, x + c.v / 2 - iconWidth / 2, offset + 2, iconWidth, iconHeight, icon, ICON_BACKGROUND,
              QString());
    // One pixel taller than the cells, so it meets the border of the next line.
    DrawVerticalLine(stream, row, x, offset - 2, 28 + grown1, false, 2);
    writeLabel(stream, row, c.valueLeft, offset, c.b, value1, 27 + grown1, BLACK, WHITE, WHITE, false, false,
               QString(), "hLeft", size, wrap1);
    writeLabel(stream, row, x + c.v, offset, c.a - 2, caption1, 27 + grown1, BLACK, WHITE, WHITE, false, true,
               QString(), "hLeft", size, wrap1);
    DrawVerticalLine(stream, row, c.right, offset - 2, 30 + grown1, false, 2);
    // Moves past the rows of the first line. A break here puts the second line at row 0 of the new
    // page.
    unsigned int second = checkIfNeedToCreateAnotherPage(row + unsigned(rows1), stream);
    // The title is measured in the 32-pixel left cell, so a long title can make the second line
    // taller too.
    const int rows2 = std::max({rowsForLabel(caption2, c.a - 2, 27, true), rowsForLabel(value2, c.b, 27, false),
                                rowsForLabel(title, c.v, 32, false)});
    second = keepRowsTogether(second, rows2, stream);
    const int grown2 = (rows2 - 1) * ROW_PITCH;
    const bool wrap2 = rows2 > 1;
    // The title cell starts 5 pixels higher and is 32 pixels tall, so it reaches up over the gap
    // between the two lines. It always wraps.
    writeLabel(stream, second, x, offset - 5, c.v, title, 32 + grown2, BLACK, colour, colour, false, false, QString(),
               "hCenter", size, true);
    DrawVerticalLine(stream, second, x, offset - 5, 30 + grown2, false, 2);
    writeLabel(stream, second, c.valueLeft, offset, c.b, value2, 27 + grown2, BLACK, WHITE, WHITE, false, false,
               QString(), "hLeft", size, wrap2);
    writeLabel(stream, second, x + c.v, offset, c.a - 2, caption2, 27 + grown2, BLACK, WHITE, WHITE, false, true,
               QString(), "hLeft", size, wrap2);
    // Right border of the second line, starting at the offset itself, not at offset-2 like the
    // first.
    DrawVerticalLine(stream, second, c.right, offset, 27 + grown2, false, 2);
    // Solid bottom edge, from the caption column to the right side.
    DrawHorizontalLine(stream, second, x + c.v, offset, c.separator, false, 2);
    // The row after the box, or 0 after a page break.
    return checkIfNeedToCreateAnotherPage(second + unsigned(rows2), stream);
}

// Draws one box line for each caption, paired with the value at the same index. With no captions
// nothing is drawn and row comes back unchanged. The title is printed only in the left cell of the
// second pair, so a single-caption list shows no title.
int Paperloom::DrawListObj(QTextStream *stream, unsigned int row, int x, int offset, int width, QString colour,
                           int iconWidth, int iconHeight, QStringList captions, QStringList values, QString title,
                           QString icon)
{
    const BoxColumns c = boxColumns(x, width);
    const QString size = medium();
    const int count = captions.size();
    for (int i = 0; i < count; ++i) {
        // A missing value prints as an empty cell. Values beyond the number of captions are never
        // read.
        const QString value = i < values.size() ? values.at(i) : QString();
        // A pair whose caption, value or title needs more lines takes more rows, all on one page.
        const int rows = std::max({rowsForLabel(captions.at(i), c.a - 2, 26, true), rowsForLabel(value, c.b, 26, false),
                               i == 1 ? rowsForLabel(title, c.v - 1, 32, false) : 1});
        // Keeps this pair's rows on one page and may move it to row 0 of a new page.
        row = keepRowsTogether(row, rows, stream);
        const int grown = (rows - 1) * ROW_PITCH;
        const bool wrap = rows > 1;
        writeLabel(stream, row, c.valueLeft, offset + 1, c.b, value, 26 + grown, BLACK, WHITE, WHITE, false, false,
                   QString(), "hLeft", size, wrap);
        writeLabel(stream, row, x + c.v, offset + 1, c.a - 2, captions.at(i), 26 + grown, BLACK, WHITE, WHITE, false,
                   true, QString(), "hLeft", size, wrap);
        DrawVerticalLine(stream, row, c.right, offset - 2, 30 + grown, false, 2);
        DrawVerticalLine(stream, row, x, offset - 2, 30 + grown, false, 2);
        // Solid divider under each pair except the last. The box ends without a closing line under
        // its last pair.
        if (i != count - 1)
            DrawHorizontalLine(stream, row, x + c.v, offset + 28 + grown, c.separator, false, 1);
        // The left cell is filled in the box colour on every pair, so the column looks continuous.
        // Only the second pair carries the title text.
        writeLabel(stream, row, x + 1, offset - 2, c.v - 1, i == 1 ? title : QString(), 32 + grown, BLACK, colour,
                   colour, false, false, QString(), "hCenter", size, true);
        // The first pair also gets the icon, the dashed top edge and a right border 32 pixels tall
        // instead of 30.
        if (i == 0) {
            DrawImage(stream, row, x + c.v / 2 - iconWidth / 2, offset + 2, iconWidth, iconHeight, icon,
                      ICON_BACKGROUND, QString());
            DrawHorizontalLine(stream, row, x, offset - 3, width - 1, true, 2);
            DrawVerticalLine(stream, row, c.right, offset - 2, 32 + grown, false, 2);
        }
        // The next pair starts after this one's rows, on a new page when they pass the last row.
        row = checkIfNeedToCreateAnotherPage(row + unsigned(rows), stream);
    }
    return int(row);
}

// The rows a label of the box font needs for its text: one, or more when the text needs more lines.
int Paperloom::rowsForLabel(const QString &text, int width, int firstHeight, bool italic) const
{
    // Device texts are short; past four rows the engine ends the text with an ellipsis.
    const int maxRows = 4;
    // The label prints its value with a blank before and after it.
    return ReportTextMeasure::rowsFor(QLatin1Char(' ') + text + QLatin1Char(' '), width, firstHeight, ROW_PITCH,
                                      maxRows, fontMedium, italic);
}

// The row at which rows that belong together begin: this one, or the first of a new page when they
// would pass the end of this one.
unsigned int Paperloom::keepRowsTogether(unsigned int row, int rows, QTextStream *stream)
{
    // Depends on pageNumber, so after a break the later pages' larger limit applies.
    const unsigned int lastRow = lastRowOfPage();
    // A single row never moves. Rows that fit stay where they are. At row 0 the rows already start
    // a page, and moving them would not help. For example, on page 1 with rows 30 to 32, 30+3-1 =
    // 32 > 31, so they move.
    if (rows <= 1 || row + unsigned(rows) - 1 <= lastRow || row == 0)
        return row;
    // Passing one past the last row forces a break. The result is 0, the first row of the new
    // page.
    return unsigned(checkIfNeedToCreateAnotherPage(lastRow + 1, stream));
}

unsigned int Paperloom::lastRowOfPage() const
{
    // Page 1, and any value below it, uses the smaller limit.
    return pageNumber <= 1 ? LAST_ROW_OF_FIRST_PAGE : LAST_ROW_OF_OTHER_PAGES;
}

// A page break after the last row of a report leaves a page with nothing on it: the break is taken
// back, and the report ends on the page before. True when a page was taken back.
bool Paperloom::takeBackEmptyPage()
{
    // Steps back only when output goes to a file, a later page is open, no row has been used on
    // it, the file ends exactly where the new page's head ended (pageRowsAt) and the stream can
    // seek back to where the break began.
    if (!templateStream || !templateFile || pageNumber <= 1 || currentRow != 0 || pageRowsAt < 0
        || writtenLength(templateStream) != pageRowsAt || !templateStream->seek(pageBreakAt))
        return false;
    // Cutting the file at pageBreakAt removes the footer written for the page before and the head
    // of the empty page. The caller is left to close the page that is still open.
    templateFile->resize(pageBreakAt);
    --pageNumber;
    // Marks the page before as full, one past its last row.
    currentRow = lastRowOfPage() + 1;
    return true;
}

// Returns the row unchanged while it fits the current page. Past the last row it closes the page
// with its footer and opens the next page with an open MasterHeader band, then returns 0. It also
// records the file offsets that takeBackEmptyPage needs.
int Paperloom::checkIfNeedToCreateAnotherPage(unsigned int row, QTextStream *stream)
{
    if (row <= lastRowOfPage())
        return int(row);
    // Offset before the footer, so the break can be cut back out. It is -1 when the stream has no
    // file.
    pageBreakAt = writtenLength(stream);
    ++pageNumber;
    // The footer carries the number of the page being closed, which is one less than the new
    // pageNumber.
    writePageFooter(stream, pageNumber - 1);
    *stream << "  " << elementText(QStringLiteral("Report"),
                                     {{"marginsTop", "40"},
                                      {"pageNo", number(pageNumber)},
                                      {"marginsLeft", "40"},
                                      {"orientation", "0"},
                                      {"pageWidth", "840"},
                                      {"marginsRight", "40"},
                                      {"marginsBottom", "40"},
                                      {"pageHeight", "1188"}})
                      .chopped(2)
            << ">\n";
    *stream << "    " << elementText(QStringLiteral("ReportBand"),
                                       {{"type", "MasterHeader"},
                                        {"height", "320"},
                                        {"showInGroup", "0"},
                                        {"name", "MasterHeaderBand"},
                                        {"width", "760"},
                                        {"top", "40"},
                                        {"left", "40"}})
                        .chopped(2)
            << ">\n";
    // End of the new page's head. If the file still ends here later, nothing was written on the
    // page.
    pageRowsAt = writtenLength(stream);
    return 0;
}

// Ends the open band and the page: the footer band with the page number and the end of the page.
void Paperloom::writePageFooter(QTextStream *stream, int page)
{
    *stream << "    </ReportBand>\n";
    *stream << "    " << elementText(QStringLiteral("ReportBand"),
                                       {{"height", "50"},
                                        {"name", "PageFooterBand"},
                                        {"width", "760"},
                                        {"left", "40"},
                                        {"top", "1079"},
                                        {"type", "PageFooter"}})
                        .chopped(2)
            << ">\n";
    // Page-number label inside the footer band, in small italic text, right of centre.
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"name", "field1"},
                  {"type", "label"},
                  {"value", QStringLiteral("Page Number ") + number(page)},
                  {"literal", "1"},
                  {"left", "680"},
                  {"top", "50"},
                  {"width", "140"},
                  {"height", "30"},
                  {"fontSize", "6"},
                  {"fontFamily", "Fira Sans"},
                  {"fontItalic", "1"},
                  {"fontBold", "0"},
                  {"fontUnderline", "0"},
                  {"fontStrikeout", "0"},
                  {"aligmentH", "hCenter"},
                  {"aligmentV", "vCenter"},
                  {"textWrap", "1"},
                  {"borderWidth", "0px"},
                  {"borderTop", WHITE},
                  {"borderBottom", WHITE},
                  {"borderLeft", WHITE},
                  {"borderRight", WHITE},
                  {"borderColor", WHITE},
                  {"borderStyle", "solid"},
                  {"backgroundColor", WHITE},
                  {"fontColor", BLACK},
                  {"autoHeight", "0"},
                  {"highlighting", ""},
                  {"format", ""},
                  {"printing", "1"}});
    *stream << "    </ReportBand>\n";
    *stream << "  </Report>\n";
}

// Writes the start of the report and page 1. The title band holds the title, the company name, the
// date, the website column, two dividing lines, the legend and the logo. The band is closed and
// the MasterHeader band is opened with the five column captions. That band is left open for the
// rows and closed by writePageFooter.
void Paperloom::writeReportHead(QTextStream *stream)
{
    *stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    *stream << "<Reports lib=\"LoomReport\">\n";
    *stream << "  <Report pageNo=\"1\" marginsLeft=\"40\" marginsTop=\"40\" marginsRight=\"40\" marginsBottom=\"40\""
               " orientation=\"0\" pageHeight=\"1188\" pageWidth=\"840\">\n";
    *stream << "    <ReportBand name=\"RepTitleBand\" type=\"ReportTitle\" left=\"40\" top=\"40\" width=\"760\""
               " height=\"148\">\n";
    QList<TitleLabel> labels;
    // Title 46 pixels high, in the big font and bold.
    labels.append({"field1", 10, 100, 381, 46, "Quelt Site Report", fontBig, true});
    // Company name, bold with no wrap, so it stays on one line.
    labels.append({"field2", 287, 6, 124, 16, COMPANY_NAME, fontMedium, true, false, false});
    labels.append({"field3", 287, 20, 201, 16, QStringLiteral("Report Created : Data ") + dateText(), fontMedium});
    labels.append(websiteLabels(287, fontMedium));
    for (const TitleLabel &label : qAsConst(labels))
        writeElement(stream, QStringLiteral("TContainerField"), titleLabelAttributes(label));
    // Vertical dividers at x 270 and x 520 that set the company block and the legend apart.
    writeElement(stream, QStringLiteral("TContainerLine"), titleLineAttributes("line2", 270, 90, 4));
    writeElement(stream, QStringLiteral("TContainerLine"), titleLineAttributes("line3", 520, 120, 4));
    // Bold legend heading with borders of zero alpha.
    TitleLabel legendTitle{"field9", 540, 6, 140, 18, "Legend", fontSmall, true};
    legendTitle.borderWidth = "1px";
    legendTitle.sides = CLEAR;
    writeElement(stream, QStringLiteral("TContainerField"), titleLabelAttributes(legendTitle));
    // Only the first swatch gets a white border; every later swatch has a black one.
    bool first = true;
    for (const LegendEntry &entry : LEGEND) {
        // The swatch at top 113 is 14 pixels high instead of 16.
        TitleLabel swatch{entry.swatchName, 539, entry.swatchTop, 17, entry.swatchTop == 113 ? 14 : 16, QString(), 10};
        swatch.fontFamily = QStringLiteral("MS Shell Dlg 2");
        swatch.borderWidth = "3px";
        swatch.borderColour = first ? WHITE : BLACK;
        Attributes swatchAttributes = titleLabelAttributes(swatch);
        // titleLabelAttributes always writes a white background, so the entry is replaced with the
        // legend colour.
        for (auto &attribute : swatchAttributes) {
            if (attribute.first == QLatin1String("backgroundColor"))
                attribute.second = entry.colour;
        }
        writeElement(stream, QStringLiteral("TContainerField"), swatchAttributes);
        TitleLabel caption{entry.captionName, 560, entry.swatchTop + 1, entry.captionWidth, 16, entry.caption,
                           fontSmall};
        caption.borderWidth = "1px";
        caption.sides = CLEAR;
        writeElement(stream, QStringLiteral("TContainerField"), titleLabelAttributes(caption));
        first = false;
    }
    // Logo image at the top left of the band, scaled to 192×34 without keeping its aspect ratio.
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"name", "_QueltLogo_"},         {"type", "image"},
                  {"left", "10"},                  {"top", "1"},
                  {"width", "192"},                {"height", "34"},
                  {"value", ""},                   {"literal", "1"},
                  {"fontFamily", "MS Shell Dlg 2"}, {"fontSize", "10"},
                  {"picture", QUELT_LOGO},         {"imgFormat", "PNG"},
                  {"ignoreAspectRatio", "1"},      {"backgroundColor", "rgba(163,218,246,0) transparent"},
                  {"borderColor", "rgba(0,0,0,0)"}, {"borderStyle", "none"},
                  {"borderWidth", "0px"},          {"borderTop", ""},
                  {"borderBottom", ""},            {"borderLeft", ""},
                  {"borderRight", ""},             {"printing", "1"}});
    *stream << "    </ReportBand>\n";
    *stream << "    <ReportBand name=\"MasterHeaderBand\" type=\"MasterHeader\" left=\"40\" top=\"150\" width=\"760\""
               " height=\"500\" showInGroup=\"0\">\n";
    // Each tuple is caption text, element name, left and width. "Id" has an empty name, and
    // "Device" and "Description" share field7. The cells sit side by side from x 10 to 758.
    const QList<std::tuple<QString, QString, int, int>> captions = {
        {"Id", "", 10, 31}, {"Mac", "field5", 40, 101}, {"Ip", "field6", 139, 81},
        {"Device", "field7", 219, 71}, {"Description", "field7", 287, 471}};
    for (const auto &caption : captions) {
        // Bold, not underlined and not wrapped, 27 pixels high at top 5 of the band.
        TitleLabel label{std::get<1>(caption), std::get<2>(caption), 5, std::get<3>(caption), 27,
                         std::get<0>(caption), fontMedium, true, false, false};
        // Black borders on all four sides frame each caption cell.
        label.sides = BLACK;
        Attributes attributes = titleLabelAttributes(label);
        // Grey background and centred text replace the defaults from titleLabelAttributes.
        for (auto &attribute : attributes) {
            if (attribute.first == QLatin1String("backgroundColor"))
                attribute.second = QStringLiteral("rgba(217,217,217,255)");
            if (attribute.first == QLatin1String("aligmentH"))
                attribute.second = QStringLiteral("hCenter");
        }
        writeElement(stream, QStringLiteral("TContainerField"), attributes);
    }
}

// Writes the start of a sheet: a title band with its title lower on the band (top 145), and the
// company name, date and website column at x 600. It also has a logo and one divider at x 583. It
// closes that band and opens a MasterHeader band with no caption cells, which the caller fills and
// closes.
void Paperloom::writeSheetHead(QTextStream *stream)
{
    *stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    *stream << "<Reports lib=\"LoomReport\">\n";
    *stream << "  <Report pageNo=\"1\" marginsLeft=\"40\" marginsTop=\"40\" marginsRight=\"40\" marginsBottom=\"40\""
               " orientation=\"0\" pageHeight=\"1188\" pageWidth=\"840\">\n";
    *stream << "    <ReportBand left=\"40\" width=\"760\" height=\"148\" type=\"ReportTitle\" top=\"40\""
               " name=\"RepTitleBand\">\n";
    QList<TitleLabel> labels;
    // Title in the big font, bold, 145 pixels down the band.
    labels.append({"field1", 10, 145, 381, 46, "Quelt Binding Code", fontBig, true});
    labels.append({"field2", 600, 6, 124, 16, COMPANY_NAME, fontMedium, true, false, false});
    labels.append({"field3", 600, 20, 201, 16, QStringLiteral("Report Created : Data ") + dateText(), fontMedium});
    for (const TitleLabel &label : qAsConst(labels))
        writeElement(stream, QStringLiteral("TContainerField"), titleLabelAttributes(label));
    // Logo without aspect scaling, its font size taken from fontSmall.
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"name", "QueltLogo"},             {"type", "image"},
                  {"left", "10"},                   {"top", "0"},
                  {"width", "192"},                 {"height", "34"},
                  {"value", ""},                    {"literal", "1"},
                  {"fontFamily", "MS Shell Dlg 2"}, {"fontSize", number(fontSmall)},
                  {"picture", QUELT_LOGO},          {"imgFormat", "PNG"},
                  {"ignoreAspectRatio", "0"},       {"backgroundColor", "rgba(163,218,246,0) transparent"},
                  {"fontColor", "rgba(255,255,255,255) transparent"}, {"borderColor", "rgba(0,0,0,0)"},
                  {"borderStyle", "none"},          {"borderWidth", "0px"},
                  {"borderTop", ""},                {"borderBottom", ""},
                  {"borderLeft", ""},               {"borderRight", ""},
                  {"fontBold", "0"},                {"fontUnderline", "0"},
                  {"printing", "1"}});
    // The website caption and the two address cells, written one by one at x 600.
    for (const TitleLabel &label : websiteLabels(600, fontMedium))
        writeElement(stream, QStringLiteral("TContainerField"), titleLabelAttributes(label));
    // Single divider left of the right-hand column, from y 90 up to 4.
    writeElement(stream, QStringLiteral("TContainerLine"), titleLineAttributes("line2", 583, 90, 4));
    *stream << "    </ReportBand>\n";
    *stream << "    <ReportBand left=\"40\" width=\"760\" height=\"500\" type=\"MasterHeader\" top=\"150\""
               " showInGroup=\"0\" name=\"MasterHeaderBand\">\n";
}
