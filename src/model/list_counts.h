#pragma once

#include <QtGlobal>

class Project;

// How many signs and senses use an item of the dictionary's lists, as the
// list editors show beside each item.
struct ListUseCount
{
    qsizetype signs = 0;   // signs with at least one counted sense
    qsizetype senses = 0;  // counted senses
    qsizetype glosses = 0; // glosses of one language (language counts only)
};

class ListCounts
{
public:
    explicit ListCounts(const Project &project);

    // Signs with a sense in the dialect, and those senses.
    ListUseCount countSignsSensesForDialect(qint64 dialectId) const;
    // Signs with a sense of the category, and those senses.
    ListUseCount countSignsSensesForGramCat(qint64 categoryId) const;
    // Signs with at least one sense, and all senses.
    ListUseCount countSignsSensesForProject() const;
    // As for the dictionary, and the glosses of the language: each non-empty
    // gloss text counts the pieces it has between ";" (empty pieces too).
    ListUseCount countSignsSensesGlossesForLanguage(qint64 languageId = 0) const;

private:
    template <typename Test>
    ListUseCount countSenses(Test uses) const;

    const Project &m_project;
};
