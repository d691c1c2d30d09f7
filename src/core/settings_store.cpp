/*
 * Builds every settings object with getSettings, which opens a fresh INI-format QSettings in the
 * user scope on each call. The lock and inactivity values come through ruleOf, which pairs each
 * TimeSetting with its key, default and cap. Both timeSetting and writeStartupValues judge a
 * stored value with the same positiveWhole test, so any value the reader would replace with its
 * default is also the value startup overwrites. transcodeSettings reads the testing flag and the
 * current size once, then asks transcodeValue for each requested name in turn.
 */
#include "core/settings_store.h"

#include "core/app_constants.h"

#include <algorithm>
#include <limits>
#include <optional>

std::unique_ptr<QSettings> getSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Orvane"), QStringLiteral("Talvo"));
}

namespace SettingsStore {

// Both list types convert through toStringList. Any other value becomes a single text, so "a"
// gives {"a"} and "" gives {}.
QStringList asList(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList();
    const QString single = value.toString();
    return single.isEmpty() ? QStringList() : QStringList{single};
}

namespace {

// One row per TimeSetting: the settings key, the value used when nothing valid is stored, and the
// cap applied to a valid one.
struct TimeSettingRule
{
    const char *key;
    int fallback;
    int maximum; // the timers built on it count whole milliseconds in an int
};

// Each cap keeps the value times its unit within int: 2147483647 / 1000 = 2147483 seconds, and
// 2147483 * 1000 = 2147483000 still fits. For minutes the cap is 2147483647 / 60000 = 35791. The
// countdown case breaks to the final return, which also answers any value outside the enum.
TimeSettingRule ruleOf(TimeSetting which)
{
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    switch (which) {
    case TimeSetting::LockTimeoutSeconds:
        return {"lockTimeoutSeconds", 1800, kMaxInt / 1000};
    case TimeSetting::InactivityTimeoutMinutes:
        return {"inactivityTimeoutMinutes", 30, kMaxInt / 60000};
    case TimeSetting::InactivityCountdownSeconds:
        break;
    }
    return {"inactivityCountdownSeconds", 60, kMaxInt / 1000};
}

// The stored value when it is a positive whole number.
std::optional<qlonglong> positiveWhole(const QVariant &stored)
{
    bool whole = false;
    // Trimming lets " 45 " count as 45. "1.5", "abc", an empty text and numbers beyond qlonglong
    // all leave `whole` false.
    const qlonglong number = stored.toString().trimmed().toLongLong(&whole);
    return whole && number > 0 ? std::optional<qlonglong>(number) : std::nullopt;
}

} // namespace

int timeSetting(TimeSetting which)
{
    return timeSetting(*getSettings(), which);
}

int timeSetting(const QSettings &settings, TimeSetting which)
{
    const TimeSettingRule rule = ruleOf(which);
    const std::optional<qlonglong> stored = positiveWhole(settings.value(QLatin1String(rule.key)));
    // The cast cannot overflow because the value is at most rule.maximum. For example, a stored
    // lock timeout of 5000000 reads as 2147483.
    return stored ? int(std::min<qlonglong>(*stored, rule.maximum)) : rule.fallback;
}

void writeStartupValues(QSettings &settings)
{
    // The version is rewritten on every call, unlike the values below, which are only filled in.
    settings.setValue(QStringLiteral("Version"),
                      QStringLiteral("%1_%2").arg(QLatin1String(DISPLAY_VERSION), QLatin1String(BUILD_NUMBER)));
    for (const TimeSetting which : {TimeSetting::InactivityTimeoutMinutes, TimeSetting::InactivityCountdownSeconds,
                                    TimeSetting::LockTimeoutSeconds}) {
        const TimeSettingRule rule = ruleOf(which);
        // Only values the reader would reject are replaced, so "0" or "abc" becomes the default. A
        // valid value above the cap stays stored as it is and is only capped when read.
        if (!positiveWhole(settings.value(QLatin1String(rule.key))))
            settings.setValue(QLatin1String(rule.key), rule.fallback);
    }
    // The password that deleting dictionaries asks for; users may change it.
    if (!settings.contains(QStringLiteral("deletionPassword")))
        settings.setValue(QStringLiteral("deletionPassword"), QStringLiteral("70968"));
    // The fixed text the web dictionary service expects in the Content-MD5
    // header of an authentication.
    if (!settings.contains(QStringLiteral("uploadContentMD5")))
        settings.setValue(QStringLiteral("uploadContentMD5"), QStringLiteral("b1e04fd9c2a7735e8d6f0a91c4b3e258"));
}

namespace {

// Outside testing, each name gets a fixed value and stored settings are ignored. In testing, the
// value is read from "Transcoding/<size>/<name>" with the same value as the default. max_height
// and max_bitrate are converted with toInt, so stored non-numeric text gives 0. An unknown name
// gives an invalid QVariant.
QVariant transcodeValue(QSettings &settings, const QString &name, bool testing, const QString &size)
{
    const QString prefix = QStringLiteral("Transcoding/%1/").arg(size);
    if (name == QLatin1String("size"))
        return size;
    if (name == QLatin1String("crf"))
        return testing ? settings.value(prefix + name, 23) : QVariant(23);
    if (name == QLatin1String("preset"))
        return testing ? settings.value(prefix + name, QStringLiteral("medium")) : QVariant(QStringLiteral("medium"));
    if (name == QLatin1String("max_height"))
        return testing ? settings.value(prefix + name, QStringLiteral("576")).toInt() : 576;
    if (name == QLatin1String("max_bitrate"))
        return testing ? settings.value(prefix + name, 50000).toInt() : 50000;
    if (name == QLatin1String("max_fps"))
        return testing ? settings.value(prefix + name, QStringLiteral("0")) : QVariant(QStringLiteral("0"));
    return {};
}

} // namespace

QVariant transcodeSettings(const QStringList &names)
{
    auto settings = getSettings();
    // Syncing picks up writes made through other QSettings objects before anything is read.
    settings->sync();
    // Testing is on only when the stored text is exactly "1".
    const bool testing = settings->value(QStringLiteral("Testing"), QStringLiteral("0")).toString() == QLatin1String("1");
    const QString size = testing
        ? settings->value(QStringLiteral("Transcoding/current_size"), QStringLiteral("medium")).toString()
        : QStringLiteral("medium");
    QVariantList values;
    for (const QString &name : names) {
        const QVariant value = transcodeValue(*settings, name, testing, size);
        if (value.isValid())
            values.append(value);
    }
    // A single unknown name gives an invalid QVariant here. With several names, the list leaves
    // unknown ones out, so it can be shorter than `names`.
    if (names.size() == 1)
        return values.value(0);
    return values;
}

} // namespace SettingsStore
