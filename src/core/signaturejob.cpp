/*
 * Checks the signatures of a list of packages in parallel, as one job whose result is the list of
 * checks.
 */
#include "signaturejob.h"

#include "trace.h"
#include <QtConcurrent>

#include <functional>

// Only the FileHold pointers are copied, so the holds must outlive the work.
SignatureJob::SignatureJob(const QString &hmiPath, const QList<QPair<QString, FileHold *>> &packages,
                           const PackageSignature::Trust &trust, QObject *parent)
    : ThreadJob<QList<PackageSignature::Check>>(
        [hmiPath, packages, trust] {
            const Trace::Span span("signatures");
            const std::function<PackageSignature::Check(const QPair<QString, FileHold *> &)> check =
                [&](const QPair<QString, FileHold *> &package) {
                    return PackageSignature::check(hmiPath, package.first, trust, package.second);
                };
            // Blocks until the last check is done, so check may capture by reference.
            return QtConcurrent::blockingMapped<QList<PackageSignature::Check>>(packages, check);
        },
        parent)
{
}
