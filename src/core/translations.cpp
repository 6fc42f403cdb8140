#include "translations.h"

#include <QCoreApplication>
#include <QTranslator>

// The catalogues are resources of this static library: they must be
// registered by name.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

QTranslator *qtTranslator = nullptr;
QTranslator *programTranslator = nullptr;

} // namespace

QStringList Translations::languages()
{
    // The build's list of catalogues, in its order.
    return QStringLiteral(UPLOAD_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString Translations::install(const QLocale &locale)
{
    initTranslationResources();
    remove();
    // The user's order counts: an English user with German as a second
    // language gets English.
    QString chosen;
    for (const QString &name : locale.uiLanguages()) {
        const QString language = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return QString();
        if (languages().contains(language)) {
            chosen = language;
            break;
        }
    }
    if (chosen.isEmpty())
        return QString();

    const QString folder = QStringLiteral(":/translations");
    qtTranslator = new QTranslator(QCoreApplication::instance());
    programTranslator = new QTranslator(QCoreApplication::instance());
    if (!qtTranslator->load(QStringLiteral("qtbase_") + chosen, folder)
        || !programTranslator->load(QStringLiteral("upload_") + chosen, folder)) {
        remove();
        return QString();
    }
    // Qt's first, so that the program's own texts come before it.
    QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(programTranslator);
    return chosen;
}

void Translations::remove()
{
    for (QTranslator **translator : {&programTranslator, &qtTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}
