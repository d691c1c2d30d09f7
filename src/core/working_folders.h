#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The per-user working folder `Talvo` in the home folder and its parts.
// Paths always use "/".
namespace WorkingFolders {

QString workingDir();
QString tempDir();              // creates the folder when missing
QString defaultProjectsDir();
QStringList defaultExportDirs();
QString newerTranslationDir();
QString updatesDir();

// Start-up preparation: creates the working folder, creates or empties
// `temp`, creates `projects`, `exports` and `translations`. Returns false
// when the working folder or `translations` cannot be made.
bool prepare();

// Whether a file can be made in the working folder: false when it is
// missing, read-only or full.
bool isWritable();

// Deletes `temp` with its content, trying twice. Returns true when a
// deletion succeeded, false when both failed, nothing when there is no folder.
std::optional<bool> removeTempDir();

} // namespace WorkingFolders
