#ifndef LOOMCHARWIDTHS_H
#define LOOMCHARWIDTHS_H

#include <QFont>
#include <QFontMetricsF>

#include <array>

class QPaintDevice;

// The advances of single Latin characters in one font on one device, each measured once: a
// print asks them for every character of its labels, mostly in a few fonts.
class LoomCharWidths
{
public:
    // The characters of the table: Latin, from the blank to the end of Latin Extended-B.
    static bool covers(QChar c);

    // Makes the table the font's on the device, kept when it already is.
    void use(const QFont &font, QPaintDevice *device);
    // The advance of a character that the table covers, in the font of use(); measured at its
    // first use.
    qreal advance(QChar c);
    const QFontMetricsF &metrics() const;
    // A quarter of an average character: what kerning may add to a character at most.
    qreal kerningAllowance() const;

private:
    static constexpr int First = 0x20;
    static constexpr int Last = 0x24f;

    QFont tableFont;
    int dpiX = -1;
    int dpiY = -1;
    QFontMetricsF fontMetrics{QFont()};
    qreal kerning = 0;
    std::array<qreal, Last - First + 1> advances{};
};

#endif
