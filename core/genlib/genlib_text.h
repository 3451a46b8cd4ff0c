#ifndef GENLIB_TEXT_H
#define GENLIB_TEXT_H

#include <QString>

// Keeps letters, digits, the blank and the marks " ' * + , - . : _ ; removes everything else.
void GENLIB__RemoveNotAllowedCharacters(QString &text);
// Keeps 0-9 and upper-case A-F.
void GENLIB__KeepOnlyHexDigits(QString &text);
// Only the blank (code 32) counts as blank; the empty text is blank.
bool GENLIB__IsStringBlank(const QString &text);
bool GENLIB__IsStringNotBlank(const QString &text);
// A number from minimum to maximum written as the devices' numbers read back: decimal digits only,
// without a sign, a blank or a leading zero.
bool GENLIB__IsNumberInRange(const QString &text, uint minimum, uint maximum);
// A stored number of decimal digits only, without its leading zeros ("0100" reads "100", "000"
// reads "0"); any other text is returned as it is. Stored values are read through it before they
// are judged by the strict rules above.
QString GENLIB__CanonicalNumberText(const QString &text);
QString GENLIB__GetCurrentDateTimeString(const QString &format);

// Works on any line edit with text()/setText(), so the core stays free of widgets.
template <typename LineEdit>
void GENLIB__RemoveSpacesFromLineEdit(LineEdit *lineEdit)
{
    lineEdit->setText(lineEdit->text().remove(QLatin1Char(' ')));
}

#endif
