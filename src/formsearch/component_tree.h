#pragma once

#include <QString>
#include <QStringList>

// The component image tree shipped beside the program: a folder per
// category, then per group, then per code, each named by the category word
// or the code text.
namespace ComponentTree {

// The tree of the running program; empty when the program has none.
QString shippedDir();

// The names of the code folders in `folder` (groups or codes) in the order
// of their values; entries that are not component codes (".DS_Store" and
// other strays) are left out. Empty when the folder does not exist.
QStringList codeFolders(const QString &folder);

} // namespace ComponentTree
