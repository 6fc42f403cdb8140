#ifndef VISIBLETEXT_H
#define VISIBLETEXT_H

#include <QString>

// A name from outside (a folder's, a package's, a log's field) as a person
// may see it whole and as it is: control characters (a line break, NUL)
// as their visible symbols, and the characters that turn the direction of
// what follows (U+202E and its kin) as their code, so that
// "live-rtl\u202Egnp.exe" cannot pass for "live-rtlexe.png".
QString visibleText(const QString &text);

#endif // VISIBLETEXT_H
