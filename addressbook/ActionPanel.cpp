#include "ActionPanel.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"

#include <QCoreApplication>

#include <QComboBox>
#include <cstring>

ActionPanel::ActionPanel(QWidget *parent) : widget_settings_panel(parent) {}

void ActionPanel::FinishActionForm()
{
    FinishForm();
    if (QComboBox *dummy = findChild<QComboBox *>(QStringLiteral("cmbActionDummy")))
        dummy->hide();
}

QString ActionPanel::ReadText(const char *field, int fieldSize)
{
    return GENLIB__CodePageToText(QByteArray(field, int(strnlen(field, size_t(fieldSize)))));
}

void ActionPanel::WriteText(char *field, int fieldSize, const QString &text, int maxBytes)
{
    const int limit = maxBytes < 0 ? fieldSize - 1 : qMin(maxBytes, fieldSize - 1);
    const QByteArray bytes = GENLIB__TextToCodePage(text).left(limit);
    std::memset(field, 0, size_t(fieldSize));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

bool ActionPanel::SameText(const char *a, const char *b, int fieldSize)
{
    return strncmp(a, b, size_t(fieldSize)) == 0;
}

QString ActionPanel::Translated(const char *text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

QString ActionPanel::NotFoundItemText(const QString &description) const
{
    return description + Translated("  (Not Found)");
}

QString ActionPanel::DeviceToolTip(bool found, quint16 id, const unsigned char *ip, const QString &description) const
{
    const QString head = found ? Translated("<b>QUELT DEVICE PARAMETERS</b><br>")
                               : Translated("<b>DEVICE NOT FOUND ON NETWORK</b><br>");
    return head + QStringLiteral("ID:  ") + QString::number(id) + QStringLiteral("<br>") + QStringLiteral("IP:  ")
           + GENLIB__IpAddressToString(ip) + QStringLiteral("<br>") + Translated("DESCRIPTION:  ") + description;
}
