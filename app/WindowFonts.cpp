/*
 * Registers the designed font, maps the dialog font name onto it and makes it the application
 * font; a failed registration changes nothing.
 */
#include "WindowFonts.h"

#include "designedfont.h"

#include <QApplication>
#include <QFont>

void WindowFonts::Install()
{
    if (!DesignedFont::Register())
        return;
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), DesignedFont::Family());
    QFont font(DesignedFont::Family());
    font.setPixelSize(HousePixelSize);
    QApplication::setFont(font);
}
