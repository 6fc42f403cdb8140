#include "extractionreport.h"

#include "packageextraction.h"

namespace {

// Each package with why, one a line.
QStringList listed(const QList<PackageFinding> &findings)
{
    QStringList lines;
    for (const PackageFinding &finding : findings)
        lines.append(finding.package + QStringLiteral(": ") + finding.reason);
    return lines;
}

} // namespace

ExtractionReport::ExtractionReport(const PackageExtraction &extraction)
    : cancelled(extraction.isCancelled())
{
    // A package that could not be extracted may have left a partial
    // project behind that looks complete, so failures are reported, each
    // with why, and in the details how the archiver ended and what it said.
    addSection(tr("These packages could not be extracted completely; "
                  "their projects may be missing or incomplete:"),
               listed(extraction.failures()));
    addSection(tr("The extraction was cancelled; these packages were not extracted:"),
               extraction.cancelledPackages());
    addSection(tr("These packages were not extracted:"), listed(extraction.refusals()));
    addSection(tr("These project folders are each made of more than one package; "
                  "where the packages overlap, the one named last was extracted "
                  "last and its files were kept:"),
               extraction.mergedFolders());
    boxText = sections.join(QStringLiteral("\n\n"));
    QStringList details = wholeLists;
    if (!extraction.details().isEmpty())
        details.append(extraction.details());
    boxDetails = details.join(QStringLiteral("\n\n"));
}

void ExtractionReport::addSection(const QString &heading, const QStringList &names)
{
    if (names.isEmpty())
        return;
    if (names.size() <= shownNames) {
        sections.append(heading + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')));
        return;
    }
    sections.append(heading + QStringLiteral("\n\n") + names.mid(0, shownNames).join(QLatin1Char('\n'))
                    + QLatin1Char('\n')
                    + tr("and %n more, listed in the details", nullptr, int(names.size() - shownNames)));
    wholeLists.append(heading + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')));
}
