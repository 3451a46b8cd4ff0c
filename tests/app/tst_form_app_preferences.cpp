/*
 * Tests the preferences dialog by storing settings, showing the dialog so it loads them, driving
 * its fields and buttons, and reading the stored settings back. Each test gets a fresh temporary
 * settings directory, a new dialog under a throwaway parent window, and a test-owned adapter list
 * with two cards that the dialog reads in place of the real network cards. Fields and labels are
 * found by object name, and a missing name stops the whole run. The debug lines the dialog prints
 * on show and close are declared expected wherever a show or a Save happens, so they are not
 * reported as stray output.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "appsettings.h"
#include "form_app_preferences.h"
#include "messagebox_watcher.h"
#include "preferences_test_adapters.h"
#include "previous_release_settings.h"
#include "TestRegistry.h"

class TestFormAppPreferences : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> settingsDir;
    // Card list handed to the dialog in init; tests change it before showing the dialog or before
    // clicking Refresh, and the dialog's card combo and detail labels follow it.
    PreferencesTestAdapters adapters;
    std::unique_ptr<QWidget> parentWindow;
    // Owned by parentWindow, which deletes it in cleanup; the pointer is only valid between init
    // and cleanup.
    form_app_preferences *dialog = nullptr;

    // qFatal stops the run at once when a renamed or missing widget is asked for, instead of
    // failing later on a null pointer.
    template <typename T> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    QPushButton *saveButton() const { return child<QPushButton>("btnSavePreferences"); }
    QLabel *warnings() const { return child<QLabel>("lblSettingsWarnings"); }
    // Only this exact style sheet counts as marked; any other styling, including an equivalent red
    // written differently, reads as not red.
    static bool isRed(QLineEdit *field) { return field->styleSheet() == QLatin1String("QLineEdit { background: red;}"); }
    // Each call builds its own AppSettings, which reads and writes in the directory set by init,
    // so values pass between the test and the dialog only through that store.
    static QString stored(const char *key) { return AppSettings().ReadSetting(key); }
    static void store(const char *key, const QString &value) { AppSettings().WriteSetting(key, value); }

    // Showing reloads the stored values and clears earlier red marks, as showLoadsTheStoredValues
    // and showClearsRedMarks check.
    void showDialog()
    {
        QTest::ignoreMessage(QtDebugMsg, "form_app_preferences::showEvent");
        dialog->show();
    }
    // Closing and showing again drops unsaved edits, because the show reloads every field from the
    // store.
    void reopen()
    {
        dialog->close();
        showDialog();
    }
    // Goes through real key events rather than setText, so the field's input check drops refused
    // characters as they are typed; for example, typing "60001" leaves "6000".
    static void retype(QLineEdit *field, const QString &keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
    // Save also closes the dialog, which is why the close debug line is expected here.
    void save()
    {
        QTest::ignoreMessage(QtDebugMsg, "form_app_preferences::closeEvent");
        saveButton()->click();
    }

private slots:
    // The store directory must be set before the dialog is built, because building it writes the
    // default settings, and formIsBuilt checks that they were written.
    void init()
    {
        settingsDir = std::make_unique<QTemporaryDir>();
        QVERIFY(settingsDir->isValid());
        AppSettings::Set_StoreDirectory(settingsDir->path());
        // Two cards: eth0 at index 0 and wlan0 at index 1, whose flags make the DHCP, disconnected
        // and wireless labels show in cardDetails.
        adapters.cards = {{"eth0", "10.0.0.5", false, false}, {"wlan0", "0.0.0.0", true, true}};
        parentWindow = std::make_unique<QWidget>();
        dialog = new form_app_preferences(parentWindow.get());
        dialog->SetNetworkAdapterSource(&adapters);
    }
    // The parent is reset after the close, which deletes the dialog; the store directory is
    // cleared before the temporary folder is removed.
    void cleanup()
    {
        QTest::ignoreMessage(QtDebugMsg, "form_app_preferences::closeEvent");
        dialog->close();
        parentWindow.reset();
        AppSettings::Set_StoreDirectory(QString());
        settingsDir.reset();
    }

    void formIsBuilt()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Preferences"));
        // Equal minimum and maximum sizes keep the dialog at a fixed size.
        QCOMPARE(dialog->minimumSize(), QSize(909, 354));
        QCOMPARE(dialog->maximumSize(), QSize(909, 354));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(edit("txtDefaultNewDoorPanelsName")->maxLength(), 25);
        QCOMPARE(edit("txtDefaultNewIntercomsName")->maxLength(), 25);
        QCOMPARE(edit("txtDefaultNewIO_ModulesName")->maxLength(), 23);
        QCOMPARE(edit("txtDefaultFirstIdForNewDevices")->maxLength(), 5);
        QCOMPARE(edit("txtDefaultSubnetForNewDevices")->maxLength(), 25);
        QCOMPARE(child<QLabel>("label_4")->text(), QStringLiteral("Default First ID for New Devices (Between 2 and 59999)"));
        QCOMPARE(child<QCheckBox>("chkWorkOffline")->text(), QStringLiteral("Work in OFFLINE Mode"));
        QCOMPARE(saveButton()->geometry(), QRect(810, 320, 91, 23));
        // Checked without showing the dialog, so building the dialog is what writes the defaults.
        QVERIFY(!stored(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES).isEmpty()); // defaults written
    }

    // Only three keys are stored; the intercom prefix, first ID and subnet come from the defaults
    // written when the dialog was built.
    void showLoadsTheStoredValues()
    {
        store(APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL, "PANEL_");
        store(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, "4");
        store(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES, "0");
        showDialog();
        QCOMPARE(edit("txtDefaultNewDoorPanelsName")->text(), QStringLiteral("PANEL_"));
        QCOMPARE(edit("txtDefaultNewIntercomsName")->text(), QStringLiteral("INT__"));
        QCOMPARE(edit("txtDefaultFirstIdForNewDevices")->text(), QStringLiteral("100"));
        QCOMPARE(edit("txtDefaultSubnetForNewDevices")->text(), QStringLiteral("255.255.255.0"));
        QVERIFY(saveButton()->isEnabled());
        QCOMPARE(child<QComboBox>("cmbDefaultLanguage_ForNewDevices")->count(), 7);
        // Language "4" selects index 4 of the seven entries, which is German.
        QCOMPARE(child<QComboBox>("cmbDefaultLanguage_ForNewDevices")->currentText(), QStringLiteral("German"));
        QVERIFY(!child<QCheckBox>("chkWorkOffline")->isChecked());
        QVERIFY(!child<QCheckBox>("chkAcceptConnectionsFromDevices")->isChecked());
        // No value is stored for this box, so it shows checked by default, and the card controls
        // stay hidden.
        QVERIFY(child<QCheckBox>("chkLetTheProgramDecideNetworkCardToUse")->isChecked());
    }

    // Settings.ini as the previous release wrote it: each address shown as it means, none refused,
    // and Save stores them so.
    void previousReleaseFileShowsTheValuesMeant()
    {
        // Writes a settings file in the previous release's format into the current store
        // directory.
        QVERIFY(PreviousReleaseSettings::Install());
        showDialog();
        const QList<QPair<const char *, QString>> shown = {
            {"txtDefaultFirstIpForNewDevices", "192.168.1.100"}, {"txtDefaultSubnetForNewDevices", "255.255.255.0"},
            {"txtDefaultGatewayForNewDevices", "192.168.1.1"},   {"txtDefaultDNS_1_ForNewDevices", "8.8.8.8"},
            {"txtDefaultDNS_2_ForNewDevices", "8.8.4.4"},        {"txtDefaultFirstIdForNewDevices", "100"},
        };
        for (const auto &field : shown) {
            QCOMPARE(edit(field.first)->text(), field.second);
            QVERIFY2(!isRed(edit(field.first)), field.first);
        }
        QCOMPARE(warnings()->text(), QString());
        QVERIFY(saveButton()->isEnabled());
        save();
        // Reads the INI file directly rather than through AppSettings, so the check covers the
        // text Save actually wrote to disk.
        QCOMPARE(QSettings(AppSettings::Get_StoreFilePath(), QSettings::IniFormat)
                     .value(APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES)
                     .toString(),
                 QStringLiteral("255.255.255.0"));
    }

    // A stored value the dialog refuses is marked as it opens, with why; Save waits.
    void storedValueItRefusesIsMarkedAsItOpens_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::newRow("gateway") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "999.1.1.1"
                                 << "txtDefaultGatewayForNewDevices"
                                 << "Default Gateway for New Devices: \"999.1.1.1\" is not a usable IP address";
        QTest::newRow("mask") << APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES << "255.000.255.000"
                              << "txtDefaultSubnetForNewDevices"
                              << "Default Subnet for New Devices: \"255.0.255.0\" is not a subnet mask";
        QTest::newRow("DNS") << APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES << "8.8.8"
                             << "txtDefaultDNS_1_ForNewDevices"
                             << "Default Primary DNS for New Devices (Can be blank): \"8.8.8\" is not a usable IP "
                                "address";
        QTest::newRow("first ID below 2") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "001"
                                          << "txtDefaultFirstIdForNewDevices"
                                          << "Default First ID for New Devices (Between 2 and 59999): \"1\" is below 2";
        QTest::newRow("first address is the gateway")
            << APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES << "192.168.001.001" << "txtDefaultFirstIpForNewDevices"
            << "Default First IP Address for New Devices: \"192.168.1.1\" is the same as the gateway";
    }
    void storedValueItRefusesIsMarkedAsItOpens()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        // store takes a const char* key, while the data column is a QString.
        store(key.toLatin1().constData(), stored);
        showDialog();
        // Only the field named in the row is red; every other line edit in the dialog must stay
        // unmarked.
        for (QLineEdit *shown : dialog->findChildren<QLineEdit *>())
            QCOMPARE(isRed(shown), shown->objectName() == field);
        QCOMPARE(warnings()->text(), warning);
        QVERIFY(warnings()->isVisible());
        QVERIFY(!saveButton()->isEnabled());
    }

    // Seven entries exist, so valid indexes run from 0 to 6; a value out of range, negative or not
    // a number falls back to index 0.
    void storedLanguage_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("6") << "6" << 6;
        QTest::newRow("7") << "7" << 0;
        QTest::newRow("not a number") << "xx" << 0;
        QTest::newRow("negative") << "-1" << 0;
    }
    void storedLanguage()
    {
        QFETCH(QString, value);
        QFETCH(int, index);
        store(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, value);
        showDialog();
        QCOMPARE(child<QComboBox>("cmbDefaultLanguage_ForNewDevices")->currentIndex(), index);
        save();
        // Save writes back the index shown, so a stored "7" becomes "0".
        QCOMPARE(stored(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES), QString::number(index));
    }

    // text is what stays in the field after typing the keys, and valid means the field is not red
    // and Save is enabled. In "99999", the fifth digit is refused because it would pass the
    // field's limit, so "9999" remains and is accepted.
    void firstIdTyping_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1") << "1" << "1" << false;
        QTest::newRow("2") << "2" << "2" << true;
        QTest::newRow("60000") << "60000" << "60000" << true;
        QTest::newRow("60001 last digit refused") << "60001" << "6000" << true;
        QTest::newRow("99999 refused past 9999") << "99999" << "9999" << true;
        QTest::newRow("sixth digit refused") << "123456" << "12345" << true;
        QTest::newRow("letters refused") << "1a" << "1" << false;
        QTest::newRow("empty") << "" << "" << false;
    }
    void firstIdTyping()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        showDialog();
        QLineEdit *field = edit("txtDefaultFirstIdForNewDevices");
        retype(field, keys);
        QCOMPARE(field->text(), text);
        QCOMPARE(isRed(field), !valid);
        QCOMPARE(saveButton()->isEnabled(), valid);
    }

    void fieldChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first IP") << "txtDefaultFirstIpForNewDevices" << "192.168.1.50" << true;
        QTest::newRow("first IP equal to gateway") << "txtDefaultFirstIpForNewDevices" << "192.168.1.1" << false;
        QTest::newRow("first IP multicast") << "txtDefaultFirstIpForNewDevices" << "224.0.0.1" << false;
        QTest::newRow("first IP three parts") << "txtDefaultFirstIpForNewDevices" << "192.168.1" << false;
        QTest::newRow("gateway") << "txtDefaultGatewayForNewDevices" << "192.168.1.254" << true;
        QTest::newRow("gateway bad") << "txtDefaultGatewayForNewDevices" << "192.168.1.0" << false;
        QTest::newRow("subnet") << "txtDefaultSubnetForNewDevices" << "255.255.0.0" << true;
        QTest::newRow("subnet with a hole") << "txtDefaultSubnetForNewDevices" << "255.0.255.0" << false;
        QTest::newRow("DNS empty") << "txtDefaultDNS_1_ForNewDevices" << "" << true;
        QTest::newRow("DNS zero") << "txtDefaultDNS_2_ForNewDevices" << "0.0.0.0" << true;
        QTest::newRow("DNS address") << "txtDefaultDNS_2_ForNewDevices" << "1.1.1.1" << true;
        QTest::newRow("DNS bad") << "txtDefaultDNS_1_ForNewDevices" << "300.1.1.1" << false;
        QTest::newRow("DNS refused address") << "txtDefaultDNS_1_ForNewDevices" << "9.9.9.9" << false;
        QTest::newRow("prefix anything") << "txtDefaultNewIntercomsName" << "" << true;
    }
    void fieldChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        showDialog();
        QLineEdit *changed = edit(field.toLatin1().constData());
        // Setting a different text first makes the second setText a real change, so the field is
        // checked even when the row's text equals what the dialog loaded, for example an empty DNS
        // field.
        changed->setText(text.isEmpty() ? "x" : text + "x");
        changed->setText(text);
        QCOMPARE(isRed(changed), !valid);
        // The warning label is empty exactly when the field is accepted.
        QCOMPARE(warnings()->text().isEmpty(), valid);
        QCOMPARE(saveButton()->isEnabled(), valid);
    }

    void everyEditRevalidatesEveryField()
    {
        showDialog();
        edit("txtDefaultGatewayForNewDevices")->setText("bad");
        QVERIFY(isRed(edit("txtDefaultGatewayForNewDevices")));
        // An edit in an unrelated field re-runs the check of every field, so the gateway stays red
        // and Save stays disabled.
        QTest::keyClicks(edit("txtDefaultNewDoorPanelsName"), "A");
        QVERIFY(isRed(edit("txtDefaultGatewayForNewDevices")));
        QVERIFY(!saveButton()->isEnabled());
        edit("txtDefaultGatewayForNewDevices")->setText("192.168.1.2");
        QVERIFY(!isRed(edit("txtDefaultGatewayForNewDevices")));
        QVERIFY(saveButton()->isEnabled());
    }

    void blanksInDnsAreRemoved()
    {
        showDialog();
        QLineEdit *dns = edit("txtDefaultDNS_1_ForNewDevices");
        retype(dns, "1. 1 .1.1");
        QCOMPARE(dns->text(), QStringLiteral("1.1.1.1"));
        QVERIFY(!isRed(dns));
    }

    void saveWritesEveryKey()
    {
        showDialog();
        edit("txtDefaultNewDoorPanelsName")->setText("D_");
        edit("txtDefaultNewIntercomsName")->setText("I_");
        edit("txtDefaultNewIO_ModulesName")->setText("M_");
        edit("txtDefaultFirstIdForNewDevices")->setText("200");
        edit("txtDefaultFirstIpForNewDevices")->setText("10.1.1.10");
        edit("txtDefaultGatewayForNewDevices")->setText("10.1.1.1");
        edit("txtDefaultSubnetForNewDevices")->setText("255.255.0.0");
        edit("txtDefaultDNS_1_ForNewDevices")->setText("");
        edit("txtDefaultDNS_2_ForNewDevices")->setText("1.0.0.1");
        child<QComboBox>("cmbDefaultLanguage_ForNewDevices")->setCurrentIndex(2);
        // The box starts checked, so this click unchecks it and lets a card be chosen; the setting
        // is stored as "0".
        child<QCheckBox>("chkLetTheProgramDecideNetworkCardToUse")->click();
        child<QComboBox>("cmbNetworkCardToUse")->setCurrentIndex(1);
        // The box starts checked, so this click stores "0"; Work Offline is left unchanged, so
        // Save raises no notice.
        child<QCheckBox>("chkAcceptConnectionsFromDevices")->click();
        QVERIFY(saveButton()->isEnabled());
        save();
        QVERIFY(!dialog->isVisible());

        const QList<QPair<const char *, QString>> expected = {
            {APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL, "D_"},
            {APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM, "I_"},
            {APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE, "M_"},
            {APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "200"},
            {APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, "10.1.1.10"},
            {APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, "10.1.1.1"},
            {APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES, "255.255.0.0"},
            {APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES, "0.0.0.0"},
            {APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES, "1.0.0.1"},
            {APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, "2"},
            {APP_SETTING__NETWORK_CARD_TO_USE_IDX, "1"},
            {APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0"},
            {APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0"},
            {APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES, "0"},
        };
        for (const auto &key : expected)
            QCOMPARE(stored(key.first), key.second);

        showDialog();
        QCOMPARE(edit("txtDefaultDNS_1_ForNewDevices")->text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(child<QComboBox>("cmbNetworkCardToUse")->currentIndex(), 1);
    }

    // Index 3 is past the two cards, so showing the dialog writes "0" back to the store at once,
    // without Save, and selects the first card.
    void storedCardIndexBeyondTheCards()
    {
        store(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "3");
        showDialog();
        QCOMPARE(stored(APP_SETTING__NETWORK_CARD_TO_USE_IDX), QStringLiteral("0"));
        auto *cards = child<QComboBox>("cmbNetworkCardToUse");
        QCOMPARE(cards->count(), 2);
        QCOMPARE(cards->currentText(), QStringLiteral("eth0"));
        QCOMPARE(child<QLabel>("lbl_network_card_model_value")->text(), QStringLiteral("Card model eth0"));
    }

    // Refresh rebuilds the list with the new third card and selects the stored index 0, not the
    // unsaved choice of wlan0, because the choice is stored only by Save.
    void refreshSelectsTheStoredCard()
    {
        store(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0");
        showDialog();
        auto *cards = child<QComboBox>("cmbNetworkCardToUse");
        cards->setCurrentIndex(1);
        QCOMPARE(child<QLabel>("lbl_network_card_model_value")->text(), QStringLiteral("Card model wlan0"));
        adapters.cards.append({"eth1", "10.0.0.6", false, false});
        child<QPushButton>("btnRefresh")->click();
        QCOMPARE(cards->count(), 3);
        QCOMPARE(cards->currentIndex(), 0);
        QCOMPARE(child<QLabel>("lbl_network_card_model_value")->text(), QStringLiteral("Card model eth0"));
        QVERIFY(cards->isVisible());
    }

    void cardDetails_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<bool>("disconnected");
        QTest::addColumn<bool>("wireless");
        QTest::newRow("cable") << 0 << false << false << false;
        QTest::newRow("wireless, DHCP, disconnected") << 1 << true << true << true;
    }
    void cardDetails()
    {
        QFETCH(int, card);
        QFETCH(bool, dhcp);
        QFETCH(bool, disconnected);
        QFETCH(bool, wireless);
        store(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0");
        showDialog();
        child<QComboBox>("cmbNetworkCardToUse")->setCurrentIndex(card);
        QCOMPARE(child<QLabel>("lbl_ip_address_value")->text(), adapters.cards[card].ip);
        // The mask and gateway labels read the same for both cards, so they are compared with
        // constants.
        QCOMPARE(child<QLabel>("lbl_subnet_mask_value")->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(child<QLabel>("lbl_gateway_ip_value")->text(), QStringLiteral("10.0.0.254"));
        QCOMPARE(child<QLabel>("lbl_dhcp_value")->isVisible(), dhcp);
        QCOMPARE(child<QLabel>("lbl_now_disconnected_value")->isVisible(), disconnected);
        for (const char *warning : {"lbl_wifi_warning_value_1", "lbl_wifi_warning_value_2", "lbl_wifi_warning_value_3"})
            QCOMPARE(child<QLabel>(warning)->isVisible(), wireless);
        QCOMPARE(stored(APP_SETTING__NETWORK_CARD_TO_USE_IDX), QStringLiteral("0")); // stored only by Save
    }

    // With the program left to choose, every one of these widgets is hidden. The DHCP,
    // disconnected and wireless labels count as visible at first only because the stored index 1
    // selects wlan0, whose flags turn them on.
    void programDecidesHidesTheCardPart()
    {
        store(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0");
        store(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "1");
        showDialog();
        const char *cardPart[] = {"cmbNetworkCardToUse", "btnRefresh", "lbl_network_card_model",
                                  "lbl_network_card_model_value", "lbl_ip_address", "lbl_ip_address_value",
                                  "lbl_subnet_mask", "lbl_subnet_mask_value", "lbl_gateway",
                                  "lbl_gateway_ip_value", "lbl_dhcp_value", "lbl_now_disconnected_value",
                                  "lbl_wifi_warning_value_1"};
        for (const char *name : cardPart)
            QVERIFY2(child<QWidget>(name)->isVisible(), name);
        child<QCheckBox>("chkLetTheProgramDecideNetworkCardToUse")->click();
        for (const char *name : cardPart)
            QVERIFY2(!child<QWidget>(name)->isVisible(), name);
        child<QCheckBox>("chkLetTheProgramDecideNetworkCardToUse")->click();
        for (const char *name : cardPart)
            QVERIFY2(child<QWidget>(name)->isVisible(), name);
    }

    // Going offline disables the accept box but keeps it checked, so Save still stores "1" for it,
    // and the box stays disabled when the dialog opens again.
    void offlineDisablesAcceptWithoutChangingIt()
    {
        showDialog();
        auto *accept = child<QCheckBox>("chkAcceptConnectionsFromDevices");
        QVERIFY(accept->isEnabled());
        QVERIFY(accept->isChecked());
        QTest::mouseClick(child<QCheckBox>("chkWorkOffline"), Qt::LeftButton);
        QVERIFY(!accept->isEnabled());
        QVERIFY(accept->isChecked());
        const SeenMessageBox seen = answerMessageBoxes([&] { save(); }, &pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(stored(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED), QStringLiteral("1"));
        QCOMPARE(stored(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES), QStringLiteral("1"));
        showDialog();
        QVERIFY(!child<QCheckBox>("chkAcceptConnectionsFromDevices")->isEnabled());
    }

    // A notice appears only when Save changes the offline setting: the first Save enters offline
    // mode, the second changes nothing and shows no box, and the third leaves offline mode.
    void offlineNotices()
    {
        const QString enter = "To enter OFFLINE MODE please close and then reopen this program";
        const QString exit = "To exit OFFLINE MODE please close and then reopen this program";
        // Fetched once before the first show; the same widget is clicked in all three rounds.
        auto *offline = child<QCheckBox>("chkWorkOffline");
        showDialog();
        offline->click();
        SeenMessageBox seen = answerMessageBoxes([&] { save(); }, &pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, enter);
        QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        QCOMPARE(seen.icon, QMessageBox::Information);

        showDialog();
        seen = answerMessageBoxes([&] { save(); }, &pressOk);
        QCOMPARE(seen.count, 0);

        showDialog();
        offline->click();
        seen = answerMessageBoxes([&] { save(); }, &pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, exit);
        QCOMPARE(stored(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED), QStringLiteral("0"));
    }

    void escapeKeepsItOpenAndClosingDiscardsEdits()
    {
        showDialog();
        edit("txtDefaultNewDoorPanelsName")->setText("CHANGED");
        // Escape does not close the dialog; only reopening drops the edit, because the show
        // reloads the stored prefix.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        reopen();
        QCOMPARE(edit("txtDefaultNewDoorPanelsName")->text(), QStringLiteral("DP__"));
        QCOMPARE(stored(APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL), QStringLiteral("DP__"));
    }

    void showClearsRedMarks()
    {
        showDialog();
        // Setting an invalid gateway marks the field and disables Save; reopening clears both.
        edit("txtDefaultGatewayForNewDevices")->setText("bad");
        QVERIFY(!saveButton()->isEnabled());
        reopen();
        QVERIFY(!isRed(edit("txtDefaultGatewayForNewDevices")));
        QVERIFY(saveButton()->isEnabled());
    }

    // With no cards at all, the combo and the model label stay empty, Refresh does not fail, and
    // Save stores index "0" in place of the stored "2".
    void noNetworkCardAtAll()
    {
        adapters.cards.clear();
        store(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0");
        store(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "2");
        showDialog();
        QCOMPARE(child<QComboBox>("cmbNetworkCardToUse")->count(), 0);
        QCOMPARE(child<QLabel>("lbl_network_card_model_value")->text(), QString());
        QVERIFY(!child<QLabel>("lbl_now_disconnected_value")->isVisible());
        child<QPushButton>("btnRefresh")->click();
        save();
        QCOMPARE(stored(APP_SETTING__NETWORK_CARD_TO_USE_IDX), QStringLiteral("0"));
    }
};

CORDANE_TEST_MAIN(TestFormAppPreferences)
#include "tst_form_app_preferences.moc"
