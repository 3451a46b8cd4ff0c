#ifndef VALIDATEDLINEEDIT_H
#define VALIDATEDLINEEDIT_H

#include <QLineEdit>
#include <QString>

// A line edit laid over a placeholder widget of a panel's form: a validator limits what can be
// typed, the style sheet shows whether the value is usable, and IsValid() tells the panel.
class ValidatedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    bool IsValid() const { return valid; }

signals:
    void value_changed();

public slots:
    virtual void onTextChanged() = 0;

protected:
    ValidatedLineEdit(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder,
                      const QString &pattern);

    // Applies the style for the given validity and stores it; returns whether the flag flipped.
    bool applyValidity(bool isValid);
    // The range check shared by the numeric fields: emits value_changed() only on a flip.
    void checkNumberInRange(int minimum, int maximum);

private:
    QString validStyle;
    QString invalidStyle;
    bool valid = false;
};

#endif
