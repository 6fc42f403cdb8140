/*
 * Keeps one JSON object that is filled with every field at the start, so later calls only replace
 * values and the reader finds the same keys in every ending. The constructor takes the object from
 * empty(), set() and setTrust() put in what the run learns, and text() adds the exit code and
 * gives the bytes. A new field therefore has to be added to empty() before set() may name it.
 */
#include "rundocument.h"

#include "uploadversion.h"

#include <QJsonArray>
#include <QJsonDocument>

RunDocument::RunDocument()
    : document(empty())
{
}

// The upload's fields are the upload log's columns; "projects" is what
// --list found, "checked" what --check found for each package.
QJsonObject RunDocument::empty()
{
    // QJsonObject keeps its keys sorted, so the order here doesn't show in the output.
    return {{QStringLiteral("result"), QJsonValue()},
            {QStringLiteral("reason"), QJsonValue()},
            {QStringLiteral("exit"), QJsonValue()},
            {QStringLiteral("line"), QJsonValue()},
            {QStringLiteral("project"), QJsonValue()},
            {QStringLiteral("operator"), QJsonValue()},
            {QStringLiteral("time"), QJsonValue()},
            {QStringLiteral("user"), QJsonValue()},
            {QStringLiteral("computer"), QJsonValue()},
            {QStringLiteral("packages"), QJsonArray()},
            {QStringLiteral("binary"), QJsonValue()},
            {QStringLiteral("size"), QJsonValue()},
            {QStringLiteral("sha256"), QJsonValue()},
            {QStringLiteral("exitCode"), QJsonValue()},
            {QStringLiteral("seconds"), QJsonValue()},
            {QStringLiteral("signedBy"), QJsonValue()},
            {QStringLiteral("version"), QStringLiteral(UPLOAD_VERSION_TEXT)},
            {QStringLiteral("projects"), QJsonArray()},
            {QStringLiteral("checked"), QJsonArray()},
            {QStringLiteral("refusedPackages"), QJsonArray()},
            {QStringLiteral("notRemoved"), QJsonArray()},
            {QStringLiteral("signatures"), QJsonObject{{QStringLiteral("required"), false},
                                                       {QStringLiteral("keys"), QJsonArray()},
                                                       {QStringLiteral("problem"), QJsonValue()}}}};
}

void RunDocument::set(const QString &field, const QJsonValue &value)
{
    // Only debug builds stop here at a field that empty() lacks; others would insert it as a new
    // key.
    Q_ASSERT_X(document.contains(field), "RunDocument::set", qPrintable(field));
    document.insert(field, value);
}

// The whole "signatures" object is replaced, so all three of its members must be given again.
void RunDocument::setTrust(const PackageSignature::Trust &trust)
{
    set(QStringLiteral("signatures"), QJsonObject{{QStringLiteral("required"), trust.required},
                                                 {QStringLiteral("keys"), QJsonArray::fromStringList(trust.keyFiles())},
                                                 {QStringLiteral("problem"), textValue(trust.problem)}});
}

QByteArray RunDocument::text(int exitCode) const
{
    // The exit code goes into a copy: the kept document stays as it was, its "exit" still null.
    QJsonObject written = document;
    written.insert(QStringLiteral("exit"), exitCode);
    return QJsonDocument(written).toJson(QJsonDocument::Indented);
}

QJsonValue RunDocument::textValue(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue RunDocument::sizeValue(qint64 size)
{
    // A size of 0 is a real size and stays 0; only a negative one becomes null. A double holds
    // whole numbers exactly up to 2^53.
    return size < 0 ? QJsonValue() : QJsonValue(double(size));
}
