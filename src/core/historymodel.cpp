/*
 * Presents the upload log as a read-only table, one row for each entry, and puts the state of the
 * log's chain into words. The entries are taken once, in the constructor, and turned round there,
 * so a row number is an index into that reversed list. data() answers each role from the entry of
 * its row; the result column goes through resultText(), which joins what the record says with how
 * far the chain vouches for it. chainText() needs no model: it turns a summary of the whole log
 * into one message.
 */
#include "historymodel.h"

#include "uploadresult.h"
#include "visibletext.h"

#include <algorithm>

namespace {

// How many hex digits of the SHA-256 the table shows.
const int shownDigits = 12;

} // namespace

// Newest first: the log appends each upload, so that is its order read
// backwards.
HistoryModel::HistoryModel(QList<UploadHistory::Entry> logged, QObject *parent)
    : QAbstractTableModel(parent)
    , entries(std::move(logged))
{
    std::reverse(entries.begin(), entries.end());
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : entries.size();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// By the result's kind, which the log's words give.
QString HistoryModel::shownResult(const QString &logged)
{
    return UploadResult::fromLog(logged).shownText();
}

namespace {

// "2026-12-17 09:41" of a time as the log writes it.
QString minuteOf(const QString &time)
{
    // Takes characters 0 to 9 and 11 to 15 and puts a space for the one between them, so the time
    // needs at least 16 characters.
    return time.left(10) + QLatin1Char(' ') + time.mid(11, 5);
}

} // namespace

// Built in two steps: the record's kind gives the text, then a break in the chain wraps it. A
// whole record after a change thus still shows its result, behind the warning.
QString HistoryModel::resultText(const UploadHistory::Entry &entry)
{
    QString text;
    switch (entry.kind) {
    case UploadHistory::Entry::NeverEnded:
        text = tr("started, never ended: the panel may hold part of the binary");
        break;
    case UploadHistory::Entry::CutShort:
        text = entry.result.isEmpty() ? tr("record cut short") : tr("%1 (record cut short)").arg(shownResult(entry.result));
        break;
    case UploadHistory::Entry::NoRecord:
        // The line number is filled in first: a "%1" inside the logged text is then no longer
        // taken for a place to fill.
        text = tr("not a record of this log (line %1): %2").arg(entry.line).arg(entry.result);
        break;
    case UploadHistory::Entry::Whole:
        text = shownResult(entry.result);
        break;
    }
    if (entry.chain == UploadHistory::Entry::ChangedHere)
        return tr("the log was changed here: %1").arg(text);
    if (entry.chain == UploadHistory::Entry::AfterChange)
        return tr("cannot be trusted: %1").arg(text);
    return text;
}

QString HistoryModel::chainText(const UploadHistory::ChainSummary &summary)
{
    const LogChain::Finding &found = summary.finding;
    switch (found.state) {
    case LogChain::Finding::Unchained:
        return tr("The log was written before its records were chained: it cannot be checked.");
    case LogChain::Finding::Whole: {
        // With no chained record there is nothing to vouch for, and the empty text says so to the
        // caller.
        if (!found.firstChained)
            return QString();
        const QString since = found.firstChainedTime.left(10);
        // One upload has a sentence of its own, so the counted form serves the other numbers. The
        // same split is made for the older uploads below.
        const QString whole = summary.chained == 1
                                  ? tr("The log is whole: 1 upload since %1").arg(since)
                                  : tr("The log is whole: %Ln uploads since %1", nullptr, summary.chained).arg(since);
        if (summary.beforeChain == 0)
            return whole;
        return whole + QStringLiteral(". ")
               + (summary.beforeChain == 1
                      ? tr("The one older upload was recorded before the log was chained.")
                      : tr("The %Ln older uploads were recorded before the log was chained.", nullptr,
                           summary.beforeChain));
    }
    // Leaves the switch for the messages below, which only a changed log reaches.
    case LogChain::Finding::Changed:
        break;
    }
    // Names the place as closely as the finding allows: by minute and project, by minute alone, or
    // by line number where the time is shorter than the 16 characters minuteOf() reads.
    const QString place = found.changedTime.size() < 16 ? tr("line %1").arg(found.changedLine)
                          : found.changedProject.isEmpty()
                              ? tr("the record of %1").arg(minuteOf(found.changedTime))
                              : tr("the record of %1 (%2)").arg(minuteOf(found.changedTime), visibleText(found.changedProject));
    // afterChange counts the uploads behind the changed record; with 0 there are none to warn
    // about.
    if (summary.afterChange == 0)
        return tr("The log was changed at %1, the last upload it holds").arg(place);
    if (summary.afterChange == 1)
        return tr("The log was changed at %1: the upload after it cannot be trusted").arg(place);
    return tr("The log was changed at %1: the %Ln uploads after it cannot be trusted", nullptr, summary.afterChange)
        .arg(place);
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const UploadHistory::Entry &entry = entries.at(index.row());
    // The time column gives the entry's line number as a number, not text; the other columns give
    // what they display.
    if (role == Qt::UserRole)
        return index.column() == Time ? QVariant(entry.line) : data(index, Qt::DisplayRole);
    // A screen reader says the whole digest, not the shortened one shown.
    if (role == Qt::AccessibleTextRole)
        return index.column() == Sha256 && !entry.sha256.isEmpty() ? QVariant(entry.sha256) : QVariant();
    // The result's tooltip adds the logged words only where they differ from the shown ones. It is
    // made visible as one text, and then each U+240A, the sign for a line feed, becomes a real
    // line break, so that the two parts stand on separate lines.
    if (role == Qt::ToolTipRole) {
        if (index.column() == Sha256 && !entry.sha256.isEmpty())
            return entry.sha256;
        // The log's own words beside the user's: what other programs read.
        if (index.column() == Result && entry.kind != UploadHistory::Entry::NoRecord
            && shownResult(entry.result) != entry.result)
            return visibleText(resultText(entry) + QLatin1Char('\n') + tr("In the log: %1").arg(entry.result))
                .replace(QChar(0x240A), QLatin1Char('\n'));
        // These columns repeat their cell's text, which can be read here in full when the column
        // is too narrow for it.
        if (index.column() == Result || index.column() == Packages || index.column() == SignedBy)
            return data(index, Qt::DisplayRole);
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // What the log holds comes from packages and other programs: shown
    // with control and direction characters made visible.
    switch (index.column()) {
    case Time:
        return visibleText(entry.time);
    case User:
        return visibleText(entry.user);
    case Project:
        return visibleText(entry.project);
    case Packages:
        return visibleText(entry.packages);
    case Result:
        return visibleText(resultText(entry));
    case ExitCode:
        return visibleText(entry.exitCode);
    case Sha256:
        // A digest of 64 digits shows its first 12 and an ellipsis; one of 12 or fewer is shown as
        // it is, without the mark.
        return entry.sha256.size() > shownDigits ? entry.sha256.left(shownDigits) + QChar(0x2026) : entry.sha256;
    case SignedBy:
        return visibleText(entry.signedBy);
    }
    return QVariant();
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles are left to Qt's own answer, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("Time");
    case User:
        return tr("User");
    case Project:
        return tr("Project");
    case Packages:
        return tr("Packages");
    case Result:
        return tr("Result");
    case ExitCode:
        return tr("Exit code");
    case Sha256:
        return tr("SHA-256");
    case SignedBy:
        return tr("Signed by");
    }
    return QVariant();
}
