#ifndef REPORTTEMPLATEFILE_H
#define REPORTTEMPLATEFILE_H

#include "paperloom_export.h"

#include <QString>
#include <QTemporaryFile>
#include <QTextStream>

// A report template being written: a file of its own with a unique name in the application-data
// folder, readable by its owner only, and removed when this object goes, whatever the outcome.
class PAPERLOOM_EXPORT ReportTemplateFile
{
public:
    // The file is named after the prefix, such as "PDFCopy", with a unique part and ".xml".
    explicit ReportTemplateFile(const QString &prefix);
    ~ReportTemplateFile();
    ReportTemplateFile(const ReportTemplateFile &) = delete;
    ReportTemplateFile &operator=(const ReportTemplateFile &) = delete;

    // Creates the folder when needed and the file; false when either fails.
    bool open();
    // Flushes and closes the file, which stays until this object goes; false when a write failed.
    bool finish();

    QFile *file();
    QTextStream *stream();
    QString fileName() const;

    static QString applicationDataFolder();
    // Test hook: every template is copied into this folder before it is removed (empty: none).
    static void setKeepFolder(const QString &folder);

private:
    void keepCopy();

    QTemporaryFile temporary;
    QTextStream textStream;
};

#endif
