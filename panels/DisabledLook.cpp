#include "DisabledLook.h"

#include <QWidget>

namespace {

const char Text[] = "rgb(160,164,163)";
const char Field[] = "rgb(228,229,229)";

} // namespace

QString DisabledLook::Rules()
{
    return QStringLiteral(
               "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QPushButton:disabled, QToolButton:disabled,"
               " QGroupBox:disabled, QHeaderView:disabled, QTableWidget:disabled, QListWidget:disabled,"
               " QComboBox:disabled, QLineEdit:disabled, QHeaderView::section:disabled { color: %1; }\n"
               "QLineEdit:disabled { background-color: %2; }\n")
        .arg(QLatin1String(Text), QLatin1String(Field));
}

QString DisabledLook::FramedLineEditRules()
{
    return QStringLiteral("QLineEdit:disabled { color: %1; background-color: %2; border-color: %1; }\n")
        .arg(QLatin1String(Text), QLatin1String(Field));
}

void DisabledLook::AddTo(QWidget *form)
{
    // Qt keeps the sheet it parsed for a form that is not polished yet: polishing first makes the
    // new sheet restyle the form and its children.
    form->ensurePolished();
    form->setStyleSheet(form->styleSheet() + Rules());
}
