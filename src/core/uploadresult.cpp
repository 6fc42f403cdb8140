/*
 * Turns an upload's ending into the log's English words, those words back into a kind and its
 * part, and both into translated text for the user. One table of kinds and words serves all
 * directions: writing looks a kind up in it, reading tries its rows in turn, and the user's text
 * is the translation of the same words. What no row matches is kept as it was written, so that a
 * log text read and written again comes out the same. The functions share nothing but that
 * constant table, so they need no order of calls.
 */
#include "uploadresult.h"

#include "programrun.h"

#include <QFileInfo>

namespace {

// Each kind's words in the log: of a refusal the reason, which the log
// writes after "not started: "; "%1" stands for the part.
struct Words
{
    UploadResult::Kind kind;
    const char *logged;
};

// The literals stay English here; QT_TRANSLATE_NOOP just marks them for the translators, and
// shownReason() translates them. Rewording a row changes how existing logs are read: the old words
// then match no row and come back as Other, or as ScriptNotStarted for a refusal. A new kind needs
// a row too, or kinds() leaves it out and its text is its part alone.
const Words knownWords[] = {
    {UploadResult::Started, QT_TRANSLATE_NOOP("UploadResult", "started")},
    {UploadResult::Uploaded, QT_TRANSLATE_NOOP("UploadResult", "uploaded")},
    {UploadResult::Failed, QT_TRANSLATE_NOOP("UploadResult", "failed")},
    {UploadResult::Cancelled, QT_TRANSLATE_NOOP("UploadResult", "cancelled")},
    {UploadResult::Crashed, QT_TRANSLATE_NOOP("UploadResult", "crashed")},
    {UploadResult::SilentCutOff, QT_TRANSLATE_NOOP("UploadResult", "cut off after %1 without any output")},
    {UploadResult::OverallCutOff, QT_TRANSLATE_NOOP("UploadResult", "cut off after %1 in all")},
    {UploadResult::ChangedDuring, QT_TRANSLATE_NOOP("UploadResult", "failed: the binary changed during the upload")},
    {UploadResult::NotExtractedWhole, QT_TRANSLATE_NOOP("UploadResult", "%1 not extracted whole")},
    {UploadResult::NotSigned, QT_TRANSLATE_NOOP("UploadResult", "not from a signed package")},
    {UploadResult::BinaryNotFound, QT_TRANSLATE_NOOP("UploadResult", "the binary was not found")},
    {UploadResult::BinaryOutsideFolder, QT_TRANSLATE_NOOP("UploadResult", "the binary lies outside its project's folder")},
    {UploadResult::UnsafeName, QT_TRANSLATE_NOOP("UploadResult", "a name the upload script cannot take safely")},
    {UploadResult::BinaryIsLink, QT_TRANSLATE_NOOP("UploadResult", "the binary is a link")},
    {UploadResult::BinaryNotOpened, QT_TRANSLATE_NOOP("UploadResult", "the binary could not be opened: %1")},
    {UploadResult::HardLinks, QT_TRANSLATE_NOOP("UploadResult", "the binary has more than one hard link")},
    {UploadResult::NotAsHeld, QT_TRANSLATE_NOOP("UploadResult", "the binary is not one its packages held")},
    {UploadResult::ChangedSinceExtracted, QT_TRANSLATE_NOOP("UploadResult", "the binary changed since it was extracted")},
    {UploadResult::ManifestUnread, QT_TRANSLATE_NOOP("UploadResult", "its manifest could not be read")},
    {UploadResult::ProjectFolderIsLink, QT_TRANSLATE_NOOP("UploadResult", "the project folder is a link")},
    {UploadResult::StartNotRecorded, QT_TRANSLATE_NOOP("UploadResult", "its start could not be recorded")},
    {UploadResult::LineGone, QT_TRANSLATE_NOOP("UploadResult", "the line's folder is no longer there")},
    {UploadResult::ScriptNotFound, QT_TRANSLATE_NOOP("UploadResult", "connect.bat was not found")},
    {UploadResult::ScriptNotStarted, "%1"},
};

const QLatin1String notStarted("not started: ");

const char *wordsOf(UploadResult::Kind kind)
{
    for (const Words &words : knownWords) {
        if (words.kind == kind)
            return words.logged;
    }
    // For a kind without a row the part stands alone as the text.
    return "%1";
}

// Whether a text is the words given, with any part in the place of "%1".
bool matches(const QString &words, const QString &text, QString *part)
{
    const int at = words.indexOf(QLatin1String("%1"));
    if (at < 0)
        return text == words;
    const QString before = words.left(at);
    const QString after = words.mid(at + 2);
    // The length check keeps the two ends from sharing characters. "cut off after in all" has 20,
    // while "cut off after " and " in all" need 14 + 7 = 21; without the check both ends would
    // match over the same blank.
    if (text.size() < before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after))
        return false;
    *part = text.mid(before.size(), text.size() - before.size() - after.size());
    return true;
}

