#pragma once

#include <QCoreApplication>
#include <QStringList>

// Tells the user where the extra folders found in a dictionary being opened
// went (see ExtraFolderCheck).
class ExtraFolderDialog
{
    Q_DECLARE_TR_FUNCTIONS(ExtraFolderDialog)

public:
    static void show(const QStringList &destinations);
};
