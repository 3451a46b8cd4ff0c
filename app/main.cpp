/*
 * Applies the heap and OpenGL settings around the creation of the application object, then runs
 * startup with the first command-line argument or an empty one.
 */
#include "CordaneStartup.h"
#include "PlatformOpenGlSetting.h"
#include "loomheapsetting.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    LoomHeapSetting::apply();
    PlatformOpenGlSetting openGl;
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    openGl.TakeBack();
    CordaneStartup startup;
    return startup.Run(argc > 1 ? QByteArray(argv[1]) : QByteArray());
}
