/*
 * Keeps pairs of edits and warnings, and shows each warning while its text has a character the
 * devices' code page lacks.
 */
#include "TypedTextWarnings.h"

#include "genlib_codepage.h"

#include <QLabel>
#include <QLineEdit>

TypedTextWarnings::TypedTextWarnings(ShowFieldWarning show) : show(show) {}

void TypedTextWarnings::Add(QLineEdit *edit, QLabel *warning, const QString &refusal)
{
    warning->setText(refusal);
    // A newly added warning starts hidden until the first Check.
    show(warning, edit, false);
    texts.append({edit, warning});
}

bool TypedTextWarnings::Check() const
{
    bool held = true;
    for (const TypedText &text : texts) {
        const bool refused = !GENLIB__TextFitsCodePage(text.edit->text());
        show(text.warning, text.edit, refused);
        // There is no early exit, so every warning is refreshed even after the first refusal.
        held = held && !refused;
    }
    return held;
}
