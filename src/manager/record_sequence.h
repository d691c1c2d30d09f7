#pragma once

#include "core/json_store.h"

#include <QByteArray>
#include <vector>

// The record files of the working folder (the change journal and the import
// crash record): a sequence of JSON objects in the dictionary's written form,
// each followed by "," and a line break. The file grows by appending one
// record at a time, so a crash can leave its last record cut off.
namespace RecordSequence {

// The text of one record, ready to append.
QByteArray serialise(const Json &record);
QByteArray serialise(const std::vector<Json> &records);

// The records of `text`, read as the elements of one array. When a record
// was cut off, the complete records around it; `cutOff` then tells so.
// Nothing readable gives no records.
std::vector<Json> parse(const QByteArray &text, bool *cutOff = nullptr);

} // namespace RecordSequence
