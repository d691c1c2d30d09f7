#pragma once

#include <QtGlobal>

class Project;

// Ids the open dictionary already uses. Ids are made from the clock, and
// different moments can give the same digits (10000.05 s and 100000.5 s both
// give 1000005), so a new id is checked against what the dictionary holds.
namespace UsedIds {

// `id` is the id of a sign, sense, sentence or extra medium in memory, or
// names a sign file in the dictionary's `_signs` folder (another user's new
// sign).
bool inUse(const Project &project, qint64 id);

} // namespace UsedIds
