#include "reporttextmeasure.h"

#include "designedfont.h"
#include "loomlabeltext.h"

#include <QFont>
#include <QImage>

namespace {
// The engine's print: 1200 dots per inch; 760 by 1108 units inside margins of 10.01 mm on A4.
constexpr double DotsPerInch = 1200.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double UsableWidthMm = 210.0 - 2 * 10.01;
constexpr double UsableHeightMm = 297.0 - 2 * 10.01;
constexpr double UsableWidthUnits = 760.0;
constexpr double UsableHeightUnits = 1108.0;
// The engine keeps 10 device pixels free on the left of a label's text and 6 on the right.
constexpr int InnerMarginPixels = 15;

double pixelsPerUnitAcross()
{
    return UsableWidthMm / MillimetresPerInch * DotsPerInch / UsableWidthUnits;
}

double pixelsPerUnitDown()
{
    return UsableHeightMm / MillimetresPerInch * DotsPerInch / UsableHeightUnits;
}

// A paint device of the print's resolution, for font metrics.
QImage &printResolutionDevice()
{
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = int(DotsPerInch / MillimetresPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}
} // namespace

int ReportTextMeasure::rowsFor(const QString &text, int templateWidth, int firstHeight, int pitch, int maxRows,
                               int fontSize, bool italic)
{
    QFont font(DesignedFont::Family(), fontSize);
    font.setItalic(italic);
    QImage &device = printResolutionDevice();
    const qreal width = int((templateWidth - 1) * pixelsPerUnitAcross()) - InnerMarginPixels;
    const int lines = LoomLabelText::lines(text, font, &device, width, true).size();
    int rows = 1;
    while (rows < maxRows
           && LoomLabelText::linesThatFit(font, &device, int((firstHeight + (rows - 1) * pitch) * pixelsPerUnitDown()))
                  < lines)
        ++rows;
    return rows;
}
