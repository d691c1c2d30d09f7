#pragma once

#include <QString>
#include <QStringList>

// Windows' controlled folder access, which makes writes into protected
// folders fail. Elsewhere it is always off.
namespace ControlledFolderAccess {

// The registry value "EnableControlledFolderAccess" (0 when unreadable).
int enabled();
// The protected folders named in the registry.
QStringList protectedFolders();

// True when `path` is one of `folders` or lies inside one; paths on
// different drives never match, and case does not count on Windows.
bool isProtected(const QString &path, const QStringList &folders);

// The start-up check: 0 when it does not apply or finds nothing, 1 when the
// user chose to continue although the working folder is protected, 2 when
// the user chose to stop.
int check(const QString &workingDir);

} // namespace ControlledFolderAccess
