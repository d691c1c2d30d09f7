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

// The lock and inactivity settings. Each holds a positive whole number;
// anything else stored (nothing, an empty text, other text, zero, a negative
// number, a fraction) reads as the setting's default, and a number too large
// for the timers built on it reads as the largest they take.
enum class TimeSetting {
    LockTimeoutSeconds,         // `lockTimeoutSeconds`, 1800
    InactivityTimeoutMinutes,   // `inactivityTimeoutMinutes`, 30
    InactivityCountdownSeconds, // `inactivityCountdownSeconds`, 60
};
int timeSetting(TimeSetting which);
int timeSetting(const QSettings &settings, TimeSetting which);

// Records the running version, writes the default of every lock and
// inactivity setting whose stored value is not a positive whole number, and
// the default deletion password and the upload's Content-MD5 text when
// none is stored.
void writeStartupValues(QSettings &settings);

// Transcoding parameters named in `names`, in the order asked: the value
// itself for one name, a list for several. Unknown names contribute nothing.
QVariant transcodeSettings(const QStringList &names);

} // namespace SettingsStore
