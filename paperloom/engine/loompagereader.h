#ifndef LOOMPAGEREADER_H
#define LOOMPAGEREADER_H

#include <QFile>
#include <QXmlStreamReader>

#include <memory>

class LoomBand;
class LoomField;
class LoomPage;
class LoomReport;

// Reads a template file one report page at a time: each page comes built, with its bands and
// fields, straight from the stream, so that a print job holds one page's objects at a time.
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

    // The next report page, built for the engine; none at the end of the file or on an error.
    std::unique_ptr<LoomPage> readPage(LoomReport *engine);
    // True when reading stopped at an error instead of the end of the file.
    bool failed() const;

private:
    bool open();
    bool toNextPage();
    void scanElement();
    static bool hasExpression(const QStringRef &text);
    bool enter();
    bool descend();
    bool readPageContent(LoomPage &page, LoomReport *engine);
    bool readBand(LoomBand &band, LoomReport *engine);
    bool readField(LoomField &field);
    QString readDataSourceQuery();
    bool skipElement();

    QFile file;
    QXmlStreamReader reader;
    bool documentElementSeen = false;
    int depth = 0;
    bool firstPassNeeded = false;
};

#endif
