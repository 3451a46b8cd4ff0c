/*
 * Reads single values back out of a stored XML site report. Set_XmlToRead stores the bytes. Each
 * query opens a reader with Read_Begin, walks from SiteReport through Devices and Device into a
 * section, skipping siblings that do not match, and drops the reader with Read_Finish. The helpers
 * that advance the reader need a live one, so they are only usable between those two calls. When
 * an element is missing or parsing fails, the result is an empty string, zero, or a list of three
 * empty strings.
 */
#include "QueltReport.h"

#include <QXmlStreamReader>

// Every read parses the stored document from its start with a reader of its own. The reader
// stops at the first error, so every walk below ends on any input.

namespace {
// The containers that the writers put inside SpecificSettings; a section read skips them whole.
bool IsSkippedContainer(const QStringRef &name)
{
    // A parameter that shares one of these names cannot be matched in a section read. For example,
    // asking for Mqtt returns an empty string.
    static const char *const containers[] = {"Inputs", "Outputs", "ButtonsIntercomsMap", "Mqtt", "Sip",
                                             "SipAddressBook"};
    for (const char *container : containers) {
        if (name == QLatin1String(container))
            return true;
    }
    return false;
}

QString ReadSimpleText(QXmlStreamReader &reader)
{
    // Returns the element's own text while ignoring any child elements, and leaves the reader on
    // the element's end tag.
    return reader.readElementText(QXmlStreamReader::SkipChildElements);
}

// Visits each child element of the current one that has the name (every child for an empty
// name) and skips the others; a visit reads its element to the end.
template <typename Visit>
void ForEachChild(QXmlStreamReader &reader, QLatin1String name, Visit visit)
{
    // readNextStartElement returns false at the parent's end tag, so the loop never leaves the
    // current element.
    while (reader.readNextStartElement()) {
        if (name.isEmpty() || reader.name() == name)
            visit();
        else
            reader.skipCurrentElement();
    }
}

// Id, EnableCallFromThisButton and SipUserIdToCall of one Button; a later child replaces an earlier one.
void ReadButtonEntry(QXmlStreamReader &reader, QStringList &entry)
{
    static const char *const names[] = {"Id", "EnableCallFromThisButton", "SipUserIdToCall"};
    while (reader.readNextStartElement()) {
        // When a name matches, slot holds its index. Unknown children are still read to their end
        // and then discarded. The entry list must already hold three items.
        int slot = -1;
        for (int i = 0; i < 3; ++i) {
            if (reader.name() == QLatin1String(names[i]))
                slot = i;
        }
        const QString text = ReadSimpleText(reader);
        if (slot >= 0)
            entry[slot] = text;
    }
}
}

void QueltReport::Set_XmlToRead(const QByteArray &document)
{
    // Only stores the bytes; no reader exists until Read_Begin is called.
    documentToRead = document;
}

void QueltReport::Read_Begin()
{
    // Replaces any earlier reader, so a query always starts at the document's beginning.
    reader = std::make_unique<QXmlStreamReader>(documentToRead);
}

void QueltReport::Read_Finish()
{
    reader.reset();
}

bool QueltReport::Read_OpenDevices()
{
    // The root must be SiteReport and its first child GeneralInfo. On success the reader is left
    // inside Devices, which must follow GeneralInfo directly.
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("SiteReport"))
        return false;
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("GeneralInfo"))
        return false;
    reader->skipCurrentElement();
    return reader->readNextStartElement() && reader->name() == QLatin1String("Devices");
}

bool QueltReport::Read_EnterDevice(int deviceIndex)
{
    // A negative index fails before any parsing. The search stops with false at the first child of
    // Devices that is not a Device.
    if (deviceIndex < 0 || !Read_OpenDevices())
        return false;
    for (int index = 0; reader->readNextStartElement(); ++index) {
        if (reader->name() != QLatin1String("Device"))
            return false;
        if (index == deviceIndex)
            return true;
        reader->skipCurrentElement();
    }
    return false;
}

// Searches only the siblings after the current position at this level. An element that appeared
// earlier cannot be found again without a new Read_Begin.
bool QueltReport::Read_EnterChild(const QString &name)
{
    while (reader->readNextStartElement()) {
        if (reader->name() == name)
            return true;
        reader->skipCurrentElement();
    }
    return false;
}

int QueltReport::Read_NumberOfDevices()
{
    Read_Begin();
    int count = 0;
    if (Read_OpenDevices()) {
        // Counting stops at the first child that is not a Device.
        while (reader->readNextStartElement() && reader->name() == QLatin1String("Device")) {
            ++count;
            reader->skipCurrentElement();
        }
    }
    Read_Finish();
    return count;
}

