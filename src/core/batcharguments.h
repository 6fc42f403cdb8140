#ifndef BATCHARGUMENTS_H
#define BATCHARGUMENTS_H

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QProcess;
QT_END_NAMESPACE

// Arguments of a Windows batch file pass through the command interpreter,
// which reads some characters as commands or variables even inside quotes,
// and the batch file re-reads its parameters when it expands them, so no
// quoting or escaping makes such characters safe. An argument is only
// passed on when it holds none of them.
//
// Refused: " % ! ^ & | < > and every control character (line breaks, NUL).
bool isSafeBatchArgument(const QString &argument);

// Whether a program text (a path, possibly in double quotes) names a batch
// file, which Windows runs through the command interpreter.
bool isBatchFile(const QString &program);

// The arguments as the command interpreter has to see them to hand each one
// to the batch file whole: each in double quotes, nothing escaped. The
// interpreter splits unquoted text at blanks, commas, semicolons and equal
// signs, and takes no backslash as an escape, so the quoting that programs
// built on the C runtime expect (and that QProcess applies) would split
// "a,b" in two and leave a stray quote after a trailing backslash.
// Only for arguments that isSafeBatchArgument accepts.
QString batchArgumentText(const QStringList &arguments);

// The first argument that cannot be passed to the program safely: on
// Windows, where the program is a batch file, one that
// isSafeBatchArgument refuses; a null text where every one can (always
// elsewhere, where a program gets its arguments as they are).
QString unsafeBatchArgument(const QString &program, const QStringList &arguments);

// Hands the arguments to the process that starts the program, and returns
// what to start it with: on Windows a batch file's arguments go as the
// command interpreter needs them (batchArgumentText), the list empty;
// everything else as the list.
QStringList startArguments(QProcess &process, const QString &program, const QStringList &arguments);

#endif // BATCHARGUMENTS_H
