/*
 * Counts how widely items of the dictionary's lists are used by walking every sign and sense of
 * the project. Each query makes a fresh pass over the signs, and no result is kept between calls.
 */
#include "model/list_counts.h"

#include "model/project.h"

ListCounts::ListCounts(const Project &project)
    : m_project(project)
{
}

// A sign counts once when any of its senses passes `uses`, and every passing sense is added.
// Example: a sign whose senses pass, fail and pass adds 1 to signs and 2 to senses.
template <typename Test>
ListUseCount ListCounts::countSenses(Test uses) const
{
    ListUseCount count;
    for (const SignPtr &sign : m_project.signs) {
        qsizetype senses = 0;
        for (const Sense &sense : sign->senses) {
            if (uses(sense))
                ++senses;
        }
        if (senses > 0)
            ++count.signs;
        count.senses += senses;
    }
    return count;
}

ListUseCount ListCounts::countSignsSensesForDialect(qint64 dialectId) const
{
    return countSenses([dialectId](const Sense &sense) { return sense.dialect_ids->contains(dialectId); });
}

ListUseCount ListCounts::countSignsSensesForGramCat(qint64 categoryId) const
{
    return countSenses([categoryId](const Sense &sense) { return sense.grammar_category_id == categoryId; });
}

ListUseCount ListCounts::countSignsSensesForProject() const
{
    return countSenses([](const Sense &) { return true; });
}

ListUseCount ListCounts::countSignsSensesGlossesForLanguage(qint64 languageId) const
{
    // Starts from the count for the whole dictionary, so signs and senses cover every sense, not
    // only senses with a gloss in the language.
    ListUseCount count = countSignsSensesForProject();
    for (const SignPtr &sign : m_project.signs) {
        for (const Sense &sense : sign->senses) {
            for (const GlossText &gloss : sense.gloss_texts) {
                // Example: the gloss "a;b;" has two semicolons and counts 3. An empty gloss is
                // skipped and counts 0.
                if (gloss.lang_id == languageId && !gloss.text.isEmpty())
                    count.glosses += gloss.text.count(QLatin1Char(';')) + 1;
            }
        }
    }
    return count;
}
