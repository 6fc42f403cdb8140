#ifndef VISIBLETEXT_H
#define VISIBLETEXT_H

#include <QByteArray>
#include <QString>

// A name from outside (a folder's, a package's, a log's field) as a person
// may see it whole and as it is: control characters (a line break, NUL)
// as their visible symbols, and the characters that turn the direction of
// what follows (U+202E and its kin) as their code, so that
// "live-rtl\u202Egnp.exe" cannot pass for "live-rtlexe.png".
QString visibleText(const QString &text);

// A name as bytes that need not be UTF-8 (a file's name on Linux, a name
// in a package's listing): what is UTF-8 as its text, and each other byte
// as "\xNN". Whether the bytes are UTF-8 throughout.
QString textOfBytes(const QByteArray &bytes);
bool isUtf8(const QByteArray &bytes);

#endif // VISIBLETEXT_H
