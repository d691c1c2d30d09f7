/*
 * Creates choosers. make prefers the installed factory's chooser and otherwise falls back to
 * build. build picks the export chooser or a plain chooser set up for the kind, and the caller
 * owns either.
 */
#include "exchange/chooser_factory.h"

#include "exchange/export_project_dlg.h"
#include "exchange/talvo_file_dialog.h"

TalvoFileDialog *ChooserFactory::build(ProjectManager &pm, DialogType type, const QString &title,
                                       const QString &mediaDir)
{
    // The export chooser sets itself up in its own constructor, so title and mediaDir are not
    // applied to it.
    if (type == DialogType::EXPORT_PROJECT)
        return new ExportProjectDlg(pm);
    auto *chooser = new TalvoFileDialog(pm);
    chooser->setupForKind(type, title, mediaDir);
    return chooser;
}

std::unique_ptr<TalvoFileDialog> ChooserFactory::make(ProjectManager &pm, DialogType type)
{
    // make passes no title or media folder, so both stay empty here.
    if (ChooserFactory *factory = installed())
        return std::unique_ptr<TalvoFileDialog>(factory->getTalvoFileDialog(type));
    return std::unique_ptr<TalvoFileDialog>(build(pm, type));
}
