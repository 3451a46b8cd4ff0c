#ifndef LOOMPAGEREADER_H
#define LOOMPAGEREADER_H

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

// Reads a template file one report page at a time: each page comes as a document of its own
// ("Reports" holding that one page), so that a print job holds one page's elements at a time.
// The first call of scan() walks the whole file once without keeping it and tells whether the
// template is well-formed, nests within the engine's depth bound, and needs the engine's
// whole-document state (a first layout pass).
class LoomPageReader
{
public:
    explicit LoomPageReader(const QString &path);

    // False when the file cannot be read, is not well-formed, nests too deep or holds no page.
    bool scan();
    // True after scan() when some page needs what only a first layout pass gives: the total page
    // count, row values for aggregates and groups, or an SQL data source.
    bool needsFirstPass() const;

    // The next report page as a document of its own; false at the end of the file or on an error.
    bool readPage(QDomDocument &page);
    // True when reading stopped at an error instead of the end of the file.
    bool failed() const;

private:
    bool open();
    bool toNextPage();
    void scanElement();
    static bool hasExpression(const QString &text);
    QDomElement copyElement(QDomDocument &document);
    QDomElement newElement(QDomDocument &document) const;

    QFile file;
    QXmlStreamReader reader;
    bool documentElementSeen = false;
    bool firstPassNeeded = false;
};

#endif
