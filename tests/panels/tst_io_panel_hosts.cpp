/*
 * Loads each I/O panel kind into an image of each host model and checks that a pasted name is
 * written only at that host's expected offset. The data function builds one row per host and base;
 * the test function picks the panel by PanelKind, loads it, and compares the whole edited image
 * with the as-read image patched at base plus the name offset.
 */
#include "io_panel_test_support.h"

#include "eeprom__section_outputs_settings.h"
#include "widget_device_input_settings.h"
#include "widget_device_output_settings.h"
#include "widget_device_outputs_settings.h"

#include <functional>
#include "TestRegistry.h"

using namespace IoPanelTest;
using PanelTest::Raw;

namespace {

// Chooses which panel the test builds and which name field it edits.
enum class PanelKind { Relays, Output, Input };

} // namespace
// Registers the enum so QTest can use it as a data column.
Q_DECLARE_METATYPE(PanelKind)

// Every host loads the relay, output and input pages at its own base and image size; a name
// edit lands at that base and nowhere else.
class TestIoPanelHosts : public QObject
{
    Q_OBJECT

    static void AddRow(const char *host, PanelKind kind, quint16 model, quint32 size, quint32 base)
    {
        // The row name joins host and base in hex, e.g. base 0x3550 gives "output, Kebo at
        // 0x3550", so the two rows of one host stay distinct.
        QTest::newRow(qPrintable(QStringLiteral("%1 at 0x%2").arg(QLatin1String(host)).arg(base, 0, 16)))
            << kind << model << size << base;
    }

private slots:
    void nameLandsAtTheHostsBase_data()
    {
        QTest::addColumn<PanelKind>("kind");
        QTest::addColumn<quint16>("model");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<quint32>("base");
        AddRow("relays, Pava", PanelKind::Relays, 28, 0x20000, 0x4400);
        AddRow("relays, Pafe", PanelKind::Relays, 25, 0x20000, 0x4400);
        AddRow("relays, Pado", PanelKind::Relays, 16, 0x8000, 0x1600);
        AddRow("relays, Pemo", PanelKind::Relays, 18, 0x8000, 0x1600);
        const struct { const char *host; quint16 model; quint32 size; quint32 first; quint32 second; } outputs[] = {
            {"output, Mesk", 17, 0x8000, 0x3500, 0x3550}, {"output, Mavo", 19, 0x8000, 0x3500, 0x3550},
            {"output, Moru", 21, 0x8000, 0x3500, 0x3550}, {"output, Kebo", 27, 0x20000, 0x3500, 0x3550},
            {"output, Kenu", 24, 0x20000, 0x3500, 0x3550}, {"output, Bilo", 20, 0x2000, 0x500, 0x550}};
        // Each output and input host gets one row per base, so both sections of a host are
        // exercised.
        for (const auto &host : outputs) {
            AddRow(host.host, PanelKind::Output, host.model, host.size, host.first);
            AddRow(host.host, PanelKind::Output, host.model, host.size, host.second);
        }
        const struct { const char *host; quint16 model; quint32 size; quint32 first; quint32 second; } inputs[] = {
            {"input, Pava", 28, 0x20000, 0x4100, 0x4180}, {"input, Pafe", 25, 0x20000, 0x4100, 0x4180},
            {"input, Pado", 16, 0x8000, 0x4100, 0x4180},  {"input, Pemo", 18, 0x8000, 0x3500, 0x3580},
            {"input, Kebo", 27, 0x20000, 0x3400, 0x3450}, {"input, Kenu", 24, 0x20000, 0x3400, 0x3450},
            {"input, Mesk", 17, 0x8000, 0x3400, 0x3450},  {"input, Mavo", 19, 0x8000, 0x3400, 0x3450},
            {"input, Moru", 21, 0x8000, 0x3400, 0x3450},  {"input, Corv", 22, 0x8000, 0xB00, 0xB40},
            {"input, Bilo", 20, 0x2000, 0x1200, 0x1280}};
        for (const auto &host : inputs) {
            AddRow(host.host, PanelKind::Input, host.model, host.size, host.first);
            AddRow(host.host, PanelKind::Input, host.model, host.size, host.second);
        }
    }
    void nameLandsAtTheHostsBase()
    {
        QFETCH(PanelKind, kind);
        QFETCH(quint16, model);
        QFETCH(quint32, size);
        QFETCH(quint32, base);
        QByteArray edited = OwnImage(size, model, 2, 1);
        if (kind == PanelKind::Relays) // both names are stored on every name edit
            eeprom__section_outputs_settings(Raw(edited), size, base).Set_OutputsSettings__Relay1_Name("Door");
        // Copied after the relay-1 name is set, so that name is already part of the as-read image
        // and its rewrite shows no difference.
        QByteArray asRead = edited;
        QueltDevices registry;
        // Owns whichever panel the branch creates and deletes it when the test ends.
        std::unique_ptr<QWidget> panel;
        const char *nameEdit = nullptr;
        quint32 nameOffset = 0;
        if (kind == PanelKind::Relays) {
            auto *relays = new widget_device_outputs_settings;
            panel.reset(relays);
            relays->SetWidgetParameters(Raw(edited), Raw(asRead), size, base, false, &registry);
            nameEdit = "txtRelay2Name";
            // Name offsets from the section base are 0x100 for relay 2, 0x06 for the output and
            // 0x02 for the input; e.g. the Corv input at 0xB40 expects "Hall" at 0xB42.
            nameOffset = 0x100;
        } else if (kind == PanelKind::Output) {
            auto *output = new widget_device_output_settings;
            panel.reset(output);
            output->SetWidgetParameters(Raw(edited), Raw(asRead), size, base, false, &registry, 2);
            nameEdit = "txtOutputName";
            nameOffset = 0x06;
        } else {
            auto *input = new widget_device_input_settings;
            panel.reset(input);
            input->SetWidgetParameters(Raw(edited), Raw(asRead), size, base, 2);
            nameEdit = "txtInputName";
            nameOffset = 0x02;
        }
        // Loading alone must not write to the image.
        QCOMPARE(edited, asRead);
        PanelTest::PasteText(Find<QLineEdit>(panel.get(), nameEdit), QStringLiteral("Hall"));
        // Differences checks the whole image, so a stray write anywhere, not only near the base,
        // fails the row.
        QCOMPARE(ModelImageCheck::Differences(edited, PatchedText(asRead, base + nameOffset, "Hall")), QString());
    }
};

CORDANE_TEST_MAIN(TestIoPanelHosts)
#include "tst_io_panel_hosts.moc"
