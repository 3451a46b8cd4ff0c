// Site reports of fixture devices of every model, printed to PDF and read back with poppler-utils;
// the kept templates are checked with xmllint.
#include "report_fixture_devices.h"

#include "reportpictures.h"
#include "reportscreen.h"

#include "FaultList.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

// Lets Device serve as a column type of QTest data.
Q_DECLARE_METATYPE(ReportFixture::Device)

namespace {
// Markup, an ampersand, brackets, quotes and braces in one text; every report must print it as
// written.
const QString HOSTILE = QStringLiteral("<b>&[P]\"q\"<w(1){}>");

// What print reads back: pages stays -1 and wellFormed false when print returns early;
// writtenPages is the builder's own count after closeFile.
struct Printed
{
    bool saved = false;
    QString text;
    int pages = -1;
    int writtenPages = 0;
    QString templateText;
    bool wellFormed = false;
};
} // namespace

class TestPaperloomReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;
    QTemporaryDir keepFolder;
    QueltDevices *registry = nullptr;

    // Removes the kept templates first, so the last kept file afterwards is this print's; prints
    // the devices and, when failed is given, one failed row from its first five texts.
    Printed print(const QList<Device> &devices, const Paperloom::CHOICE_REPORT &sections, const QStringList &failed = {})
    {
        QTemporaryDir output;
        const QString pdf = output.filePath("site.pdf");
        for (const QString &kept : keptTemplates(keepFolder.path()))
            QFile::remove(kept);
        Printed result;
        {
            // Lives only in this block, so the builder is destroyed before the PDF and the kept
            // template are read.
            Paperloom builder(nullptr, {}, {}, {});
            if (!builder.createHeader(pdf, sections))
                return result;
            builder.setQueltDeviceList(registry);
            for (const Device &device : devices) {
                QByteArray block = device.block;
                builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(),
                                          {{device.id, device.files.data()}});
            }
            // value(i) gives an empty string past the end of the list, so fewer than five texts
            // still print a row.
            if (!failed.isEmpty())
                builder.writeFailedDeviceToFile(failed.value(0), failed.value(1), failed.value(2), failed.value(3),
                                                failed.value(4));
            if (!builder.closeFile())
                return result;
            // The builder's own page count, read before Save, to compare with the PDF's.
            result.writtenPages = builder.currentPageNumber();
            result.saved = builder.Save(nullptr, pdf);
        }
        result.text = pdfText(pdf);
        result.pages = pdfPages(pdf);
        const QStringList kept = keptTemplates(keepFolder.path());
        if (!kept.isEmpty()) {
            // The template text is read as it stands for searching; wellFormed runs xmllint on the
            // same file.
            QFile file(kept.last());
            file.open(QIODevice::ReadOnly);
            result.templateText = QString::fromUtf8(file.readAll());
            result.wellFormed = wellFormed(kept.last());
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), keepFolder.path());
        registry = new QueltDevices;
        fillRegistry(*registry);
    }

    void cleanupTestCase()
    {
        ReportTemplateFile::setKeepFolder(QString());
        delete registry;
    }

    // Each row gives a device, its model text, its description and whether the template holds
    // CLOUD_LINK_BADGE: the door panels and video intercoms carry it, the Pemo, Corv and
    // general-only devices do not.
    void everyModel_data()
    {
        QTest::addColumn<Device>("device");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("cloudBadge");
        const auto add = [](const char *name, const Device &device, const QString &model, const QString &description,
                            bool badge) { QTest::newRow(name) << device << model << description << badge; };
        // Descriptions that start with HOSTILE must print unchanged.
        add("Pado", doorPanel(16, 0x8000, 101, HOSTILE + " Pado"), "ZQ PadoX", HOSTILE + " Pado", true);
        add("Pava", doorPanel(28, 0x20000, 102, HOSTILE + " Pava"), "ZQ PavaX", HOSTILE + " Pava", true);
        add("Pafe", doorPanel(25, 0x20000, 103, HOSTILE + " Pafe"), "ZQ PafeX", HOSTILE + " Pafe", true);
        add("Pemo", pemo(104, HOSTILE + " Pemo"), "ZQ PemoV", HOSTILE + " Pemo", false);
        add("Mesk", videoIntercom(17, 0x8000, 105, "Mesk in the hall"), "ZQ Mesk", "Mesk in the hall", true);
        add("Mavo", videoIntercom(19, 0x8000, 106, "Mavo"), "ZQ Mavo", "Mavo", true);
        add("Moru", videoIntercom(21, 0x8000, 107, "Moru"), "ZQ Moru", "Moru", true);
        add("Kenu", videoIntercom(24, 0x20000, 108, "Kenu"), "ZQ Kenu", "Kenu", true);
        add("Bilo", bilo(109, "Bilo & Co"), "ZQ Bilo", "Bilo & Co", true);
        add("Corv", corv(110, "Corv"), "ZQ Corv", "Corv", false);
        add("Kebo: general row only", generalOnly(27, 0x20000, 111, "Kebo"), "ZQ Kebo", "Kebo", false);
        add("Pilk: general row only", generalOnly(26, 0x8000, 112, "Pilk"), "ZQ Pilk", "Pilk", false);
        // Code 23 has no model name and prints "ZQ NO_MODEL_NAME".
        add("no model: general row only", generalOnly(23, 0x8000, 113, "Tarm"), "ZQ NO_MODEL_NAME", "Tarm", false);
    }

    // Every model with every section and with none: the title band, the captions, the general row
    // and the section texts; the page count of the page breaks; a well-formed template.
    void everyModel()
    {
        QFETCH(Device, device);
        QFETCH(QString, model);
        QFETCH(QString, description);
        QFETCH(bool, cloudBadge);
        // Each device prints twice, with every section and with none; the general texts appear
        // both times, device.printed only when sections are chosen.
        for (bool chosen : {true, false}) {
            const Printed printed = print({device}, chosen ? allSections() : choice());
            QVERIFY(printed.saved);
            QVERIFY(printed.wellFormed);
            QCOMPARE(printed.pages, printed.writtenPages);
            // Kebo's general row reads a view of 32768 bytes, short of its image, so its MAC is zero.
            const QString macEnd = QStringLiteral("%1:%2").arg(device.id >> 8, 2, 16, QLatin1Char('0')).arg(
                device.id & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
            // The last two MAC bytes are the ID's high and low byte in upper-case hex, e.g. ID 101
            // gives 00:65.
            const QString mac = model == QLatin1String("ZQ Kebo") ? QStringLiteral("00:00:00:00:00:00")
                                                                  : "00:1A:2B:3C:" + macEnd;
            // The address ends in id % 250 + 1, e.g. 102 for ID 101; the foot of page 1 is
            // expected in every report.
            const QStringList always = {"Quelt Site", "Legend", "Bilo Relays", "Id", "Mac", "Ip", "Device",
                                        "Description", QString::number(device.id), mac,
                                        QStringLiteral("192.168.1.%1").arg(device.id % 250 + 1), model,
                                        description, "Page Number 1"};
            for (const QString &text : always)
                QVERIFY2(printed.text.contains(text), qPrintable(text));
            for (const QString &text : device.printed)
                QVERIFY2(printed.text.contains(text) == chosen, qPrintable(text));
            QCOMPARE(printed.templateText.contains(CLOUD_LINK_BADGE), cloudBadge);
        }
        // No template may remain after both prints.
        QVERIFY(leftTemplates().isEmpty());
    }

    // All devices in one report: the page breaks open as many pages as the PDF has.
    void wholeSite()
    {
        // Eight devices; with every section they need more than three pages.
        const QList<Device> devices = {doorPanel(16, 0x8000, 101, "Pado"), doorPanel(28, 0x20000, 102, "Pava"),
                                       doorPanel(25, 0x20000, 103, "Pafe"), pemo(104, "Pemo"),
                                       videoIntercom(17, 0x8000, 105, "Mesk"), videoIntercom(24, 0x20000, 108, "Kenu"),
                                       bilo(109, "Bilo"), corv(110, "Corv")};
        const Printed printed = print(devices, allSections());
        QVERIFY(printed.saved);
        QVERIFY(printed.wellFormed);
        QVERIFY(printed.writtenPages > 3);
        QCOMPARE(printed.pages, printed.writtenPages);
        // The foot of the last page carries its number, so the page breaks counted every page the
        // PDF has.
        QVERIFY(printed.text.contains(QStringLiteral("Page Number %1").arg(printed.pages)));
        for (const Device &device : devices) {
            for (const QString &text : device.printed)
                QVERIFY2(printed.text.contains(text), qPrintable(text));
        }
    }

    // Texts the devices hold in their code page print as typed: an apartment's and a user's name in
    // the Pemo's tables, a camera's description in an intercom's address book.
    void codePageTextsPrintAsTyped()
    {
        // The fixture's own texts, each replaced by bytes of the code page of the same length.
        const auto replaced = [](QByteArray bytes, const QByteArray &from, const QByteArray &to) {
            // The new bytes are padded with zeros to the length of the text they replace, so every
            // offset in the block stays where it was; each replacement here is no longer than its
            // original.
            return bytes.replace(from, to + QByteArray(from.size() - to.size(), '\0'));
        };
        Device panel = pemo(120, "Entrance");
        // The Pemo's apartment name and user name become code-page bytes.
        panel.block = replaced(panel.block, "Rossi & Figli", "Caff\xE8 \x80\x97\x92");
        panel.block = replaced(panel.block, "Carla", "\x8Akoda");
        Device intercom = videoIntercom(17, 0x8000, 121, "Hall");
        QByteArray camera = addressBookRow(4);
        putText(camera, 2, "rtsp://camera.example/");
        putText(camera, 0x82, "Yard \x80\x99");
        // The fixture's camera book gives way to a book of one camera row whose description holds
        // code-page bytes.
        intercom.files->Remove_File("address_book__cameras");
        addAddressBook(intercom, "address_book__cameras", camera);
        const Printed printed = print({panel, intercom}, allSections());
        QVERIFY(printed.saved);
        // Every missing text is gathered first, so one failure names them all.
        QStringList missing;
        for (const char *text : {"Caff\u00E8 \u20AC\u2014\u2019", "\u0160koda", "Yard \u20AC\u2122"})
            if (!printed.text.contains(QString::fromUtf8(text)))
                missing << QString::fromUtf8(text);
        CORDANE_VERIFY_NO_FAULTS(missing);
    }

    void failedRows_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("colour");
        // Failed rows print in rgba(203,50,52,255), except a description of exactly "Device not
        // found", which takes the red of labels.
        QTest::newRow("plain") << QStringList{"42", "00:11:22:33:44:55", "10.0.0.9", "ZQ Pado", "Lobby"}
                               << "rgba(203,50,52,255)";
        QTest::newRow("hostile texts print as written")
            << QStringList{"<1>", "[a]&b", "\"ip\"", "<while(1){}>", HOSTILE} << "rgba(203,50,52,255)";
        QTest::newRow("device not found is red") << QStringList{"7", "", "", "", "Device not found"}
                                                 << "rgba(255,0,0,200)";
    }

    void failedRows()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, colour);
        // No devices and no sections: only the failed row built from the texts.
        const Printed printed = print({}, choice(), texts);
        QVERIFY(printed.saved);
        QVERIFY(printed.wellFormed);
        for (const QString &text : texts)
            QVERIFY2(printed.text.contains(text), qPrintable(text));
        QVERIFY(printed.templateText.contains(QStringLiteral("fontColor=\"%1\"").arg(colour)));
    }

    // Blocks shorter than their image, or than the windows behind it, are read only as far as they go.
    void shortBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("printedText");
        const Device pado = doorPanel(16, 0x8000, 101, "Short Pado");
        const Device pemoPanel = pemo(104, "Short Pemo");
        // An empty block still prints the page with its foot.
        QTest::newRow("empty") << QByteArray() << "Page Number 1";
        // Each longer cut reaches one more field: 0x22 bytes hold the model code, 0x200 the
        // description, 0x8000 the whole door-panel image; windows behind the image print as far as
        // the cut reaches.
        QTest::newRow("model code only") << pado.block.left(0x22) << "ZQ Pado";
        QTest::newRow("up to the description") << pado.block.left(0x200) << "Short Pado";
        QTest::newRow("one byte short of the image") << pado.block.left(0x8000 - 1) << "Short Pado";
        QTest::newRow("door panel image without windows") << pado.block.left(0x8000) << "Short Pado";
        QTest::newRow("door panel with half a users window") << pado.block.left(0x8000 + 5000) << "Anna & Bob";
        QTest::newRow("Pemo with two windows") << pemoPanel.block.left(0x8000 + 20000) << "Carla";
        QTest::newRow("Pemo image without windows") << pemoPanel.block.left(0x8000) << "Short Pemo";
    }

    void shortBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, printedText);
        // A default Device with an empty file manager, so only the block is read.
        Device device;
        device.block = block;
        device.files.reset(new QueltDevice_FileManager);
        const Printed printed = print({device}, allSections());
        QVERIFY(printed.saved);
        QVERIFY(printed.wellFormed);
        QVERIFY2(printed.text.contains(printedText), qPrintable(printed.text.left(400)));
    }

    // Missing file tables, short files and high counts print their entries empty.
    void missingAndShortFiles_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<int>("fileLength");
        QTest::addColumn<QStringList>("absent");
        const QStringList entries = {"Local Bell", "Trig local output", "Accept incoming", "Flat <3>", "Yard cam"};
        QTest::newRow("Mesk without a file table") << 17 << false << 0 << entries;
        QTest::newRow("Kenu with files shorter than their head") << 24 << true << 100 << entries;
        // 700 bytes hold an entry of each file but not a whole row, so only the address-book texts
        // and the weather text are absent.
        QTest::newRow("Kenu with files of one entry, not one row")
            << 24 << true << 700 << QStringList{"Flat <3>", "Yard cam", "weather.example"};
        QTest::newRow("Pado without a file table") << 16 << false << 0 << entries;
        QTest::newRow("Corv with files shorter than one entry") << 22 << true << 400 << entries;
    }

    void missingAndShortFiles()
    {
        QFETCH(int, model);
        QFETCH(bool, withTable);
        QFETCH(int, fileLength);
        QFETCH(QStringList, absent);
        // Code 16 gives a door panel, 22 the Corv, any other code a video intercom, 0x20000 bytes
        // long for 24 and 0x8000 otherwise.
        Device device = model == 16 ? doorPanel(16, 0x8000, 101, "Files") : model == 22 ? corv(110, "Files")
                                                                          : videoIntercom(quint16(model), model == 24 ? 0x20000 : 0x8000, 105, "Files");
        QSharedPointer<QueltDevice_FileManager> shortened(new QueltDevice_FileManager);
        // Copies each file cut to fileLength bytes; a length of 0 leaves every file empty.
        for (quint8 i = 0; i < device.files->Get_NumberOfFiles(); ++i) {
            const QString name = device.files->Get_FileNameFromIndex(i);
            QByteArray local;
            QByteArray remote;
            device.files->Get_File_Copy(name, true, false, local, remote);
            shortened->Add_File(name, local.left(fileLength));
        }
        // Without a table the files pointer is null, so writeDeviceToFile receives a null file
        // manager.
        device.files = withTable ? shortened : QSharedPointer<QueltDevice_FileManager>();
        const Printed printed = print({device}, allSections());
        QVERIFY(printed.saved);
        QVERIFY(printed.wellFormed);
        // The description prints in every row; only the file entries go missing.
        QVERIFY(printed.text.contains("Files"));
        for (const QString &text : absent)
            QVERIFY2(!printed.text.contains(text), qPrintable(text));
    }

    void createReport_data()
    {
        QTest::addColumn<bool>("withDevices");
        QTest::newRow("two devices") << true;
        QTest::newRow("no device: head, bottom line and foot") << false;
    }

    // The one-call report prints through the deferred print of its own object.
    void createReport()
    {
        QFETCH(bool, withDevices);
        QTemporaryDir output;
        const QString pdf = output.filePath("one-call.pdf");
        const Device pado = doorPanel(16, 0x8000, 101, "One call Pado");
        const Device mesk = videoIntercom(17, 0x8000, 105, "One call Mesk");
        QList<QByteArray> images;
        // The Pado is cut to its 0x8000-byte image and the Mesk kept whole; only the Mesk, ID 105,
        // gets a file manager.
        if (withDevices)
            images = {pado.block.left(0x8000), mesk.block};
        Paperloom builder(registry, images, {{105, mesk.files.data()}}, QByteArray());
        QSignalSpy progress(&builder, &Paperloom::Show_ProgramMainWindow_ProgressDialog);
        builder.createReport(pdf, allSections());
        // At most 100 progress signals, each with the same title and text.
        QVERIFY(progress.size() <= 100);
        for (const QList<QVariant> &arguments : qAsConst(progress)) {
            QCOMPARE(arguments.at(1).toString(), QStringLiteral("Quelt Cordane"));
            QCOMPARE(arguments.at(3).toString(), QStringLiteral("Creation PDF..."));
        }
        // The print is deferred, so the test waits up to 30 seconds for a PDF that is not empty
        // and for every template to be gone.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0 && leftTemplates().isEmpty(), 30000);
        const QString text = pdfText(pdf);
        QVERIFY(text.contains("Page Number 1"));
        // Without devices only the head, the bottom line and the foot print.
        QCOMPARE(text.contains("One call Pado"), withDevices);
        QCOMPARE(text.contains("Accept incoming call or close conversation"), withDevices);
    }

    void printEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("writablePdf");
        // Each entry runs once into a writable path and once into a folder that does not exist.
        for (const char *entry : {"Save", "SaveFile", "PrintReport"}) {
            QTest::addRow("%s", entry) << entry << true;
            QTest::addRow("%s into a missing folder", entry) << entry << false;
        }
    }

    // Every print entry prints the closed template, says whether the PDF was written and leaves no
    // template behind.
    void printEntries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, writablePdf);
        QTemporaryDir output;
        // The missing folder leaves the PDF impossible to write.
        const QString pdf = writablePdf ? output.filePath("entry.pdf") : output.filePath("missing/entry.pdf");
        const Device bilo = ReportFixture::bilo(109, "Entry Bilo");
        Paperloom builder(registry, {}, {}, {});
        QSignalSpy messages(&builder, &Paperloom::ViewMessageBox);
        QVERIFY(builder.createHeader(pdf, allSections()));
        QByteArray block = bilo.block;
        // An empty file map; the Bilo texts come from the block alone.
        builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(), {});
        QVERIFY(builder.closeFile());
        bool printed = false;
        // PrintReport takes no path, and the test reads the PDF at the path given to createHeader.
        if (entry == QLatin1String("Save"))
            printed = builder.Save(nullptr, pdf);
        else if (entry == QLatin1String("SaveFile"))
            printed = builder.SaveFile(pdf);
        else
            printed = builder.PrintReport();
        QCOMPARE(printed, writablePdf);
        // A failed write shows exactly one message box.
        QCOMPARE(messages.size(), writablePdf ? 0 : 1);
        QCOMPARE(pdfText(pdf).contains("Entry Bilo"), writablePdf);
        QVERIFY(leftTemplates().isEmpty());
        // After any print a second Save on the same builder returns false.
        QVERIFY(!builder.Save(nullptr, pdf));
    }

    // An application-data folder that cannot be created: no template, false and the message.
    void unwritableFolder()
    {
        QTemporaryDir home;
        // A plain file as parent makes any folder below it impossible to create.
        QFile blocker(home.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        // XDG_DATA_HOME points below the plain file, so the application-data folder cannot be
        // made.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + "/home"));
        {
            Paperloom builder(registry, {}, {}, {});
            QSignalSpy messages(&builder, &Paperloom::ViewMessageBox);
            QSignalSpy progress(&builder, &Paperloom::Show_ProgramMainWindow_ProgressDialog);
            // Each call fails in turn: createHeader, closeFile, Save and GenerateNubrioPdf all
            // return false.
            QVERIFY(!builder.createHeader(home.filePath("r.pdf"), allSections()));
            QVERIFY(!builder.closeFile());
            QVERIFY(!builder.Save(nullptr, home.filePath("r.pdf")));
            QVERIFY(!builder.GenerateNubrioPdf(home.filePath("q.pdf"), "CODE", "1", "00:11:22:33:44:55", "10.0.0.1", "d"));
            // The four failing calls show three messages, the first "Error while open file" with
            // code 3.
            QCOMPARE(messages.size(), 3);
            QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Error while open file"));
            QCOMPARE(messages.first().at(1).value<uchar>(), uchar(3));
            QVERIFY(!progress.isEmpty());
            // The first progress signal carries false.
            QCOMPARE(progress.first().at(0).toBool(), false);
        }
        // Puts the variable back for the tests that follow.
        qputenv("XDG_DATA_HOME", oldHome);
        // No PDF is left at the report path.
        QVERIFY(!QFileInfo::exists(home.filePath("r.pdf")));
    }
};

CORDANE_TEST_MAIN(TestPaperloomReport)
#include "tst_paperloom_report.moc"
