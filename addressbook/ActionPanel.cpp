/*
 * Holds what the action panels share: finishing the form, putting fields back from the bytes of
 * the entry taken at load, composing text fields from their controls, and the translated texts of
 * device list items and tooltips.
 */
#include "ActionPanel.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "section__action_settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <cstring>

ActionPanel::ActionPanel(QWidget *parent) : widget_settings_panel(parent) {}

void ActionPanel::FinishActionForm()
{
    FinishForm();
    // The placeholder is found by its object name; a form without one is left as it is.
    if (QComboBox *dummy = findChild<QComboBox *>(QStringLiteral("cmbActionDummy")))
        dummy->hide();
}

void ActionPanel::KeepLoaded(const void *entry, void *field, int size) const
{
    // The field is located by its byte offset within entry and copied only when it lies wholly
    // inside the loaded bytes. For example, a field at offset 130 with size 128 needs 258 bytes,
    // so a 200-byte loaded entry leaves it untouched. Before any TakeLoadedEntry, nothing is
    // copied.
    const auto offset = static_cast<const char *>(field) - static_cast<const char *>(entry);
    if (offset >= 0 && offset + size <= loadedEntry.size())
        std::memcpy(field, loadedEntry.constData() + offset, size_t(size));
}

void ActionPanel::ComposeText(const void *entry, char *field, const QLineEdit *control, bool accepted) const
{
    if (accepted && !ShowsLoaded(control))
        FieldText::Write(field, ACTION_TEXT_SIZE, control->text());
    else
        KeepLoaded(entry, field, ACTION_TEXT_SIZE);
}

QString ActionPanel::Translated(const char *text) const
{
    return QCoreApplication::translate("ActionPanel", text);
}

QString ActionPanel::NotFoundItemText(const QString &description) const
{
    // The marker is appended, so the item still begins with the device's description.
    return description + Translated(QT_TRANSLATE_NOOP("ActionPanel", "  (Not Found)"));
}

QString ActionPanel::DeviceToolTip(bool found, quint16 id, const unsigned char *ip, const QString &description) const
{
    const QString head = found ? Translated(QT_TRANSLATE_NOOP("ActionPanel", "<b>QUELT DEVICE PARAMETERS</b><br>"))
                               : Translated(QT_TRANSLATE_NOOP("ActionPanel", "<b>DEVICE NOT FOUND ON NETWORK</b><br>"));
    return head + QStringLiteral("ID:  ") + QString::number(id) + QStringLiteral("<br>") + QStringLiteral("IP:  ")
           + GENLIB__IpAddressToString(ip) + QStringLiteral("<br>")
           + Translated(QT_TRANSLATE_NOOP("ActionPanel", "DESCRIPTION:  ")) + description;
}

bool ActionPanel::TakesText(const QString &text)
{
    return !text.isEmpty() && GENLIB__TextFitsCodePage(text);
}
