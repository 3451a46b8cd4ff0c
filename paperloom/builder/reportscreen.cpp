/*
 * Keeps one screen density in an atomic so that a report written in any thread can read it, while
 * only the GUI thread may capture it from the first screen. Reading falls back to 96 until a
 * positive value is stored.
 */
#include "reportscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <atomic>

namespace {
std::atomic<float> capturedDotsPerInch{0.0f};
}

void ReportScreen::captureFirstScreen()
{
    // QScreen may only be queried from the GUI thread, so any other caller and a process without a
    // QGuiApplication leave the stored value as it is.
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        setDotsPerInch(float(screens.first()->physicalDotsPerInch()));
}

void ReportScreen::setDotsPerInch(float dotsPerInch)
{
    capturedDotsPerInch.store(dotsPerInch);
}

float ReportScreen::dotsPerInch()
{
    const float value = capturedDotsPerInch.load();
    // Zero, a negative value or a value never set all read back as DEFAULT_DOTS_PER_INCH.
    return value > 0.0f ? value : DEFAULT_DOTS_PER_INCH;
}
