#pragma once

#include "core/installed_service.h"
#include "exchange/dialog_type.h"

#include <QString>
#include <memory>

class ProjectManager;
class TalvoFileDialog;

// Builds the chooser of a kind. The application installs itself (it adds
// the start-up window's choice); programs without it get a plain chooser.
class ChooserFactory : public InstalledService<ChooserFactory>
{
public:
    virtual ~ChooserFactory() = default;
    // A new chooser set up for the kind, owned by the caller.
    virtual TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title = QString(),
                                                const QString &mediaDir = QString()) = 0;

    // The chooser of the kind: the export chooser for EXPORT_PROJECT, else
    // the plain one; set up for the kind.
    static TalvoFileDialog *build(ProjectManager &pm, DialogType type, const QString &title = QString(),
                                  const QString &mediaDir = QString());
    // The installed factory's chooser, else one built here.
    static std::unique_ptr<TalvoFileDialog> make(ProjectManager &pm, DialogType type);
};
