#pragma once

#include "model/list_records.h"

#include <QList>
#include <utility>

// The written languages, dialects and grammar categories of the two
// versions, merged by name into one list each with one id per name (A's
// items keep their ids; a new name of B takes the lowest free id), and laid
// side by side with empty slots where a version lacks an item. The merge by
// name rewrites the ids (and the language orders) of both versions' records.
class VersionAlignment
{
public:
    template<typename Record>
    using Rows = std::pair<QList<Record>, QList<Record>>; // B's side, A's side

    // In this order, once, before anything else is aligned.
    void adjustAllLanguageIds(QList<WrittenLanguage> &secondary, QList<WrittenLanguage> &primary);
    void adjustAllDialectIds(QList<Dialect> &secondary, QList<Dialect> &primary);
    void adjustAllGrammarCategoryIds(QList<GrammarCategory> &secondary, QList<GrammarCategory> &primary);

    // The two sides of the rows of each group, by position.
    Rows<WrittenLanguage> adjustWrittenLangs(const QList<WrittenLanguage> &secondary,
                                             const QList<WrittenLanguage> &primary) const;
    Rows<GrammarCategory> adjustGrammarCategories(const QList<GrammarCategory> &secondary,
                                                  const QList<GrammarCategory> &primary) const;
    Rows<Dialect> adjustDialects(const QList<Dialect> &secondary, const QList<Dialect> &primary) const;

    QList<WrittenLanguage> all_written_languages;
    QList<Dialect> all_dialects;
    QList<GrammarCategory> all_grammar_categories;
};
