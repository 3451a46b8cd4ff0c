#ifndef TARMSETTINGSPAGE_H
#define TARMSETTINGSPAGE_H

#include "eeprom_section.h"
#include "widget_settings_panel.h"

#include <memory>

// Base of the IP interface's settings pages, a lighter use of the panel frame: a page edits one
// small block of the host's edited image through a block object of its own, which each load
// replaces. There is no image as read and no change colour; the host asks IsChanged and IsValid
// after every value_changed(). The handlers write only values that differ from the stored ones, so
// loads keep the change connections.
class TarmSettingsPage : public widget_settings_panel
{
    Q_OBJECT
public:
    ~TarmSettingsPage() override;

    // Whether a write since the last load or ClearChanged changed a byte of the block.
    bool IsChanged() const;
    void ClearChanged();

signals:
    void value_changed();

protected:
    explicit TarmSettingsPage(QWidget *parent);

    // Frees the previous block object and builds one of the given kind over the block.
    template <class Section> Section *bindBlock(unsigned char *data)
    {
        auto *section = new Section(data);
        block.reset(section);
        return section;
    }

private:
    std::unique_ptr<eeprom_section> block;
};

#endif
