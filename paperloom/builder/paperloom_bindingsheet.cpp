// The binding-code sheet: one device's cloud binding code as a QR code on a page of its own.
#include "paperloom.h"

#include "reportstyle.h"

#include "loomreport.h"
#include "reportpictures.h"
#include "reporttemplatefile.h"

#include <QDebug>
#include <QTextStream>

using namespace ReportStyle;

namespace {
} // namespace

// Writes a one-page report template and prints it to pdfPath through a new LoomReport. The page
// holds the binding code as a barcode, next to the device's ID, MAC, IP and description. It first
// resets the raw data, temporary file and page number and recomputes the font sizes, then opens
// the "PDFQRCopy" template; if that fails it returns false with nothing written. After the labels
// it closes the band and report elements by hand, and finish() must succeed before printing. A
// failed finish or print is reported and returns false; success returns true.
bool Paperloom::GenerateNubrioPdf(QString pdfPath, QString bindingCode, QString deviceId, QString mac, QString ip,
                                  QString description)
{
    rawData.clear();
    temporaryFile.clear();
    pageNumber = 1;
    computeFontSizes();
    qDebug().nospace() << "FONT SMALL: " << fontSmall;
    std::unique_ptr<ReportTemplateFile> sheet = openTemplate(QStringLiteral("PDFQRCopy"));
    if (!sheet)
        return false;
    QTextStream *stream = sheet->stream();
    writeSheetHead(stream);
    writeElement(stream, QStringLiteral("TContainerField"),
                 {{"type", "barcode"},
                  {"name", "QRCode"},
                  {"barcodeType", "58"},
                  {"barcodeFrameType", "0"},
                  {"left", "50"},
                  {"top", "50"},
                  {"width", "150"},
                  {"height", "150"},
                  {"value", bindingCode},
                  {"literal", "1"},
                  {"fontFamily", "MS Shell Dlg 2"},
                  {"fontSize", "10"},
                  {"fontColor", BLACK},
                  {"fontBold", "0"},
                  {"fontItalic", "0"},
                  {"fontUnderline", "0"},
                  {"fontStrikeout", "0"},
                  {"borderTop", WHITE},
                  {"borderBottom", WHITE},
                  {"borderLeft", WHITE},
                  {"borderRight", WHITE},
                  {"borderColor", WHITE},
                  {"backgroundColor", WHITE},
                  {"borderStyle", "solid"},
                  {"borderWidth", "0px"},
                  {"aligmentH", "hLeft"},
                  {"aligmentV", "vCenter"},
                  {"autoHeight", "0"},
                  {"printing", "1"},
                  {"groupName", ""}});
    // The values take the room up to the right margin, so a description of 31 characters and a long
    // binding code print whole.
    const int valueWidth = 400;
    const int codeWidth = 700;
    // Each tuple is text, left, top, width and height. The rows step 30 down, from a top of 50 to
    // 200.
    const QList<std::tuple<QString, int, int, int, int>> labels = {
        {"Binding Code of :", 235, 50, 200, 28},
        {"ID: ", 235, 80, 100, 28},
        {deviceId, 350, 80, valueWidth, 28},
        {"MacAddress: ", 235, 110, 100, 28},
        {mac, 350, 110, valueWidth, 28},
        {"Ip: ", 235, 140, 100, 28},
        {ip, 350, 140, valueWidth, 28},
        {"Description: ", 235, 170, 100, 28},
        {description, 350, 170, valueWidth, 28},
        {QStringLiteral("Binding Code : ") + bindingCode, 50, 200, codeWidth, 27}};
    // Every label is drawn at row 0 with the medium font.
    for (const auto &label : labels)
        DrawLabel(stream, 0, std::get<1>(label), std::get<2>(label), std::get<3>(label), std::get<0>(label),
                  std::get<4>(label), WHITE, WHITE, true, true, QStringLiteral("2"), "hLeft", medium());
    *stream << "     </ReportBand>\n";
    *stream << "    <ReportBand height=\"150\" name=\"PageFooterBand\" width=\"760\" left=\"40\" top=\"1079\""
               " type=\"PageFooter\">\n";
    *stream << "    </ReportBand>\n";
    *stream << "  </Report>\n";
    *stream << "</Reports>\n";
    if (!sheet->finish()) {
        reportOpenFailure();
        return false;
    }
    // The previous report object is deleted before a new one takes its place.
    delete report;
    report = new LoomReport(this);
    const bool printed = report->printTemplateFileToPdf(sheet->fileName(), pdfPath);
    // The template is released before the print result is checked, so it is freed on both paths.
    sheet.reset();
    if (!printed) {
        reportPrintFailure();
        return false;
    }
    qDebug() << "BindingCode_PDF CREATED!";
    return true;
}
