#include "hmiproject.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>

bool HmiProject::read(QIODevice *device)
{
    const QByteArray data = device->readAll();
    if (!isSafeToParse(data))
        return false;

    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    if (!document.setContent(data, true, &errorMessage, &errorLine, &errorColumn))
        return false;

    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("hmiproject"))
        return false;

    if (root.firstChildElement(QStringLiteral("sourcedir")).isNull())
        return false;

    const QDomElement description = root.firstChildElement(QStringLiteral("description"));
    if (description.isNull())
        return false;
    m_description = description.text();

    readImages(root.firstChildElement(QStringLiteral("images")));
    if (!readBinary(root.firstChildElement(QStringLiteral("bin"))))
        return false;
    readInputs(root.firstChildElement(QStringLiteral("inputs")));
    return readOutputs(root.firstChildElement(QStringLiteral("outputs")));
}

void HmiProject::readImages(const QDomElement &images)
{
    if (images.isNull())
        return;
    const QDomElement imagesDir = images.firstChildElement(QStringLiteral("imagesdir"));
    if (!imagesDir.isNull())
        m_imagesDir = imagesDir.text();
    for (QDomElement image = images.firstChildElement(QStringLiteral("image")); !image.isNull();
         image = image.nextSiblingElement(QStringLiteral("image")))
        m_images.append(image.text());
}

// The folder is stored before the file is looked for: a manifest without
// a file name still names the binary's folder.
bool HmiProject::readBinary(const QDomElement &bin)
{
    if (bin.isNull())
        return false;
    const QDomElement binDir = bin.firstChildElement(QStringLiteral("bindir"));
    if (binDir.isNull())
        return false;
    m_binDir = binDir.text();
    const QDomElement binFile = bin.firstChildElement(QStringLiteral("binfile"));
    if (binFile.isNull())
        return false;
    m_binFile = binFile.text();
    return true;
}

// An input with none of its three parts is passed over.
void HmiProject::readInputs(const QDomElement &inputs)
{
    if (inputs.isNull())
        return;
    for (QDomElement input = inputs.firstChildElement(QStringLiteral("input")); !input.isNull();
         input = input.nextSiblingElement(QStringLiteral("input"))) {
        const QDomElement label = input.firstChildElement(QStringLiteral("label"));
        const QDomElement address = input.firstChildElement(QStringLiteral("address"));
        const QDomElement type = input.firstChildElement(QStringLiteral("type"));
        if (label.isNull() && address.isNull() && type.isNull())
            continue;
        m_inputs.append(HmiVariable(label.text(), address.text(), type.text()));
    }
}

// Outputs are stricter: the list needs one, and each its label and address.
bool HmiProject::readOutputs(const QDomElement &outputs)
{
    if (outputs.isNull())
        return true;
    QDomElement output = outputs.firstChildElement(QStringLiteral("output"));
    if (output.isNull())
        return false;
    for (; !output.isNull(); output = output.nextSiblingElement(QStringLiteral("output"))) {
        const QDomElement label = output.firstChildElement(QStringLiteral("label"));
        if (label.isNull())
            return false;
        const QDomElement address = output.firstChildElement(QStringLiteral("address"));
        if (address.isNull())
            return false;
        const QDomElement type = output.firstChildElement(QStringLiteral("type"));
        m_outputs.append(HmiVariable(label.text(), address.text(), type.text()));
    }
    return true;
}

// A manifest comes from outside inside a package. Qt's DOM parser expands
// entities without bound and builds and frees the tree recursively, so a
// document type that declares entities, or elements nested beyond reason,
// would exhaust memory or the stack. A streaming pass finds both before the
// DOM parser sees the data.
bool HmiProject::isSafeToParse(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return false;
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

// Tags end lines where they break them, and go; the entities rich text
// writes become their characters.
QString HmiProject::firstLine() const
{
    QString text = m_description;
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>|</p>|</div>|</h[1-6]>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    if (text.contains(tags)) {
        text.replace(breaks, QStringLiteral("\n")).remove(tags);
        const QList<QPair<QString, QString>> entities{{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                      {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
        for (const auto &entity : entities)
            text.replace(entity.first, entity.second);
    }
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.simplified();
    }
    return QString();
}
