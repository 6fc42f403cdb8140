#ifndef HMIPROJECT_H
#define HMIPROJECT_H

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

// One input or output variable of an HMI project.
struct HmiVariable
{
    HmiVariable(const QString &label, const QString &address, const QString &type)
        : label(label), address(address), type(type)
    {
    }

    bool operator==(const HmiVariable &other) const
    {
        return label == other.label && address == other.address && type == other.type;
    }

    // A part whose element is missing is empty: for an output only the type, for an input up to
    // two of the three.
    QString label;
    QString address;
    QString type;
};

// The contents of one project's manifest.xml.
class HmiProject
{
public:
    bool read(QIODevice *device);

    QString binDir() const { return m_binDir; }
    QString imagesDir() const { return m_imagesDir; }
    QString binFile() const { return m_binFile; }
    QString description() const { return m_description; }
    // The description's first line as plain text: the manifest may give it
    // as rich text, as the window shows it.
    QString firstLine() const;
    QStringList images() const { return m_images; }
    QList<HmiVariable> inputs() const { return m_inputs; }
    QList<HmiVariable> outputs() const { return m_outputs; }

    // Deepest element nesting a manifest may have.
    static const int maximumDepth = 256;

private:
    // Nesting of 256 elements passes, the 257th level is refused.
    static bool isSafeToParse(const QByteArray &data);
    void readImages(const QDomElement &images);
    bool readBinary(const QDomElement &bin);
    void readInputs(const QDomElement &inputs);
    bool readOutputs(const QDomElement &outputs);

    QDomDocument document;
    QString m_binDir;
    QString m_imagesDir;
    QString m_binFile;
    QString m_description;
    QStringList m_images;
    QList<HmiVariable> m_inputs;
    QList<HmiVariable> m_outputs;
};

#endif // HMIPROJECT_H
