#ifndef FIELDTEXT_H
#define FIELDTEXT_H

#include <QString>

// NUL-terminated text fields of device records: one byte per character in the devices' code page,
// so a field's character limit is its byte limit.
class FieldText
{
public:
    static QString Read(const char *field, int fieldSize);
    // Writes the text, cut to maxBytes (at most fieldSize - 1) bytes, and zero-fills the rest.
    static void Write(char *field, int fieldSize, const QString &text, int maxBytes = -1);
    static bool Same(const char *a, const char *b, int fieldSize);
    // The field holds exactly the text as the devices would store it.
    static bool Holds(const char *field, int fieldSize, const QString &text);
};

#endif
