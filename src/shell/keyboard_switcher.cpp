/*
 * Keeps, per written language name, which keyboard to switch to, and switches the system keyboard
 * on focus changes. Assignments live in the settings; changeKeyboard and resetKeyboard do nothing
 * while automatic switching is off. On Linux every query or switch builds a fresh Keyboard from
 * the ibus engine list. When no engines can be listed, the context's setAutoKeyboard callback is
 * given Qt::Unchecked, which turns switching off. Elsewhere the queries return empty texts and
 * switching does nothing.
 */
#include "shell/keyboard_switcher.h"

#include "core/settings_store.h"

#if defined(Q_OS_LINUX)
#include "shell/linux_keyboard.h"
#endif

namespace {

QString settingKey(const QString &languageName)
{
    return QStringLiteral("Keyboards/") + languageName;
}

} // namespace

KeyboardSwitcher::KeyboardSwitcher(Context context)
    : m_context(std::move(context))
{
}

bool KeyboardSwitcher::switchingOn()
{
    // A missing setting counts as on.
    return getSettings()->value(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked)).toInt() == Qt::Checked;
}

QString KeyboardSwitcher::languageName(int id) const
{
    // Without a languageName callback every id has an empty name, so nothing can be looked up or
    // stored by id.
    return m_context.languageName ? m_context.languageName(id) : QString();
}

QString KeyboardSwitcher::engineOf(const QString &stored)
{
    QString value = stored;
    while (value.endsWith(QLatin1Char(']')))
        value.chop(1);
    const qsizetype open = value.indexOf(QLatin1Char('['));
    return open < 0 ? value : value.mid(open + 1);
}

#if defined(Q_OS_LINUX)
namespace {

std::optional<Keyboard> ibus(const KeyboardSwitcher::Context &context)
{
    // Runs ibus each time it is called; when the listing fails, the callback switches automatic
    // switching off before nothing is returned.
    return Keyboard::build([&context] {
        if (context.setAutoKeyboard)
            context.setAutoKeyboard(Qt::Unchecked);
    });
}

} // namespace
#endif

QString KeyboardSwitcher::getKeyboard(std::optional<int> languageId) const
{
    // With an id the stored assignment is returned, empty when the language has no name; without
    // one, the keyboard active now.
    if (languageId) {
        const QString name = languageName(*languageId);
        return name.isEmpty() ? QString() : getSettings()->value(settingKey(name)).toString();
    }
#if defined(Q_OS_LINUX)
    if (const auto keyboard = ibus(m_context))
        return keyboard->current_keyboard();
#endif
    return {};
}

QString KeyboardSwitcher::getKeyboardName(const QString &keyboard) const
{
#if defined(Q_OS_LINUX)
    if (const auto keyboards = ibus(m_context))
        return keyboards->engine_name(engineOf(keyboard)).value_or(QString());
#else
    Q_UNUSED(keyboard)
#endif
    return {};
}

QString KeyboardSwitcher::getKeyboardByName(const QString &ibusLanguage, const QString &engineName) const
{
#if defined(Q_OS_LINUX)
    if (const auto keyboards = ibus(m_context))
        return keyboards->engine_by_name(ibusLanguage, engineName).value_or(QString());
#else
    Q_UNUSED(ibusLanguage)
    Q_UNUSED(engineName)
#endif
    return {};
}

void KeyboardSwitcher::setKeyboardLayouts(const KeyboardLayouts &layouts)
{
    for (const auto &[language, keyboard] : layouts)
        setKeyboardValue(language, keyboard);
}

void KeyboardSwitcher::setKeyboardValue(const QVariant &language, const QString &keyboard)
{
    // Int and LongLong variants are taken as language ids and anything else as a name; an empty
    // name is ignored.
    const bool isId = language.typeId() == QMetaType::Int || language.typeId() == QMetaType::LongLong;
    const QString name = isId ? languageName(language.toInt()) : language.toString();
    if (name.isEmpty())
        return;
    auto settings = getSettings();
    settings->setValue(settingKey(name), keyboard);
    // Each assignment is synced to storage at once.
    settings->sync();
}

void KeyboardSwitcher::changeKeyboard(std::optional<int> languageId)
{
    if (!switchingOn())
        return;
    // Without an id and with the focus in the search box, the current keyboard stays.
    if (!languageId && m_context.searchBoxLanguage && m_context.searchBoxLanguage())
        return; // the search box keeps its own keyboard
    const QString assigned = languageId ? getKeyboard(languageId) : QString();
    // A language with no assignment, or no language at all, goes back to the keyboard recorded at
    // startup.
    switchTo(assigned.isEmpty() ? m_startupKeyboard : assigned);
}

void KeyboardSwitcher::resetKeyboard()
{
    if (!switchingOn())
        return;
    const std::optional<int> searchLanguage =
        m_context.searchBoxLanguage ? m_context.searchBoxLanguage() : std::nullopt;
    // While the search box has the focus, its language's keyboard is used instead of the startup
    // one.
    if (searchLanguage)
        changeKeyboard(searchLanguage);
    else
        switchTo(m_startupKeyboard);
}

void KeyboardSwitcher::switchTo(const QString &keyboard) const
{
#if defined(Q_OS_LINUX)
    const QString engine = engineOf(keyboard);
    // An empty engine, such as a startup keyboard never set, switches nothing.
    if (engine.isEmpty())
        return;
    if (const auto keyboards = ibus(m_context))
        keyboards->set_engine(engine);
#else
    Q_UNUSED(keyboard)
#endif
}
