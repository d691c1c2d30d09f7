#pragma once

#include "core/settings_store.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// What a media import needs from its surroundings: the transcoder, the open
// dictionary's folder, the transcode settings, the removal queue of the
// dictionary manager and the statistics of the testing tools. The dictionary
// manager fills in the dictionary's part; tests build their own.
struct MediaImportContext
{
    // The ffmpeg executable.
    QString ffmpeg;
    // Folder of the open dictionary; empty when none is open.
    QString projectDir;
    // Transcode settings by name: one value for one name, else a list.
    std::function<QVariant(const QStringList &names)> transcodeSettings = &SettingsStore::transcodeSettings;
    // Queues a file for removal when the dictionary closes.
    std::function<void(const QString &path)> addPossibleRemoval;
    // Source and result of a finished video transcode.
    std::function<void(const QString &source, const QString &transcoded)> transcodeStats;

    // The running program's transcoder and statistics, from the installed
    // dictionary services (ProjectServices); no dictionary. Empty without
    // them.
    static MediaImportContext fromApp();
};
