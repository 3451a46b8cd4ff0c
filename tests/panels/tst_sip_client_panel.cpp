#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "eeprom__section_sip_settings.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "sip_panel_support.h"
#include "widget_sip_settings_base.h"
#include "TestRegistry.h"

using namespace PanelTest;
using SipClientSection = eeprom__section_sip_settings;

class TestSipClientPanel : public QObject
{
    Q_OBJECT

    // The four firmware kinds: a client with or without a server, registration that may be off or not.
    static QTestData &addKindRow(const char *name, bool serverOptional, bool registrationOptional)
    {
        // Names the row after the text and both flags and fills the two flag columns; the caller
        // appends the remaining columns.
        return QTest::addRow("%s, server %s, registration %s", name, serverOptional ? "optional" : "needed",
                             registrationOptional ? "optional" : "needed")
               << serverOptional << registrationOptional;
    }
    // The columns serverOptional, registrationOptional and the text's, with a row of each kind for each text.
    static void addKindRowsOfTexts(const char *column, const QStringList &texts)
    {
        // Each text yields four rows, one for each pair of flag values, so every case runs on
        // every firmware kind.
        QTest::addColumn<bool>("serverOptional");
        QTest::addColumn<bool>("registrationOptional");
        QTest::addColumn<QString>(column);
        for (const QString &text : texts)
            for (const bool serverOptional : {false, true})
                for (const bool registrationOptional : {false, true})
                    addKindRow(qPrintable(text), serverOptional, registrationOptional) << text;
    }

private slots:
    void loadShowsTheClient()
    {
        SipFixture f;
        f.Load();
        QCOMPARE(f.Edit("txtSipUserID")->text(), QString("100"));
        QCOMPARE(f.Edit("txtSipServer")->text(), QString("192.168.1.20"));
        QCOMPARE(f.Edit("txtSipLocalClientPort")->text(), QString("5062"));
        QCOMPARE(f.Edit("txtSipRegExpireTimeInMinutes")->text(), QString("5"));
        QVERIFY(f.Box("chkSipRegistrationEnabled")->isChecked());
        QCOMPARE(f.Edit("txtSipPassword")->echoMode(), QLineEdit::Password);
        // The proxy field and its warning stay hidden on this page.
        QVERIFY(f.Edit("txtSipProxy")->isHidden());
        QVERIFY(f.Warning("lblSipProxy__Warnings")->isHidden());
        QVERIFY(f.panel.findChild<QGroupBox *>("groupBoxSipClientSettings")->isVisible());

        // A server given by name is shown as the name.
        f.EditedView().Set_SipSettings__ServerIpAddress_Str("0.0.0.0");
        f.EditedView().Set_SipSettings__ServerUrl("pbx.example.com");
        f.Load();
        QCOMPARE(f.Edit("txtSipServer")->text(), QString("pbx.example.com"));
    }

