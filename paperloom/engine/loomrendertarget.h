#ifndef LOOMRENDERTARGET_H
#define LOOMRENDERTARGET_H

#include "paperloom_export.h"

class LoomField;
class LoomReport;

// Where the engine's layout puts its output: sheets and fields.
// The engine decides what goes on which sheet and where; a target measures and paints.
class PAPERLOOM_EXPORT LoomRenderTarget
{
public:
    virtual ~LoomRenderTarget() = default;

    // A report page begins: page set-up and the background of its first sheet.
    virtual void beginReportPage(LoomReport &engine, int reportPage) = 0;
    // A further sheet begins (only while drawing and inside the print range).
    virtual void startSheet(LoomReport &engine) = 0;
    // Measuring call of a field: a label may enlarge its band's working height.
    virtual void measureField(LoomReport &engine, LoomField &field, int bandTop) = 0;
    // Drawing call of a non-line field.
    virtual void drawField(LoomReport &engine, LoomField &field, int bandTop) = 0;
    virtual void drawLineField(LoomReport &engine, LoomField &field, int bandTop) = 0;
};

#endif
