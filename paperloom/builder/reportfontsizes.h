#ifndef REPORTFONTSIZES_H
#define REPORTFONTSIZES_H

class ReportSettings;

// The four point sizes of a report template, from the screen's dots per inch and the factors of
// "setting_pdf.ini". The defaults are the sizes a builder starts with.
struct ReportFontSizes
{
    int big = 28;
    int medium = 9;
    int small = 6;
    int moreSmall = 5;

    static ReportFontSizes fromFactors(float dotsPerInch, const ReportSettings &settings);
    static ReportFontSizes fromFactors(float dotsPerInch, float bigFactor, float mediumFactor, float smallFactor,
                                       float moreSmallFactor);
    void log() const;
};

#endif
