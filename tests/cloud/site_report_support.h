#ifndef SITE_REPORT_SUPPORT_H
#define SITE_REPORT_SUPPORT_H

#include "QueltDevice_FileManager.h"
#include "QueltReport.h"
#include "genlib_models.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <vector>

// A zeroed device image of the model's size with its model code and firmware version.
// Fields are put at their image addresses.
class ReportImage
{
public:
    ReportImage(uint16_t model, int major, int minor, int patch)
        : bytes(GENLIB__GetEepromSizeFromModelID(model), 0)
    {
        setWordBE(0x20, model);
        bytes[0x30] = uchar(patch);
        bytes[0x31] = uchar(minor);
        bytes[0x32] = uchar(major);
    }

    // Firmware written "major.minor.patch".
    ReportImage(uint16_t model, const QString &firmware)
        : ReportImage(model, firmware.section('.', 0, 0).toInt(), firmware.section('.', 1, 1).toInt(),
                      firmware.section('.', 2, 2).toInt())
    {
    }

    unsigned char *data() { return bytes.data(); }
    const unsigned char *data() const { return bytes.data(); }
    uint32_t size() const { return uint32_t(bytes.size()); }

    ReportImage &set(uint32_t address, uchar value)
    {
        bytes.at(address) = value;
        return *this;
    }
    ReportImage &put(uint32_t address, const QByteArray &value)
    {
        for (int i = 0; i < value.size(); ++i)
            bytes.at(address + uint32_t(i)) = uchar(value.at(i));
        return *this;
    }
    // The text's bytes followed by a NUL.
    ReportImage &text(uint32_t address, const QByteArray &value) { return put(address, value + '\0'); }
    ReportImage &setWordBE(uint32_t address, uint16_t value)
    {
        return set(address, uchar(value >> 8)).set(address + 1, uchar(value));
    }
    ReportImage &setWordLE(uint32_t address, uint16_t value)
    {
        return set(address, uchar(value)).set(address + 1, uchar(value >> 8));
    }
    ReportImage &setDwordBE(uint32_t address, uint32_t value)
    {
        return setWordBE(address, uint16_t(value >> 16)).setWordBE(address + 2, uint16_t(value));
    }
    ReportImage &ip(uint32_t address, uchar a, uchar b, uchar c, uchar d)
    {
        return set(address, a).set(address + 1, b).set(address + 2, c).set(address + 3, d);
    }
    // Factory data at the end of the image.
    ReportImage &submodel(uchar value) { return set(size() - 119, value); }

private:
    std::vector<unsigned char> bytes;
};

// A record of rowSize zero bytes with fields put at their offsets.
class ReportRow
{
public:
    explicit ReportRow(int rowSize) : bytes(rowSize, '\0') {}
    ReportRow &set(int offset, uchar value)
    {
        bytes[offset] = char(value);
        return *this;
    }
    ReportRow &word(int offset, uint16_t value) { return set(offset, uchar(value)).set(offset + 1, uchar(value >> 8)); }
    ReportRow &dword(int offset, uint32_t value) { return word(offset, uint16_t(value)).word(offset + 2, uint16_t(value >> 16)); }
    ReportRow &put(int offset, const QByteArray &value)
    {
        bytes.replace(offset, value.size(), value);
        return *this;
    }
    ReportRow &ip(int offset, uchar a, uchar b, uchar c, uchar d) { return set(offset, a).set(offset + 1, b).set(offset + 2, c).set(offset + 3, d); }
    QByteArray bytes;
};

// A table file: the 160-byte head, the rows and the 11-byte tail.
inline QByteArray ReportTableFile(const QList<QByteArray> &rows)
{
    QByteArray file(160, '\x11');
    for (const QByteArray &row : rows)
        file += row;
    file += QByteArray(11, '\x22');
    return file;
}

inline QString FixedReportDateTime(const QString &format)
{
    return format == QLatin1String("yyyy-MM-dd") ? QStringLiteral("2026-12-14") : QStringLiteral("10:20:30");
}

