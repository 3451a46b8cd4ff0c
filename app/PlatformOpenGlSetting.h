#ifndef PLATFORMOPENGLSETTING_H
#define PLATFORMOPENGLSETTING_H

// Every window is drawn by Qt's raster engine: the X11 platform is kept from loading the OpenGL
// driver (about 50 MiB resident and a tenth of a second at the start), unless the user set
// QT_XCB_GL_INTEGRATION. The setting is this process's alone: the programs Cordane starts (the PDF
// viewer after a print, Cordane itself after a language change) get the user's environment.
class PlatformOpenGlSetting
{
public:
    // Sets QT_XCB_GL_INTEGRATION to "none" unless the user set it; make it before the application.
    PlatformOpenGlSetting();
    // With the application made: has its platform read the setting, then takes the setting back.
    void TakeBack();

private:
    bool setHere = false;
};

#endif
