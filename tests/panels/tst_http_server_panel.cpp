/*
 * Tests the HTTP server settings panel. Each test seeds an image with ServerPanelImages::Http,
 * loads it as both the edited and the as-read image, and drives controls by object name. It then
 * checks the written bytes, the warnings shown, the address labels and the last changed-signal
 * report. In the section, the server flag sits at 0x00 and the port at 0x02, high byte first. The
 * login flag is at 0x06, user name and password at 0x08 and 0x4A, and the flag mask at 0x8C. The
 * refresh period is at 0x92, and six 32-byte URLs follow from 0x94. A refused or hidden text must
 * keep the device's bytes.
 */
#include <QtTest>
#include <functional>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "eeprom__section_http_server_settings.h"
#include "panel_button_click.h"
#include "panel_edit_steps.h"
#include "panel_test_support.h"
#include "server_page_sequence.h"
#include "server_panel_images.h"
#include "widget_http_server_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using namespace PanelEditSteps;
using HttpServerSection = eeprom__section_http_server_settings;

namespace {

// Kept in the section's URL order, index for index with UrlLabels and UrlPaths: relay 1 and 2
// triggers, relay 1 and 2 status, then input 1 and 2 status.
const QStringList UrlFields = {"txtUrlRelay1Trig", "txtUrlRelay2Trig", "txtUrlRelay1GetStatus",
                               "txtUrlRelay2GetStatus", "txtUrlInput1GetStatus", "txtUrlInput2GetStatus"};
const QStringList UrlLabels = {"lblUrlRelay1Trig", "lblUrlRelay2Trig", "lblUrlRelay1GetStatus",
                               "lblUrlRelay2GetStatus", "lblUrlInput1GetStatus", "lblUrlInput2GetStatus"};
const QStringList UrlPaths = ServerPanelImages::HttpUrlPaths;
// The section's size: its last field is the input 2 status URL.
constexpr uint32_t HttpSectionSize = 0x154;
// The style sheet a line edit takes once its text differs from the image as read.
const QString Changed = QStringLiteral("QLineEdit:enabled { background-color: #f0a665; }");
// Bits of the flag mask the page has no box for.
constexpr uint32_t UnknownBits = 0x5A000000;
using SectionWrite = std::function<void(eeprom__section_http_server_settings &)>;

// The device of ServerPanelImages::Http.
struct HttpFixture
{
    // The defaults are the Bilo row of editLandsAtHostBase; port is written into the image and
    // also picks the address prefix shown in the labels.
    HttpFixture(uint32_t size = 0x2000, uint32_t base = 0xB80, uint16_t model = 20, uint16_t port = 80)
        : size(size), base(base)
    {
        asRead = ServerPanelImages::Http(size, base, model, port);
        edited = asRead;
        // The spy exists before Load, so it would also count anything Load emits;
        // editLandsAtHostBase and addressLabels require a count of 0 there.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_http_server_settings::EepromSection__HttpServerParametersChanged);
        panel.show();
    }

    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, base); }
    // A view over edited: setters called on it change edited, which is why tests call StoreAsRead
    // afterwards to make those bytes the device's.
    HttpServerSection Edited() { return HttpServerSection(Raw(edited), size, base); }
    // Must run before Load, otherwise the panel keeps comparing against the old as-read bytes.
    void StoreAsRead() { asRead = edited; }
    template <class W> W *Child(const QString &name) { return panel.findChild<W *>(name); }
    QLineEdit *Edit(const QString &name) { return Child<QLineEdit>(name); }
    QCheckBox *Box(const QString &name) { return Child<QCheckBox>(name); }
    // Uses isVisibleTo the panel, so a field counts as hidden only when the panel hid it, not
    // because of its top-level window.
    bool Shown(const QString &name) { return Child<QWidget>(name)->isVisibleTo(&panel); }

    uint32_t size;
    uint32_t base;
    QByteArray asRead;
    QByteArray edited;
    widget_http_server_settings panel;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

// Needed so addColumn and QFETCH accept the std::function type.
Q_DECLARE_METATYPE(SectionWrite)

