#pragma once

#include <QStringList>
#include <functional>

class QSettings;

// Rewrites settings keys of older releases into the current ones and removes
// the old keys. Running it again on migrated settings changes nothing.
class SettingsMigration
{
public:
    using LocationsSetter = std::function<void(const QStringList &)>;

    // `setProjectLocations` receives the dictionary locations found in old
    // keys (it also enters them into the catalogue of known dictionaries).
    explicit SettingsMigration(LocationsSetter setProjectLocations);

    void run(QSettings &settings) const;

private:
    QStringList takeOldDictionaryFiles(QSettings &settings) const;
    void moveLastOpened(QSettings &settings) const;
    void moveLocations(const QStringList &dictionaryFiles) const;
    void moveDictionaryKeys(QSettings &settings) const;
    void moveFolderKeys(QSettings &settings) const;

    LocationsSetter m_setProjectLocations;
};
