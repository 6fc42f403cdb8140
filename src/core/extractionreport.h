#ifndef EXTRACTIONREPORT_H
#define EXTRACTIONREPORT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class PackageExtraction;

// What the user is told once the packages are extracted: one box for every
// finding (failures, what a cancel left out, refusals, folders made of
// several packages). Each list shows its first few names, so that the box
// stays on the screen whatever the number of packages; behind "Show
// Details..." are every name of a list cut short, and how each failed run
// ended.
class ExtractionReport
{
    Q_DECLARE_TR_FUNCTIONS(ExtractionReport)

public:
    // How many names of a list the box itself shows.
    static const int shownNames = 5;

    // Nothing to tell: before any extraction.
    ExtractionReport() = default;
    explicit ExtractionReport(const PackageExtraction &extraction);

    bool isEmpty() const { return boxText.isEmpty(); }
    QString text() const { return boxText; }
    QString details() const { return boxDetails; }
    // The user cancelled the extraction: the box follows a Cancel.
    bool followsCancel() const { return cancelled; }

private:
    void addSection(const QString &heading, const QStringList &names);

    QStringList sections;
    QStringList wholeLists;
    QString boxText;
    QString boxDetails;
    bool cancelled = false;
};

#endif // EXTRACTIONREPORT_H
