#ifndef CONSOLE_H
#define CONSOLE_H

#include <QByteArray>
#include <QString>

// Standard output and standard error of the command line. Text goes out in
// UTF-8, as the programs that read it expect; on Windows a console itself
// gets the text through the console's own wide-character call, so that
// every name shows whatever its code page.
namespace Console {

void out(const QString &line);
void err(const QString &line);
// Bytes as they are (the JSON document, a script's output).
void outBytes(const QByteArray &bytes);
void errBytes(const QByteArray &bytes);
// Something meant for standard output could not be written (a full disk,
// a reader gone): the run must not end as a success. Why, for the user.
bool outputLost();
QString outputError();

} // namespace Console

#endif // CONSOLE_H
