#ifndef GENLIB_CODEPAGE_H
#define GENLIB_CODEPAGE_H

#include <QByteArray>
#include <QString>

// Texts as the devices store them: Windows-1252, one byte per character, read and written through
// the same table. Every byte reads as a character that writes back as that byte; a character the
// code page lacks is written as "?".
QByteArray GENLIB__TextToCodePage(const QString &text);
// True when every character of the text has a byte of its own in the code page.
bool GENLIB__TextFitsCodePage(const QString &text);
// Bytes stored by a device, decoded from the same code page.
QString GENLIB__CodePageToText(const QByteArray &bytes);
// The text of a field of fieldSize bytes, up to its NUL (the whole field when it holds none).
QString GENLIB__CodePageFieldToText(const char *field, int fieldSize);

#endif
