#include "genlib_codepage.h"

namespace {

constexpr char MissingCodePageCharacter = '?';
constexpr ushort FirstWindows1252Byte = 0x80;
constexpr ushort FirstLatin1CodePageByte = 0xA0;

// The characters of the bytes 0x80-0x9F. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) read as the C1 controls of the same value, as Windows maps them, so that every
// byte reads as a character that writes back as that byte.
constexpr ushort Windows1252Characters[FirstLatin1CodePageByte - FirstWindows1252Byte] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar CharacterOfCodePageByte(uchar byte)
{
    if (byte >= FirstWindows1252Byte && byte < FirstLatin1CodePageByte)
        return QChar(Windows1252Characters[byte - FirstWindows1252Byte]);
    return QChar(byte);
}

char CodePageByteOfCharacter(ushort code)
{
    if (code < FirstWindows1252Byte || (code >= FirstLatin1CodePageByte && code <= 0xFF))
        return char(code);
    for (ushort byte = FirstWindows1252Byte; byte < FirstLatin1CodePageByte; ++byte) {
        if (Windows1252Characters[byte - FirstWindows1252Byte] == code)
            return char(byte);
    }
    return MissingCodePageCharacter;
}

} // namespace

QByteArray GENLIB__TextToCodePage(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane is one surrogate pair and one missing character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const QChar character = text.at(i);
        bytes.append(character.isSurrogate() ? MissingCodePageCharacter : CodePageByteOfCharacter(character.unicode()));
    }
    return bytes;
}

bool GENLIB__TextFitsCodePage(const QString &text)
{
    return GENLIB__CodePageToText(GENLIB__TextToCodePage(text)) == text;
}

QString GENLIB__CodePageToText(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        text[i] = CharacterOfCodePageByte(uchar(bytes.at(i)));
    return text;
}

QString GENLIB__CodePageFieldToText(const char *field, int fieldSize)
{
    return GENLIB__CodePageToText(QByteArray(field, int(qstrnlen(field, uint(fieldSize)))));
}
