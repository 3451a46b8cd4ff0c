#ifndef NOT_FOUND_TRANSLATOR_H
#define NOT_FOUND_TRANSLATOR_H

#include <QCoreApplication>
#include <QTranslator>

// While it lives, the mark of a device or output the site lacks reads as in Italian.
class NotFoundInItalian : public QTranslator
{
public:
    NotFoundInItalian() { QCoreApplication::installTranslator(this); }
    ~NotFoundInItalian() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("  (Not Found)") ? QStringLiteral("  (Non trovato)") : QString();
    }
};

#endif
