/*
 * Turns the four font scale factors of the report settings into point sizes for a given screen
 * density, and logs the result. The settings overload reads the factors in KEYS order, biggest
 * first, and passes them to the numeric overload, which does all the arithmetic; the four sizes
 * are independent of each other.
 */
#include "reportfontsizes.h"

#include "reportsettings.h"

#include <QDebug>

ReportFontSizes ReportFontSizes::fromFactors(float dotsPerInch, const ReportSettings &settings)
{
    qDebug().noquote() << QStringLiteral("DPI MONITOR == ") + QString::number(dotsPerInch, 'g', 6);
    float factors[4];
    for (int i = 0; i < 4; ++i)
        factors[i] = settings.ReadSetting(QLatin1String(ReportSettings::KEYS[i])).toFloat();
    return fromFactors(dotsPerInch, factors[0], factors[1], factors[2], factors[3]);
}

// The sums and products are formed in double precision from the single-precision factors, so that
// "0.48" (just below 0.48 as a float) gives 5 at 96 dots per inch, not 6.
ReportFontSizes ReportFontSizes::fromFactors(float dotsPerInch, float bigFactor, float mediumFactor,
                                             float smallFactor, float moreSmallFactor)
{
    // kd is units per dot relative to the 1200-dot print, and scale brings the truncated result
    // back to the screen; at 96 dpi kd is 12.5 and scale is 1, so each size is just the truncated
    // product.
    const double kd = 1200.0 / double(dotsPerInch);
    const float kf = float(kd);
    const double scale = double(dotsPerInch) / 96.0;
    ReportFontSizes sizes;
    // Only the big size adds 1 before truncating. With the default 2.12 at 96 dpi: (2.12 + 0.071)
    // * 12.5 + 1 = 28.39, giving 28; at 120 dpi: 2.191 * 10 + 1 = 22.91, giving 22, then 22 * 1.25
    // = 27.5, giving 27.
    sizes.big = int(int((double(bigFactor) + 0.071) * kd + 1.0) * scale);
    // The default 0.682 at 96 dpi gives 0.753 * 12.5 = 9.41, so 9, the header's starting medium
    // size.
    sizes.medium = int(int((double(mediumFactor) + 0.071) * kd) * scale);
    // Small and more-small get no offset and are multiplied by kf, the single-precision copy of
    // kd; the default 0.55 gives 6.875, so 6.
    sizes.small = int(int(double(smallFactor) * double(kf)) * scale);
    sizes.moreSmall = int(int(double(moreSmallFactor) * double(kf)) * scale);
    return sizes;
}

void ReportFontSizes::log() const
{
    qDebug().nospace() << "FONT BIG:        " << big;
    qDebug().nospace() << "FONT MEDIUM:     " << medium;
    qDebug().nospace() << "FONT SMALL:      " << small;
    qDebug().nospace() << "FONT MORE SMALL: " << moreSmall;
}
