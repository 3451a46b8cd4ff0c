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
// While it reads, it checks that the file is well-formed and nests within the engine's depth
// bound, and notes whether a page read so far needs the engine's whole-document state (a first
// layout pass).
class LoomPageReader
{
public:
    explicit LoomPageReader(const QString &path);

    // True when some page read so far needs what only a first layout pass gives: the total page
    // count, row values for aggregates and groups, or an SQL data source.
    bool needsFirstPass() const;

    // The next report page, built for the engine; none at the end of the file or on an error.
    // After the last page the rest of the file is read, so that failed() covers the whole file.
    std::unique_ptr<LoomPage> readPage(LoomReport *engine);
    // True when reading stopped at an error instead of the end of the file.
    bool failed() const;

private:
    bool open();
    bool toNextPage();
    void readToEnd();
    void noteFirstPassNeeds();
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
