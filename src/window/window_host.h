#pragma once

#include "exchange/dialog_type.h"
#include "shell/keyboard_switcher.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class TalvoFileDialog;

// What the main window asks of the running program beyond the manager's host:
// the start-up hand-over, the keyboards of the written languages, the display
// languages, the search flags the gloss list reads and the closing flag. The
// application object implements it and gives it to the window it builds;
// tests give their own.
class WindowHost
{
public:
    virtual ~WindowHost() = default;

    // ---- start-up ----------------------------------------------------------
    // Shows the main window over the start-up window and closes that one.
    virtual void completeStartup() = 0;
    // Puts `text` under the start-up window's "starting" line.
    virtual void startupMessage(const QString &text) = 0;
    // The start-up window offers its controls again (after a failed open);
    // with `choose` its dictionary chooser opens too.
    virtual void showProjectControls(bool choose) = 0;
    // The start-up window while it is on screen, else null.
    virtual QWidget *startupWindow() const = 0;

    // ---- keyboards ---------------------------------------------------------
    // The keyboard of the written language `languageId`; nothing: the
    // keyboard of the start-up.
    virtual void changeKeyboard(std::optional<int> languageId) = 0;
    virtual void resetKeyboard() = 0;
    // The keyboards of a new dictionary's written languages.
    virtual void setKeyboardLayouts(const KeyboardLayouts &layouts) = 0;

    // ---- display languages --------------------------------------------------
    // The display names of the translations, sorted.
    virtual QStringList displayLanguages() const = 0;

    // ---- choosers --------------------------------------------------------------
    // A new chooser of `type`, titled `title`, starting in `folder`; the
    // caller deletes it.
    virtual TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title, const QString &folder) = 0;

    // ---- searches and the program's state -------------------------------
    virtual QString currentSearchType() const = 0;
    virtual bool isSearching() const = 0;
    virtual void setSearching(bool on) = 0;
    // The program is closing: the save road and the search stay quiet.
    virtual void setClosing() = 0;
    // How many errors of this run the user has not reported; nothing when
    // they cannot be counted.
    virtual std::optional<int> unreportedErrors() const = 0;
};
