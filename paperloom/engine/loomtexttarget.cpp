/*
 * Implements a render target that paints nothing: every hook is empty except drawField, which has
 * the engine expand the field's text.
 */
#include "loomtexttarget.h"

#include "loomreport.h"

void LoomTextTarget::beginReportPage(LoomReport &, int)
{
}

void LoomTextTarget::startSheet(LoomReport &)
{
}

void LoomTextTarget::measureField(LoomReport &, LoomField &, int)
{
}

void LoomTextTarget::drawField(LoomReport &engine, LoomField &field, int)
{
    engine.fieldText(field);
}

void LoomTextTarget::drawLineField(LoomReport &, LoomField &, int)
{
}
