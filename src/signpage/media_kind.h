#pragma once

#include <QString>
#include <optional>

// The dictionary manager's tests of a media file's kind, as the player and
// the extra-media strip ask them: no answer for an empty name.
namespace MediaKind {

std::optional<bool> isVideo(const QString &path);
std::optional<bool> isPicture(const QString &path);

} // namespace MediaKind
