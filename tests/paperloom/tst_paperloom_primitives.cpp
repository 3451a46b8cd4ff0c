// The builder's template primitives, page breaks, escaping, action texts, address-book boxes,
// font sizes and the small tests of the Paperloom object.
#include "report_test_support.h"

#include "reportfontsizes.h"
#include "reportscreen.h"
#include "section__action_settings.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

namespace {
// The elements written on lines of their own, with their attributes.
QList<QDomElement> elements(const QString &text)
{
    // Reads one element per line: each trimmed line ending in "/>" is parsed as a document of its
    // own, so opening and closing tags such as </ReportBand>, and lines that do not parse, are
    // skipped.
    QList<QDomElement> found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.endsWith(QStringLiteral("/>")))
            continue;
        QDomDocument document;
        if (document.setContent(trimmed))
            found.append(document.documentElement());
    }
    return found;
}

// The value attributes of the label elements, in the order they were written, each still padded
// with the space the builder adds on either side.
QStringList labelValues(const QString &text)
{
    QStringList values;
    for (const QDomElement &element : elements(text)) {
        if (element.attribute("type") == QLatin1String("label"))
            values << element.attribute("value");
    }
    return values;
}
} // namespace

// Calls the builder's drawing and helper methods one at a time on a QTextStream over a QString and
// reads the written template lines back as XML elements.
class TestPaperloomPrimitives : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;
    // Created once in initTestCase and passed to every builder built with the four-argument
    // constructor.
    QueltDevices *registry = nullptr;

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), QString());
        registry = new QueltDevices;
        fillRegistry(*registry);
    }

    void cleanupTestCase() { delete registry; }

    // Row indexes start at 0: page 1 ends at row 31 and every later page at row 37; a row past the
    // end returns 0 and opens the next page.
    void pageBreaks_data()
    {
        QTest::addColumn<int>("breaksBefore");
        QTest::addColumn<uint>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("page");
        QTest::newRow("page 1, last row") << 0 << 31u << 31 << 1;
        QTest::newRow("page 1, past the last row") << 0 << 32u << 0 << 2;
        QTest::newRow("page 2, last row") << 1 << 37u << 37 << 2;
        QTest::newRow("page 2, past the last row") << 1 << 38u << 0 << 3;
    }

    void pageBreaks()
    {
        QFETCH(int, breaksBefore);
        QFETCH(uint, row);
        QFETCH(int, result);
        QFETCH(int, page);
        Paperloom builder(registry, {}, {}, {});
        QTemporaryDir folder;
        QVERIFY(builder.createHeader(folder.filePath("r.pdf"), choice()));
        QString text;
        QTextStream stream(&text);
        // Each call with row 40, past the last row of any page, forces one break, so breaksBefore
        // 1 starts the check on page 2.
        for (int i = 0; i < breaksBefore; ++i)
            builder.checkIfNeedToCreateAnotherPage(40, &stream);
        text.clear();
        // A row that fits comes back unchanged; a row past the page, e.g. 32 on page 1, returns 0,
        // the first row of the new page.
        QCOMPARE(builder.checkIfNeedToCreateAnotherPage(row, &stream), result);
        QCOMPARE(builder.currentPageNumber(), page);
        stream.flush();
        if (result == 0) {
            // A break first closes the open band, then writes the foot with the number of the page
            // it leaves, e.g. "Page Number 1" when moving to page 2, then the new pageNo and a
            // fresh MasterHeaderBand, closing exactly two bands in all.
            QVERIFY(text.startsWith("    </ReportBand>\n"));
            QVERIFY(text.contains(QStringLiteral("Page Number %1\"").arg(page - 1)));
            QVERIFY(text.contains(QStringLiteral("pageNo=\"%1\"").arg(page)));
            QVERIFY(text.contains("name=\"MasterHeaderBand\""));
            QCOMPARE(text.count("</ReportBand>"), 2);
        } else {
            // A row that fits writes nothing.
            QVERIFY(text.isEmpty());
        }
    }

    // Each row gives the number of captions, the starting row, the row DrawListObj must return,
    // the dashed lines expected and whether the title is written.
    void listBoxes_data()
    {
        QTest::addColumn<int>("captions");
        QTest::addColumn<uint>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("dashedLines");
        QTest::addColumn<bool>("titleWritten");
        // Four captions from row 30 run past the end of page 1 and finish at row 2 of page 2.
        QTest::newRow("four captions across a page break") << 4 << 30u << 2 << 1 << true;
        QTest::newRow("one caption: no title, no thin line") << 1 << 3u << 4 << 1 << false;
        // Without captions DrawListObj returns the row as given and writes nothing at all.
        QTest::newRow("no caption: nothing") << 0 << 5u << 5 << 0 << false;
    }

    void listBoxes()
    {
        QFETCH(int, captions);
        QFETCH(uint, row);
        QFETCH(int, result);
        QFETCH(int, dashedLines);
        QFETCH(bool, titleWritten);
        Paperloom builder(registry, {}, {}, {});
        QTemporaryDir folder;
        QVERIFY(builder.createHeader(folder.filePath("r.pdf"), choice()));
        QString text;
        QTextStream stream(&text);
        QStringList names;
        QStringList values;
        // Caption i pairs with value i, so both lists have the same length.
        for (int i = 0; i < captions; ++i) {
            names << QStringLiteral("Caption %1: ").arg(i);
            values << QStringLiteral("Value %1").arg(i);
        }
        QCOMPARE(builder.DrawListObj(&stream, row, 139, 35, 620, "rgba(1,2,3,255)", 20, 20, names, values, "The Title",
                                     PLAIN_ICON),
                 result);
        stream.flush();
        int dashed = 0;
        int thin = 0;
        for (const QDomElement &element : elements(text)) {
            // Each comparison adds 1 when true, counting dashed borders and 1px borders over all
            // written elements.
            dashed += element.attribute("borderStyle") == QLatin1String("dashed");
            thin += element.attribute("borderWidth") == QLatin1String("1px");
        }
        QCOMPARE(dashed, dashedLines);
        // One thin line fewer than captions, and none when there are no captions.
        QCOMPARE(thin, qMax(0, captions - 1));
        // Label values carry a space on each side, so the title is searched for padded.
        QCOMPARE(labelValues(text).contains(" The Title "), titleWritten);
        if (captions == 4)
            QCOMPARE(builder.currentPageNumber(), 2);
        if (captions == 0)
            QVERIFY(text.isEmpty());
    }

    // The two columns of a box close on the table's right edge.
    void boxGeometry()
    {
        Paperloom builder(registry, {}, {}, {});
        QString text;
        QTextStream stream(&text);
        // Started at row 0, the two-column box returns row 2.
        QCOMPARE(builder.DrawButtonsObj(&stream, 0, 139, 35, 620, "rgba(1,2,3,255)", 20, 20, "A: ", "a", "B: ", "b",
                                        "T", PLAIN_ICON),
                 2);
        stream.flush();
        QList<int> verticals;
        QList<int> valueLefts;
        for (const QDomElement &element : elements(text)) {
            // A vertical line is a TContainerLine whose start and end X are equal.
            if (element.tagName() == QLatin1String("TContainerLine")
                && element.attribute("lineStartX") == element.attribute("lineEndX"))
                verticals << element.attribute("lineStartX").toInt();
            if (element.attribute("value") == QLatin1String(" a "))
                valueLefts << element.attribute("left").toInt();
        }
        QVERIFY(verticals.contains(757));
        // The value column of " a " starts at 139 + 93 + 147 - 3 = 376.
        QCOMPARE(valueLefts, QList<int>{139 + 93 + 147 - 3});
    }

    // Only the exact text "Device not found" turns red; any other value, including the same words
    // in another case, prints in opaque black.
    void labels_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("colour");
        QTest::newRow("plain") << "Hall" << "rgba(0,0,0,255)";
        QTest::newRow("device not found is red") << "Device not found" << "rgba(255,0,0,200)";
        QTest::newRow("case counts") << "device not found" << "rgba(0,0,0,255)";
        QTest::newRow("markup prints as it stands") << "<b>[x]</b> & \"q\"" << "rgba(0,0,0,255)";
        QTest::newRow("line breaks stay") << "Output \n 1" << "rgba(0,0,0,255)";
    }

    void labels()
    {
        QFETCH(QString, value);
        QFETCH(QString, colour);
        Paperloom builder(registry, {}, {}, {});
        QString text;
        QTextStream stream(&text);
        builder.DrawLabel(&stream, 2, 10, 33, 100, value, 27, "w", "b", true, false, QString(), "hLeft", "9");
        stream.flush();
        const QList<QDomElement> written = elements(text);
        QCOMPARE(written.size(), 1);
        // The value is padded with one space each side and written with literal set to 1, so
        // markup and line breaks pass through as text.
        QCOMPARE(written.first().attribute("value"), QLatin1Char(' ') + value + QLatin1Char(' '));
        QCOMPARE(written.first().attribute("fontColor"), colour);
        QCOMPARE(written.first().attribute("literal"), QStringLiteral("1"));
        QCOMPARE(written.first().attribute("top"), QStringLiteral("89"));
        QCOMPARE(written.first().attribute("borderWidth"), QStringLiteral("px"));
    }

    // Rows pin down ReinterpretateCharacters: an ampersand is always escaped, even inside an
    // existing entity; less-than and double quote are escaped while greater-than and apostrophe
    // stay; characters XML does not allow are dropped.
    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ampersand once") << "&lt;" << "&amp;lt;";
        QTest::newRow("less-than and quote") << "a<b\"c" << "a&lt;b&quot;c";
        QTest::newRow("greater-than and apostrophe stay") << "a>b'c" << "a>b'c";
        // The literal is split so the hex escapes end at \x01 and \x1f; written as one literal,
        // the following b and c would be read as further hex digits.
        QTest::newRow("characters XML does not allow are left out") << QString("a\x01" "b\x1f" "c") << "abc";
        QTest::newRow("tab and line break stay") << "a\tb\nc" << "a\tb\nc";
        QTest::newRow("a pair of surrogates stays") << QString::fromUcs4(U"a\U0001F600b") << QString::fromUcs4(U"a\U0001F600b");
        // 0xD83D and 0xDE00 would form a pair if they stood together; here a letter separates them
        // and the last 0xD83D has no partner, so all three are dropped.
        QTest::newRow("unpaired surrogates are left out")
            << QString("a") + QChar(0xD83D) + "b" + QChar(0xDE00) + "c" + QChar(0xD83D) << "abc";
        // U+FFFE and U+FFFF are dropped while U+FFFD, the replacement character, is kept.
        QTest::newRow("non-characters at the end of the plane are left out")
            << QString("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xFFFD) << QString("x") + QChar(0xFFFD);
    }

    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        // A static method, so no builder is needed.
        QCOMPARE(Paperloom::ReinterpretateCharacters(text), escaped);
    }

    // Each row gives the action kind, the parameter bytes placed at offset 2 of the entry and the
    // text GetAction must produce.
    void actions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QString>("expected");
        // Remote-output parameters: word 57 at 0, the relay number 2 as a dword at 2 and the name
        // "Old <Gate>" at 10; the expected text prints that name as it stands with "(Device not
        // found)" after it.
        QByteArray remote(0x8C, '\0');
        putWord(remote, 0, 57);
        putDword(remote, 2, 2);
        putText(remote, 10, "Old <Gate>");
        // Eight zero bytes with word 30 at 0; the expected texts show ID 30 resolving to the
        // registry name "Entrance Hall".
        QByteArray known(8, '\0');
        putWord(known, 0, 30);
        QTest::newRow("disabled") << 1 << QByteArray() << "Disabled";
        QTest::newRow("local output") << 2 << QByteArray("\0\0\x07\0\0\0", 6) << "Trig local output 7";
        QTest::newRow("remote output, unknown device") << 3 << remote << "Trig relay 2 of Old <Gate> (Device not found)";
        QTest::newRow("door panel output") << 4 << QByteArray("\0\0\x02\0\0\0", 6)
                                           << "Trig relay 2 of the current door pannel";
        QTest::newRow("camera recall, known device") << 5 << known << "Start camera recall to Entrance Hall";
        QTest::newRow("intercom call") << 6 << known << "Start intercom call to Entrance Hall";
        QTest::newRow("SIP call") << 7 << QByteArray("100@sip") << "Start SIP Call to id: 100@sip";
        QTest::newRow("DTMF") << 9 << QByteArray("*9#") << "Send DTMF: *9#";
        QTest::newRow("apartment by ID") << 13 << QByteArray("\0\0A7", 4) << "Call apartment id: A7";
        // The button index counts from 0: 0 to 39 print EXT. 1 to EXT. 40, 40 and 41 print INT. 1
        // and INT. 2, and 42 prints nothing.
        QTest::newRow("button 0") << 14 << QByteArray("\0\0", 2) << "Simulate button pressure: EXT. 1";
        QTest::newRow("button 39") << 14 << QByteArray("\x27\0", 2) << "Simulate button pressure: EXT. 40";
        QTest::newRow("button 40") << 14 << QByteArray("\x28\0", 2) << "Simulate button pressure: INT. 1";
        QTest::newRow("button 41") << 14 << QByteArray("\x29\0", 2) << "Simulate button pressure: INT. 2";
        QTest::newRow("button 42") << 14 << QByteArray("\x2a\0", 2) << "";
        QTest::newRow("direct SIP call leaves the text") << 15 << QByteArray() << "";
        // Only the low byte of the kind is read: 0x0108 is taken as kind 8, the privacy action.
        QTest::newRow("high byte of the kind is not read") << 0x0108 << QByteArray() << "Enable or disable privacy";
        // 508 bytes of x fill the entry from offset 2 to its end with no terminating zero; the
        // text still stops at the field's 128 characters.
        QTest::newRow("unterminated text stops at its field") << 9 << QByteArray(600, 'x').left(508)
                                                              << "Send DTMF: " + QString(128, 'x');
    }

    void actions()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, parameters);
        QFETCH(QString, expected);
        Paperloom builder(registry, {}, {}, {});
        // A zero-filled entry of 512 bytes, so every field a row leaves unset reads as zero.
        QByteArray entry(512, '\0');
        putWord(entry, 0, quint16(kind));
        putText(entry, 2, parameters);
        QString text;
        // GetAction writes through the QString pointer; for kind 15 it leaves the text as it was,
        // here empty.
        builder.GetAction(&text, reinterpret_cast<const section__action_settings *>(entry.constData()));
        QCOMPARE(text, expected);
    }

    // Rows are built by addressBookRow(type) with their fields at fixed offsets; the first line of
    // each entry starts with the column-separator prefix, later lines follow without it.
    void addressBooks_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("lines");
        // Intercom row, type 2: the four address bytes at 4 and the name at 8.
        QByteArray intercom = addressBookRow(2);
        putText(intercom, 8, "Flat 3");
        const unsigned char ip[4] = {192, 168, 1, 33};
        std::memcpy(intercom.data() + 4, ip, 4);
        // Camera row, type 4: the URL at 2 and the description at 0x82.
        QByteArray camera = addressBookRow(4);
        const QByteArray url = "rtsp://" + QByteArray(78, 'u');
        putText(camera, 2, url);
        putText(camera, 0x82, "Yard");
        // Direct SIP row, type 17: the name at 2, the address bytes at 0x82 and the port word at
        // 0x86, printed as address:port.
        QByteArray direct = addressBookRow(17);
        putText(direct, 2, "Desk");
        const unsigned char desk[4] = {192, 168, 1, 50};
        std::memcpy(direct.data() + 0x82, desk, 4);
        putWord(direct, 0x86, 5060);
        // Output row, type 3: word 120 at 2 and the relay name at 0x8C; no registry device
        // matches, so the device name prints empty.
        QByteArray output = addressBookRow(3);
        putWord(output, 2, 120);
        putText(output, 0x8C, "Light");
        const QString start = QStringLiteral("       |       ");
        const QString first = QStringLiteral("URL: ") + url;
        // Reading stops at the first row of type 0, so the type 1 row after it prints nothing.
        QTest::newRow("the list ends at an empty row") << intercom + addressBookRow(0) + addressBookRow(1)
                                                        << QStringList{start + "Flat 3", "IP: 192.168.1.33"};
        QTest::newRow("an unknown type is skipped") << intercom + addressBookRow(9) + direct
                                                    << QStringList{start + "Flat 3", "IP: 192.168.1.33",
                                                                   start + "SIP Direct Call: 192.168.1.50:5060", "Desk"};
        // "URL: " and a URL of 85 characters make 90: the first row takes 67 of them, the second
        // six spaces and the remaining 23.
        QTest::newRow("a long first text takes two rows")
            << camera << QStringList{start + first.left(67), start + "      " + first.mid(67), "Yard"};
        QTest::newRow("an output of an unknown device") << output
                                                        << QStringList{start + "Relay: Light", " of  (Device not found)"};
        // A first row of type 255 means no box at all, even though an intercom row follows.
        QTest::newRow("empty first row: no box") << addressBookRow(255) + intercom << QStringList{};
        // 1000 bytes are less than one row, so nothing is drawn.
        QTest::newRow("shorter than a row: no box") << intercom.left(1000) << QStringList{};
    }

    void addressBooks()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, lines);
        Paperloom builder(registry, {}, {}, {});
        QString text;
        QTextStream stream(&text);
        builder.DrawAddressBookGeneralObj(reinterpret_cast<unsigned char *>(rows.data()), uint(rows.size()), &stream, 0,
                                          " Book ", PLAIN_ICON);
        stream.flush();
        QStringList values = labelValues(text);
        // Drops the blank labels and the title, which the builder pads once more to "  Book  ".
        values.removeAll(QStringLiteral("  "));
        values.removeAll(QStringLiteral("  Book  "));
        for (QString &value : values)
            value = value.mid(1).chopped(1);
        QCOMPARE(values, lines);
    }

    void fontSizes_data()
    {
        QTest::addColumn<float>("dotsPerInch");
        QTest::addColumn<float>("bigFactor");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("96 dots per inch") << 96.0f << 2.12f << QList<int>{28, 9, 6, 5};
        QTest::newRow("120 dots per inch") << 120.0f << 2.12f << QList<int>{27, 8, 6, 5};
        QTest::newRow("144 dots per inch") << 144.0f << 2.12f << QList<int>{28, 9, 6, 4};
        // A big factor of 0 gives a big size of 1, while the other three sizes match the 96 dots
        // per inch row.
        QTest::newRow("a factor that is no number") << 96.0f << 0.0f << QList<int>{1, 9, 6, 5};
    }

    void fontSizes()
    {
        QFETCH(float, dotsPerInch);
        QFETCH(float, bigFactor);
        QFETCH(QList<int>, sizes);
        const ReportFontSizes computed = ReportFontSizes::fromFactors(dotsPerInch, bigFactor, 0.682f, 0.55f, 0.48f);
        QCOMPARE((QList<int>{computed.big, computed.medium, computed.small, computed.moreSmall}), sizes);
    }

    void screen_data()
    {
        QTest::addColumn<float>("given");
        QTest::addColumn<float>("used");
        QTest::newRow("a screen") << 120.0f << 120.0f;
        QTest::newRow("none") << 0.0f << 96.0f;
        // Zero and negative values fall back to 96.
        QTest::newRow("a negative value") << -3.0f << 96.0f;
    }

    void screen()
    {
        QFETCH(float, given);
        QFETCH(float, used);
        ReportScreen::setDotsPerInch(given);
        QCOMPARE(ReportScreen::dotsPerInch(), used);
        // The setting is static, so it is put back to 96 for the tests after this one.
        ReportScreen::setDotsPerInch(96);
    }

    // Each row picks one byte of the choice: bytes 0, 17, 33, 40, 43 and 52 make
    // IsOnlyDescriptions false, while the bytes of the second list are not read and leave it true.
    void onlyDescriptions_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("only");
        QTest::newRow("nothing chosen") << -1 << true;
        for (int byte : {0, 17, 33, 40, 43, 52})
            QTest::addRow("byte %d", byte) << byte << false;
        for (int byte : {18, 25, 26, 32, 41, 42, 53})
            QTest::addRow("byte %d is not read", byte) << byte << true;
    }

    void onlyDescriptions()
    {
        QFETCH(int, byte);
        QFETCH(bool, only);
        Paperloom builder(registry, {}, {}, {});
        QTemporaryDir folder;
        QVERIFY(builder.createHeader(folder.filePath("r.pdf"), byte < 0 ? choice() : choice(byte, byte)));
        QCOMPARE(builder.IsOnlyDescriptions(), only);
        // Closes the report opened by createHeader.
        QVERIFY(builder.closeFile());
    }

    void devicePresence_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<bool>("present");
        // A device counts as present only when both its ID and its four address bytes match a
        // registry entry.
        QTest::newRow("same ID and address") << 30 << QByteArray("\xc0\xa8\x01\x1e", 4) << true;
        QTest::newRow("another ID") << 31 << QByteArray("\xc0\xa8\x01\x1e", 4) << false;
        QTest::newRow("another address") << 30 << QByteArray("\xc0\xa8\x01\x1f", 4) << false;
    }

    void devicePresence()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, ip);
        QFETCH(bool, present);
        Paperloom builder(registry, {}, {}, {});
        QCOMPARE(builder.IsDevicePresentFromIdAndIp(quint16(id), reinterpret_cast<const unsigned char *>(ip.constData())),
                 present);
        // Without a registry no device is ever present.
        Paperloom withoutRegistry(nullptr, {}, {}, {});
        QVERIFY(!withoutRegistry.IsDevicePresentFromIdAndIp(quint16(id),
                                                           reinterpret_cast<const unsigned char *>(ip.constData())));
    }

    void versionAndChoiceType()
    {
        QCOMPARE(Paperloom::GetPaperloomVersion(), QStringLiteral("3.5.1"));
        Paperloom builder(nullptr, {}, {}, {});
        for (const char *name : {"CHOICE_REPORT", "Paperloom::CHOICE_REPORT"}) {
            // CHOICE_REPORT must be registered with QMetaType under its short and its qualified
            // name, each 54 bytes in size.
            const int type = QMetaType::type(name);
            QVERIFY2(type != QMetaType::UnknownType, name);
            QCOMPARE(QMetaType::sizeOf(type), 54);
        }
        // The default constructor moves the object to a thread of its own, already running at
        // time-critical priority.
        auto *threaded = new Paperloom;
        QVERIFY(threaded->thread() != QThread::currentThread());
        QVERIFY(threaded->thread()->isRunning());
        QCOMPARE(threaded->thread()->priority(), QThread::TimeCriticalPriority);
        delete threaded;
    }

private:
    // The icon text handed to every box drawing call; the tests check geometry and text, not the
    // icon.
    const QString PLAIN_ICON = QStringLiteral("iVBORw0KGgo=");
};

CORDANE_TEST_MAIN(TestPaperloomPrimitives)
#include "tst_paperloom_primitives.moc"