class TestHttpServerPanel : public QObject
{
    Q_OBJECT

private slots:
    void editLandsAtHostBase_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<uint32_t>("base");
        QTest::addColumn<int>("model");
        // Size and base differ per model; each row must still find the port at base + 2.
        QTest::newRow("Pava") << 0x20000u << 0x3E80u << 28;
        QTest::newRow("Pafe") << 0x20000u << 0x3E80u << 25;
        QTest::newRow("Pado") << 0x8000u << 0x3E80u << 16;
        QTest::newRow("Pemo") << 0x8000u << 0x3180u << 18;
        QTest::newRow("Bilo") << 0x2000u << 0xB80u << 20;
    }
    void editLandsAtHostBase()
    {
        QFETCH(uint32_t, size);
        QFETCH(uint32_t, base);
        QFETCH(int, model);
        HttpFixture f(size, base, uint16_t(model));
        f.Load();
        QCOMPARE(f.spy->count(), 0);
        TypeText(f.Edit("txtHttpServerListenPort"), "8080");
        QByteArray expected = f.asRead;
        // 8080 is 0x1F90, stored high byte first: 0x1F at base + 2 and 0x90 at base + 3.
        expected.replace(int(base + 2), 2, QByteArray("\x1F\x90", 2));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        QCOMPARE(f.Edit("txtHttpServerListenPort")->styleSheet(), Changed);
    }

    // Each control writes its own field only: bits of the flag mask no box stands for, a flag byte
    // of 0xFF, texts with code-page bytes and a URL with no end keep their bytes.
    void eachControlWritesItsOwnField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed"); // empty: the box is clicked
        QTest::addColumn<bool>("loginErased");
        QTest::addColumn<QList<QPoint>>("fields"); // offset in the section and size
        QTest::newRow("login box") << "chkHttpServerAuthenticationEnabled" << "" << true << QList<QPoint>{{0x06, 1}};
        QTest::newRow("relay 2 status URL box") << "chkEnableUrl_Relay2GetStatus" << "" << true
                                                << QList<QPoint>{{0x8C, 4}};
        QTest::newRow("control page box") << "chkEnableRelaysControlPage" << "" << false << QList<QPoint>{{0x8C, 4}};
        QTest::newRow("server box") << "chkHttpServerEnabled" << "" << false << QList<QPoint>{{0x00, 1}};
        QTest::newRow("port") << "txtHttpServerListenPort" << "8080" << false << QList<QPoint>{{0x02, 2}};
        QTest::newRow("user") << "txtHttpServerAuthenticationUsername" << "root" << false << QList<QPoint>{{0x08, 66}};
        QTest::newRow("password") << "txtHttpServerAuthenticationPassword" << "other" << false
                                  << QList<QPoint>{{0x4A, 66}};
        QTest::newRow("relay 1 trigger URL") << "txtUrlRelay1Trig" << "/OPEN" << false << QList<QPoint>{{0x94, 32}};
    }
    void eachControlWritesItsOwnField()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, loginErased);
        QFETCH(QList<QPoint>, fields);
        HttpFixture f(0x8000, 0x3E80, 16);
        const uint32_t base = f.base;
        // Seeds bytes the panel cannot show as they are. The user name, password and relay 2
        // status URL get code-page bytes, and the mask gets bits no box covers. The input 2 URL
        // gets no NUL inside its 32 bytes. None of these may change unless its own control is
        // used.
        f.asRead[int(base + 0x06)] = char(loginErased ? 0xFF : 1);
        ModelImageCheck::Put(f.asRead, base + 0x08, QByteArray("adm\x9dn", 6));
        ModelImageCheck::Put(f.asRead, base + 0x4A, QByteArray("s\x80" "cret", 7));
        ModelImageCheck::Put(f.asRead, base + 0x8C, QByteArray::fromHex("a5a500fc"));
        ModelImageCheck::Put(f.asRead, base + 0xF4, QByteArray("/R\x93" "2\x94", 6));
        ModelImageCheck::Put(f.asRead, base + 0x134, ModelImageCheck::EndlessText(32));
        f.edited = f.asRead;
        f.Load();
        // An empty typed cell means the row's control is a box to click.
        if (typed.isEmpty())
            ClickIndicator(f.Box(control));
        else
            TypeText(f.Edit(control), typed);
        std::vector<ModelImageCheck::Field> own;
        for (const QPoint &field : fields)
            own.push_back({base + uint32_t(field.x()), field.y()});
        // Nothing may differ outside the listed fields. ChangedWithin then requires a change
        // inside them, so a control that wrote nothing also fails.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, f.asRead, own), QString());
        QVERIFY(ModelImageCheck::ChangedWithin(f.edited, f.asRead, own));
    }

    void addressLabels_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("port 80") << 80 << "http://192.168.1.100";
        // Port 80 is left out of the address; any other port follows a colon.
        QTest::newRow("port 8080") << 8080 << "http://192.168.1.100:8080";
    }
    void addressLabels()
    {
        QFETCH(int, port);
        QFETCH(QString, prefix);
        HttpFixture f(0x2000, 0xB80, 20, uint16_t(port));
        f.Load();
        for (int url = 0; url < UrlLabels.size(); ++url)
            QCOMPARE(f.Child<QLabel>(UrlLabels.at(url))->text(), prefix + UrlPaths.at(url));
        QCOMPARE(f.Child<QLabel>("lblUrlRelaysControlPage")->text(), prefix + "/RELAYS.HTML");
        // Loading alone marks no edit as changed and emits nothing.
        for (QLineEdit *edit : f.panel.findChildren<QLineEdit *>())
            QVERIFY(edit->styleSheet().isEmpty());
        QCOMPARE(f.spy->count(), 0);
        TypeText(f.Edit("txtUrlInput2GetStatus"), "/in2");
        // The label follows a typed path at once.
        QCOMPARE(f.Child<QLabel>("lblUrlInput2GetStatus")->text(), prefix + "/in2");
    }

    // The address column follows the port and paths the page hands over at once, also while another
    // field is refused; a refused port or path shows the device's.
    void addressLabelsFollowThePage_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("paths");
        const QString device = "http://192.168.1.100:8080";
        const QStringList held = {"/path0", "/path1", "/path2", "/path3", "/path4", "/path5"};
        QTest::newRow("Defaults, their empty password refused")
            << Steps{Pressed("btnRestoreDefaults")} << "http://192.168.1.100" << UrlPaths;
        QTest::newRow("password emptied, then a path")
            << Steps{Typed("txtHttpServerAuthenticationPassword", ""), Typed("txtUrlRelay1Trig", "/OPEN")} << device
            << QStringList(held).replaceInStrings(QRegularExpression("^/path0$"), "/OPEN");
        // Port 2 is refused, so the labels keep the device's 8080 until 81 is accepted.
        QTest::newRow("refused port, then another port")
            << Steps{Typed("txtHttpServerListenPort", "2"), Typed("txtHttpServerListenPort", "81")}
            << "http://192.168.1.100:81" << held;
        QTest::newRow("refused port, then a path")
            << Steps{Typed("txtHttpServerListenPort", "2"), Typed("txtUrlInput2GetStatus", "/in2")} << device
            << QStringList(held).replaceInStrings(QRegularExpression("^/path5$"), "/in2");
        QTest::newRow("refused path") << Steps{Typed("txtUrlRelay2Trig", "x")} << device << held;
    }
    void addressLabelsFollowThePage()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, prefix);
        QFETCH(QStringList, paths);
        HttpFixture f(0x2000, 0xB80, 20, 8080);
        HttpServerSection section = f.Edited();
        // Listed in UrlLabels order, so index url writes "/path<url>" into its own field.
        const QList<void (HttpServerSection::*)(const QString &)> setters = {
            &HttpServerSection::Set_HttpServerSettings__Relay1TrigUrl,
            &HttpServerSection::Set_HttpServerSettings__Relay2TrigUrl,
            &HttpServerSection::Set_HttpServerSettings__Relay1GetStatusUrl,
            &HttpServerSection::Set_HttpServerSettings__Relay2GetStatusUrl,
            &HttpServerSection::Set_HttpServerSettings__Input1GetStatusUrl,
            &HttpServerSection::Set_HttpServerSettings__Input2GetStatusUrl};
        for (int url = 0; url < setters.size(); ++url)
            (section.*setters.at(url))(QStringLiteral("/path%1").arg(url));
        // The six paths become the device's, so a refused text falls back to them.
        f.StoreAsRead();
        f.Load();
        Run(&f.panel, steps);
        QStringList shown;
        for (const QString &label : UrlLabels)
            shown << f.Child<QLabel>(label)->text();
        QStringList expected;
        for (const QString &path : paths)
            expected << prefix + path;
        QCOMPARE(shown, expected);
        QCOMPARE(f.Child<QLabel>("lblUrlRelaysControlPage")->text(), prefix + "/RELAYS.HTML");
    }

    void fieldBounds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString port = "txtHttpServerListenPort";
        const QString portWarning = "lblHttpServerListenPort__Warnings";
        // The port accepts 3 to 65500. The values just outside both bounds, an empty text and a
        // word are refused.
        for (const char *text : {"2", "65501", "", "eighty"})
            QTest::addRow("port '%s'", text) << port << portWarning << text << false;
        for (const char *text : {"3", "65500"})
            QTest::addRow("port %s", text) << port << portWarning << text << true;
        QTest::newRow("empty user name") << "txtHttpServerAuthenticationUsername"
                                         << "lblHttpServerAuthenticationUsername__Warnings" << "" << false;
        QTest::newRow("31-character user name") << "txtHttpServerAuthenticationUsername"
                                                << "lblHttpServerAuthenticationUsername__Warnings" << QString(31, 'u') << true;
        QTest::newRow("empty password") << "txtHttpServerAuthenticationPassword"
                                        << "lblHttpServerAuthenticationPassword__Warnings" << "" << false;
        QTest::newRow("URL '/'") << "txtUrlRelay2GetStatus" << "lblUrl_Relay2GetStatus__Warnings" << "/" << false;
        QTest::newRow("URL '/a'") << "txtUrlRelay2GetStatus" << "lblUrl_Relay2GetStatus__Warnings" << "/a" << true;
    }
    void fieldBounds()
    {
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        HttpFixture f;
        f.Load();
        const QByteArray before(f.edited.constData(), f.edited.size()); // not shared with the image
        PasteText(f.Edit(field), text);
        // A refused text shows its warning, leaves the image untouched and reports 1,0; an
        // accepted one writes and reports 1,1.
        QCOMPARE(f.Shown(warning), !accepted);
        QCOMPARE(LastReport(*f.spy), accepted ? QString("1,1") : QString("1,0"));
        QCOMPARE(f.edited != before, accepted);
    }

    void thirtySecondCharacterCannotBeTyped()
    {
        HttpFixture f;
        f.Load();
        // Typing stops after 31 characters, so both the edit and the stored user name hold 31.
        TypeText(f.Edit("txtHttpServerAuthenticationUsername"), QString(32, 'u'));
        QCOMPARE(f.Edit("txtHttpServerAuthenticationUsername")->text(), QString(31, 'u'));
        QCOMPARE(f.Edited().Get_HttpServerSettings__Username(), QString(31, 'u'));
    }

    // The six paths together: duplicates (case-insensitively) first, then the leading "/".
    void urlSetRules_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("message");
        // Six paths equal to the device's change nothing, hence 0,1 in that row.
        QTest::newRow("all different") << UrlPaths << "";
        QStringList caseOnly = UrlPaths;
        caseOnly[1] = "/relay/1/trig";
        QTest::newRow("same but for case") << caseOnly << "URL MUST BE DIFFERENT";
        QStringList twoEmpty = UrlPaths;
        twoEmpty[2] = "";
        twoEmpty[3] = "";
        // Two empty paths are not reported as duplicates; the missing '/' message is shown
        // instead.
        QTest::newRow("two empty paths") << twoEmpty << "URL MUST START WITH '/'";
        QStringList noSlash = UrlPaths;
        noSlash[4] = "INPUT/1";
        QTest::newRow("no leading slash") << noSlash << "URL MUST START WITH '/'";
        QStringList both = noSlash;
        both[5] = both[0];
        // Slot 5 copies slot 0 while slot 4 lacks its '/': the duplicate message is the one shown.
        QTest::newRow("duplicate and no slash") << both << "URL MUST BE DIFFERENT";
    }
    void urlSetRules()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, message);
        HttpFixture f;
        f.Load();
        for (int url = 0; url < paths.size(); ++url)
            PasteText(f.Edit(UrlFields.at(url)), paths.at(url));
        QCOMPARE(f.Shown("lblUrlNotDifferent__Warnings"), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.Child<QLabel>("lblUrlNotDifferent__Warnings")->text(), message);
        QCOMPARE(LastReport(*f.spy), message.isEmpty() ? QString("0,1") : QString("1,0"));
        // An emptied path also shows its own field's warning; twoEmpty empties the relay 1 and
        // relay 2 status URLs.
        if (paths.contains(""))
            QVERIFY(f.Shown("lblUrl_Relay1GetStatus__Warnings") && f.Shown("lblUrl_Relay2GetStatus__Warnings"));
    }

    // A field out of sight never hands over a text the page refused: typed into a disabled URL or
    // the login while it is off, the refused text keeps the device's bytes and holds nothing off.
    void hiddenRefusedTextsKeepTheDevicesBytes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("disabled URL, no slash") << "chkEnableUrl_Input2GetStatus" << "txtUrlInput2GetStatus" << "xy";
        QTest::newRow("disabled URL, too short") << "chkEnableUrl_Input2GetStatus" << "txtUrlInput2GetStatus" << "/";
        QTest::newRow("login off") << "chkHttpServerAuthenticationEnabled" << "txtHttpServerAuthenticationPassword" << "";
    }
    void hiddenRefusedTextsKeepTheDevicesBytes()
    {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QString, text);
        HttpFixture f;
        f.Load();
        // The click hides the field, and only the box's own byte has changed so far, hence 1,1.
        ClickIndicator(f.Box(box));
        QVERIFY(!f.Shown(field));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        const QByteArray boxOnly = f.edited;
        // "/typed" is accepted and written first; the refused text that follows must put the
        // device's bytes back rather than leave "/typed".
        PasteText(f.Edit(field), "/typed");
        PasteText(f.Edit(field), text);
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, boxOnly), QString());
        // Shown again, the text is refused in sight.
        ClickIndicator(f.Box(box));
        // In sight again, the refused text holds the page off. The box's flag is back too, so
        // edited equals asRead.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.asRead), QString());
    }

    // An empty section switched on: only the fields in sight show their marks.
    void marksOnlyOnShownFields()
    {
        HttpFixture f;
        // 0x200 zero bytes cover the whole 0x154-byte section, so the server flag, every box and
        // every text start at zero.
        f.asRead.replace(int(f.base), 0x200, QByteArray(0x200, '\0'));
        f.edited = f.asRead;
        f.Load();
        ClickIndicator(f.Box("chkHttpServerEnabled"));
        // A zero port is refused, hence 1,0. Every other field stays hidden because the bytes that
        // enable it are zero.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        QStringList shownWarnings;
        for (QLabel *label : f.panel.findChildren<QLabel *>())
            if (label->objectName().endsWith("Warnings") && f.Shown(label->objectName()))
                shownWarnings << label->objectName();
        QCOMPARE(shownWarnings, QStringList{"lblHttpServerListenPort__Warnings"});

        ClickIndicator(f.Box("chkEnableUrl_Input1GetStatus"));
        QVERIFY(f.Shown("lblUrl_Input1GetStatus__Warnings"));
        // Input 1's zeroed path is empty, so the URL set warning asks for the leading '/'.
        QCOMPARE(f.Child<QLabel>("lblUrlNotDifferent__Warnings")->text(), QString("URL MUST START WITH '/'"));
        QVERIFY(f.Shown("lblUrlNotDifferent__Warnings"));
        ClickIndicator(f.Box("chkHttpServerEnabled"));
        // Switching the server off hides that warning along with the fields.
        QVERIFY(!f.Shown("lblUrlNotDifferent__Warnings"));
    }

    // The control page needs both trigger URLs: a box that would break that is refused, by a press
    // and by the keyboard alike.
    void controlPageGuards_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("press") << false;
        QTest::newRow("Space") << true;
    }
    void controlPageGuards()
    {
        QFETCH(bool, byKeyboard);
        // Both ways return the SeenMessageBox of the change; a count of 0 means no box appeared.
        const auto change = [byKeyboard](QCheckBox *box) {
            return byKeyboard ? Nudged(box, Nudge::Space) : ClickIndicator(box);
        };
        HttpFixture f;
        f.Edited().Set_HttpServerSettings__FlagsMask(0xF5); // control page on, output 2 trigger off
        f.StoreAsRead();
        f.Load();
        // Unchecking the relay 1 trigger while the page is on is refused with a warning. The box
        // stays checked, the mask stays 0xF5 and nothing is emitted.
        SeenMessageBox seen = change(f.Box("chkEnableUrl_Relay1Trig"));
        QCOMPARE(seen.text, widget_http_server_settings::TriggerUrlNeededText());
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(f.Box("chkEnableUrl_Relay1Trig")->isChecked());
        QCOMPARE(f.Edited().Get_HttpServerSettings__FlagsMask(), 0xF5u);
        QCOMPARE(f.spy->count(), 0);

        change(f.Box("chkEnableRelaysControlPage")); // switching the page off is allowed
        // Clearing bit 0 of 0xF5 gives 0xF4.
        QCOMPARE(f.Edited().Get_HttpServerSettings__FlagsMask(), 0xF4u);
        // Switching the page back on while the relay 2 trigger is off is refused with the other
        // message.
        seen = change(f.Box("chkEnableRelaysControlPage"));
        QCOMPARE(seen.text, widget_http_server_settings::TriggerUrlsMissingText());
        QVERIFY(!f.Box("chkEnableRelaysControlPage")->isChecked());
        QCOMPARE(f.Edited().Get_HttpServerSettings__FlagsMask(), 0xF4u);

        // With relay 2's trigger on, neither change brings up a message box.
        QCOMPARE(change(f.Box("chkEnableUrl_Relay2Trig")).count, 0);
        QCOMPARE(change(f.Box("chkEnableRelaysControlPage")).count, 0);
        // From 0xF4, the relay 2 trigger adds 0x08 and the page adds 0x01, giving 0xFD.
        QCOMPARE(f.Edited().Get_HttpServerSettings__FlagsMask(), 0xFDu);
    }

    void refreshPeriodShown_data()
    {
        QTest::addColumn<bool>("autoRefresh");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("named");
        QTest::newRow("on, 10") << true << 10 << "10" << "";
        QTest::newRow("on, 200") << true << 200 << "200" << "";
        QTest::newRow("off, 25") << false << 25 << "Disabled" << "";
        // Seven matches no item, so no item is current, the shown text is empty and the
        // placeholder holds the number.
        QTest::newRow("on, 7 has no item") << true << 7 << "" << "7";
    }
    void refreshPeriodShown()
    {
        QFETCH(bool, autoRefresh);
        QFETCH(int, period);
        HttpFixture f;
        // 0xFF has bit 1 set and 0xFD has it clear; with it clear the list shows Disabled whatever
        // period is stored.
        f.Edited().Set_HttpServerSettings__FlagsMask(autoRefresh ? 0xFF : 0xFD);
        f.Edited().Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(uint8_t(period));
        f.StoreAsRead();
        f.Load();
        const QComboBox *combo = f.Child<QComboBox>("cmbRelaysControlPage_RefreshTimeout");
        QTEST(combo->currentText(), "shown");
        QTEST(combo->currentIndex() < 0 ? combo->placeholderText() : QString(), "named");
        QVERIFY(combo->styleSheet().isEmpty());
    }

    void refreshPeriodWrites_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<uint8_t>("period");
        QTest::addColumn<uint32_t>("flags");
        QTest::newRow("25") << "25" << uint8_t(25) << 0xFFu;
        QTest::newRow("Disabled") << "Disabled" << uint8_t(0) << 0xFDu;
    }
    void refreshPeriodWrites()
    {
        QFETCH(QString, choice);
        QFETCH(uint8_t, period);
        QFETCH(uint32_t, flags);
        HttpFixture f;
        f.Edited().Set_HttpServerSettings__FlagsMask(0xFF);
        f.Edited().Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(10);
        f.StoreAsRead();
        f.Load();
        QComboBox *combo = f.Child<QComboBox>("cmbRelaysControlPage_RefreshTimeout");
        // findText locates the item by its shown text; ChooseByKeyboard then selects that index.
        ChooseByKeyboard(combo, combo->findText(choice));
        QByteArray expected = f.asRead;
        // The mask's upper three bytes are zero and its last byte carries the flags. Choosing
        // Disabled writes period 0 and clears bit 1, turning 0xFF into 0xFD.
        expected.replace(int(f.base + 0x8C), 4, QByteArray("\x00\x00\x00", 3) + char(flags));
        expected[int(f.base + 0x92)] = char(period);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(combo->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    void refreshListWritesItsOwnBytes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<SectionWrite>("own");
        // Item 2 stands for period 10, and refresh is already on, so only the period byte changes.
        QTest::newRow("a period") << 2 << SectionWrite([](HttpServerSection &s) {
            s.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(10);
        });
        // Item 0 turns refresh off: the period becomes 0 and bit 1 is cleared, while the unknown
        // bits stay.
        QTest::newRow("refresh off") << 0 << SectionWrite([](HttpServerSection &s) {
            s.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(0);
            s.Set_HttpServerSettings__FlagsMask(UnknownBits | 0xFD);
        });
    }
    // The refresh list writes its period and its bit of the flag mask alone: over a login flag 2,
    // unknown bits of the mask, a period with no item and texts with no end.
    void refreshListWritesItsOwnBytes()
    {
        QFETCH(int, item);
        QFETCH(SectionWrite, own);
        HttpFixture f;
        QByteArray &image = f.edited;
        // Login flag 2 is neither 0 nor 1. Like the unknown bits, the itemless period 7 and the
        // NUL-less texts, it must come through the list change untouched.
        image[int(f.base + 0x06)] = 2;
        f.Edited().Set_HttpServerSettings__FlagsMask(UnknownBits | 0xFF);
        f.Edited().Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(7);
        for (uint32_t offset : {0x08u, 0x4Au, 0x134u})
            ModelImageCheck::Put(image, f.base + offset, ModelImageCheck::EndlessText(32));
        f.StoreAsRead();
        f.Load();
        ChooseByKeyboard(f.Child<QComboBox>("cmbRelaysControlPage_RefreshTimeout"), item);
        QByteArray expected = f.asRead;
        HttpServerSection view(Raw(expected), f.size, f.base);
        own(view);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    void serverOffAndOnAgain()
    {
        HttpFixture f;
        f.Load();
        // Port 2 is refused, so the image keeps the device's port bytes.
        TypeText(f.Edit("txtHttpServerListenPort"), "2");
        ClickIndicator(f.Box("chkHttpServerEnabled"));
        QVERIFY(!f.Shown("txtHttpServerListenPort"));
        QVERIFY(!f.Shown("lblHttpServerListenPort__Warnings"));
        // The refused port kept the device's bytes: only the box's flag is sent.
        QCOMPARE(ModelImageCheck::Differences(f.edited, QByteArray(f.asRead).replace(int(f.base), 1, QByteArray(1, '\0'))),
                 QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        ClickIndicator(f.Box("chkHttpServerEnabled"));
        QVERIFY(f.Shown("txtHttpServerListenPort"));
        // Back on, the refused port is in sight again and holds the page off, while every byte
        // equals asRead.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        QCOMPARE(f.edited, f.asRead);
        TypeText(f.Edit("txtHttpServerListenPort"), "80");
        // 80 is the device's port, so the page is valid and unchanged.
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    // A box writes its own flag and shows or hides fields, never the image over what they show: a
    // refused text stays, with its warning, and is not written.
    void boxKeepsRefusedTexts_data()
    {
        QTest::addColumn<QStringList>("boxes"); // clicked in turn
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("server off and on") << QStringList{"chkHttpServerEnabled", "chkHttpServerEnabled"}
                                           << "txtHttpServerListenPort" << "2" << "lblHttpServerListenPort__Warnings";
        QTest::newRow("login box") << QStringList{"chkHttpServerAuthenticationEnabled"} << "txtHttpServerListenPort"
                                   << "65501" << "lblHttpServerListenPort__Warnings";
        QTest::newRow("control page box") << QStringList{"chkEnableRelaysControlPage"}
                                          << "txtHttpServerAuthenticationUsername" << ""
                                          << "lblHttpServerAuthenticationUsername__Warnings";
        QTest::newRow("URL box") << QStringList{"chkEnableUrl_Input1GetStatus"} << "txtUrlRelay1Trig" << "/"
                                 << "lblUrl_Relay1Trig__Warnings";
    }
    void boxKeepsRefusedTexts()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        HttpFixture f;
        f.Load();
        TypeText(f.Edit(field), typed);
        QVERIFY(f.Shown(warning));
        // Snapshot taken after the refused text, which wrote nothing; built from constData so it
        // owns its bytes.
        const QByteArray typedImage(f.edited.constData(), f.edited.size());
        for (const QString &box : boxes)
            ClickIndicator(f.Box(box));
        // The boxes leave the refused text and its warning in place.
        QCOMPARE(f.Edit(field)->text(), typed);
        QVERIFY(f.Shown(warning));
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        // Only the boxes' own bytes: the server flag, the login flag and the flag mask.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, typedImage, {{f.base, 1}, {f.base + 0x06, 1}, {f.base + 0x8C, 4}}),
                 QString());
    }

    // Edits in any order hand over what the page shows: a control showing what it showed for the
    // image as read keeps every byte, a refused text the device's bytes, and two equal paths in
    // what Apply would hand over hold it off, named where the installer does not see them so.
    void editSequencesComposeWhatThePageShows_data()
    {
        QTest::addColumn<int>("heldAt"); // bytes the device holds at this offset of the section, -1: none
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<SectionWrite>("handedOver"); // over the image as read
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("urlSetWarning");
        const QString input1 = "txtUrlInput1GetStatus";
        const QString input2 = "txtUrlInput2GetStatus";
        const QString urlSet = "lblUrlNotDifferent__Warnings";
        const SectionWrite nothing = [](HttpServerSection &) {};
        const auto mask = [](uint32_t flags) {
            return SectionWrite([flags](HttpServerSection &s) { s.Set_HttpServerSettings__FlagsMask(flags); });
        };
        const SectionWrite input1Off = mask(0xBC);
        const SectionWrite defaultFlags = mask(0xFD);
        // Input 1's refused "x" keeps the device's path. Once input 1 is hidden, that path clashes
        // with the same path typed into input 2, and the message names input 1.
        QTest::newRow("refused path hidden, its path typed into another URL")
            << -1 << QByteArray()
            << Steps{Typed(input1, "x"), Clicked("chkEnableUrl_Input1GetStatus"), Typed(input2, UrlPaths.at(4))}
            << SectionWrite([input1Off](HttpServerSection &s) {
                   input1Off(s);
                   s.Set_HttpServerSettings__Input2GetStatusUrl(UrlPaths.at(4));
               })
            << "1,0" << QStringList{urlSet} << "URL MUST BE DIFFERENT: Input 1 Read Status URL HOLDS /INPUT/1/GETSTATUS";
        QTest::newRow("refused path shown, its path typed into another URL")
            << -1 << QByteArray() << Steps{Typed(input1, "x"), Typed(input2, UrlPaths.at(4))}
            << SectionWrite([](HttpServerSection &s) { s.Set_HttpServerSettings__Input2GetStatusUrl(UrlPaths.at(4)); })
            << "1,0" << QStringList{urlSet, "lblUrl_Input1GetStatus__Warnings"}
            << "URL MUST BE DIFFERENT: Input 1 Read Status URL HOLDS /INPUT/1/GETSTATUS";
        // Hidden input 1 holds "/A", so "/a" in input 2 clashes ignoring case; both paths are
        // handed over yet the page reports 1,0.
        QTest::newRow("path hidden, the same path typed into another URL")
            << -1 << QByteArray()
            << Steps{Typed(input1, "/A"), Clicked("chkEnableUrl_Input1GetStatus"), Typed(input2, "/a")}
            << SectionWrite([input1Off](HttpServerSection &s) {
                   input1Off(s);
                   s.Set_HttpServerSettings__Input1GetStatusUrl("/A");
                   s.Set_HttpServerSettings__Input2GetStatusUrl("/a");
               })
            << "1,0" << QStringList{urlSet} << "URL MUST BE DIFFERENT: Input 1 Read Status URL HOLDS /A";
        // The server switched off does not lift the clash of two equal paths.
        QTest::newRow("two equal paths, server off")
            << -1 << QByteArray() << Steps{Typed(input2, UrlPaths.at(4)), Clicked("chkHttpServerEnabled")}
            << SectionWrite([](HttpServerSection &s) {
                   s.Set_HttpServerSettings__Enabled(false);
                   s.Set_HttpServerSettings__Input2GetStatusUrl(UrlPaths.at(4));
               })
            << "1,0" << QStringList{urlSet} << "URL MUST BE DIFFERENT";
        QTest::newRow("path without '/'") << -1 << QByteArray() << Steps{Typed("txtUrlRelay2GetStatus", "RELAY/2")}
                                           << nothing << "1,0"
                                           << QStringList{urlSet, "lblUrl_Relay2GetStatus__Warnings"}
                                           << "URL MUST START WITH '/'";
        QTest::newRow("Defaults: the empty password is refused")
            << -1 << QByteArray() << Steps{Pressed("btnRestoreDefaults")} << defaultFlags << "1,0"
            << QStringList{"lblHttpServerAuthenticationPassword__Warnings"} << "";
        QTest::newRow("Defaults, then the server off")
            << -1 << QByteArray() << Steps{Pressed("btnRestoreDefaults"), Clicked("chkHttpServerEnabled")}
            << SectionWrite([defaultFlags](HttpServerSection &s) {
                   defaultFlags(s);
                   s.Set_HttpServerSettings__Enabled(false);
               })
            << "1,1" << QStringList() << "";
        QTest::newRow("Defaults, then a password")
            << -1 << QByteArray()
            << Steps{Pressed("btnRestoreDefaults"), Typed("txtHttpServerAuthenticationPassword", "n3w-pass")}
            << SectionWrite([defaultFlags](HttpServerSection &s) {
                   defaultFlags(s);
                   s.Set_HttpServerSettings__Password("n3w-pass");
               })
            << "1,1" << QStringList() << "";
        QTest::newRow("refused port, then Defaults, then the login off")
            << -1 << QByteArray()
            << Steps{Typed("txtHttpServerListenPort", "2"), Pressed("btnRestoreDefaults"),
                     Clicked("chkHttpServerAuthenticationEnabled")}
            << SectionWrite([defaultFlags](HttpServerSection &s) {
                   defaultFlags(s);
                   s.Set_HttpServerSettings__AuthenticationEnabled(false);
               })
            << "1,1" << QStringList() << "";
        // "/RELAY/1/TRIG/LONGER" less 7 characters leaves the 13-character device path. Report 0,1
        // with nothing handed over means even the bytes the longer text reached come back.
        QTest::newRow("path typed longer and erased back: the bytes past its end stay")
            << -1 << QByteArray()
            << Steps{Typed("txtUrlRelay1Trig", "/RELAY/1/TRIG/LONGER"), Erased("txtUrlRelay1Trig", 7)} << nothing
            << "0,1" << QStringList() << "";
        // A box clicked on and off must return to the odd stored byte, not to 0 or 1.
        QTest::newRow("login flag 2, its box on and off")
            << 0x06 << QByteArray("\x02", 1)
            << Steps{Clicked("chkHttpServerAuthenticationEnabled"), Clicked("chkHttpServerAuthenticationEnabled")}
            << nothing << "0,1" << QStringList() << "";
        QTest::newRow("server flag 0xFF, its box on and off")
            << 0x00 << QByteArray("\xFF", 1) << Steps{Clicked("chkHttpServerEnabled"), Clicked("chkHttpServerEnabled")}
            << nothing << "0,1" << QStringList() << "";
        // The held bytes give mask 0xFD (refresh off), two 0xA5 bytes and 0x19 (25) at 0x92.
        // Picking 10 and then Disabled again restores that period of 25.
        QTest::newRow("refresh off over a period of 25, a period picked and Disabled again")
            << 0x8C << QByteArray("\x00\x00\x00\xFD\xA5\xA5\x19", 7)
            << Steps{Chosen("cmbRelaysControlPage_RefreshTimeout", "10"),
                     Chosen("cmbRelaysControlPage_RefreshTimeout", "Disabled")}
            << nothing << "0,1" << QStringList() << "";
        // Mask 0x5A0000FD carries unknown high bits; choosing 40 sets only bit 1, giving
        // 0x5A0000FF.
        QTest::newRow("a period picked over an unknown bit")
            << 0x8C << QByteArray("\x5A\x00\x00\xFD", 4) << Steps{Chosen("cmbRelaysControlPage_RefreshTimeout", "40")}
            << SectionWrite([](HttpServerSection &s) {
                   s.Set_HttpServerSettings__FlagsMask(0x5A0000FF);
                   s.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(40);
               })
            << "1,1" << QStringList() << "";
        // Texts a fresh page would show otherwise are refused and keep the device's bytes.
        const struct { const char *name, *edit, *typed, *warning; } unreadable[] = {
            {"port with a leading zero", "txtHttpServerListenPort", "08080", "lblHttpServerListenPort__Warnings"},
            {"port with a blank after it", "txtHttpServerListenPort", "8080 ", "lblHttpServerListenPort__Warnings"},
            {"user name in Greek", "txtHttpServerAuthenticationUsername", "admin\u03A9",
             "lblHttpServerAuthenticationUsername__Warnings"},
            {"password in Cyrillic", "txtHttpServerAuthenticationPassword", "\u0414secret",
             "lblHttpServerAuthenticationPassword__Warnings"},
            {"path in Greek", "txtUrlRelay1Trig", "/RELAY/\u03A9", "lblUrl_Relay1Trig__Warnings"},
        };
        // Each of these texts is refused and keeps the device's bytes, with its warning shown.
        for (const auto &text : unreadable)
            QTest::addRow("%s", text.name) << -1 << QByteArray() << Steps{Typed(text.edit, QString::fromUtf8(text.typed))}
                                           << nothing << "1,0" << QStringList{text.warning} << "";
        // Once the login box hides the password, only the login flag is handed over and the page
        // is valid again.
        QTest::newRow("password in Greek hidden by the login box")
            << -1 << QByteArray()
            << Steps{Typed("txtHttpServerAuthenticationPassword", QString::fromUtf8("secret\u03A9")),
                     Clicked("chkHttpServerAuthenticationEnabled")}
            << SectionWrite([](HttpServerSection &s) { s.Set_HttpServerSettings__AuthenticationEnabled(false); })
            << "1,1" << QStringList() << "";
    }
    void editSequencesComposeWhatThePageShows()
    {
        QFETCH(int, heldAt);
        QFETCH(QByteArray, held);
        QFETCH(Steps, steps);
        QFETCH(SectionWrite, handedOver);
        QFETCH(QString, urlSetWarning);
        HttpFixture f;
        // Run checks inside a helper, and a failed comparison there returns only from the helper,
        // so this test stops here rather than check on.
        ServerPageSequence::Run<HttpServerSection>(f, heldAt, held, steps, handedOver, int(HttpSectionSize));
        if (QTest::currentTestFailed())
            return;
        QTEST(LastReport(*f.spy), "report");
        QTEST(ShownWarnings(&f.panel), "warnings");
        if (!urlSetWarning.isEmpty())
            QCOMPARE(f.Child<QLabel>("lblUrlNotDifferent__Warnings")->text(), urlSetWarning);
        // The round trip is checked only when the page is valid.
        if (LastReport(*f.spy).endsWith(",1"))
            ServerPageSequence::CheckRoundTrip(f, "txtHttpServerListenPort");
    }

    // "Defaults" shows no built-in password: the login is on with user admin, the empty password is
    // refused and keeps the device's until a password is typed.
    void defaultsKeepTheDevicesPasswordUntilOneIsTyped()
    {
        HttpFixture f(0x20000, 0x3E80, 25, 8080);
        f.Edited().Set_HttpServerSettings__Enabled(false);
        f.Edited().Set_HttpServerSettings__AuthenticationEnabled(false);
        f.StoreAsRead();
        f.Load();
        // Port 1 is refused before Defaults is pressed, which must replace it with 80.
        TypeText(f.Edit("txtHttpServerListenPort"), "1");
        Press(f.Child<QPushButton>("btnRestoreDefaults"));

        QByteArray expected = f.asRead;
        HttpServerSection view(Raw(expected), f.size, f.base);
        // The bytes Defaults writes over the image as read; the password is not among them.
        view.Set_HttpServerSettings__Enabled(true);
        view.Set_HttpServerSettings__ListenPort(80);
        view.Set_HttpServerSettings__AuthenticationEnabled(true);
        view.Set_HttpServerSettings__Username("admin");
        view.Set_HttpServerSettings__FlagsMask(0xFD);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QVERIFY(!f.edited.contains("zorovuro"));
        QCOMPARE(f.Edit("txtHttpServerAuthenticationPassword")->text(), QString());
        // The field shows an empty password while the image keeps the device's.
        QCOMPARE(f.Edited().Get_HttpServerSettings__Password(), QString("secret"));
        QVERIFY(f.Shown("lblHttpServerAuthenticationPassword__Warnings"));
        QVERIFY(!f.Shown("lblHttpServerListenPort__Warnings"));
        QCOMPARE(f.Edit("txtHttpServerListenPort")->text(), QString("80"));
        // The empty password holds the page off until a new one is typed.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));

        TypeText(f.Edit("txtHttpServerAuthenticationPassword"), "n3w-pass");
        QVERIFY(!f.Shown("lblHttpServerAuthenticationPassword__Warnings"));
        QCOMPARE(f.Edited().Get_HttpServerSettings__Password(), QString("n3w-pass"));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }
};

CORDANE_TEST_MAIN(TestHttpServerPanel)
#include "tst_http_server_panel.moc"
