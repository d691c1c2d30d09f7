#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The input methods of ibus on Linux: the engines ibus lists per language,
// the current engine, and switching engines. Built anew for every use.
class Keyboard
{
public:
    // Engine id and engine name, per ibus language name.
    using EngineMap = QMap<QString, QList<QPair<QString, QString>>>;

    // Lists the engines ("ibus list-engine"), starting "ibus-daemon" once when
    // the list is empty and listing again for up to 2 s while it starts.
    // Without engines `switchOff` is called (automatic keyboard switching is
    // turned off) and nothing is built.
    static std::optional<Keyboard> build(const std::function<void()> &switchOff);

    static EngineMap parseEngineList(const QString &output);

    // The engines listed, per ibus language.
    const EngineMap &engines() const { return m_engines; }
    QString current_keyboard() const;
    std::optional<QString> engine_name(const QString &engine) const;
    std::optional<QString> engine_by_name(const QString &language, const QString &name) const;
    // Switches ibus to `engine` when ibus lists it; nothing for an empty or
    // unknown engine.
    void set_engine(const QString &engine) const;

private:
    explicit Keyboard(EngineMap engines);
    static QString runIbus(const QStringList &arguments);

    EngineMap m_engines;
};
