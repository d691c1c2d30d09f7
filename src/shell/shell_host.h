#pragma once

#include "core/installed_service.h"

#include <QString>

class ErrorLogs;
class QWidget;

// What the shared dialogs ask of the running program: the window they come
// over, this run's logs, the help and the release notes. The application
// object implements it and installs it at start-up; without it (tests) the
// dialogs have no parent window and nothing is logged.
class ShellHost : public InstalledService<ShellHost>
{
public:
    virtual ~ShellHost() = default;

    // The main window, or null while there is none.
    virtual QWidget *mainWindow() const = 0;
    // This run's error, crash and feedback logs.
    virtual ErrorLogs &logs() = 0;
    // The folder of the help and the release notes shipped beside the program.
    virtual QString getDocsDir() const = 0;
    virtual void openHelpPage(const QString &page = QString(), const QString &anchor = QString()) = 0;
    // An error was shown to the user.
    virtual void errorShown() = 0;
};
