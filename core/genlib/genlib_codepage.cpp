#include "genlib_codepage.h"

#include <QTextCodec>

static QTextCodec *GENLIB__CodePage()
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QByteArray GENLIB__TextToCodePage(const QString &text)
{
    return GENLIB__CodePage()->fromUnicode(text);
}

bool GENLIB__TextFitsCodePage(const QString &text)
{
    return GENLIB__CodePageToText(GENLIB__TextToCodePage(text)) == text;
}

QString GENLIB__CodePageToText(const QByteArray &bytes)
{
    return GENLIB__CodePage()->toUnicode(bytes);
}