QString QueltReport::Read_DeviceParameter(const QString &section, const QString &parameter, int deviceIndex)
{
    QString sectionElement;
    // Any section name other than BASE or SPECIFIC returns an empty string without parsing.
    if (section == QLatin1String("BASE"))
        sectionElement = QStringLiteral("BaseSettings");
    else if (section == QLatin1String("SPECIFIC"))
        sectionElement = QStringLiteral("SpecificSettings");
    else
        return QString();

    Read_Begin();
    QString value;
    if (Read_EnterDevice(deviceIndex) && Read_EnterChild(sectionElement))
        value = Read_SectionParameter(parameter);
    Read_Finish();
    return value;
}

QString QueltReport::Read_SectionParameter(const QString &parameter)
{
    QString value;
    // Guards against being called outside a Read_Begin and Read_Finish pair.
    if (!reader)
        return value;
    while (reader->readNextStartElement()) {
        // The match is decided before the text is read. Only direct children of the section can
        // match, and the last match wins.
        const bool matches = reader->name() == parameter;
        if (IsSkippedContainer(reader->name())) {
            reader->skipCurrentElement();
            continue;
        }
        const QString text = ReadSimpleText(*reader);
        if (matches)
            value = text;
    }
    return value;
}

QString QueltReport::Read_GroupParameter(const QString &group, const QString &parameter, int deviceIndex)
{
    Read_Begin();
    QString value;
    if (Read_EnterDevice(deviceIndex) && Read_EnterChild(QStringLiteral("SpecificSettings"))
        && Read_EnterChild(group)) {
        // Reads only direct children of the group, with the last matching child winning.
        while (reader->readNextStartElement()) {
            const bool matches = reader->name() == parameter;
            const QString text = ReadSimpleText(*reader);
            if (matches)
                value = text;
        }
    }
    Read_Finish();
    return value;
}

QString QueltReport::Read_MqttParameter(const QString &parameter, int deviceIndex)
{
    return Read_GroupParameter(QStringLiteral("Mqtt"), parameter, deviceIndex);
}

QString QueltReport::Read_SipParameter(const QString &parameter, int deviceIndex)
{
    return Read_GroupParameter(QStringLiteral("Sip"), parameter, deviceIndex);
}

QString QueltReport::Read_SiteId()
{
    Read_Begin();
    QString value;
    // Follows SiteReport, GeneralInfo, Site and Id. Each step searches only forward among the
    // siblings at its level.
    if (reader->readNextStartElement() && reader->name() == QLatin1String("SiteReport")
        && Read_EnterChild(QStringLiteral("GeneralInfo")) && Read_EnterChild(QStringLiteral("Site"))
        && Read_EnterChild(QStringLiteral("Id")))
        value = ReadSimpleText(*reader);
    Read_Finish();
    return value;
}

int QueltReport::Read_NumberOfSipAddressBookButtons(int deviceIndex)
{
    Read_Begin();
    int count = 0;
    if (Read_EnterDevice(deviceIndex) && Read_EnterChild(QStringLiteral("SpecificSettings"))
        && Read_EnterChild(QStringLiteral("SipAddressBook"))) {
        // Only Button children are counted; other children are skipped.
        while (reader->readNextStartElement()) {
            if (reader->name() == QLatin1String("Button"))
                ++count;
            reader->skipCurrentElement();
        }
    }
    Read_Finish();
    return count;
}

QStringList QueltReport::Read_SipAddressBook(int buttonIndex, int deviceIndex)
{
    QStringList entry{QString(), QString(), QString()};

    // A document that does not parse counts as empty.
    Read_Begin();
    // Parses the whole document first. Without this pass the walk below could stop at an error
    // part way through and return a partly filled entry.
    while (!reader->atEnd())
        reader->readNext();
    const bool wellFormed = !reader->hasError();
    Read_Finish();
    if (!wellFormed)
        return entry;

    Read_Begin();
    int device = 0;
    // The root is entered without checking its name, and Devices may sit anywhere among its
    // children.
    if (reader->readNextStartElement()) {
        ForEachChild(*reader, QLatin1String("Devices"), [&] {
            // Unlike Read_EnterDevice, every child of Devices counts as a device here, whatever
            // its name.
            ForEachChild(*reader, QLatin1String(), [&] {
                if (device++ != deviceIndex) {
                    reader->skipCurrentElement();
                    return;
                }
                int button = 0;
                ForEachChild(*reader, QLatin1String("SpecificSettings"), [&] {
                    ForEachChild(*reader, QLatin1String("SipAddressBook"), [&] {
                        // Every child of SipAddressBook counts toward the button index, not only
                        // Button elements. An index beyond the last child leaves the entry empty.
                        ForEachChild(*reader, QLatin1String(), [&] {
                            if (button++ == buttonIndex)
                                ReadButtonEntry(*reader, entry);
                            else
                                reader->skipCurrentElement();
                        });
                    });
                });
            });
        });
    }
    Read_Finish();
    return entry;
}
