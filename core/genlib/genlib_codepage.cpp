#include "genlib_codepage.h"

#include <QTextCodec>

QByteArray GENLIB__TextToCodePage(const QString &text)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec->fromUnicode(text);
}
