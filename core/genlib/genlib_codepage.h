#ifndef GENLIB_CODEPAGE_H
#define GENLIB_CODEPAGE_H

#include <QByteArray>
#include <QString>

// Text as the devices store it: Windows-1252, one byte per character, "?" for a character
// the code page lacks.
QByteArray GENLIB__TextToCodePage(const QString &text);
// True when every character of the text has a byte of its own in the code page.
bool GENLIB__TextFitsCodePage(const QString &text);
// Bytes stored by a device, decoded from the same code page.
QString GENLIB__CodePageToText(const QByteArray &bytes);

#endif
