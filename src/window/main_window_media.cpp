// The media choice of the panels: every file goes the one media-file road,
// which this window serves as its host.
#include "window/main_window.h"

#include "exchange/talvo_file_dialog.h"
#include "signpage/info_page.h"
#include "signpage/page_row.h"
#include "window/window_host.h"

std::optional<MediaChoiceAnswer> MainWindow::getMediaFile(const QString &mediaType, bool change)
{
    pauseVideo();
    return media_road->getMediaFile(mediaType, change);
}

std::optional<MediaChoiceAnswer> MainWindow::changeCurrentMedia(const QString &origFilename, const QString &mediaType)
{
    pauseVideo();
    return media_road->changeCurrentMedia(origFilename, mediaType);
}

void MainWindow::onViewSignsForFile(const QString &file)
{
    media_road->onViewSignsForFile(file);
}

QWidget *MainWindow::roadWindow() const
{
    return const_cast<MainWindow *>(this);
}

bool MainWindow::isEditing() const
{
    return editing;
}

QString MainWindow::selectedRowMediaType() const
{
    const PageRow *row = infoPage ? infoPage->selected_widget.data() : nullptr;
    return row ? row->video_type() : QString();
}

// The program's chooser factory; a window without the program has none.
TalvoFileDialog *MainWindow::getTalvoFileDialog(DialogType type, const QString &title, const QString &folder)
{
    TalvoFileDialog *chooser = host ? host->getTalvoFileDialog(type, title, folder) : nullptr;
    if (chooser)
        ensureUsingActiveMonitor(chooser);
    return chooser;
}
