/*
 * Checks the committed translation catalogs against the sources by running lupdate over a
 * temporary copy of each and parsing the .ts XML into Message records. freshCatalog and readFile
 * supply catalog bytes, and messages and readMessage turn them into context, source, translation
 * and a finished flag. Each slot then judges those records: the Italian catalog must have every
 * message finished, each catalog must equal lupdate's output byte for byte, and each finished
 * translation must give the same Signature result as its source. No state is shared between slots;
 * every test reads or regenerates its catalog itself.
 */
#include <QtTest>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include "TestRegistry.h"

// What a check takes from a text; a translation must give the same as its source.
using Signature = std::function<QStringList(const QString &)>;
// Lets a Signature be a test-data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Signature)

// The translation catalogs against the sources: every text lupdate finds has a finished Italian
// translation, the committed catalogs are what lupdate makes of them, and translations keep the
// placeholders, markup, accelerators and edge blanks of their source texts.
class TestTranslationCatalogs : public QObject
{
    Q_OBJECT

    struct Message
    {
        QString context;
        QString source;
        QString translation;
        // True only for a translation with text and no type attribute; lupdate marks unfinished
        // and obsolete entries with one.
        bool finished = false;
        // Cuts the source to 80 characters to keep failure lists readable.
        QString where() const { return context + QStringLiteral(": ") + source.left(80); }
    };

    static QString committedCatalog(const QString &name)
    {
        return QStringLiteral(CORDANE_SOURCE_DIR "/resources/translations/") + name + QStringLiteral(".ts");
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file gives empty bytes, which every caller treats as failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs lupdate over the sources into a copy of the committed catalog; returns the copy's text.
    static QByteArray freshCatalog(const QString &name)
    {
        QTemporaryDir folder;
        const QString copy = folder.filePath(name + QStringLiteral(".ts"));
        if (!QFile::copy(committedCatalog(name), copy))
            return QByteArray();
        // Both macros hold comma-separated lists, and each item becomes its own argument; the -ts
        // target comes last.
        const QStringList arguments = QString(CORDANE_LUPDATE_OPTIONS).split(QLatin1Char(','))
                                      + QString(CORDANE_TRANSLATED_DIRS).split(QLatin1Char(','))
                                      + QStringList{QStringLiteral("-ts"), copy};
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(CORDANE_SOURCE_DIR));
        lupdate.start(QStringLiteral(CORDANE_LUPDATE), arguments);
        // Waits up to 300000 ms; a timeout or a non-zero exit gives empty bytes.
        if (!lupdate.waitForFinished(300000) || lupdate.exitCode() != 0)
            return QByteArray();
        return readFile(copy);
    }

    static QVector<Message> messages(const QByteArray &catalog)
    {
        QVector<Message> found;
        QXmlStreamReader reader(catalog);
        QString context;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            // In a .ts file each context's name comes before its messages, so the last name seen
            // is their context.
            if (reader.name() == QLatin1String("name"))
                context = reader.readElementText();
            else if (reader.name() == QLatin1String("message"))
                found << readMessage(reader, context);
        }
        return found;
    }

    static Message readMessage(QXmlStreamReader &reader, const QString &context)
    {
        Message message;
        message.context = context;
        // Walks the children of one message element and stops at its end tag, so the outer loop
        // resumes after it; location and other elements are skipped whole.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("source")) {
                message.source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                const QStringRef type = reader.attributes().value(QLatin1String("type"));
                message.translation = reader.readElementText();
                message.finished = type.isEmpty() && !message.translation.isEmpty();
            } else {
                reader.skipCurrentElement();
            }
        }
        return message;
    }

    static QStringList allMatches(const QString &text, const QString &pattern)
    {
        QStringList found;
        QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        // Sorting makes order irrelevant: a source '%1 of %2' and a translation '%2 di %1' both
        // give [%1, %2].
        found.sort();
        return found;
    }

private slots:
    void italianCatalogTranslatesEveryText()
    {
        // The fresh catalog also holds texts that are new in the sources, and these count as
        // untranslated until they are translated.
        const QByteArray fresh = freshCatalog(QStringLiteral("Cordane_it"));
        QVERIFY2(!fresh.isEmpty(), "lupdate did not run over the sources");
        QStringList untranslated;
        for (const Message &message : messages(fresh))
            if (!message.finished)
                untranslated << message.where();
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts without a finished Italian translation:\n")
                                                        .arg(untranslated.size())
                                                    + untranslated.join(QLatin1Char('\n'))));
    }

    void catalogsAreCurrent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "Cordane_en";
        QTest::newRow("Italian") << "Cordane_it";
    }

    // A changed source text needs `cmake --build build --target cordane_update_translations`.
    void catalogsAreCurrent()
    {
        QFETCH(QString, name);
        const QByteArray fresh = freshCatalog(name);
        QVERIFY2(!fresh.isEmpty(), "lupdate did not run over the sources");
        QVERIFY2(fresh == readFile(committedCatalog(name)),
                 qPrintable(name + QStringLiteral(".ts differs from lupdate's output over the sources")));
    }

    void translationsKeepTheirMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Signature>("signature");
        const Signature placeholders = [](const QString &text) {
            // Example: 'Copied %L1 of %n' gives [%L1, %n].
            return allMatches(text, QStringLiteral("%L?[0-9n]"));
        };
        // Example: '<b>Name</b>' gives ['</b>', '<b>'].
        const Signature markup = [](const QString &text) { return allMatches(text, QStringLiteral("<[^<>]+>")); };
        // An accelerator is a single & before a letter or digit; && is a literal &, &name; an entity.
        const Signature accelerators = [](const QString &text) {
            QString plain = text;
            // Example: '&Save && Close' loses its '&&', leaving one & before a word character, so
            // the signature is ['1']. readElementText has already decoded XML entities, so each &
            // here is a real ampersand.
            plain.remove(QRegularExpression(QStringLiteral("&&|&[a-zA-Z]+;")));
            return QStringList(QString::number(plain.count(QRegularExpression(QStringLiteral("&[\\w]")))));
        };
        // Texts joined with numbers or names keep their leading and trailing blanks and line breaks.
        const Signature edges = [](const QString &text) {
            const QRegularExpressionMatch lead = QRegularExpression(QStringLiteral("^\\s*")).match(text);
            const QRegularExpressionMatch trail = QRegularExpression(QStringLiteral("\\s*$")).match(text);
            // For all-blank text the leading match already holds every blank, so the trailing part
            // is left empty to avoid counting them twice. Example: 'Total: ' gives ['', ' '].
            return QStringList{lead.captured(), text.trimmed().isEmpty() ? QString() : trail.captured()};
        };
        for (const char *name : {"Cordane_en", "Cordane_it"}) {
            QTest::addRow("%s placeholders", name) << name << placeholders;
            QTest::addRow("%s markup", name) << name << markup;
            QTest::addRow("%s accelerators", name) << name << accelerators;
            QTest::addRow("%s edge blanks", name) << name << edges;
        }
    }

    void translationsKeepTheirMarks()
    {
        QFETCH(QString, name);
        QFETCH(Signature, signature);
        // Uses the committed catalog, so this slot needs no lupdate run.
        const QVector<Message> catalog = messages(readFile(committedCatalog(name)));
        QVERIFY(!catalog.isEmpty());
        QStringList differing;
        for (const Message &message : catalog)
            if (message.finished && signature(message.source) != signature(message.translation))
                differing << message.where() + QStringLiteral(" -> ") + message.translation.left(80);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestTranslationCatalogs)
#include "tst_translation_catalogs.moc"
