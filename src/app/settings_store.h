#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>

// The per-user settings store. Every caller takes a fresh object and keeps it
// only as long as it needs it; each thread uses objects of its own.
std::unique_ptr<QSettings> getSettings();

namespace SettingsStore {

// A list-valued setting: the settings file gives a one-element list back as
// a single value, which counts as that one element; an empty text or a
// missing value is the empty list.
QStringList asList(const QVariant &value);

// Records the running version and writes the lock and inactivity defaults
// when they are missing or empty.
void writeStartupValues(QSettings &settings);

// Transcoding parameters named in `names`, in the order asked: the value
// itself for one name, a list for several. Unknown names contribute nothing.
QVariant transcodeSettings(const QStringList &names);

} // namespace SettingsStore
