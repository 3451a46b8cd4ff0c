#ifndef LOOMLABELTEXT_H
#define LOOMLABELTEXT_H

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class LoomCharWidths;
class QPaintDevice;

// How a label's text lies in its cell: the lines it takes and, when it takes more room than the
// cell has, the text cut to the cell with an ellipsis, so that no text runs over its neighbours and
// none is cut without a sign.
class LoomLabelText
{
public:
    // The lines of text in a cell of the given width on the device: the text's own lines, each
    // broken at word boundaries (inside a word only where the word alone is wider) when wrap is set.
    static QStringList lines(const QString &text, const QFont &font, QPaintDevice *device, qreal width, bool wrap);
    // The height that all lines of the text need in a cell of the given width.
    static qreal neededHeight(const QString &text, const QFont &font, QPaintDevice *device, qreal width, bool wrap);
    // How many lines of the font fit in the height; never less than one.
    static int linesThatFit(const QFont &font, QPaintDevice *device, qreal height);
    // The text as it fits the cell: unchanged, or with wrap its lines as laid out; when it does not
    // fit, the lines that do, the last one ending in an ellipsis. The caller keeps the character
    // widths from one label to the next.
    static QString fitted(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &cell,
                          bool wrap, LoomCharWidths &widths);

private:
    static int linesThatFit(const QFontMetricsF &metrics, qreal height);
    static bool plainlyFits(const QString &text, const QSizeF &cell, LoomCharWidths &widths);
};

#endif
