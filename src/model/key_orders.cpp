/*
 * Defines the key orders the header declares. Each list names the keys of one kind of record in
 * the project file or a sign file, in the order they are written.
 */
#include "model/key_orders.h"

namespace KeyOrders {

// The project record writes its scalar fields first, then its nested lists, with "signs" last.
const KeyOrder project_attributes = {
    "projectName", "signLanguage", "projectId", "timeStamp", "versionId", "creationDateTime",
    "modifiedDateTime", "talvoVersion", "minTalvoVersion", "projectCreator", "projectDescription",
    "signCount", "writtenLanguages", "dialects", "grammarCategories", "meaningCategories", "signs"};
const KeyOrder written_language_attributes = {"langId", "langName", "order"};
const KeyOrder dialect_attributes = {"id", "name", "abbr", "focal"};
const KeyOrder grammar_category_attributes = {"id", "name"};

// A sign record writes its identifying fields first, then its component codes and nested lists.
const KeyOrder sign_attributes = {"id", "modifiedDateTime", "path", "hash",
                                  "componentCodes", "senses", "extraMediaFiles", "extraTexts"};
const KeyOrder sense_attributes = {"id", "dialectIds", "grammarCategoryId", "meaningCategoryIds",
                                   "glossTexts", "sentences"};
const KeyOrder gloss_text_attributes = {"langId", "text"};
const KeyOrder sentence_attributes = {"id", "path", "hash", "sentenceTexts"};
const KeyOrder sentence_text_attributes = {"langId", "text"};
const KeyOrder extra_media_file_attributes = {"id", "path", "hash"};
const KeyOrder extra_text_attributes = {"langId", "text"};

} // namespace KeyOrders
