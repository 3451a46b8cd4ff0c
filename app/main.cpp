#include "CordaneStartup.h"
#include "loomheapsetting.h"

#include <QApplication>

// Every window is drawn by Qt's raster engine: keep the X11 platform from loading the OpenGL driver
// at the start (about 50 MiB resident and a tenth of a second), unless the user asked for one.
static void LeaveOpenGlUnloaded()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

int main(int argc, char *argv[])
{
    LoomHeapSetting::apply();
    LeaveOpenGlUnloaded();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    CordaneStartup startup;
    return startup.Run(argc > 1 ? QByteArray(argv[1]) : QByteArray());
}
