#pragma once

#include "core/json_store.h"

#include <QString>

// The version of a sign file a save started from, as the change journal keeps
// it in the save's record: a crash recovery must not write a save over a
// sign file another user has changed since.
namespace SignFileVersion {

// The journal record's key.
constexpr const char *kKey = "signFileVersion";

// The version of the file at `path` now: a text that changes whenever the
// file is rewritten; null when there is no file.
Json of(const QString &path);

// Whether the file at `path` is no longer the version `record` noted. A
// record without a noted version (an older journal) counts as unchanged.
bool changedSince(const Json &record, const QString &path);

// The record with its version noted (the file's version now).
Json noted(Json record, const QString &path);
// The record without the noted version.
Json withoutVersion(Json record);

} // namespace SignFileVersion
