#ifndef REPORTTEXTMEASURE_H
#define REPORTTEXTMEASURE_H

#include <QString>

// Measures a label of the builder's templates as the engine prints it: in Fira Sans, on the
// 1200 dots-per-inch PDF page of A4 with margins of 40 units, inside the label's inner margins.
class ReportTextMeasure
{
public:
    // Rows of the row pitch that a label of the template width needs for the whole text, when one
    // row gives it the height firstHeight and every further row adds the pitch; at most maxRows.
    static int rowsFor(const QString &text, int templateWidth, int firstHeight, int pitch, int maxRows,
                       int fontSize, bool italic);
};

#endif
