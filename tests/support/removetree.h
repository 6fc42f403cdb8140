#ifndef REMOVETREE_H
#define REMOVETREE_H

#include <QString>

// Removes a folder and everything in it, but only a folder strictly inside
// the running executable's folder or the system's temporary folder, and
// never one that holds the executable's folder. An empty or relative path
// (which would mean the current folder) and every other place are refused
// with a warning. A path that does not exist counts as removed.
bool removeTree(const QString &path);

#endif // REMOVETREE_H
