// The PDF report dialog: its form, the report choice its check boxes make, the selection
// buttons, the filter icon and the house style sheet.
#include "QueltDevices.h"
#include "device_snapshot.h"
#include "form_QueltPDFReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include "TestRegistry.h"


namespace {

// Messages caught while collectStyleWarnings is installed. It lives at namespace scope because a
// QtMessageHandler is a plain function that cannot capture test state, and houseStyleSheetParses
// clears it before each use.
QStringList styleWarnings;

// Keeps every message above debug level, so a warning from any source during the style check fails
// it, not only style sheet warnings.
void collectStyleWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        styleWarnings << message;
}

// Reads CHOICE_REPORT_SIZE raw bytes from the start of the choice's flags, so a whole choice is
// compared in one QCOMPARE of byte arrays.
QByteArray choiceBytes(const Paperloom::CHOICE_REPORT &choice)
{
    return QByteArray(reinterpret_cast<const char *>(choice.flags), Paperloom::CHOICE_REPORT_SIZE);
}

// Builds the expected choice: all zero bytes except a 1 at each listed index, e.g. {4, 22} sets
// bytes 4 and 22. Each index must lie below CHOICE_REPORT_SIZE, since the array is not grown.
QByteArray flagsSet(const QList<int> &flags)
{
    QByteArray bytes(Paperloom::CHOICE_REPORT_SIZE, '\0');
    for (int flag : flags)
        bytes[flag] = 1;
    return bytes;
}

}  // namespace

// Checks the PDF report dialog's fixed form, focus order, flag mapping, selection buttons, filter
// icon and style sheet. Every test builds its own dialog over the one registry member and finds
// widgets by object name.
class TestPdfReportDialog : public QObject
{
    Q_OBJECT

    QueltDevices registry;

    // Finds a child anywhere under the dialog by object name and type, returning null if either
    // does not match.
    template <class Widget> static Widget *child(QWidget &dialog, const char *name)
    {
        return dialog.findChild<Widget *>(QLatin1String(name));
    }

private slots:
    // QSignalSpy records createReportButtonClicked only if its pointer argument type is
    // registered, and value<Snapshot *>() reads it back under this name.
    void initTestCase() { qRegisterMetaType<Snapshot *>("QHash<QString,QueltDevice>*"); }

