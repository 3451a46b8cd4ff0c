/*
 * Converts between QString and fixed-size code-page byte fields that end with a NUL.
 */
#include "FieldText.h"

#include "genlib_codepage.h"

#include <cstring>

QString FieldText::Read(const char *field, int fieldSize)
{
    return GENLIB__CodePageFieldToText(field, fieldSize);
}

void FieldText::Write(char *field, int fieldSize, const QString &text, int maxBytes)
{
    // One byte is always kept for the terminator. With fieldSize 128: maxBytes -1 gives 127, 200
    // gives 127, and 20 gives 20.
    const int limit = maxBytes < 0 ? fieldSize - 1 : qMin(maxBytes, fieldSize - 1);
    const QByteArray bytes = GENLIB__TextToCodePage(text).left(limit);
    std::memset(field, 0, size_t(fieldSize));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

bool FieldText::Same(const char *a, const char *b, int fieldSize)
{
    return strncmp(a, b, size_t(fieldSize)) == 0;
}

bool FieldText::Holds(const char *field, int fieldSize, const QString &text)
{
    // Only the bytes before the first NUL, or all fieldSize bytes, are compared with the converted
    // text.
    return QByteArray(field, int(strnlen(field, size_t(fieldSize)))) == GENLIB__TextToCodePage(text);
}
