#ifndef GENLIB_CODEPAGE_H
#define GENLIB_CODEPAGE_H

#include <QByteArray>
#include <QString>

// Text as the devices store it: Windows-1252, one byte per character, "?" for a character
// the code page lacks.
QByteArray GENLIB__TextToCodePage(const QString &text);

#endif
