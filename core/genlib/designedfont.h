#ifndef DESIGNEDFONT_H
#define DESIGNEDFONT_H

#include <QString>

// The font the windows and the reports are designed for, Fira Sans, embedded in the program and in
// the report library. Both register it at start; it is added to the font database once per process.
class DesignedFont
{
public:
    static QString Family();
    // Adds the embedded faces (regular, italic, bold, bold italic) to the application's fonts.
    // Needs a QGuiApplication; true once they are available.
    static bool Register();
};

#endif // DESIGNEDFONT_H
