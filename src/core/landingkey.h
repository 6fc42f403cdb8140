#ifndef LANDINGKEY_H
#define LANDINGKEY_H

#include <QString>

// A name as the HMI folder's file system compares it: without case on
// Windows ("Conveyor" and "conveyor" are one folder), as it is elsewhere.
QString landingKey(const QString &name);

#endif // LANDINGKEY_H
