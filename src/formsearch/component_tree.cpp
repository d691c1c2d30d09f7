/*
 * Finds the shipped component image tree through the installed manager host, and lists a folder's
 * code-named subfolders sorted by their code value.
 */
#include "formsearch/component_tree.h"

#include "core/shipped_resources.h"
#include "finder/component_type.h"
#include "manager/manager_host.h"

#include <QDir>
#include <algorithm>

namespace ComponentTree {

QString shippedDir()
{
    const ManagerHost *host = ManagerHost::installed();
    // Without an installed host the tree is empty, and codeFolders then returns nothing.
    return host ? host->shippedResources().componentImagesDir() : QString();
}

QStringList codeFolders(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QStringList codes;
    for (const QString &entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only subfolders whose name codeValue accepts are kept, which also makes the dereferences
        // in the sort valid.
        if (ComponentType::codeValue(entry))
            codes.append(entry);
    }
    // Sorting by value rather than by text, so the order follows the codes' values even where text
    // order differs.
    std::sort(codes.begin(), codes.end(), [](const QString &first, const QString &second) {
        return *ComponentType::codeValue(first) < *ComponentType::codeValue(second);
    });
    return codes;
}

} // namespace ComponentTree
