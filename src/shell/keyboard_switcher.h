#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Switches the system keyboard to the one assigned to the written language
// of the field being typed in, and back to the keyboard in use at start.
// Assignments are the settings `Keyboards/<language name>`; the setting
// `autoKeyboardSwitchState` (Qt::Checked by default) turns switching on.
// On Linux the keyboards are ibus engines, stored as "language[engine]";
// other platforms have no keyboard switching yet.

// Keyboards to store: pairs of a written language (its id as an int, or its
// name as a text) and a keyboard id.
using KeyboardLayouts = QList<QPair<QVariant, QString>>;

class KeyboardSwitcher
{
public:
    // What the switcher needs to know of the open dictionary and the window.
    struct Context
    {
        // The name of a written language id; empty when there is none.
        std::function<QString(int)> languageName;
        // The search language id when the focus is in the finder's search box.
        std::function<std::optional<int>()> searchBoxLanguage;
        // Stores the automatic-switching check state.
        std::function<void(int)> setAutoKeyboard;
    };

    explicit KeyboardSwitcher(Context context);

    QString getKeyboard(std::optional<int> languageId = std::nullopt) const;
    QString getKeyboardName(const QString &keyboard) const;
    QString getKeyboardByName(const QString &ibusLanguage, const QString &engineName) const;
    void setKeyboardLayouts(const KeyboardLayouts &layouts);
    void setKeyboardValue(const QVariant &language, const QString &keyboard);
    void changeKeyboard(std::optional<int> languageId = std::nullopt);
    void resetKeyboard();

    void setStartupKeyboard(const QString &keyboard) { m_startupKeyboard = keyboard; }

    // The engine of a stored Linux keyboard value: the text between "[" and
    // the trailing "]", or the whole value when it has no brackets.
    static QString engineOf(const QString &stored);

private:
    static bool switchingOn();
    QString languageName(int id) const;
    void switchTo(const QString &keyboard) const;

    Context m_context;
    QString m_startupKeyboard;
};
