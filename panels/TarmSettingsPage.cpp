/*
 * Reports and clears the change flag of the current block object; before any bindBlock there is
 * none, so IsChanged is false.
 */
#include "TarmSettingsPage.h"

TarmSettingsPage::TarmSettingsPage(QWidget *parent)
    : widget_settings_panel(parent)
{
}

TarmSettingsPage::~TarmSettingsPage() = default;

bool TarmSettingsPage::IsChanged() const
{
    return block && block->content_changed;
}

void TarmSettingsPage::ClearChanged()
{
    if (block)
        block->content_changed = false;
}
