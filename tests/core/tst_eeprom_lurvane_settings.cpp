/*
 * Exercises the two fixed-capacity address books of a settings section placed at 0xE00 in a
 * 0x2000-byte image. The door-panel book holds 32 eight-byte entries at the section start, and the
 * outputs book holds 64 ten-byte entries at offset 0x140. Each LurvaneBook bundles one book's
 * layout, encoder and section calls, so every data-driven test runs once per book. Expected
 * contents are written as entry lists, turned by imageWith into a full expected image and compared
 * as hex dumps, so a byte changed anywhere else also fails. Books stay packed from place 0: adding
 * goes to the first free place, and removal shifts later entries down and zeroes the vacated last
 * place.
 */
#include <QtTest>
#include "eeprom__section_lurvane_settings.h"

#include <functional>
#include "TestRegistry.h"

using Lurvane = eeprom__section_lurvane_settings;

// One address-book entry as the tests describe it; door-panel entries ignore the output number.
struct LurvaneEntry
{
    // Stored little-endian in both layouts.
    uint16_t deviceId;
    // First octet in the high byte: 0x0A000005 is stored as 0a 00 00 05.
    uint32_t ip;
    // Only the outputs layout stores this, as four little-endian bytes.
    uint32_t output;
};
using LurvaneEntries = QVector<LurvaneEntry>;
// Registers the list type with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(LurvaneEntries)

// The two books share their rules; each test runs on both through this description.
struct LurvaneBook
{
    // Also used as the prefix of each data row's tag.
    const char *name;
    // Offset of the book from the section base, not from the image start.
    uint32_t start;
    uint32_t entrySize;
    // Number of places; a full book reports this as its first free index.
    int capacity;
    // Turns an entry into exactly entrySize bytes, as the section should store it.
    std::function<QByteArray(const LurvaneEntry &)> encode;
    // These callbacks take a non-const Lurvane&, which is why tests bind section() to a named
    // variable before calling them; firstFree takes a const reference and accepts the temporary.
    std::function<void(Lurvane &, const LurvaneEntry &)> put;
    std::function<void(Lurvane &, uint16_t)> removeAt;
    std::function<void(Lurvane &, uint16_t)> removeDevice;
    std::function<void(Lurvane &)> clear;
    std::function<uint16_t(const Lurvane &)> firstFree;
    std::function<unsigned char *(const Lurvane &)> pointer;
    // Debug messages the section must log when adding to a full book and when removing from an
    // empty one.
    const char *putError;
    const char *removeError;
};

class TestEepromLurvaneSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t ImageSize = 0x2000;
    static constexpr uint32_t Base = 0xE00;
    // Every byte outside the two books holds this value, so a write outside a book's range shows
    // up in the hex comparison.
    static constexpr char Filler = char(0xA5);

    // Rebuilt before each test function and each data row by init; every section is built over its
    // data.
    QByteArray image;

    // Low byte first: LittleEndian(0x0102, 2) gives 02 01.
    static QByteArray LittleEndian(uint32_t value, int width)
    {
        QByteArray bytes;
        for (int i = 0; i < width; ++i)
            bytes.append(char(value >> (8 * i)));
        return bytes;
    }
    static QByteArray Ip(uint32_t ip)
    {
        // Prints the value as hex padded to eight digits and decodes it back, which yields
        // big-endian bytes: 0x0A000005 becomes 0a 00 00 05.
        return QByteArray::fromHex(QByteArray::number(ip, 16).rightJustified(8, '0'));
    }
    // Fills the caller's four-byte buffer in that same order and returns it, ready to pass to the
    // put calls.
    static unsigned char *IpBytes(const LurvaneEntry &entry, unsigned char *buffer)
    {
        const QByteArray ip = Ip(entry.ip);
        memcpy(buffer, ip.constData(), 4);
        return buffer;
    }

    static QVector<LurvaneBook> Books()
    {
        // Door-panel entry: device ID (2 bytes, little-endian), address (4), then two bytes
        // expected as zero on a fresh add. 32 x 8 = 0x100 bytes, so the book ends 0x40 bytes
        // before the outputs book.
        LurvaneBook panels{"door panels", 0x000, 8, 32,
            [](const LurvaneEntry &e) { return LittleEndian(e.deviceId, 2) + Ip(e.ip) + QByteArray(2, '\0'); },
            [](Lurvane &l, const LurvaneEntry &e) {
                unsigned char ip[4];
                l.Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(e.deviceId, IpBytes(e, ip));
            },
            [](Lurvane &l, uint16_t i) { l.Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook(i); },
            [](Lurvane &l, uint16_t id) { l.Set_LurvaneSettings__Remove_DeviceFromOutdoorPanels_AddressBook(id); },
            [](Lurvane &l) { l.Set_LurvaneSettings__Clear_OutdoorPanels_AddressBook(); },
            [](const Lurvane &l) { return l.Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx(); },
            [](const Lurvane &l) { return l.Get_LurvaneSettings__OutdoorPanels_AddressBook(); },
            "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook",
            "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook"};
        // Outputs entry: output (4 bytes, little-endian), address (4), device ID (2,
        // little-endian). 64 x 10 = 0x280 bytes from offset 0x140.
        LurvaneBook outputs{"outputs", 0x140, 10, 64,
            [](const LurvaneEntry &e) { return LittleEndian(e.output, 4) + Ip(e.ip) + LittleEndian(e.deviceId, 2); },
            [](Lurvane &l, const LurvaneEntry &e) {
                unsigned char ip[4];
                l.Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(e.deviceId, IpBytes(e, ip), e.output);
            },
            [](Lurvane &l, uint16_t i) { l.Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook(i); },
            [](Lurvane &l, uint16_t id) { l.Set_LurvaneSettings__Remove_DeviceFromOutputs_AddressBook(id); },
            [](Lurvane &l) { l.Set_LurvaneSettings__Clear_Outputs_AddressBook(); },
            [](const Lurvane &l) { return l.Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx(); },
            [](const Lurvane &l) { return l.Get_LurvaneSettings__Outputs_AddressBook(); },
            "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutputs_AddressBook",
            "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook"};
        return {panels, outputs};
    }

    static LurvaneEntry Entry(uint16_t deviceId, uint32_t ip, uint32_t output = 1)
    {
        return LurvaneEntry{deviceId, ip, output};
    }

    // An image whose books are all zero and whose other bytes hold the filler.
    void resetImage()
    {
        // The door-panel book is zeroed from 0xE00 for 0x100 bytes and the outputs book from 0xF40
        // for 0x280 bytes; the 0x40 bytes between them keep the filler.
        image = QByteArray(int(ImageSize), Filler);
        image.replace(int(Base), 32 * 8, QByteArray(32 * 8, '\0'));
        image.replace(int(Base + 0x140), 64 * 10, QByteArray(64 * 10, '\0'));
    }
    // Builds a fresh view on each call. QByteArray::data() detaches the image from any copy
    // sharing its buffer, so saved copies such as before keep the old bytes while the section
    // writes.
    Lurvane section() { return Lurvane(reinterpret_cast<unsigned char *>(image.data()), ImageSize, Base); }

    uint32_t entryAddress(const LurvaneBook &book, int index) const
    {
        // For example, outputs place 3 is at 0xE00 + 0x140 + 3 x 10 = 0xF5E.
        return Base + book.start + uint32_t(index) * book.entrySize;
    }
    // Writes the entries from the first place of the book, the others stay zero.
    void fill(const LurvaneBook &book, const LurvaneEntries &entries)
    {
        // Only places 0 to entries.size() - 1 are written; the rest keep what they held.
        for (int i = 0; i < entries.size(); ++i)
            image.replace(int(entryAddress(book, i)), int(book.entrySize), book.encode(entries.at(i)));
    }
    // The image expected when the book holds exactly these entries.
    QByteArray imageWith(const LurvaneBook &book, const LurvaneEntries &entries)
    {
        // Works on the live image and restores it afterwards, so the expected image carries
        // whatever the test did outside this book, including the other book.
        const QByteArray saved = image;
        // Zeroes all capacity places first, so every place past the listed entries is expected to
        // be zero.
        image.replace(int(entryAddress(book, 0)), int(book.entrySize) * book.capacity,
                      QByteArray(int(book.entrySize) * book.capacity, '\0'));
        fill(book, entries);
        const QByteArray expected = image;
        image = saved;
        return expected;
    }
    static LurvaneEntries Numbered(int count, uint16_t firstId)
    {
        LurvaneEntries entries;
        // Entry i gets ID firstId + i, address 192.168.0.(i + 1) and output 1 or 2 in turn;
        // Numbered(2, 100) gives (100, c0a80001, 1) and (101, c0a80002, 2).
        for (int i = 0; i < count; ++i)
            entries << Entry(uint16_t(firstId + i), 0xC0A80000u + uint32_t(i + 1), uint32_t(i % 2 + 1));
        return entries;
    }

    void addBookColumn() { QTest::addColumn<int>("bookIndex"); }
    template <class Rows>
    void forEachBook(Rows rows)
    {
        const QVector<LurvaneBook> books = Books();
        for (int b = 0; b < books.size(); ++b)
            rows(b, QByteArray(books.at(b).name) + ": ");
    }

