/*
 * Answers the panels' searches and lookups against the manager's current project. Each search sets
 * the search type through the installed ManagerHost, makes a found sign the manager's current sign
 * and hands the list to showSigns. showSigns stores the list in the manager and optionally emits
 * signs_found. Without an open project, findSignById and findSignsByComponents emit an empty
 * result, and the lookups give nothing or empty values. Media files are matched by hash or by bare
 * file name, and deprecated codes are read from a shipped comma-separated file.
 */
#include "manager/panel_queries.h"

#include "core/settings_store.h"
#include "core/shipped_resources.h"
#include "manager/manager_host.h"
#include "manager/panel_protocols.h"
#include "manager/project_manager.h"
#include "model/media_hash.h"
#include "model/project.h"
#include "model/project_queries.h"

#include <QFile>
#include <QWidget>
#include <QFileInfo>
#include <algorithm>

namespace {

QString idText(const Json &id)
{
    return ProjectQueries::idText(id);
}

// The record's file is the one named `name` (whole file names compared).
bool namesFile(const QString &recordPath, const QString &name)
{
    // Only the file name part is compared, so the same name in different folders matches. An empty
    // name matches nothing.
    return !name.isEmpty() && QFileInfo(recordPath).fileName() == name;
}

bool usesFile(const QString &recordPath, const MediaHash &recordHash, const QString &name, const QString &hash)
{
    // An empty hash never matches, which leaves only the name test.
    return (!hash.isEmpty() && recordHash == hash) || namesFile(recordPath, name);
}

} // namespace

PanelQueries::PanelQueries(ProjectManager &manager)
    : m_manager(manager)
{
}

Project *PanelQueries::project() const
{
    return m_manager.currentProject();
}

void PanelQueries::setSearchType(const QString &type) const
{
    if (ManagerHost *host = ManagerHost::installed())
        host->setSearchType(type);
}

SignPtr PanelQueries::emptyRecord() const
{
    // A new sign of the open project with no JSON behind it. project() must not be null here; the
    // caller has checked it.
    return std::make_shared<Sign>(*project(), nullptr);
}

void PanelQueries::showSigns(const QList<SignPtr> &signs, bool signal)
{
    // The manager's list is replaced even when signal is false, so a silent search still changes
    // what the manager holds.
    m_manager.signs = signs;
    if (signal)
        emit m_manager.signs_found(signs);
}

// ---------------------------------------------------------------- searches

void PanelQueries::findSignById(const Json &signId, const Json &senseId, std::optional<int> senseField)
{
    Project *dictionary = project();
    if (!dictionary) {
        // signs_found is emitted directly, leaving the manager's list and current sign untouched.
        emit m_manager.signs_found({});
        return;
    }
    setSearchType(QStringLiteral("gloss"));
    const SignPtr found = dictionary->getSign(signId);
    if (!found) {
        showSigns({}, true);
        return;
    }
    m_manager.sign = found;
    // Sense ids are compared in their idText form. With no match, the sign's current sense fields
    // keep their earlier values.
    const QString wantedSense = idText(senseId);
    for (int index = 0; index < found->senses.size(); ++index) {
        if (idText(found->senses.at(index).id) == wantedSense) {
            found->current_sense = index;
            found->current_sense_id = senseId;
            found->current_sense_field = senseField;
            break;
        }
    }
    showSigns({found}, true);
}

QStringList PanelQueries::glossListSignIds() const
{
    ManagerHost *host = ManagerHost::installed();
    QWidget *window = host ? host->mainWindow() : nullptr;
    // The gloss list is found by object name anywhere under the main window, and it is used only
    // if it implements SignTextListSource. A missing host, window or list gives no ids.
    const auto *glossList =
        dynamic_cast<const SignTextListSource *>(window ? window->findChild<QObject *>(QStringLiteral("finder_list")) : nullptr);
    if (!glossList)
        return {};
    const QVariantList rows = glossList->getSignTextList();
    QStringList ids;
    ids.reserve(rows.size());
    for (const QVariant &row : std::as_const(rows))
        ids.append(row.toMap().value(QStringLiteral("sign_id")).toString());
    return ids;
}

