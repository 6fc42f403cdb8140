#ifndef BATCHARGUMENTS_H
#define BATCHARGUMENTS_H

#include <QString>

// Arguments of a Windows batch file pass through the command interpreter,
// which reads some characters as commands or variables even inside quotes,
// and the batch file re-reads its parameters when it expands them, so no
// quoting or escaping makes such characters safe. An argument is only
// passed on when it holds none of them.
//
// Refused: " % ! ^ & | < > and every control character (line breaks, NUL).
bool isSafeBatchArgument(const QString &argument);

#endif // BATCHARGUMENTS_H
