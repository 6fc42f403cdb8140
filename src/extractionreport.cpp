#include "extractionreport.h"

#include "packageextraction.h"

ExtractionReport::ExtractionReport(const PackageExtraction &extraction)
    : cancelled(extraction.isCancelled())
{
    // A package that could not be extracted may have left a partial
    // project behind that looks complete, so failures are reported, each
    // with why, and in the details how the archiver ended and what it said.
    addSection(QStringLiteral("These packages could not be extracted completely; "
                              "their projects may be missing or incomplete:"),
               extraction.failures());
    addSection(QStringLiteral("The extraction was cancelled; these packages were not extracted:"),
               extraction.cancelledPackages());
    addSection(QStringLiteral("These packages were not extracted:"), extraction.refusals());
    addSection(QStringLiteral("These project folders are each made of more than one package; "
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
                    + QStringLiteral("\nand %1 more, listed in the details").arg(names.size() - shownNames));
    wholeLists.append(heading + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')));
}
