#pragma once

#include "core/json_store.h"

// The fixed key order of every record of the project file and the sign files.
namespace KeyOrders {

extern const KeyOrder project_attributes;
extern const KeyOrder written_language_attributes;
extern const KeyOrder dialect_attributes;
extern const KeyOrder grammar_category_attributes;

extern const KeyOrder sign_attributes;
extern const KeyOrder sense_attributes;
extern const KeyOrder gloss_text_attributes;
extern const KeyOrder sentence_attributes;
extern const KeyOrder sentence_text_attributes;
extern const KeyOrder extra_media_file_attributes;
extern const KeyOrder extra_text_attributes;

} // namespace KeyOrders
