#include "PlatformOpenGlSetting.h"

#include <QOpenGLContext>
#include <QtGlobal>

namespace {
constexpr char GlIntegrationVariable[] = "QT_XCB_GL_INTEGRATION";
} // namespace

PlatformOpenGlSetting::PlatformOpenGlSetting()
{
    if (qEnvironmentVariableIsSet(GlIntegrationVariable))
        return;
    qputenv(GlIntegrationVariable, "none");
    setHere = true;
}

void PlatformOpenGlSetting::TakeBack()
{
    if (!setHere)
        return;
    // The X11 platform reads the setting when it is first asked about OpenGL, not when it starts.
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(GlIntegrationVariable);
    setHere = false;
}
