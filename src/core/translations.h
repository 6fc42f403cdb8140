#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QLocale>
#include <QString>
#include <QStringList>

// The user's language: Qt's own catalogue (the boxes' buttons) and the
// program's, installed before any window is built. The language is the
// first of the user's languages that is English or one the program has
// (Windows' display languages; on Linux LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG); English where none is.
class Translations
{
public:
    // The languages the program speaks besides English.
    static QStringList languages();

    // Installs the catalogues for the locale's languages; the language
    // installed ("de"), or an empty text for English.
    static QString install(const QLocale &locale = QLocale::system());
    // Back to English.
    static void remove();
};

#endif // TRANSLATIONS_H
