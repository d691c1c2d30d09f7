#pragma once

#include "shell/shell_host.h"

class KeyboardSwitcher;

#include <QString>
#include <optional>

class ProgressDlg;
class ProjectManager;
class ShippedResources;

// The start-up window while it shows: the progress display of a dictionary
// read before the main window is there.
class StartupDisplay
{
public:
    virtual ~StartupDisplay() = default;
    virtual QWidget *widget() = 0;
    virtual void setProgressText(const QString &text = QString()) = 0;
    virtual void setMinimum(int value) = 0;
    virtual void setMaximum(int value) = 0;
    virtual void setValue(int value) = 0;
};

// What the dictionary manager, and the windows and panels above it, ask of
// the running program: its one manager, its windows, the files shipped
// beside it and its display languages. The application object implements it
// and installs it at start-up; without it (tests, test tools) there is no
// window, no progress display and no shipped file.
class ManagerHost : public ShellHost, public InstalledService<ManagerHost>
{
public:
    virtual ~ManagerHost() = default;

    // The program installs it as the shell's host too.
    using InstalledService<ManagerHost>::installed;
    using InstalledService<ManagerHost>::install;

    // The installed program's main window, or null (no program, no window).
    static QWidget *installedMainWindow()
    {
        const ManagerHost *host = installed();
        return host ? host->mainWindow() : nullptr;
    }

    // The program's dictionary manager.
    virtual ProjectManager *manager() const = 0;
    // The start-up window while it is visible, else null.
    virtual StartupDisplay *visibleStartupWindow() const = 0;
    // The files shipped beside the program (transcoder, code tables).
    virtual const ShippedResources &shippedResources() const = 0;
    // Source and result of a finished video transcode, for the testing tools.
    virtual void transcodeStats(const QString &source, const QString &transcoded) = 0;

    // The main window's editing state: the sign editor is open, and it holds
    // unsaved changes. Both false while there is no main window.
    virtual bool editing() const = 0;
    virtual bool dirty() const = 0;
    // The shared progress dialog of a save, made on the main window on
    // first use; null while there is no main window.
    virtual ProgressDlg *getProgressDlg(const QString &title = QString()) = 0;
    // Takes the shared progress dialog for a save in the main window.
    virtual void setupSaveProgress(const QString &title) = 0;

    // The kind of the last search ("gloss", "comp", "file").
    virtual void setSearchType(const QString &type) = 0;
    virtual QString currentSearchType() const = 0;
    // The program is closing: panels start no more searches.
    virtual bool isClosing() const = 0;
    // The translation file of the display language `language`, when the
    // program has one.
    virtual std::optional<QString> translationFile(const QString &language) const = 0;
    // Loads the display language `language`.
    virtual void setupTranslators(const QString &language) = 0;
    // The program's keyboard switching for the written languages.
    virtual KeyboardSwitcher *keyboards() const = 0;
};
