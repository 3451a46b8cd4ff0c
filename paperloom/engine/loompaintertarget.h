/*
 * Declares the painter-based render target that a print job uses, including the static
 * fieldGeometry that maps a field to device pixels. Per-job state is the printer pointer and the
 * character-width cache used when fitting label text.
 */
#ifndef LOOMPAINTERTARGET_H
#define LOOMPAINTERTARGET_H

#include "loomcharwidths.h"
#include "loomrendertarget.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QPrinter;

// The target of a print job: measures and paints fields with the engine's painter on a printer,
// in device pixels.
class LoomPainterTarget : public LoomRenderTarget
{
public:
    // The printer is held by pointer and must outlive the target.
    explicit LoomPainterTarget(QPrinter *printer);

    void beginReportPage(LoomReport &engine, int reportPage) override;
    void startSheet(LoomReport &engine) override;
    void measureField(LoomReport &engine, LoomField &field, int bandTop) override;
    void drawField(LoomReport &engine, LoomField &field, int bandTop) override;
    void drawLineField(LoomReport &engine, LoomField &field, int bandTop) override;

    // The device rectangle of a non-line field whose band begins at bandTop.
    static QRect fieldGeometry(const LoomReport &engine, const LoomField &field, int bandTop);

private:
    // Fails the print through the engine when a field lies too far out to be painted.
    static bool drawable(LoomReport &engine, const LoomField &field, int bandTop);
    static bool isShape(const LoomField &field);
    static bool isNoColor(const QColor &color);
    static QRect labelTextRect(const QRect &area);
    static int labelFlags(const LoomField &field);
    static QString prepareLabel(LoomReport &engine, LoomField &field);
    static void drawFrame(LoomReport &engine, const LoomField &field, const QRect &area);
    // Not static, because it uses the charWidths member.
    void drawLabel(LoomReport &engine, LoomField &field, const QRect &area);
    static void drawRichText(LoomReport &engine, LoomField &field, const QRect &area);
    static void drawHostPicture(LoomReport &engine, LoomField &field, const QRect &area);
    static void drawStoredPicture(LoomReport &engine, const LoomField &field, const QRect &area);
    static void drawDiagram(LoomReport &engine, LoomField &field, const QRect &area);
    static void drawShape(LoomReport &engine, const LoomField &field, const QRect &area);
    static void drawQrCode(QPainter &painter, const LoomField &field, const QRect &area);

    QPrinter *printer;
    // runPrintJob makes one target per job, so these widths last for one print job.
    LoomCharWidths charWidths;
};

#endif