void PanelQueries::findSignsByComponents(const QStringList &codes, bool signal)
{
    Project *dictionary = project();
    if (!dictionary) {
        emit m_manager.signs_found({});
        return;
    }
    // An empty code list still searches, but it leaves the search type as it was.
    if (!codes.isEmpty())
        setSearchType(QStringLiteral("comp"));
    QList<SignPtr> found = dictionary->getSignsByComponent(codes, dictionary->selected_dialect_ids);
    if (found.isEmpty()) {
        // With no hits, the current sign becomes an empty record instead of staying on the
        // previous one.
        m_manager.sign = emptyRecord();
        showSigns({}, signal);
        return;
    }
    // A current sign without JSON counts as no current sign.
    const QString currentId = m_manager.sign && m_manager.sign->jsn ? idText(m_manager.sign->id) : QString();
    const auto isCurrent = [&currentId](const SignPtr &sign) { return idText(sign->id) == currentId; };
    auto current = currentId.isEmpty() ? found.end() : std::find_if(found.begin(), found.end(), isCurrent);
    if (current != found.end()) {
        // rotate moves the current sign to the front and keeps the others in order: found [A,B,C]
        // with C current becomes [C,A,B].
        std::rotate(found.begin(), current, current + 1);
    } else {
        std::optional<qsizetype> first;
        const QStringList rows = glossListSignIds();
        // The first gloss-list row that is among the found signs decides the front. For example,
        // rows [X,B,...] with found [A,B,C] pick index 1, and the list becomes [B,A,C].
        for (const QString &rowId : rows) {
            const auto match = std::find_if(found.cbegin(), found.cend(),
                                            [&rowId](const SignPtr &sign) { return idText(sign->id) == rowId; });
            if (match != found.cend()) {
                first = match - found.cbegin();
                break;
            }
        }
        if (first) {
            std::rotate(found.begin(), found.begin() + *first, found.begin() + *first + 1);
            // The sign brought forward starts at sense id 0 and field 0.
            found.first()->current_sense_id = 0;
            found.first()->current_sense_field = 0;
        }
        // With no match in the gloss list, the first found sign becomes current and the order is
        // unchanged.
        m_manager.sign = found.first();
    }
    showSigns(found, signal);
}

bool PanelQueries::findSignsByFile(const QString &path, bool emitResult)
{
    setSearchType(QStringLiteral("file"));
    QList<SignPtr> found;
    if (Project *dictionary = project()) {
        // Hash matches are preferred. Signs are searched by name only when no sign has the file's
        // hash.
        const QString hash = m_manager.getHash(path);
        if (!hash.isEmpty()) {
            for (const SignPtr &sign : std::as_const(dictionary->signs)) {
                if (sign->hash == hash)
                    found.append(sign);
            }
        }
        if (found.isEmpty()) {
            const QString name = QFileInfo(path).fileName();
            for (const SignPtr &sign : std::as_const(dictionary->signs)) {
                if (namesFile(sign->path, name))
                    found.append(sign);
            }
        }
    }
    if (found.isEmpty()) {
        // On no hit the manager's list and current sign are left alone, and show_info is emitted
        // only when emitResult is set.
        if (emitResult)
            emit m_manager.show_info(QStringLiteral(" "), QStringLiteral("No signs found"));
        return false;
    }
    m_manager.sign = found.first();
    showSigns(found, emitResult);
    return true;
}

// ---------------------------------------------------------------- counts and dialects

std::optional<qsizetype> PanelQueries::signCount2() const
{
    Project *dictionary = project();
    return dictionary ? std::optional<qsizetype>(dictionary->getSignCount()) : std::nullopt;
}

std::optional<qsizetype> PanelQueries::signCountByCode2(const QString &code, const QList<qint64> &dialectIds,
                                                        const QList<SignPtr> &signs) const
{
    Project *dictionary = project();
    if (!dictionary)
        return std::nullopt;
    // The single code is passed as a one-element list.
    return dictionary->getSignCountByComponent({code}, dialectIds, signs);
}

QList<Dialect> PanelQueries::getAllDialects() const
{
    Project *dictionary = project();
    return dictionary ? dictionary->dialects : QList<Dialect>();
}

std::optional<qint64> PanelQueries::getFocalDialectId() const
{
    // The first focal dialect in the dictionary's order wins.
    for (const Dialect &dialect : getAllDialects()) {
        if (dialect.isFocal())
            return dialect.id;
    }
    return std::nullopt;
}

std::optional<QList<qint64>> PanelQueries::getSelectedDialectIds() const
{
    Project *dictionary = project();
    return dictionary ? std::optional<QList<qint64>>(dictionary->selected_dialect_ids) : std::nullopt;
}

void PanelQueries::setSelectedDialectIds(const QList<qint64> &dialectIds)
{
    Project *dictionary = project();
    if (!dictionary)
        return;
    if (!dialectIds.isEmpty()) {
        dictionary->selected_dialect_ids = dialectIds;
        return;
    }
    // An empty list is stored as every dialect id, in the dictionary's order. The stored filter is
    // therefore empty only when the dictionary has no dialects.
    dictionary->selected_dialect_ids.clear();
    for (const Dialect &dialect : std::as_const(dictionary->dialects))
        dictionary->selected_dialect_ids.append(dialect.id);
}

