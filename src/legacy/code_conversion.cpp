/*
 * Applies the code conversion file to an old dictionary's store in four steps run in order. The
 * file is first parsed into a map of old codes to replacement codes and a list of codes to delete.
 * Every component is then converted by its map entry, deleted codes lose their components and
 * links, and duplicate sign-component links are pruned last. Each component's linked signs are
 * read before anything is changed for it, so extra codes reach the same signs as the replaced
 * code.
 */
#include "legacy/code_conversion.h"

#include "legacy/store_edits.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_progress.h"
#include "legacy/upgrade_tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Flushed at once so each message appears before any later output.
void note(const QString &text)
{
    std::printf("Talvo: %s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

bool CodeConversion::run()
{
    // A failed read skips only the conversion: deleting and pruning still run, but with no file
    // read the deletion list stays empty. Only a cancel inside convertAll makes this return false.
    if (readFile() && !convertAll())
        return false;
    deleteCodes();
    removeDuplicateLinks();
    return true;
}

bool CodeConversion::readFile()
{
    QFile source(file);
    // The QFile is built before this check but never opened for an empty name.
    if (file.isEmpty()) {
        note(QStringLiteral("no code conversion file, component codes not converted"));
        return false;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        note(QStringLiteral("code conversion file not read, component codes not converted: %1").arg(file));
        return false;
    }
    // Accepts Windows, old Mac and Unix line ends; SkipEmptyParts drops blank lines.
    static const QRegularExpression lineEnds(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString &line : QString::fromUtf8(source.readAll()).split(lineEnds, Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first comma separates the old code: "a,b,c" gives old code "a" and right side
        // "b,c", later split into ["b","c"].
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0) {
            note(QStringLiteral("code conversion line without a comma skipped: %1").arg(line));
            continue;
        }
        const QString oldCode = line.left(comma);
        const QString rightSide = line.mid(comma + 1);
        // Only a line mapping a code to itself alone is ignored here. "a,a,b" still reaches
        // convertCompCode, which keeps "a" and adds "b".
        if (rightSide == oldCode)
            continue;
        // "000" deletes only when it is the whole right side. An old code given on two lines keeps
        // the mapping of the later line.
        if (rightSide == QLatin1String("000"))
            deletions.append(oldCode);
        else
            mapping.insert(oldCode, rightSide.split(QLatin1Char(',')));
    }
    return true;
}

// Walks the components as they were before the conversion.
bool CodeConversion::convertAll()
{
    if (mapping.isEmpty())
        return true;
    // All components are read into a list first, so the updates and deletes below run after this
    // query is finished.
    QList<std::pair<qint64, QString>> components;
    TalvoQuery walk(tools.db);
    if (walk.run(QStringLiteral("SELECT id, code FROM component ORDER BY rowid"))) {
        while (walk.next())
            components.append({StoreValues::integer(walk.value(0)), walk.value(1).toString()});
    }
    TalvoQuery linked(tools.db);
    // Prepared once and rerun for each component; if preparing fails, every component is handled
    // as having no linked signs.
    const bool prepared = linked.ready(
        QStringLiteral("SELECT citation_id FROM component_citation WHERE component_id = ? ORDER BY rowid"));
    for (const auto &[componentId, code] : components) {
        // One progress step per component, mapped or not; a false result stops the conversion and
        // makes run return false.
        if (!tools.progress.advance())
            return false;
        QList<qint64> signIds;
        if (prepared && linked.rerun({componentId})) {
            while (linked.next())
                signIds.append(StoreValues::integer(linked.value(0)));
        }
        // Looked up by the code as it stood before conversion; codes missing from the map are left
        // alone.
        const QStringList codes = mapping.value(code);
        if (codes.isEmpty())
            continue;
        convertCompCode(code, codes.first(), signIds);
        QCoreApplication::processEvents();
        // Codes after the first are added to each sign that was linked to the old code: with
        // "a,b,c", a sign linked to "a" ends up linked to "b" and "c".
        for (qsizetype index = 1; index < codes.size(); ++index) {
            for (qint64 signId : signIds)
                tools.edits.addComponent(codes.at(index), signId);
        }
    }
    return true;
}

void CodeConversion::convertCompCode(const QString &oldCode, const QString &newCode, const QList<qint64> &signIds)
{
    // A line whose first code is the old one keeps that component and its
    // links; only its other codes are added.
    if (newCode == oldCode)
        return;
    // A zero id means no component has that code.
    const qint64 newId = tools.reads.getComponentId(newCode);
    const qint64 oldId = tools.reads.getComponentId(oldCode);
    TalvoQuery query(tools.db);
    // The new code is not in use yet, so the old component is only renamed and keeps its id and
    // its links.
    if (!newId) {
        if (oldId)
            query.run(QStringLiteral("UPDATE component SET code = ? WHERE id = ?"), {newCode, oldId});
        QCoreApplication::processEvents();
        return;
    }
    // The new code already has a component: each sign's link is repointed to it, and then the old
    // component row is removed.
    for (qint64 signId : signIds) {
        query.run(
            QStringLiteral("UPDATE component_citation SET component_id = ? WHERE component_id = ? AND citation_id = ?"),
            {newId, oldId, signId});
        QCoreApplication::processEvents();
    }
    query.run(QStringLiteral("DELETE FROM component WHERE id = ?"), {oldId});
}

void CodeConversion::deleteCodes()
{
    TalvoQuery query(tools.db);
    // A code with no component is skipped; the links are deleted by the id read before the
    // component row was removed.
    for (const QString &code : std::as_const(deletions)) {
        const qint64 componentId = tools.reads.getComponentId(code);
        if (!componentId)
            continue;
        query.run(QStringLiteral("DELETE FROM component WHERE code = ?"), {code});
        query.run(QStringLiteral("DELETE FROM component_citation WHERE component_id = ?"), {componentId});
    }
}

// One sign keeps one link to one component, the first stored.
void CodeConversion::removeDuplicateLinks()
{
    // Keeps the lowest rowid of each component-sign pair. Repointing links and adding extra codes
    // can both create such pairs.
    TalvoQuery(tools.db).run(
        QStringLiteral("DELETE FROM component_citation WHERE rowid NOT IN "
                       "(SELECT MIN(rowid) FROM component_citation GROUP BY component_id, citation_id)"));
}
