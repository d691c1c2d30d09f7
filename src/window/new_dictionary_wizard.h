#pragma once

#include "manager/project_creator.h"
#include "shell/keyboard_switcher.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class MainWindow;
class ProjectManager;
class QWidget;

// What the New dictionary command needs of the new-dictionary wizard: run it,
// then read what the user entered.
class NewDictionaryWizard
{
public:
    virtual ~NewDictionaryWizard() = default;

    // Runs the wizard modally; false when it was cancelled.
    virtual bool run() = 0;
    // The dictionary to make: name, location, written languages, dialects,
    // creator, description, sign-language name and version.
    virtual NewProjectData setupData() const = 0;
    // The written language searched first (id or name).
    virtual QVariant getSearchLangId() const = 0;
    virtual KeyboardLayouts getKeyboardLayouts() const = 0;
    virtual QList<QPair<QVariant, QString>> getFontFamilies() const = 0;
    // The chosen logo picture; empty for none.
    virtual QString projectLogo() const = 0;
};

// Makes the wizard over `parent`; `previous` (may be null) is the wizard the
// user filled in last time, whose entries the new one starts from.
using NewDictionaryWizardFactory =
    std::function<std::unique_ptr<NewDictionaryWizard>(QWidget *parent, const NewDictionaryWizard *previous)>;

// The program's wizard, the editors' NewProjectDlg, run over `window`: its
// details page chooses the folder with the program's chooser and the logo
// through the window's media choice.
NewDictionaryWizardFactory newProjectDlgFactory(MainWindow &window, ProjectManager &manager);