    // Pins the frame: a fixed 710×454 with minimum and maximum equal, window modality, and no
    // layout, so every widget keeps the absolute geometry tested below. It also requires 39 check
    // boxes that all start unchecked, enabled and without a style sheet of their own.
    void dialogFrame()
    {
        form_QueltPDFReport dialog(nullptr, &registry);
        QCOMPARE(dialog.objectName(), QString("form_QueltPDFReport"));
        QCOMPARE(dialog.windowTitle(), QString("Quelt Cordane"));
        QCOMPARE(dialog.size(), QSize(710, 454));
        QCOMPARE(dialog.minimumSize(), QSize(710, 454));
        QCOMPARE(dialog.maximumSize(), QSize(710, 454));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.layout() == nullptr);
        QCOMPARE(dialog.findChildren<QCheckBox *>().size(), 39);
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            QVERIFY2(!box->isChecked() && box->isEnabled(), qPrintable(box->objectName()));
            QVERIFY(box->styleSheet().isEmpty());
        }
        QVERIFY(child<QLabel>(dialog, "label")->text().contains(
            "Please insert the options you want show into the installation report"));
        // Two tool tips are checked only in part, one for an image file name and one for its
        // ending; the video intercom one is compared whole.
        QVERIFY(child<QCheckBox>(dialog, "CheckBoxOutdoorPanelPado_Other")->toolTip().contains("others_2.png"));
        QVERIFY(child<QCheckBox>(dialog, "CheckBoxOutdoorPanelPemo_Other")->toolTip().endsWith(" - Languages"));
        QCOMPARE(child<QCheckBox>(dialog, "CheckBoxVideoIntercom_Other")->toolTip(), QString(" - Languages<br> - UI Style"));
    }

    // One row per sampled widget: object name, parent's object name, exact class, geometry in
    // parent coordinates and shown text. The label's null text means its text is not compared.
    void widgetsOfTheForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char *name, *parent, *kind;
            QRect geometry;
            const char *text;
        } rows[] = {
            {"GroupBoxVideoIntercom", "form_QueltPDFReport", "QGroupBox", {10, 70, 341, 131}, "Video Intercoms"},
            {"GroupBoxOutdoorPanelPadoAndX", "form_QueltPDFReport", "QGroupBox", {10, 200, 341, 131}, "Speaker units"},
            {"GroupBoxOutdoorPanelPemo", "form_QueltPDFReport", "QGroupBox", {360, 200, 341, 131}, "Digital call panels"},
            {"GroupBoxRelayModule", "form_QueltPDFReport", "QGroupBox", {10, 330, 691, 71}, "Relay Module"},
            {"GroupBoxAudioIntercom", "form_QueltPDFReport", "QGroupBox", {360, 70, 341, 131}, "Audio Intercoms"},
            {"label", "form_QueltPDFReport", "QLabel", {0, 4, 710, 41}, nullptr},
            {"createReportButton", "form_QueltPDFReport", "QPushButton", {580, 410, 111, 31}, "Create Report"},
            {"AddFilterButton", "form_QueltPDFReport", "QPushButton", {20, 410, 111, 31}, "Filters"},
            {"pb_deselectAll", "form_QueltPDFReport", "QPushButton", {20, 43, 111, 21}, "Deselect All"},
            {"pb_selectAll", "form_QueltPDFReport", "QPushButton", {580, 43, 111, 21}, "Select All"},
            {"CheckBoxVideoIntercom_Service", "GroupBoxVideoIntercom", "QCheckBox", {10, 20, 151, 20}, "Service"},
            {"CheckBoxVideoIntercom_Cameras", "GroupBoxVideoIntercom", "QCheckBox", {10, 100, 151, 20}, "Cameras"},
            {"CheckBoxVideoIntercom_Thermostat", "GroupBoxVideoIntercom", "QCheckBox", {180, 100, 151, 20}, "Thermostat"},
            {"CheckBoxOutdoorPanelPado_Users", "GroupBoxOutdoorPanelPadoAndX", "QCheckBox", {180, 40, 151, 20}, "Users"},
            {"CheckBoxOutdoorPanelPado_SIPSettings", "GroupBoxOutdoorPanelPadoAndX", "QCheckBox", {10, 60, 151, 20},
             "SIP Settings"},
            {"CheckBoxOutdoorPanelPemo_HTTP", "GroupBoxOutdoorPanelPemo", "QCheckBox", {170, 60, 151, 20}, "HTTP"},
            {"CheckBoxOutdoorPanelPemo_Apt", "GroupBoxOutdoorPanelPemo", "QCheckBox", {10, 20, 151, 20}, "Apartments"},
            {"CheckBoxRelayModule_HTTP", "GroupBoxRelayModule", "QCheckBox", {180, 40, 51, 20}, "HTTP"},
            {"CheckBoxRelayModule_Lurvane", "GroupBoxRelayModule", "QCheckBox", {360, 20, 71, 20}, "Lurvane"},
            {"CheckBoxAudioIntercom_SIPSettings", "GroupBoxAudioIntercom", "QCheckBox", {10, 20, 151, 20},
             "SIP Settings"},
            {"CheckBoxAudioIntercom_Other", "GroupBoxAudioIntercom", "QCheckBox", {180, 20, 151, 20}, "Other"},
        };
        // Each row is named after its widget, so a failure names the widget.
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.name << row.parent << row.kind << row.geometry
                                    << (row.text ? QString(row.text) : QString());
    }

    void widgetsOfTheForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        form_QueltPDFReport dialog(nullptr, &registry);
        // The QString overload of findChild searches recursively, so check boxes inside group
        // boxes are found; the parent comparison then pins which group holds each one.
        QWidget *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // className gives the most derived class, so a subclass in place of the expected class
        // fails here.
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        QCOMPARE(widget->geometry(), geometry);
        if (text.isEmpty())
            return;
        // Group boxes show their text as the title; labels, buttons and check boxes expose it as
        // the text property.
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            QCOMPARE(group->title(), text);
        else
            QCOMPARE(widget->property("text").toString(), text);
    }

    // Walks the focus chain from pb_deselectAll and expects the next focusable widget at each
    // step. The list holds all 39 check boxes and the four buttons once each and ends back at
    // pb_deselectAll, so the chain is a closed loop, with WebService and Thermostat coming after
    // createReportButton.
    void tabChain()
    {
        form_QueltPDFReport dialog(nullptr, &registry);
        const QStringList chain = {
            "pb_deselectAll", "pb_selectAll", "CheckBoxVideoIntercom_Service", "CheckBoxVideoIntercom_Buttons",
            "CheckBoxVideoIntercom_IO", "CheckBoxVideoIntercom_Ringtone", "CheckBoxVideoIntercom_Cameras",
            "CheckBoxVideoIntercom_Other", "CheckBoxVideoIntercom_SIPSettings", "CheckBoxVideoIntercom_Intercoms",
            "CheckBoxOutdoorPanelPado_Buttons", "CheckBoxOutdoorPanelPado_IO", "CheckBoxOutdoorPanelPado_SIPSettings",
            "CheckBoxOutdoorPanelPado_HTTP", "CheckBoxOutdoorPanelPado_RTSP", "CheckBoxOutdoorPanelPado_Users",
            "CheckBoxOutdoorPanelPado_RFID", "CheckBoxOutdoorPanelPado_Other", "CheckBoxAudioIntercom_SIPSettings",
            "CheckBoxAudioIntercom_Buttons", "CheckBoxAudioIntercom_IO", "CheckBoxAudioIntercom_Ringtone",
            "CheckBoxAudioIntercom_Other", "CheckBoxOutdoorPanelPemo_Apt", "CheckBoxOutdoorPanelPemo_Users",
            "CheckBoxOutdoorPanelPemo_Codes", "CheckBoxOutdoorPanelPemo_RFID", "CheckBoxOutdoorPanelPemo_Other",
            "CheckBoxOutdoorPanelPemo_IO", "CheckBoxOutdoorPanelPemo_SIPSettings", "CheckBoxOutdoorPanelPemo_HTTP",
            "CheckBoxOutdoorPanelPemo_RTSP", "CheckBoxOutdoorPanelPemo_Wiegand", "CheckBoxRelayModule_Relays",
            "CheckBoxRelayModule_Inputs", "CheckBoxRelayModule_Ringtone", "CheckBoxRelayModule_HTTP",
            "CheckBoxRelayModule_Lurvane", "CheckBoxRelayModule_Other", "AddFilterButton", "createReportButton",
            "CheckBoxVideoIntercom_WebService", "CheckBoxVideoIntercom_Thermostat", "pb_deselectAll"};
        QWidget *widget = dialog.findChild<QWidget *>(chain.first());
        for (int i = 1; i < chain.size(); ++i) {
            widget = widget->nextInFocusChain();
            // Widgets that take no focus, such as the label and the group boxes, sit in the chain
            // too and are stepped over.
            while (widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
            QCOMPARE(widget->objectName(), chain.at(i));
        }
    }

    // The flag indexes each box sets. The Pado boxes set three each, one from 0–7, one from 18–25
    // and one from 26–32, except RTSP, which sets only 4 and 22. Every other box sets a single
    // flag in 8–17 or 33–53, so together the rows use each index from 0 to 53 exactly once.
    void checkBoxesMakeTheChoice_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("bytes");
        const struct
        {
            const char *box;
            QList<int> flags;
        } rows[] = {
            {"CheckBoxOutdoorPanelPado_Buttons", {0, 18, 26}}, {"CheckBoxOutdoorPanelPado_IO", {1, 19, 27}},
            {"CheckBoxOutdoorPanelPado_SIPSettings", {2, 20, 28}}, {"CheckBoxOutdoorPanelPado_HTTP", {3, 21, 29}},
            {"CheckBoxOutdoorPanelPado_RTSP", {4, 22}}, {"CheckBoxOutdoorPanelPado_Users", {5, 23, 30}},
            {"CheckBoxOutdoorPanelPado_RFID", {6, 24, 31}}, {"CheckBoxOutdoorPanelPado_Other", {7, 25, 32}},
            {"CheckBoxOutdoorPanelPemo_Apt", {8}}, {"CheckBoxOutdoorPanelPemo_Users", {9}},
            {"CheckBoxOutdoorPanelPemo_Codes", {10}}, {"CheckBoxOutdoorPanelPemo_RFID", {11}},
            {"CheckBoxOutdoorPanelPemo_IO", {12}}, {"CheckBoxOutdoorPanelPemo_SIPSettings", {13}},
            {"CheckBoxOutdoorPanelPemo_HTTP", {14}}, {"CheckBoxOutdoorPanelPemo_RTSP", {15}},
            {"CheckBoxOutdoorPanelPemo_Other", {16}}, {"CheckBoxOutdoorPanelPemo_Wiegand", {17}},
            {"CheckBoxVideoIntercom_Service", {33}}, {"CheckBoxVideoIntercom_Buttons", {34}},
            {"CheckBoxVideoIntercom_IO", {35}}, {"CheckBoxVideoIntercom_Ringtone", {36}},
            {"CheckBoxVideoIntercom_SIPSettings", {37}}, {"CheckBoxVideoIntercom_Other", {38}},
            {"CheckBoxVideoIntercom_Intercoms", {39}}, {"CheckBoxVideoIntercom_Cameras", {40}},
            {"CheckBoxVideoIntercom_WebService", {41}}, {"CheckBoxVideoIntercom_Thermostat", {42}},
            {"CheckBoxAudioIntercom_Buttons", {43}}, {"CheckBoxAudioIntercom_IO", {44}},
            {"CheckBoxAudioIntercom_Ringtone", {45}}, {"CheckBoxAudioIntercom_SIPSettings", {46}},
            {"CheckBoxAudioIntercom_Other", {47}}, {"CheckBoxRelayModule_Inputs", {48}},
            {"CheckBoxRelayModule_Relays", {49}}, {"CheckBoxRelayModule_HTTP", {50}},
            {"CheckBoxRelayModule_Ringtone", {51}}, {"CheckBoxRelayModule_Other", {52}},
            {"CheckBoxRelayModule_Lurvane", {53}},
        };
        for (const auto &row : rows)
            QTest::newRow(row.box) << row.box << flagsSet(row.flags);
    }

    // One box checked by a click: exactly its flags; the record changes only when asked.
    void checkBoxesMakeTheChoice()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, bytes);
        form_QueltPDFReport dialog(nullptr, &registry);
        // A new dialog starts with every flag byte zero.
        QCOMPARE(choiceBytes(dialog.GetChoiceReport()), QByteArray(Paperloom::CHOICE_REPORT_SIZE, '\0'));
        QCheckBox *checkBox = dialog.findChild<QCheckBox *>(box);
        dialog.show();
        // The click at x = 5, half-way down, lands on the box's left edge, where its indicator is
        // drawn, so it toggles the box as a user's click would.
        QTest::mouseClick(checkBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, checkBox->height() / 2));
        QVERIFY(checkBox->isChecked());
        // The whole record is compared, so a box that also set a stray flag, or cleared another,
        // fails.
        QCOMPARE(choiceBytes(dialog.GetChoiceReport()), bytes);
    }

    // Select All makes every flag byte 1 and Deselect All returns them all to 0; neither button
    // emits createReportButtonClicked.
    void selectAndDeselectAll()
    {
        form_QueltPDFReport dialog(nullptr, &registry);
        dialog.show();
        QSignalSpy created(&dialog, &form_QueltPDFReport::createReportButtonClicked);
        QTest::mouseClick(dialog.findChild<QPushButton *>("pb_selectAll"), Qt::LeftButton);
        QCOMPARE(choiceBytes(dialog.GetChoiceReport()), QByteArray(Paperloom::CHOICE_REPORT_SIZE, '\1'));
        QTest::mouseClick(dialog.findChild<QPushButton *>("pb_deselectAll"), Qt::LeftButton);
        QCOMPARE(choiceBytes(dialog.GetChoiceReport()), QByteArray(Paperloom::CHOICE_REPORT_SIZE, '\0'));
        QCOMPARE(created.size(), 0);
    }

    // The icon follows the filter's signals; Create Report carries the snapshot of its own filter
    // run, none with "No Filter".
    void filterIconAndSnapshot()
    {
        form_QueltPDFReport dialog(nullptr, &registry);
        QPushButton *filters = dialog.findChild<QPushButton *>("AddFilterButton");
        // The off icon scaled to 16×16, as the button shows it. Both images are converted to one
        // format before comparing, so only their pixels decide.
        const QImage off = QImage(":/images/IconKeys/filter-OFF.png").scaled(16, 16, Qt::IgnoreAspectRatio,
                                                                             Qt::SmoothTransformation);
        const auto shown = [&] { return filters->icon().pixmap(16, 16).toImage().convertToFormat(off.format()); };
        QCOMPARE(filters->iconSize(), QSize(16, 16));
        QCOMPARE(shown(), off);
        QHash<QString, QueltDevice> earlier;
        // The hash given here is not what Create Report sends: with no filter run in this dialog,
        // the signal carries null.
        dialog.OnFilterAdded(&earlier);
        QVERIFY(shown() != off);
        QSignalSpy created(&dialog, &form_QueltPDFReport::createReportButtonClicked);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("createReportButton"), Qt::LeftButton);
        QCOMPARE(created.size(), 1);
        // value<Snapshot *>() converts only because initTestCase registered the type.
        QCOMPARE(created.first().first().value<Snapshot *>(), nullptr);
        // OnFilterDeleted puts the off icon back.
        dialog.OnFilterDeleted();
        QCOMPARE(shown(), off);
    }

    // The style sheet must raise no message above debug level when every widget is polished, and
    // must give the relay group's window text the colour (0, 94, 184).
    void houseStyleSheetParses()
    {
        form_QueltPDFReport dialog(nullptr, &registry);
        QVERIFY(dialog.styleSheet().contains("QPushButton:pressed"));
        styleWarnings.clear();
        // The previous handler is kept and put back, so the test framework's own logging resumes
        // after the check.
        QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
        dialog.show();
        // ensurePolished applies the style sheet to each widget now, while the collecting handler
        // is installed, instead of at a later paint.
        for (QWidget *widget : dialog.findChildren<QWidget *>())
            widget->ensurePolished();
        // A short wait lets the events posted by show() run before the handler is removed.
        QTest::qWait(10);
        qInstallMessageHandler(previous);
        QVERIFY2(styleWarnings.isEmpty(), qPrintable(styleWarnings.join('\n')));
        // Style sheets set the palette on polish, so the colour is read from the palette.
        QCOMPARE(dialog.findChild<QGroupBox *>("GroupBoxRelayModule")->palette().color(QPalette::WindowText),
                 QColor(0, 94, 184));
    }
};

CORDANE_TEST_MAIN(TestPdfReportDialog)
#include "tst_pdf_report_dialog.moc"