private slots:
    void init() { resetImage(); }

    void addToEmptyBookWritesLittleEndianEntry()
    {
        const unsigned char ip[4] = {192, 168, 1, 10};
        section().Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(0x0102, ip);
        QByteArray expected = imageWith(Books().at(0), {});
        // Device 0x0102 is stored as 02 01, then the address bytes in the given order, then two
        // zero bytes.
        expected.replace(int(Base), 8, QByteArray::fromHex("0201c0a8010a0000"));
        QCOMPARE(image.toHex(), expected.toHex());

        section().Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(0x0304, ip, 0x00000002);
        // Output 2 becomes 02 00 00 00, then the address, then device 0x0304 as 04 03; the
        // door-panel entry written before must stay as it is.
        expected.replace(int(Base + 0x140), 10, QByteArray::fromHex("02000000c0a8010a0403"));
        QCOMPARE(image.toHex(), expected.toHex());
    }

    void addGoesToFirstFreePlace_data()
    {
        addBookColumn();
        QTest::addColumn<LurvaneEntries>("entries");
        forEachBook([this](int b, const QByteArray &tag) {
            QTest::newRow(tag + "empty") << b << LurvaneEntries{};
            QTest::newRow(tag + "two used") << b << LurvaneEntries{Entry(5, 0x0A000005), Entry(6, 0x0A000006)};
            // Neither a zero device ID nor a zero address on its own makes a place free: both rows
            // count one used place.
            QTest::newRow(tag + "device ID 0 with an address is used") << b << LurvaneEntries{Entry(0, 0x0A000001)};
            QTest::newRow(tag + "address 0 with a device ID is used") << b << LurvaneEntries{Entry(3, 0)};
            // An entry equal to one already stored is added again, not rejected.
            QTest::newRow(tag + "duplicates kept") << b << LurvaneEntries{Entry(7, 0x0A000007), Entry(7, 0x0A000007)};
        });
    }
    void addGoesToFirstFreePlace()
    {
        QFETCH(int, bookIndex);
        QFETCH(LurvaneEntries, entries);
        const LurvaneBook book = Books().at(bookIndex);
        fill(book, entries);
        // With the entries packed from place 0, the first free index equals their count.
        QCOMPARE(int(book.firstFree(section())), entries.size());
        Lurvane lurvane = section();
        const LurvaneEntry added = Entry(0x1234, 0xAC140010, 2);
        book.put(lurvane, added);
        // The new entry lands right after the given ones, and nothing else changes.
        QCOMPARE(image.toHex(), imageWith(book, entries + LurvaneEntries{added}).toHex());
        QCOMPARE(int(book.firstFree(section())), entries.size() + 1);
    }

    void fullBookRefusesAnotherEntry_data()
    {
        addBookColumn();
        forEachBook([](int b, const QByteArray &tag) { QTest::newRow(tag + "full") << b; });
    }
    void fullBookRefusesAnotherEntry()
    {
        QFETCH(int, bookIndex);
        const LurvaneBook book = Books().at(bookIndex);
        // Fills every place, with IDs from 100 and addresses from 192.168.0.1.
        fill(book, Numbered(book.capacity, 100));
        const QByteArray before = image;
        // In a full book the first free index is one past the last place, equal to the capacity.
        QCOMPARE(int(book.firstFree(section())), book.capacity);
        // The put must log the book's error; ignoreMessage fails the test if the message does not
        // appear.
        QTest::ignoreMessage(QtDebugMsg, book.putError);
        Lurvane lurvane = section();
        book.put(lurvane, Entry(1, 0x0A000001));
        QCOMPARE(image.toHex(), before.toHex());
    }

    void removeAtIndex_data()
    {
        addBookColumn();
        QTest::addColumn<LurvaneEntries>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<LurvaneEntries>("remaining");
        const LurvaneEntry a = Entry(1, 0x0A000001, 1), b = Entry(2, 0x0A000002, 2), c = Entry(3, 0x0A000003, 1);
        forEachBook([&](int book, const QByteArray &tag) {
            // Removing place 1 of a, b, c moves c down to place 1 and zeroes place 2.
            QTest::newRow(tag + "middle") << book << LurvaneEntries{a, b, c} << 1 << LurvaneEntries{a, c};
            QTest::newRow(tag + "first") << book << LurvaneEntries{a, b, c} << 0 << LurvaneEntries{b, c};
            QTest::newRow(tag + "last") << book << LurvaneEntries{a, b, c} << 2 << LurvaneEntries{a, b};
            QTest::newRow(tag + "only") << book << LurvaneEntries{a} << 0 << LurvaneEntries{};
            // An index past the used entries, or exactly at the first free place, leaves the book
            // as it was.
            QTest::newRow(tag + "beyond the used") << book << LurvaneEntries{a, b, c} << 5 << LurvaneEntries{a, b, c};
            QTest::newRow(tag + "at the first free") << book << LurvaneEntries{a, b, c} << 3
                                                     << LurvaneEntries{a, b, c};
        });
    }
    void removeAtIndex()
    {
        QFETCH(int, bookIndex);
        QFETCH(LurvaneEntries, entries);
        QFETCH(int, index);
        QFETCH(LurvaneEntries, remaining);
        const LurvaneBook book = Books().at(bookIndex);
        fill(book, entries);
        Lurvane lurvane = section();
        // imageWith zeroes every place after the remaining list, so the vacated last place must be
        // cleared rather than left as a stale copy.
        book.removeAt(lurvane, uint16_t(index));
        QCOMPARE(image.toHex(), imageWith(book, remaining).toHex());
    }

    void removeFromFullBookShiftsLastEntry_data() { fullBookRefusesAnotherEntry_data(); }
    void removeFromFullBookShiftsLastEntry()
    {
        QFETCH(int, bookIndex);
        const LurvaneBook book = Books().at(bookIndex);
        LurvaneEntries entries = Numbered(book.capacity, 100);
        fill(book, entries);
        Lurvane lurvane = section();
        // The last place has nothing after it to shift in; the expectation requires it to end up
        // zero.
        book.removeAt(lurvane, 0);
        entries.removeFirst();
        QCOMPARE(image.toHex(), imageWith(book, entries).toHex());
        // Capacity minus one: 31 for door panels, 63 for outputs.
        QCOMPARE(int(book.firstFree(section())), book.capacity - 1);
    }

    void removeFromEmptyBookIsReported_data() { fullBookRefusesAnotherEntry_data(); }
    void removeFromEmptyBookIsReported()
    {
        QFETCH(int, bookIndex);
        const LurvaneBook book = Books().at(bookIndex);
        const QByteArray before = image;
        // Removing place 0 from an empty book must log the book's remove error and change no byte.
        QTest::ignoreMessage(QtDebugMsg, book.removeError);
        Lurvane lurvane = section();
        book.removeAt(lurvane, 0);
        QCOMPARE(image.toHex(), before.toHex());
    }

    // The door-panel entry's last two bytes are not the system's, but they travel with their entry.
    void removeMovesWholeEntries()
    {
        const LurvaneBook book = Books().at(0);
        fill(book, {Entry(1, 0x0A000001), Entry(2, 0x0A000002)});
        // Sets the two trailing bytes of place 1 (offsets 6 and 7 of that entry) to 0x11 and 0x22.
        image[int(Base + 8 + 6)] = char(0x11);
        image[int(Base + 8 + 7)] = char(0x22);
        Lurvane lurvane = section();
        lurvane.Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook(0);
        // Place 0 now holds ID 2, address 0a000002 and the 11 22 tail, and place 1 is fully
        // zeroed.
        QCOMPARE(image.mid(int(Base), 16).toHex(), QByteArray("02000a00000211220000000000000000"));
    }

    void removeDevice_data()
    {
        addBookColumn();
        QTest::addColumn<LurvaneEntries>("entries");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<LurvaneEntries>("remaining");
        const LurvaneEntry seven1 = Entry(7, 0x0A000007, 1), nine = Entry(9, 0x0A000009, 1);
        const LurvaneEntry seven2 = Entry(7, 0x0A000007, 2), zeroWithIp = Entry(0, 0x0A0000FE, 2);
        LurvaneEntries manySevens;
        // Of the 32 places, every third one starting from i = 1 is ID 9, giving 11 nines and 21
        // sevens; this fills the door-panel book and half of the outputs book.
        for (int i = 0; i < 32; ++i)
            manySevens << (i % 3 == 1 ? nine : seven1);
        LurvaneEntries nines = manySevens;
        // The expected survivors are the nines in their original order, packed from place 0.
        nines.erase(std::remove_if(nines.begin(), nines.end(), [](const LurvaneEntry &e) { return e.deviceId == 7; }),
                    nines.end());
        forEachBook([&](int book, const QByteArray &tag) {
            // Every entry with the ID is removed, not only the first, and the others close up in
            // order.
            QTest::newRow(tag + "7, 9, 7 without 7") << book << LurvaneEntries{seven1, nine, seven2} << 7
                                                     << LurvaneEntries{nine};
            QTest::newRow(tag + "absent device") << book << LurvaneEntries{seven1, nine} << 8
                                                 << LurvaneEntries{seven1, nine};
            QTest::newRow(tag + "every entry") << book << LurvaneEntries{seven1, seven2} << 7 << LurvaneEntries{};
            QTest::newRow(tag + "interleaved full book") << book << manySevens << 7 << nines;
            // Removing ID 0 does not treat the all-zero free places as entries of device 0.
            QTest::newRow(tag + "ID 0 from an empty book") << book << LurvaneEntries{} << 0 << LurvaneEntries{};
            QTest::newRow(tag + "ID 0 leaves the others") << book << LurvaneEntries{seven1, nine} << 0
                                                          << LurvaneEntries{seven1, nine};
            // Both used places with ID 0 and a nonzero address go, leaving ID 9 at place 0.
            QTest::newRow(tag + "ID 0 removes its used entries")
                << book << LurvaneEntries{zeroWithIp, nine, zeroWithIp} << 0 << LurvaneEntries{nine};
        });
    }
    void removeDevice()
    {
        QFETCH(int, bookIndex);
        QFETCH(LurvaneEntries, entries);
        QFETCH(int, deviceId);
        QFETCH(LurvaneEntries, remaining);
        const LurvaneBook book = Books().at(bookIndex);
        fill(book, entries);
        Lurvane lurvane = section();
        book.removeDevice(lurvane, uint16_t(deviceId));
        QCOMPARE(image.toHex(), imageWith(book, remaining).toHex());
    }

    // Removing ID 0 looks only at the used entries: a free place in the middle of a damaged book
    // ends the scan, and what lies after it is not touched.
    void removeDeviceZeroStopsAtFirstFreePlace()
    {
        const LurvaneBook book = Books().at(1);
        // Outputs book: place 0 holds ID 0, place 1 holds ID 4, and place 2 is free.
        fill(book, {Entry(0, 0x0A000001), Entry(4, 0x0A000004)});
        const QByteArray stray = book.encode(Entry(0, 0x0A000002));
        // Puts a stray ID-0 entry at place 3, past the free place 2.
        image.replace(int(entryAddress(book, 3)), stray.size(), stray);
        QByteArray expected = imageWith(book, {Entry(4, 0x0A000004)});
        // Expects ID 4 at place 0, zeros at place 1, and the stray still at place 3.
        expected.replace(int(entryAddress(book, 3)), stray.size(), stray);
        Lurvane lurvane = section();
        lurvane.Set_LurvaneSettings__Remove_DeviceFromOutputs_AddressBook(0);
        QCOMPARE(image.toHex(), expected.toHex());
    }

    void clearBook_data() { fullBookRefusesAnotherEntry_data(); }
    void clearBook()
    {
        QFETCH(int, bookIndex);
        const LurvaneBook book = Books().at(bookIndex);
        fill(book, Numbered(5, 300));
        // A nonzero byte in the last place, beyond a run of free places, which clearing must also
        // reset.
        image[int(entryAddress(book, book.capacity - 1))] = char(0x33);
        Lurvane lurvane = section();
        book.clear(lurvane);
        // Clearing zeroes every place of the book, not only the used run, and leaves the other
        // book and the filler alone.
        QCOMPARE(image.toHex(), imageWith(book, {}).toHex());
        QCOMPARE(int(book.firstFree(section())), 0);
    }

    void bookPointers()
    {
        Lurvane lurvane = section();
        unsigned char *start = reinterpret_cast<unsigned char *>(image.data());
        // The door-panel book starts at the section base, and the outputs book starts 0x140 after
        // it.
        QVERIFY(lurvane.Get_LurvaneSettings__OutdoorPanels_AddressBook() == start + Base);
        QVERIFY(lurvane.Get_LurvaneSettings__Outputs_AddressBook() == start + Base + 0x140);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromLurvaneSettings)
#include "tst_eeprom_lurvane_settings.moc"