    void server_data()
    {
        QTest::addColumn<bool>("serverOptional");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("report");
        // All four address bytes zero; this is written when the server is a name or when there is
        // none.
        const QByteArray none = QByteArray::fromHex("00000000");
        // address is what the four bytes at 0x198 should hold, url the name at 0x240, warned
        // whether the server warning shows and report the last change report.
        QTest::newRow("address") << false << "192.168.1.21" << QByteArray::fromHex("c0a80115") << QByteArray()
                                 << false << "1,1";
        QTest::newRow("name") << false << "pbx.example.com" << none << QByteArray("pbx.example.com") << false << "1,1";
        // Blanks in a name are dropped before it is stored.
        QTest::newRow("blanks removed") << false << "pbx .lan" << none << QByteArray("pbx.lan") << false << "1,1";
        // A refused text leaves the server as the device holds it.
        const QByteArray stored = QByteArray::fromHex("c0a80114");
        // The fixture's own address, which a refused text leaves untouched.
        QTest::newRow("empty refused") << false << "" << stored << QByteArray() << true << "1,0";
        QTest::newRow("four characters refused") << false << "pbx1" << stored << QByteArray() << true << "1,0";
        // A dotted text of digits is an address, never a name.
        QTest::newRow("zero address refused") << false << "0.0.0.0" << stored << QByteArray() << true << "1,0";
        // Where a server is optional, an empty text writes no server: a zero address and an empty
        // name.
        QTest::newRow("optional, empty") << true << "" << none << QByteArray() << false << "1,1";
        // A text too short for a name is refused, never taken for no server.
        QTest::newRow("optional, one character refused") << true << "1" << stored << QByteArray() << true << "1,0";
        QTest::newRow("optional, four characters refused") << true << "pbx1" << stored << QByteArray() << true
                                                            << "1,0";
        QTest::newRow("optional, zero address") << true << "0.0.0.0" << none << QByteArray() << false << "1,1";
        QTest::newRow("optional, name") << true << "pbx.lan" << none << QByteArray("pbx.lan") << false << "1,1";
    }
    void server()
    {
        QFETCH(bool, serverOptional);
        QFETCH(QString, typed);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, url);
        QFETCH(bool, warned);
        QFETCH(QString, report);
        SipFixture f;
        f.EditedView().Set_SipSettings__ServerListenPort(7000);
        // The port 7000 is copied into asRead, so the device starts with no pending edit.
        f.asRead = f.edited;
        f.Load(serverOptional);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // Pasting puts the whole text into one edit.
        PasteText(f.Edit("txtSipServer"), typed);
        QCOMPARE(f.Warning("lblServerUrlOrIP__Warnings")->isVisible(), warned);
        QCOMPARE(LastReport(spy), report);
        // The server writes its address and name only, also when it leaves the client without one.
        QByteArray expected = f.asRead;
        // Only the address bytes and the name with its terminating zero may differ; for an empty
        // url that is the single zero byte at 0x240.
        expected.replace(int(f.Base + 0x198), 4, address);
        expected.replace(int(f.Base + 0x240), url.size() + 1, url + '\0');
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // A text of digits and dots is judged as an address on every firmware, never taken as a name: one
    // the page refuses shows the server's warning, holds Apply off and keeps the device's server;
    // corrected, it is written as the address.
    void dottedDigitsAreAnAddress_data()
    {
        addKindRowsOfTexts("typed", {"192.168.001.010", "192.168.1.010", "10.20.30", "255.255.255.255", "1234567"});
    }
    void dottedDigitsAreAnAddress()
    {
        QFETCH(bool, serverOptional);
        QFETCH(bool, registrationOptional);
        QFETCH(QString, typed);
        SipFixture f;
        f.Load(serverOptional, registrationOptional);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // Every row's text is refused: only the server warning shows, the report is 1,0 and the
        // image is unchanged.
        TypeText(f.Edit("txtSipServer"), typed);
        QCOMPARE(SipEdits::WarningsInSight(f), QStringList{"lblServerUrlOrIP__Warnings"});
        QCOMPARE(LastReport(spy), QString("1,0"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.asRead), QString());

        TypeText(f.Edit("txtSipServer"), "192.168.1.10");
        QCOMPARE(SipEdits::WarningsInSight(f), QStringList());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The corrected text is taken and lands in the four address bytes at 0x198 only.
        const QByteArray expected = QByteArray(f.asRead).replace(int(f.Base + 0x198), 4, QByteArray::fromHex("c0a8010a"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // A name the device holds that reads as an address, as an earlier release may have stored it,
    // shows no warning and keeps its bytes through an edit of another field, also once retyped.
    void storedDottedNameIsKept_data()
    {
        addKindRowsOfTexts("stored", {"192.168.001.010", "0.0.0.0"});
    }
    void storedDottedNameIsKept()
    {
        QFETCH(bool, serverOptional);
        QFETCH(bool, registrationOptional);
        QFETCH(QString, stored);
        SipFixture f;
        // The view writes into asRead, and edited then copies it, so the device holds a zero
        // address and the dotted name.
        SipClientSection view(Raw(f.asRead), f.Size, f.Base);
        view.Set_SipSettings__ServerIpAddress_Str("0.0.0.0");
        view.Set_SipSettings__ServerUrl(stored);
        f.edited = f.asRead;
        f.Load(serverOptional, registrationOptional);
        QLineEdit *server = f.Edit("txtSipServer");
        QCOMPARE(server->text(), stored);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // An edit elsewhere must not rewrite the server.
        TypeText(f.Edit("txtSipUserID"), "101");
        // Deleting and retyping the last character sends the same text through the server's
        // checks, which must still take it.
        server->setFocus();
        server->end(false);
        QTest::keyClick(server, Qt::Key_Backspace);
        QTest::keyClicks(server, stored.right(1));
        QCOMPARE(SipEdits::WarningsInSight(f), QStringList());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // Only the user ID changes: 101 and its zero in the first four bytes of the section.
        const QByteArray expected = QByteArray(f.asRead).replace(int(f.Base), 4, QByteArray("101", 4));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // Each field writes its own bytes only: texts with code-page bytes or with no end and a server
    // name kept beside the server address stay as stored through an edit of any other field.
    void eachFieldWritesItsOwnBytes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QPoint>>("fields"); // offset in the section and size
        const auto row = [](const char *name, const char *control, const char *typed, QList<QPoint> fields) {
            QTest::newRow(name) << control << typed << fields;
        };
        // Each row gives the widget, its text (empty means click the box) and the byte ranges the
        // widget may touch. The server owns its address and its name; the expiry field and the
        // registration box share one byte.
        row("user ID", "txtSipUserID", "101", {{0x000, 136}});
        row("password", "txtSipPassword", "pw2", {{0x088, 136}});
        row("domain", "txtSipDomain", "sip.lan", {{0x110, 136}});
        row("authorization name", "txtSipAuthorizationName", "101", {{0x1B4, 136}});
        row("server", "txtSipServer", "192.168.1.21", {{0x198, 4}, {0x240, 136}});
        row("server port", "txtSipServerListenPort", "5070", {{0x1A0, 2}});
        row("local SIP port", "txtSipLocalClientPort", "5064", {{0x1A4, 2}});
        row("RTP audio port", "txtSipRtpAudioPort", "4002", {{0x1AC, 2}});
        row("RTP video port", "txtSipRtpVideoPort", "4012", {{0x1B0, 2}});
        row("register expiry", "txtSipRegExpireTimeInMinutes", "7", {{0x1A8, 1}});
        row("registration box", "chkSipRegistrationEnabled", "", {{0x1A8, 1}});
    }
    void eachFieldWritesItsOwnBytes()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QList<QPoint>, fields);
        SipFixture f;
        // The stored texts hold bytes above 0x7F, a domain that fills 136 bytes with no end, and a
        // name beside the address. A write of any other field must leave them as they are.
        ModelImageCheck::Put(f.asRead, f.Base + 0x000, QByteArray("1\x9d" "0", 3));
        ModelImageCheck::Put(f.asRead, f.Base + 0x088, QByteArray("s\x80" "cret!", 7));
        ModelImageCheck::Put(f.asRead, f.Base + 0x110, ModelImageCheck::EndlessText(136));
        ModelImageCheck::Put(f.asRead, f.Base + 0x1B4, QByteArray("caff\xe8\x97it", 8));
        ModelImageCheck::Put(f.asRead, f.Base + 0x240, QByteArray("pbx.lan"));
        f.edited = f.asRead;
        f.Load(false, true);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // An empty text marks the registration box, which is toggled through its indicator.
        if (typed.isEmpty())
            PanelTest::ClickIndicator(f.Box(control.toLatin1()));
        else
            TypeText(f.Edit(control.toLatin1()), typed);
        QCOMPARE(LastReport(spy), QString("1,1"));
        std::vector<ModelImageCheck::Field> own;
        for (const QPoint &field : fields)
            own.push_back({f.Base + uint32_t(field.x()), field.y()});
        // Nothing outside the field's own ranges moves, and something inside them does.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, f.asRead, own), QString());
        QVERIFY(ModelImageCheck::ChangedWithin(f.edited, f.asRead, own));
    }

    void clientWithoutServer()
    {
        // With serverOptional, a client without server keeps its port and expiry and lets the
        // password, authorization name and domain be empty.
        SipFixture f;
        f.EditedView().Set_SipSettings__ServerListenPort(7000);
        f.asRead = f.edited;
        f.Load(true);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // The server is emptied first, which lets the three texts after it be empty too.
        TypeText(f.Edit("txtSipServer"), "");
        for (const char *name : {"txtSipPassword", "txtSipAuthorizationName", "txtSipDomain"})
            TypeText(f.Edit(name), "");
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The port 7000 and the expiry 5 survive the emptying, on screen and in the image.
        QCOMPARE(f.Edit("txtSipServerListenPort")->text(), QString("7000"));
        QCOMPARE(f.EditedView().Get_SipSettings__ServerListenPort(), QString("7000"));
        QCOMPARE(f.EditedView().Get_SipSettings__RegisterExpireTimeInMinutes(), QString("5"));
        QCOMPARE(f.EditedView().Get_SipSettings__UserPassword(), QString());
        for (const char *name : {"lblSipPassword__Warnings", "lblSipAuthorizationName__Warnings", "lblSipDomain__Warnings"})
            QVERIFY(f.Warning(name)->isHidden());

        // The user ID stays required.
        TypeText(f.Edit("txtSipUserID"), "");
        // An empty user ID is still refused, and the stored 100 is kept.
        QCOMPARE(LastReport(spy), QString("1,0"));
        QVERIFY(f.Warning("lblSipUserID__Warnings")->isVisible());
        QCOMPARE(f.EditedView().Get_SipSettings__UserId(), QString("100"));
    }

    // Without a server, the port and the expiry write what they show when the device takes it; one
    // it does not take is refused as with a server: its warning shows, the device keeps its bytes and
    // Apply waits.
    void portAndExpiryWithoutAServer_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("written"); // empty: nothing
        const auto row = [](const char *name, const char *field, const char *typed, int offset, const QByteArray &written) {
            QTest::newRow(name) << field << typed << offset << written;
        };
        // 7010 is 0x1B62 and 65500 is 0xFFDC, both written high byte first. The ports 2 and 65501,
        // an empty port, an expiry of 0 and an empty expiry have no written bytes and are refused.
        row("port 7010", "txtSipServerListenPort", "7010", 0x1A0, QByteArray::fromHex("1b62"));
        row("port 65500", "txtSipServerListenPort", "65500", 0x1A0, QByteArray::fromHex("ffdc"));
        row("port 2", "txtSipServerListenPort", "2", 0x1A0, QByteArray());
        row("port 65501", "txtSipServerListenPort", "65501", 0x1A0, QByteArray());
        row("port empty", "txtSipServerListenPort", "", 0x1A0, QByteArray());
        row("expiry 7", "txtSipRegExpireTimeInMinutes", "7", 0x1A8, QByteArray::fromHex("07"));
        row("expiry 10", "txtSipRegExpireTimeInMinutes", "10", 0x1A8, QByteArray::fromHex("0a"));
        row("expiry 0", "txtSipRegExpireTimeInMinutes", "0", 0x1A8, QByteArray());
        row("expiry empty", "txtSipRegExpireTimeInMinutes", "", 0x1A8, QByteArray());
    }
    void portAndExpiryWithoutAServer()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, offset);
        QFETCH(QByteArray, written);
        // A zero address and port 7000 are copied into asRead, so the device has no server.
        SipFixture f;
        f.EditedView().Set_SipSettings__ServerIpAddress_Str("0.0.0.0");
        f.EditedView().Set_SipSettings__ServerListenPort(7000);
        f.asRead = f.edited;
        f.Load(true);
        QCOMPARE(f.Edit("txtSipServer")->text(), QString());
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        TypeText(f.Edit(field.toLatin1()), typed);
        // Refused rows report 1,0 with only that field's warning; accepted rows report 1,1 with no
        // warning.
        QCOMPARE(LastReport(spy), written.isEmpty() ? QString("1,0") : QString("1,1"));
        const QString warning = field == "txtSipServerListenPort" ? "lblServerPort__Warnings" : "lblRegExpireTime__Warnings";
        QCOMPARE(SipEdits::WarningsInSight(f), written.isEmpty() ? QStringList{warning} : QStringList());
        // For a refused row written is empty, so the replace changes nothing and expected stays
        // the device image.
        const QByteArray expected = QByteArray(f.asRead).replace(int(f.Base) + offset, written.size(), written);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // Without a server, a server port the device holds but would not take is not used: it shows no
    // sign and keeps its bytes through other edits, until a server makes the client use it.
    void unusedServerPortTheDeviceHolds()
    {
        SipFixture f;
        SipClientSection view(Raw(f.asRead), f.Size, f.Base);
        view.Set_SipSettings__ServerIpAddress_Str("0.0.0.0");
        // Port 0 is stored with no server; with a server, typing 2 is refused, as the ports rows
        // show.
        view.Set_SipSettings__ServerListenPort(0);
        f.edited = f.asRead;
        f.Load(true);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // An edit elsewhere neither shows the port's warning nor rewrites its bytes.
        TypeText(f.Edit("txtSipUserID"), "101");
        QCOMPARE(SipEdits::WarningsInSight(f), QStringList());
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, QByteArray(f.asRead).replace(int(f.Base), 4, QByteArray("101", 4))),
                 QString());
        // A typed server makes the stored port matter: its warning shows and Apply waits.
        TypeText(f.Edit("txtSipServer"), "192.168.1.20");
        QCOMPARE(SipEdits::WarningsInSight(f), QStringList{"lblServerPort__Warnings"});
        QCOMPARE(LastReport(spy), QString("1,0"));
    }

    void requiredTextsWithAServer_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("offset");
        QTest::newRow("user ID") << "txtSipUserID" << "lblSipUserID__Warnings" << 0x0;
        QTest::newRow("password") << "txtSipPassword" << "lblSipPassword__Warnings" << 0x88;
        QTest::newRow("authorization name") << "txtSipAuthorizationName" << "lblSipAuthorizationName__Warnings" << 0x1B4;
        QTest::newRow("domain") << "txtSipDomain" << "lblSipDomain__Warnings" << 0x110;
    }
    void requiredTextsWithAServer()
    {
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QFETCH(int, offset);
        SipFixture f;
        // Loaded with serverOptional but with the fixture's server kept, so these texts are
        // required.
        f.Load(true);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        QLineEdit *edit = f.Edit(field.toLatin1());
        // Emptying is refused: the warning shows, the report is 1,0 and the image is unchanged.
        TypeText(edit, "");
        QCOMPARE(LastReport(spy), QString("1,0"));
        QVERIFY(f.Warning(warning.toLatin1())->isVisible());
        QCOMPARE(f.edited, f.asRead);
        TypeText(edit, "abc");
        QCOMPARE(LastReport(spy), QString("1,1"));
        QVERIFY(f.Warning(warning.toLatin1())->isHidden());
        // The text abc and its zero fill four bytes at the field's offset.
        QCOMPARE(ModelImageCheck::Differences(
                     f.edited, QByteArray(f.asRead).replace(int(f.Base) + offset, 4, QByteArray("abc") + '\0')),
                 QString());
        QCOMPARE(edit->styleSheet(), widget_settings_panel::ChangedStyleSheet(edit));
    }

    void textsAreCutAt127Characters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("kept");
        // The texts keep 127 characters; the user ID field stops at its own limit of 64.
        QTest::newRow("password") << "txtSipPassword" << 0x88 << 127;
        QTest::newRow("authorization name") << "txtSipAuthorizationName" << 0x1B4 << 127;
        QTest::newRow("domain") << "txtSipDomain" << 0x110 << 127;
        QTest::newRow("server name") << "txtSipServer" << 0x240 << 127;
        QTest::newRow("user ID, field limit") << "txtSipUserID" << 0x0 << 64;
    }
    void textsAreCutAt127Characters()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, kept);
        SipFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        QString text;
        // 140 letters, a to z repeating.
        for (int i = 0; i < 140; ++i)
            text += QChar('a' + i % 26);
        PasteText(f.Edit(field.toLatin1()), text);
        QCOMPARE(f.Edit(field.toLatin1())->text(), text.left(kept));
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The kept characters and one zero byte are written; nothing beyond them.
        QByteArray expected = QByteArray(f.asRead).replace(int(f.Base) + offset, kept + 1, text.left(kept).toLatin1() + '\0');
        // A server name also zeroes the four address bytes.
        if (field == "txtSipServer")
            expected.replace(int(f.Base + 0x198), 4, QByteArray(4, 0));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    void ports_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        const struct { const char *field, *warning; int offset; } ports[] = {
            {"txtSipServerListenPort", "lblServerPort__Warnings", 0x1A0},
            {"txtSipLocalClientPort", "lblLocalSipPort__Warnings", 0x1A4},
            {"txtSipRtpAudioPort", "lblRtpAudioPort__Warnings", 0x1AC},
            {"txtSipRtpVideoPort", "lblRtpVideoPort__Warnings", 0x1B0},
        };
        // Each of the four port fields takes 3 to 65500 and refuses 2, 65501, an empty text and a
        // text with a letter.
        const struct { const char *typed; bool accepted; } values[] = {
            {"2", false}, {"3", true}, {"65500", true}, {"65501", false}, {"", false}, {"50a0", false}};
        for (const auto &port : ports)
            for (const auto &value : values)
                QTest::addRow("%s %s", port.field, value.typed)
                    << port.field << port.warning << port.offset << value.typed << value.accepted;
    }
    void ports()
    {
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QFETCH(int, offset);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        SipFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        PasteText(f.Edit(field.toLatin1()), typed);
        QCOMPARE(f.Warning(warning.toLatin1())->isVisible(), !accepted);
        QCOMPARE(LastReport(spy), accepted ? QString("1,1") : QString("1,0"));
        QByteArray expected = f.asRead;
        if (accepted) {
            // High byte first: 65500 gives ff, then dc.
            const uint16_t port = uint16_t(typed.toUInt());
            expected[int(f.Base) + offset] = char(port >> 8);
            expected[int(f.Base) + offset + 1] = char(port);
        }
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    void expiry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("report");
        // Empty and zero are refused and leave the stored 5; 1 and 10 are written as they are.
        QTest::newRow("empty") << "" << 5 << "1,0";
        QTest::newRow("zero") << "0" << 5 << "1,0";
        QTest::newRow("one") << "1" << 1 << "1,1";
        QTest::newRow("ten") << "10" << 10 << "1,1";
    }
    void expiry()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, report);
        SipFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        TypeText(f.Edit("txtSipRegExpireTimeInMinutes"), typed);
        QCOMPARE(LastReport(spy), report);
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), stored);
        QCOMPARE(f.Warning("lblRegExpireTime__Warnings")->isVisible(), report == "1,0");
    }

    void registrationOnAndOff()
    {
        SipFixture f;
        f.Load(false, true);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        QCheckBox *box = f.Box("chkSipRegistrationEnabled");
        QLineEdit *expiry = f.Edit("txtSipRegExpireTimeInMinutes");
        // Unticking writes 0 into the expiry byte, empties and disables the field, and drops its
        // changed mark.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), 0);
        QCOMPARE(expiry->text(), QString());
        QVERIFY(!expiry->isEnabled());
        QCOMPARE(expiry->styleSheet(), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // Ticking again writes 1, shows it and marks the field as changed.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), 1);
        QCOMPARE(expiry->text(), QString("1"));
        QVERIFY(expiry->isEnabled());
        QCOMPARE(expiry->styleSheet(), widget_settings_panel::ChangedStyleSheet(expiry));

        // A device whose registration is off loads unchecked, with the field empty and disabled.
        f.EditedView().Set_SipSettings__RegisterExpireTimeInMinutes(0);
        f.asRead = f.edited;
        f.Load(false, true);
        QVERIFY(!box->isChecked());
        QVERIFY(!expiry->isEnabled());
        QCOMPARE(expiry->text(), QString());

        // Minutes the device does not take leave the minute the box registered with.
        QTest::mouseClick(box, Qt::LeftButton);
        TypeText(expiry, "7");
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), 7);
        // The empty field is refused and leaves the 1 the box wrote.
        TypeText(expiry, "");
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), 1);
        QCOMPARE(LastReport(spy), QString("1,0"));
    }

    // The box shows what Apply sends. Firmware that needs a server does not take registration off:
    // the keyboard, which the press gate lets through, is refused as a press is and the box goes back
    // quietly; where the firmware takes it off, the box writes what it shows, with or without a server.
    void registrationBoxShowsWhatIsSent_data()
    {
        QTest::addColumn<bool>("registrationOptional");
        QTest::addColumn<QString>("storedServer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("server needed, none stored") << false << "0.0.0.0" << true;
        QTest::newRow("server needed, one stored") << false << "192.168.1.20" << true;
        QTest::newRow("registration optional, no server stored") << true << "0.0.0.0" << false;
    }
    void registrationBoxShowsWhatIsSent()
    {
        QFETCH(bool, registrationOptional);
        QFETCH(QString, storedServer);
        QFETCH(bool, refused);
        SipFixture f;
        f.EditedView().Set_SipSettings__ServerIpAddress_Str(storedServer);
        f.asRead = f.edited;
        f.Load(false, registrationOptional);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        QCheckBox *box = f.Box("chkSipRegistrationEnabled");
        QLineEdit *expiry = f.Edit("txtSipRegExpireTimeInMinutes");
        // Space on the focused box reaches the firmware gate, as a press does.
        box->setFocus();
        // Every message box that appears is answered with OK.
        const SeenMessageBox seen = answerMessageBoxes([&] { QTest::keyClick(box, Qt::Key_Space); }, pressOk);
        QCOMPARE(seen.count, refused ? 1 : 0);
        if (refused) {
            // On a refusal the gate's warning shows and no change is signalled.
            QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QCOMPARE(spy.count(), 0);
        }
        QCOMPARE(box->isChecked(), refused);
        QCOMPARE(expiry->text(), refused ? QString("5") : QString());
        QCOMPARE(expiry->isEnabled(), refused);

        // A valid server forces a report, which exposes the expiry byte: 5 when the click was
        // refused, 0 when it was taken.
        TypeText(f.Edit("txtSipServer"), "pbx.example.com");
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(int(f.edited.at(int(f.Base + 0x1A8))), refused ? 5 : 0);
    }

    void registrationLockedByFirmware()
    {
        SipFixture f;
        f.EditedView().Set_SipSettings__RegisterExpireTimeInMinutes(0);
        f.asRead = f.edited;
        // Registration not optional with an expiry of 0 stored: the page loads checked and shows
        // 0.
        f.Load(false, false);
        QCheckBox *box = f.Box("chkSipRegistrationEnabled");
        QVERIFY(box->isChecked());
        QCOMPARE(f.Edit("txtSipRegExpireTimeInMinutes")->text(), QString("0"));
        // The press meets the gate, the box stays checked and the image is not written.
        const SeenMessageBox seen = Press(box);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
        QVERIFY(box->isChecked());
        QCOMPARE(f.edited, f.asRead);
    }

    void disablingAndReenablingTheClient()
    {
        SipFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        PasteText(f.Edit("txtSipDomain"), "other.lan");
        // The domain is taken, the local port 2 is refused, so the report is 1,0.
        TypeText(f.Edit("txtSipLocalClientPort"), "2");
        QCOMPARE(LastReport(spy), QString("1,0"));

        QCheckBox *enable = f.Box("chkSipClientEnabled");
        // Turning the client off hides the group and reports 1,1 despite the refused port. It
        // writes flag 0 and the accepted domain, and the port keeps its bytes.
        QTest::mouseClick(enable, Qt::LeftButton);
        QCOMPARE(LastReport(spy), QString("1,1"));
        QVERIFY(f.panel.findChild<QGroupBox *>("groupBoxSipClientSettings")->isHidden());
        QByteArray expected = f.asRead;
        expected[int(f.Base + 0x23C)] = 0;
        expected.replace(int(f.Base + 0x110), 10, QByteArray("other.lan") + '\0');
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());

        // Enabling shows the fields as they were, the refused port with its warning, and checks them all.
        QTest::mouseClick(enable, Qt::LeftButton);
        QCOMPARE(f.Edit("txtSipDomain")->text(), QString("other.lan"));
        QCOMPARE(f.Edit("txtSipLocalClientPort")->text(), QString("2"));
        QVERIFY(f.Warning("lblLocalSipPort__Warnings")->isVisible());
        QCOMPARE(LastReport(spy), QString("1,0"));
        QCOMPARE(ModelImageCheck::Differences(f.edited, QByteArray(expected).replace(int(f.Base + 0x23C), 1, "\x01")),
                 QString());
        // 5062 is the device's own port, so correcting it makes the page acceptable again.
        TypeText(f.Edit("txtSipLocalClientPort"), "5062");
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(f.Edit("txtSipDomain")->styleSheet(), widget_settings_panel::ChangedStyleSheet(f.Edit("txtSipDomain")));
        // Pasting the device's domain leaves nothing different, so the report is 0,1. Its shorter
        // text must also restore the tail that other.lan left.
        PasteText(f.Edit("txtSipDomain"), "sip.lan");
        QCOMPARE(LastReport(spy), QString("0,1"));
        // The name the device holds keeps its bytes: the longer one typed before leaves no tail.
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.asRead), QString());
    }

    // A text deleted key by key down to one the page refuses, then hidden by the client box: the
    // field keeps the device's bytes, not the last text the page took, and only the box's flag is sent.
    void refusedTextHiddenByTheBoxKeepsTheDevicesBytes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("user ID") << "txtSipUserID";
        QTest::newRow("password") << "txtSipPassword";
        QTest::newRow("authorization name") << "txtSipAuthorizationName";
        QTest::newRow("domain") << "txtSipDomain";
        QTest::newRow("server") << "txtSipServer";
    }
    void refusedTextHiddenByTheBoxKeepsTheDevicesBytes()
    {
        QFETCH(QString, field);
        SipFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        QLineEdit *edit = f.Edit(field.toLatin1());
        edit->setFocus();
        edit->end(false);
        // The loop ends at the empty text, which each of these fields refuses.
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(LastReport(spy), QString("1,0"));
        // The image is back at the device's bytes, not at those of any shorter text on the way.
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.asRead), QString());
        QTest::mouseClick(f.Box("chkSipClientEnabled"), Qt::LeftButton);
        QCOMPARE(LastReport(spy), QString("1,1"));
        // Only the client flag at 0x23C drops to 0.
        const QByteArray expected = QByteArray(f.asRead).replace(int(f.Base + 0x23C), 1, QByteArray(1, '\0'));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // A refused server leaves a name the device holds without an end as it is, byte for byte.
    void refusedServerKeepsANameWithoutAnEnd()
    {
        SipFixture f;
        eeprom__section_sip_settings view(PanelTest::Raw(f.asRead), f.Size, f.Base);
        view.Set_SipSettings__ServerIpAddress_Str("0.0.0.0");
        // 136 bytes of n, with no terminating zero.
        f.asRead.replace(int(f.Base + 0x240), 136, QByteArray(136, 'n'));
        f.edited = f.asRead;
        f.Load();
        PasteText(f.Edit("txtSipServer"), "pbx.lan");
        // pbx.lan is taken and written, then pbx1 is refused. All 136 bytes must return, including
        // those pbx.lan overwrote.
        PasteText(f.Edit("txtSipServer"), "pbx1");
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.asRead), QString());
    }

    // The page hands over what it shows, whatever the order of the edits: a field the page takes
    // sends its text, a refused one keeps the device's bytes with its warning in sight and holds
    // Apply off (a refused server counts as the device's server).
    void editSequences_data()
    {
        QTest::addColumn<bool>("serverOptional");
        QTest::addColumn<bool>("registrationOptional");
        // steps are SipEdits commands: erase:widget, type:widget:text or click:widget. fields are
        // SipEdits::Put assignments.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("fields"); // what differs from the device's image
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("report");
        // What differs when the client has no server: a zero address and an empty name.
        const QStringList noServer = {"server=0.0.0.0", "url="};
        const struct { const char *name, *edit, *field, *warning; } texts[] = {
            {"password", "txtSipPassword", "password=", "lblSipPassword__Warnings"},
            {"authorization name", "txtSipAuthorizationName", "authname=", "lblSipAuthorizationName__Warnings"},
            {"domain", "txtSipDomain", "domain=", "lblSipDomain__Warnings"},
        };
        // For each text: clearing it with no server is taken in either order, a server typed back
        // makes it required again, and the client box sends only its flag.
        for (const auto &text : texts) {
            const QString erase = QStringLiteral("erase:%1").arg(text.edit);
            QTest::addRow("%s cleared, then no server", text.name)
                << true << true << QStringList{erase, "erase:txtSipServer"} << noServer + QStringList{text.field}
                << QStringList() << "1,1";
            QTest::addRow("no server, then %s cleared", text.name)
                << true << true << QStringList{"erase:txtSipServer", erase} << noServer + QStringList{text.field}
                << QStringList() << "1,1";
            QTest::addRow("%s cleared without a server, then the server typed", text.name)
                << true << true << QStringList{"erase:txtSipServer", erase, "type:txtSipServer:192.168.1.20"}
                << QStringList() << QStringList{text.warning} << "1,0";
            QTest::addRow("%s cleared without a server, the server typed, the client off", text.name)
                << true << true
                << QStringList{"erase:txtSipServer", erase, "type:txtSipServer:192.168.1.20", "click:chkSipClientEnabled"}
                << QStringList{"enabled=0"} << QStringList() << "1,1";
            QTest::addRow("refused server, then %s cleared", text.name)
                << true << true << QStringList{"type:txtSipServer:100", erase} << QStringList()
                << QStringList{"lblServerUrlOrIP__Warnings", text.warning} << "1,0";
            QTest::addRow("refused server, %s cleared, the client off", text.name)
                << true << true << QStringList{"type:txtSipServer:100", erase, "click:chkSipClientEnabled"}
                << QStringList{"enabled=0"} << QStringList() << "1,1";
            QTest::addRow("server needed, %s cleared, then the server", text.name)
                << false << true << QStringList{erase, "erase:txtSipServer"} << QStringList()
                << QStringList{"lblServerUrlOrIP__Warnings", text.warning} << "1,0";
            QTest::addRow("server needed, refused server, then %s cleared", text.name)
                << false << true << QStringList{"type:txtSipServer:100", erase} << QStringList()
                << QStringList{"lblServerUrlOrIP__Warnings", text.warning} << "1,0";
        }
        // A refused server counts as a server, so the emptied port is refused as well.
        QTest::newRow("refused server, then the server port cleared")
            << true << true << QStringList{"type:txtSipServer:100", "erase:txtSipServerListenPort"} << QStringList()
            << QStringList{"lblServerPort__Warnings", "lblServerUrlOrIP__Warnings"} << "1,0";
        QTest::newRow("refused server, then the expiry cleared")
            << true << true << QStringList{"type:txtSipServer:100", "erase:txtSipRegExpireTimeInMinutes"}
            << QStringList() << QStringList{"lblRegExpireTime__Warnings", "lblServerUrlOrIP__Warnings"} << "1,0";
        QTest::newRow("server name, then the password cleared")
            << true << true << QStringList{"type:txtSipServer:pbx.lan", "erase:txtSipPassword"}
            << QStringList{"server=0.0.0.0", "url=pbx.lan"} << QStringList{"lblSipPassword__Warnings"} << "1,0";
        // Turning registration off clears the emptied expiry's refusal and writes expiry 0.
        for (const bool serverOptional : {false, true}) {
            QTest::addRow("expiry cleared, then registration off%s", serverOptional ? ", server optional" : "")
                << serverOptional << true
                << QStringList{"erase:txtSipRegExpireTimeInMinutes", "click:chkSipRegistrationEnabled"}
                << QStringList{"expiry=0"} << QStringList() << "1,1";
        }
        // Registration not optional: the click is refused, so the emptied expiry stays refused.
        QTest::newRow("registration locked, expiry cleared")
            << true << false << QStringList{"erase:txtSipRegExpireTimeInMinutes", "click:chkSipRegistrationEnabled"}
            << QStringList() << QStringList{"lblRegExpireTime__Warnings"} << "1,0";
        // A server port or expiry the device does not take shows its sign and holds Apply off on
        // every firmware, with a server or without one.
        const struct { const char *name, *step, *warning; } refusedNumbers[] = {
            {"server port 0.0.0.0", "type:txtSipServerListenPort:0.0.0.0", "lblServerPort__Warnings"},
            {"server port 999999", "type:txtSipServerListenPort:999999", "lblServerPort__Warnings"},
            {"server port emptied", "erase:txtSipServerListenPort", "lblServerPort__Warnings"},
            {"expiry emptied", "erase:txtSipRegExpireTimeInMinutes", "lblRegExpireTime__Warnings"},
        };
        for (const auto &number : refusedNumbers)
            for (const bool serverOptional : {false, true})
                for (const bool registrationOptional : {false, true}) {
                    const QString name = QStringLiteral("no server, %1").arg(number.name);
                    // Where a server is needed, erasing it is refused too, which adds the server
                    // warning.
                    const QStringList warnings = serverOptional ? QStringList{number.warning}
                                                                : QStringList{number.warning, "lblServerUrlOrIP__Warnings"};
                    addKindRow(qPrintable(name), serverOptional, registrationOptional)
                        << QStringList{"erase:txtSipServer", number.step} << (serverOptional ? noServer : QStringList())
                        << warnings << "1,0";
                }
        QTest::newRow("no server, server port taken")
            << true << true << QStringList{"erase:txtSipServer", "type:txtSipServerListenPort:7010"}
            << noServer + QStringList{"serverport=7010"} << QStringList() << "1,1";
        // With no server, turning registration off writes expiry 0 beside the zero address and the
        // empty name.
        QTest::newRow("no server, registration off")
            << true << true << QStringList{"erase:txtSipServer", "click:chkSipRegistrationEnabled"}
            << noServer + QStringList{"expiry=0"} << QStringList() << "1,1";
        // The refused port keeps its warning once the server is back. The retyped server equals
        // the device's, so no field differs.
        QTest::newRow("no server, port not taken, the server back")
            << true << true
            << QStringList{"erase:txtSipServer", "type:txtSipServerListenPort:2", "type:txtSipServer:192.168.1.20"}
            << QStringList() << QStringList{"lblServerPort__Warnings"} << "1,0";
        // Turning the client off lets an empty password pass even where a server is needed; only
        // the flag is sent.
        QTest::newRow("server needed, password cleared, the client off")
            << false << false << QStringList{"erase:txtSipPassword", "click:chkSipClientEnabled"}
            << QStringList{"enabled=0"} << QStringList() << "1,1";
        // Texts a fresh page would show otherwise: a number with a leading zero or a blank, a
        // character the device's code page lacks. Each is refused and keeps the device's bytes;
        // hidden by the client box it holds Apply off no more.
        const struct { const char *name, *edit, *typed, *warning; } unreadable[] = {
            {"server port with a leading zero", "txtSipServerListenPort", "05060", "lblServerPort__Warnings"},
            {"local port with a leading zero", "txtSipLocalClientPort", "05062", "lblLocalSipPort__Warnings"},
            {"audio port with a blank after it", "txtSipRtpAudioPort", "4000 ", "lblRtpAudioPort__Warnings"},
            {"video port with a blank before it", "txtSipRtpVideoPort", " 4010", "lblRtpVideoPort__Warnings"},
            {"expiry with a leading zero", "txtSipRegExpireTimeInMinutes", "05", "lblRegExpireTime__Warnings"},
            {"user ID in Greek", "txtSipUserID", "100\u03A9", "lblSipUserID__Warnings"},
            {"password in Greek", "txtSipPassword", "pw\u03A9", "lblSipPassword__Warnings"},
            {"authorization name in Cyrillic", "txtSipAuthorizationName", "\u0414100",
             "lblSipAuthorizationName__Warnings"},
            {"domain in Greek", "txtSipDomain", "sip.lan\u03A9", "lblSipDomain__Warnings"},
            {"server name in Greek", "txtSipServer", "sip.\u03A9.it", "lblServerUrlOrIP__Warnings"},
        };
        for (const auto &text : unreadable) {
            // fromUtf8 keeps the Greek and Cyrillic letters of the rows.
            const QString typed = QStringLiteral("type:%1:%2").arg(text.edit, QString::fromUtf8(text.typed));
            QTest::addRow("%s refused", text.name)
                << false << true << QStringList{typed} << QStringList() << QStringList{text.warning} << "1,0";
            QTest::addRow("%s hidden by the client box", text.name)
                << false << true << QStringList{typed, "click:chkSipClientEnabled"} << QStringList{"enabled=0"}
                << QStringList() << "1,1";
        }
    }
    void editSequences()
    {
        QFETCH(bool, serverOptional);
        QFETCH(bool, registrationOptional);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, warnings);
        QFETCH(QString, report);
        SipFixture f;
        f.Load(serverOptional, registrationOptional);
        QSignalSpy spy(&f.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
        // The steps run in row order on the live page.
        for (const QString &step : qAsConst(steps))
            SipEdits::Run(f, step);
        QByteArray expected = f.asRead;
        // The expected image comes from writing each listed field through a section view over a
        // copy of the device image.
        SipClientSection expectedView(Raw(expected), f.Size, f.Base);
        for (const QString &field : qAsConst(fields))
            SipEdits::Put(expectedView, field);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        // Nothing outside the SIP section may change.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, f.asRead, {{f.Base, SipFixture::SectionSize}}), QString());
        // The expected warning names are sorted before the comparison.
        warnings.sort();
        QCOMPARE(SipEdits::WarningsInSight(f), warnings);
        QCOMPARE(LastReport(spy), report);
        // When the page accepts its state, SipEdits::RoundTripFaults must find nothing under the
        // same firmware flags.
        if (report.endsWith('1'))
            QCOMPARE(SipEdits::RoundTripFaults(f, serverOptional, registrationOptional), QString());
    }

    void disabledClientLoadsHidden()
    {
        SipFixture f;
        // The client flag is off on the device: the box loads unchecked and the group hidden.
        f.EditedView().Set_SipSettings__ClientIsEnabled(false);
        f.asRead = f.edited;
        f.Load();
        QVERIFY(!f.Box("chkSipClientEnabled")->isChecked());
        QVERIFY(f.panel.findChild<QGroupBox *>("groupBoxSipClientSettings")->isHidden());
        // Ticking shows the stored fields and writes only the flag byte, as 1.
        QTest::mouseClick(f.Box("chkSipClientEnabled"), Qt::LeftButton);
        QCOMPARE(f.Edit("txtSipUserID")->text(), QString("100"));
        QCOMPARE(f.Edit("txtSipRegExpireTimeInMinutes")->text(), QString("5"));
        QByteArray expected = f.asRead;
        expected[int(f.Base + 0x23C)] = 1;
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }
};

CORDANE_TEST_MAIN(TestSipClientPanel)
#include "tst_sip_client_panel.moc"
