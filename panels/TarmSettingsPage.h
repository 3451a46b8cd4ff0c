#ifndef TARMSETTINGSPAGE_H
#define TARMSETTINGSPAGE_H

#include "eeprom_section.h"

#include <QWidget>
#include <memory>

// Base of the IP interface's settings pages. A page edits one small block of the host's edited
// image through a block object of its own, which each load replaces; the host asks IsChanged and
// IsValid after every value_changed().
class TarmSettingsPage : public QWidget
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
