/*
 * Loads a project manifest from a device into the object's fields. The bytes go through a
 * streaming check first and reach the DOM parser only if that passes. The fields are then filled
 * section by section, in the same pass that checks for the required elements. A false result can
 * therefore leave some fields already set, so their contents count only after true.
 */
#include "hmiproject.h"

#include <QIODevice>
#include <QXmlStreamReader>

// Required under the root are sourcedir, description, and bin with its bindir and binfile; images,
// inputs and outputs may be absent. Only presence is tested, so an empty element passes and gives
// an empty string.
bool HmiProject::read(QIODevice *device)
{
    // Read once into memory because both parsers need the same bytes, and a sequential device
    // could not be rewound for the second.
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

    const QDomElement images = root.firstChildElement(QStringLiteral("images"));
    if (!images.isNull()) {
        const QDomElement imagesDir = images.firstChildElement(QStringLiteral("imagesdir"));
        if (!imagesDir.isNull())
            m_imagesDir = imagesDir.text();
        for (QDomElement image = images.firstChildElement(QStringLiteral("image"));
             !image.isNull(); image = image.nextSiblingElement(QStringLiteral("image")))
            m_images.append(image.text());
    }

    const QDomElement bin = root.firstChildElement(QStringLiteral("bin"));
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

    const QDomElement inputs = root.firstChildElement(QStringLiteral("inputs"));
    if (!inputs.isNull()) {
        for (QDomElement input = inputs.firstChildElement(QStringLiteral("input"));
             !input.isNull(); input = input.nextSiblingElement(QStringLiteral("input"))) {
            const QDomElement label = input.firstChildElement(QStringLiteral("label"));
            const QDomElement address = input.firstChildElement(QStringLiteral("address"));
            const QDomElement type = input.firstChildElement(QStringLiteral("type"));
            // An input is dropped only when all three parts are absent; with just a label it is
            // kept, its address and type empty, since text() of a null element is empty.
            if (label.isNull() && address.isNull() && type.isNull())
                continue;
            m_inputs.append(HmiVariable(label.text(), address.text(), type.text()));
        }
    }

    const QDomElement outputs = root.firstChildElement(QStringLiteral("outputs"));
    if (!outputs.isNull()) {
        // An outputs element that is present must hold at least one output, whereas an empty
        // inputs element is accepted.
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
            // Unlike label and address, the type may be missing here and is then stored as an
            // empty string.
            const QDomElement type = output.firstChildElement(QStringLiteral("type"));
            m_outputs.append(HmiVariable(label.text(), address.text(), type.text()));
        }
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
            // The depth counts open elements: with a limit of 3, a third nested level would pass
            // and a fourth would be refused.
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
    // The loop also ends on a parse error, so malformed or truncated data is refused here.
    return !reader.hasError();
}
