#ifndef TYPEDTEXTWARNINGS_H
#define TYPEDTEXTWARNINGS_H

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QWidget;

// The texts an address-book row holds as typed, each with a warning that says why while the
// devices' code page lacks a character of its text.
class TypedTextWarnings
{
public:
    // How the owning panel shows a field's warning (its ShowFieldWarning).
    using ShowFieldWarning = void (*)(QLabel *warning, const QWidget *field, bool refused);

    explicit TypedTextWarnings(ShowFieldWarning show);

    void Add(QLineEdit *edit, QLabel *warning, const QString &refusal);
    // Shows the warning of each text the row cannot hold as shown; true when it holds them all.
    bool Check() const;

private:
    struct TypedText
    {
        QLineEdit *edit;
        QLabel *warning;
    };
    ShowFieldWarning show;
    QVector<TypedText> texts;
};

#endif
