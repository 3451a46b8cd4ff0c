/*
 * Follows a tab widget's page changes so that PutBack can restore the page shown before the latest
 * one.
 */
#include "ShownPage.h"

#include <QSignalBlocker>
#include <QTabWidget>

ShownPage::ShownPage(QTabWidget *tabs)
    : QObject(tabs), tabs(tabs), previous(tabs->currentIndex()), current(tabs->currentIndex())
{
    connect(tabs, &QTabWidget::currentChanged, this, [this] { Follow(); });
}

void ShownPage::PutBack()
{
    const int page = Before(tabs->currentIndex());
    {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(page);
    }
    // Both are set here because the blocked signal keeps Follow from running.
    previous = page;
    current = page;
}

// Example: previous 0, current 1 and the widget now on 2 gives 1, whether Follow has run yet or
// not.
int ShownPage::Before(int newPage) const
{
    // Not followed yet, the page it holds is still the one shown before.
    return current == newPage ? previous : current;
}

void ShownPage::Follow()
{
    if (tabs->currentIndex() == current)
        return;
    previous = current;
    current = tabs->currentIndex();
}
