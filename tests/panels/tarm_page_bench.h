#ifndef TARM_PAGE_BENCH_H
#define TARM_PAGE_BENCH_H

#include "Eeprom_Ip_Interface_Tarm.h"
#include "panel_test_support.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

// A real Tarm image (sentinel bytes everywhere) with one IP-interface page loaded on one of its
// blocks, and the page's change notifications counted.
template <class Page>
struct TarmPageBench
{
    static constexpr uint16_t ModelCode = 23;

    std::unique_ptr<Eeprom_Ip_Interface_Tarm> tarm = ModelImageCheck::MakeModel<Eeprom_Ip_Interface_Tarm>(ModelCode);
    Page page;
    QSignalSpy notifications{ &page, SIGNAL(value_changed()) };

    unsigned char *at(uint32_t address) { return tarm->Get_EepromImagePointer() + address; }
    void put(uint32_t address, const QByteArray &bytes) { std::copy(bytes.begin(), bytes.end(), at(address)); }
    QByteArray image() const { return ModelImageCheck::Image(*tarm); }
};

// One edit on a loaded page: the bytes stored before the load, the edit, and what it must leave:
// the bytes it writes (none when empty), the number of notifications, IsChanged and IsValid.
template <class Page>
struct PageEditCase
{
    const char *name;
    QByteArray stored;
    std::function<void(Page &)> edit;
    uint32_t address;
    QByteArray written;
    int notifications;
    bool changed;
    bool valid;
};

template <class Case>
void AddCaseRows(const std::vector<Case> &cases)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

// Types the keys over the given part of the text, as the installer would after selecting it
// (with a length of 0: at that position).
inline void TypeOver(QLineEdit *edit, int start, int length, const QString &keys)
{
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
    QTest::keyClicks(edit, keys);
}

#endif