// The document as an independent reader sees it (Python's xml.etree): one line per element in
// document order, "path=text" for an element without children, "path" for one with children and
// "path#comment" for a comment. Newlines, tabs and backslashes in texts are written escaped.
// Fails the test and gives an empty list when the document is not well-formed. One reader process
// serves the whole test program: each document goes as its length, a newline and its bytes.
inline QStringList ReportOutline(const QByteArray &xml)
{
    static const char *const script = R"(
import sys, xml.etree.ElementTree as ET
def esc(t):
    return (t or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
def outline(data):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    root = ET.fromstring(data, parser=parser)
    out = []
    def walk(e, path):
        if e.tag is ET.Comment:
            out.append(path + "#" + esc(e.text)); return
        p = path + "/" + e.tag
        kids = list(e)
        if kids:
            out.append(p)
            for k in kids: walk(k, p)
        else:
            out.append(p + "=" + esc(e.text))
    walk(root, "")
    return "OK\n" + "\n".join(out)
while True:
    line = sys.stdin.buffer.readline()
    if not line:
        break
    data = sys.stdin.buffer.read(int(line))
    try:
        result = outline(data)
    except Exception as e:
        result = "ERR\n" + str(e)
    answer = result.encode("utf-8")
    sys.stdout.buffer.write(str(len(answer)).encode() + b"\n" + answer)
    sys.stdout.buffer.flush()
)";
    static QProcess *reader = nullptr;
    if (!reader) {
        reader = new QProcess;
        reader->start(QStringLiteral(CORDANE_PYTHON), {QStringLiteral("-c"), QLatin1String(script)});
        if (!reader->waitForStarted()) {
            QTest::qFail("the Python interpreter is needed to read the documents back", __FILE__, __LINE__);
            return {};
        }
    }
    reader->write(QByteArray::number(xml.size()) + '\n' + xml);
    QByteArray answer;
    int length = -1;
    while (length < 0 || answer.size() < length) {
        if (length < 0 && answer.contains('\n')) {
            const int end = answer.indexOf('\n');
            length = answer.left(end).toInt();
            answer = answer.mid(end + 1);
            continue;
        }
        if (!reader->waitForReadyRead(60000)) {
            QTest::qFail("the XML reader did not answer", __FILE__, __LINE__);
            return {};
        }
        answer += reader->readAllStandardOutput();
    }
    const QString text = QString::fromUtf8(answer);
    if (!text.startsWith(QLatin1String("OK\n"))) {
        QTest::qFail(qPrintable(QStringLiteral("not well-formed: ") + text), __FILE__, __LINE__);
        return {};
    }
    return text.mid(3).split(QLatin1Char('\n'));
}

// Lines of the outline below a path prefix, with the prefix taken off.
inline QStringList OutlineBelow(const QStringList &outline, const QString &prefix)
{
    QStringList lines;
    for (const QString &line : outline) {
        const QChar next = line.size() > prefix.size() ? line.at(prefix.size()) : QChar();
        if (line.startsWith(prefix) && (next == QLatin1Char('/') || next == QLatin1Char('#')))
            lines << line.mid(prefix.size());
    }
    return lines;
}

// The lines with a path prefix put before each.
inline QStringList Prefixed(const QString &prefix, const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result << prefix + line;
    return result;
}

// The document that a writer call makes inside SiteReport, as a complete report would hold it.
inline QByteArray ReportDocument(const std::function<void(QueltReport &)> &write)
{
    QueltReport report;
    report.Set_DateTimeSource(&FixedReportDateTime);
    report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
    write(report);
    return report.Write_ReportEnd();
}

// The outline of the elements that a writer call makes, with "/SiteReport" taken off.
inline QStringList FragmentOutline(const std::function<void(QueltReport &)> &write)
{
    return OutlineBelow(ReportOutline(ReportDocument(write)), QStringLiteral("/SiteReport"));
}

// A file store holding the named files.
inline QueltDevice_FileManager ReportFiles(const QList<QPair<QString, QByteArray>> &files)
{
    QueltDevice_FileManager store;
    for (const auto &file : files)
        store.Add_File(file.first, file.second);
    return store;
}

#endif
