#include "designedfont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QStringList>
#include <QVariant>

namespace {
// The program and the report library each carry the faces; the mark on the application object (the
// outcome of the one attempt) is shared by both, so the faces enter the font database once.
constexpr char RegisteredMark[] = "cordaneDesignedFontRegistered";

const QStringList &FaceResources()
{
    static const QStringList faces{
        QStringLiteral(":/fonts/FiraSans-Regular.woff"), QStringLiteral(":/fonts/FiraSans-Italic.woff"),
        QStringLiteral(":/fonts/FiraSans-Bold.woff"), QStringLiteral(":/fonts/FiraSans-BoldItalic.woff")};
    return faces;
}
} // namespace

QString DesignedFont::Family()
{
    return QStringLiteral("Fira Sans");
}

bool DesignedFont::Register()
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    QGuiApplication *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    const QVariant earlier = application->property(RegisteredMark);
    if (earlier.isValid())
        return earlier.toBool();
    Q_INIT_RESOURCE(fira_sans);
    bool registered = true;
    for (const QString &face : FaceResources()) {
        if (QFontDatabase::addApplicationFont(face) < 0) {
            qWarning().noquote() << "Font face not registered:" << face;
            registered = false;
        }
    }
    application->setProperty(RegisteredMark, registered);
    return registered;
}
