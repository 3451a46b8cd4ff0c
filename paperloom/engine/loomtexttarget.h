#ifndef LOOMTEXTTARGET_H
#define LOOMTEXTTARGET_H

#include "loomrendertarget.h"
#include "paperloom_export.h"

// A target that paints nothing: it expands every drawn field's text, as a print does, so that a
// layout runs the engine's own work alone.
class PAPERLOOM_EXPORT LoomTextTarget : public LoomRenderTarget
{
public:
    void beginReportPage(LoomReport &engine, int reportPage) override;
    void startSheet(LoomReport &engine) override;
    void measureField(LoomReport &engine, LoomField &field, int bandTop) override;
    void drawField(LoomReport &engine, LoomField &field, int bandTop) override;
    void drawLineField(LoomReport &engine, LoomField &field, int bandTop) override;
};

#endif
