#include "archiverwords.h"

#include "packagechecks.h"
#include "programrun.h"

#include <QDir>
#include <QStringList>

namespace {

// How many of its lines a reason quotes.
const int quotedLines = 3;

QString someLines(const QStringList &lines)
{
    QString text = lines.mid(0, quotedLines).join(QStringLiteral(", "));
    if (lines.size() > quotedLines)
        text += QStringLiteral(" and %1 more").arg(lines.size() - quotedLines);
    return text;
}

// The folder named by "-o<folder>", as 7-Zip prints the paths it writes
// (with "/" for Windows' separators): on Windows also as a long path
// ("//?/C:/...").
QStringList outputFolders(const ProgramRun &run)
{
    QStringList folders;
    for (const QString &argument : run.arguments()) {
        if (!argument.startsWith(QLatin1String("-o")) || argument.size() <= 2)
            continue;
        const QString folder = QDir::fromNativeSeparators(argument.mid(2)) + QLatin1Char('/');
        folders << QStringLiteral("//?/") + folder << folder;
    }
    return folders;
}

// A line of 7-Zip's as the box can show it: a long path in it cut in the
// middle.
QString shortened(const QString &words)
{
    const int longest = 160;
    if (words.size() <= longest)
        return words;
    return words.left(longest - 50) + QChar(0x2026) + words.right(49);
}

} // namespace

QString ArchiverWords::unwritten(const ProgramRun &run)
{
    const QStringList folders = outputFolders(run);
    QStringList dangerous;
    QStringList others;
    bool tooLong = false;
    for (const QString &line : run.outputLines()) {
        const int at = line.indexOf(QLatin1String("ERROR: "));
        if (at < 0)
            continue;
        // Paths as the other reasons show them, with "/" on Windows too.
        QString words = QDir::fromNativeSeparators(line.mid(at + 7).trimmed());
        for (const QString &folder : folders)
            words.replace(folder, QString());
        static const QString ignored = QStringLiteral("Dangerous link path was ignored : ");
        if (words.startsWith(ignored)) {
            dangerous.append(shortened(words.mid(ignored.size())));
        } else if (words.contains(QLatin1String("File name too long"))
                   || words.contains(QLatin1String("filename or extension is too long"))) {
            // Linux's ENAMETOOLONG, Windows' ERROR_FILENAME_EXCED_RANGE.
            tooLong = true;
        } else if (!words.isEmpty()) {
            others.append(shortened(words));
        }
    }
    if (!dangerous.isEmpty())
        return tr("7-Zip did not write a link it calls dangerous: %1").arg(someLines(dangerous));
    if (tooLong)
        return overlongNameReason();
    if (!others.isEmpty())
        return tr("7-Zip did not write all of it: %1").arg(someLines(others));
    return QString();
}