QString PanelQueries::getAuthorsMessage() const
{
    Project *dictionary = project();
    return dictionary ? dictionary->description : QString();
}

QString PanelQueries::dialectStr(const QList<Dialect> &dialects)
{
    if (dialects.isEmpty())
        return QString();
    // The setting counts as on only when its text equals "true", ignoring case; a stored boolean
    // true converts to that text.
    const bool showFocal =
        getSettings()->value(QStringLiteral("showFocalDialect"), false).toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // A lone focal dialect gets no label unless the setting is on. A focal dialect among others is
    // always listed.
    if (!showFocal && dialects.size() == 1 && dialects.first().isFocal())
        return QString();
    QList<Dialect> sorted = dialects;
    // stable_sort keeps dialects whose names differ only in case in their given order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Dialect &a, const Dialect &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QStringList abbreviations;
    for (const Dialect &dialect : std::as_const(sorted))
        abbreviations.append(dialect.abbr);
    return abbreviations.join(QStringLiteral(", "));
}

QString PanelQueries::dialectStr(const QList<qint64> &dialectIds) const
{
    QList<Dialect> dialects;
    // Dialects are gathered in the dictionary's order; ids that no dialect has are ignored.
    for (const Dialect &dialect : getAllDialects()) {
        if (dialectIds.contains(dialect.id))
            dialects.append(dialect);
    }
    return dialectStr(dialects);
}

// ---------------------------------------------------------------- media files and codes

MediaFileTexts PanelQueries::getTextsByMediaFile(const QString &path, const QString &mediaType) const
{
    MediaFileTexts texts;
    Project *dictionary = project();
    const bool sign = mediaType == QLatin1String("sign");
    const bool sentence = mediaType == QLatin1String("sent");
    // Only the types "sign" and "sent" are answered; any other type gives empty texts.
    if (!dictionary || (!sign && !sentence))
        return texts;
    const QString name = QFileInfo(path).fileName();
    // When getOriginalHash gives nothing, the empty hash leaves only name matches.
    const QString hash = m_manager.getOriginalHash(path).value_or(QString());
    for (const SignPtr &record : std::as_const(dictionary->signs)) {
        if (sign) {
            if (!usesFile(record->path, record->hash, name, hash))
                continue;
            // Each sign using the file contributes the non-empty gloss texts of all its senses.
            for (const Sense &sense : std::as_const(record->senses)) {
                for (const GlossText &gloss : sense.gloss_texts) {
                    if (!gloss.text.isEmpty())
                        texts.glossTexts.append(gloss);
                }
            }
            continue;
        }
        for (const Sense &sense : std::as_const(record->senses)) {
            for (const Sentence &example : sense.sentences) {
                if (!usesFile(example.path, example.hash, name, hash))
                    continue;
                QList<SentenceText> sentenceTexts;
                for (const SentenceText &text : example.sentence_texts) {
                    if (!text.text.isEmpty())
                        sentenceTexts.append(text);
                }
                // Each matching sentence's texts go into the flat list, which is deduplicated
                // below, and also into sentences as one group.
                texts.sentenceTexts.append(sentenceTexts);
                texts.sentences.append(sentenceTexts);
            }
        }
    }
    // A text used again later keeps only its last place.
    QList<SentenceText> unique;
    for (qsizetype index = 0; index < texts.sentenceTexts.size(); ++index) {
        const SentenceText &text = texts.sentenceTexts.at(index);
        // A text is kept only if no later entry has the same language id and text: [a,b,a] becomes
        // [b,a].
        const bool usedLater = std::any_of(texts.sentenceTexts.cbegin() + index + 1, texts.sentenceTexts.cend(),
                                           [&text](const SentenceText &other) {
                                               return other.lang_id == text.lang_id && other.text == text.text;
                                           });
        if (!usedLater)
            unique.append(text);
    }
    texts.sentenceTexts = unique;
    return texts;
}

std::optional<QStringList> PanelQueries::getAllDeprecatedCodes()
{
    const ManagerHost *host = ManagerHost::installed();
    // Without an installed host the path is empty, and readDeprecatedCodes gives nothing.
    return readDeprecatedCodes(host ? host->shippedResources().path(QStringLiteral("codes_deprecate")) : QString());
}

std::optional<QStringList> PanelQueries::readDeprecatedCodes(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList codes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // A trailing carriage return is removed, so CRLF lines give the same codes.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line "A,B, C" adds "A", "B" and " C"; an empty piece between two commas is kept.
        codes.append(line.split(QLatin1Char(',')));
    }
    return codes;
}