// A limit as the log writes it ("10 seconds", "15 minutes"), in the
// runner's words for the user.
QString shownDuration(const QString &logged)
{
    // "10 seconds" gives "10", put into the translated "%1 seconds"; a text with another unit is
    // returned as it stands.
    const QString number = logged.section(QLatin1Char(' '), 0, 0);
    if (logged.endsWith(QLatin1String(" seconds")))
        return QCoreApplication::translate("ProgramRun", "%1 seconds").arg(number);
    if (logged.endsWith(QLatin1String(" minutes")))
        return QCoreApplication::translate("ProgramRun", "%1 minutes").arg(number);
    return logged;
}

} // namespace

UploadResult::UploadResult(Kind kind, const QString &part)
    : resultKind(kind)
    , resultPart(part)
{
}

UploadResult UploadResult::ofScript(const ProgramRun &run)
{
    switch (run.ending()) {
    case ProgramRun::Exited:
        return UploadResult(run.succeeded() ? Uploaded : Failed);
    case ProgramRun::NotStarted:
        // Looked up after the run has failed: a script that is there gives the system's reason as
        // the part, a missing one has fixed words and needs none.
        return QFileInfo::exists(run.program()) ? UploadResult(ScriptNotStarted, run.errorString())
                                                : UploadResult(ScriptNotFound);
    case ProgramRun::Cancelled:
        return UploadResult(Cancelled);
    case ProgramRun::Crashed:
        return UploadResult(Crashed);
    case ProgramRun::CutOff:
        break;
    }
    // Reached for CutOff alone, as the other cases return. The limit is taken in its log form,
    // which shownDuration() can take apart again.
    return UploadResult(run.cutOffBy() == ProgramRun::Silence ? SilentCutOff : OverallCutOff,
                        run.limitText(ProgramRun::ForLog));
}

// By the words of each kind; a refusal whose reason this version does
// not know is the system's, or another version's.
UploadResult UploadResult::fromLog(const QString &logged)
{
    const bool refusal = logged.startsWith(notStarted);
    const QString text = refusal ? logged.mid(notStarted.size()) : logged;
    for (const Words &words : knownWords) {
        const UploadResult known(words.kind);
        QString part;
        // Comparing the refusal flag keeps "not started: failed" from being read as Failed.
        // ScriptNotStarted is passed over because its bare "%1" matches any text; it is the
        // fallback below. "cut off after 10 seconds without any output" gives SilentCutOff with
        // the part "10 seconds".
        if (known.isRefusal() == refusal && words.kind != ScriptNotStarted
            && matches(QLatin1String(words.logged), text, &part))
            return UploadResult(words.kind, part);
    }
    return refusal ? UploadResult(ScriptNotStarted, text) : UploadResult(Other, logged);
}

QList<UploadResult::Kind> UploadResult::kinds()
{
    QList<Kind> all;
    for (const Words &words : knownWords)
        all.append(words.kind);
    return all;
}

QString UploadResult::logText() const
{
    if (resultKind == Other)
        return resultPart;
    // The prefix is the one fromLog() strips, so the two must stay alike.
    return isRefusal() ? notStarted + logReason() : logReason();
}

QString UploadResult::logReason() const
{
    if (resultKind == Other)
        return resultPart;
    const QString words = QLatin1String(wordsOf(resultKind));
    // QString::arg() warns where a text has no placeholder, hence the test.
    return words.contains(QLatin1String("%1")) ? words.arg(resultPart) : words;
}

QString UploadResult::shownText() const
{
    if (resultKind == Other)
        return resultPart;
    return isRefusal() ? tr("not started: %1").arg(shownReason()) : shownReason();
}

QString UploadResult::shownReason() const
{
    // Both carry a text from outside the table, which has no translation.
    if (resultKind == Other || resultKind == ScriptNotStarted)
        return resultPart;
    const QString words = tr(wordsOf(resultKind));
    if (!words.contains(QLatin1String("%1")))
        return words;
    return words.arg(resultKind == SilentCutOff || resultKind == OverallCutOff ? shownDuration(resultPart)
                                                                                 : resultPart);
}
