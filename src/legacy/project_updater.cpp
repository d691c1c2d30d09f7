#include "legacy/project_updater.h"

#include "legacy/sign_model_updater.h"
#include "legacy/talvo_database_manager.h"

#include <algorithm>

using namespace Legacy;

ProjectUpdater::ProjectUpdater(const QString &codesConvert, QObject *parent)
    : QObject(parent)
    , sign_model(new SignModelUpdater(this))
    , codesConvert(codesConvert)
{
}

ProjectUpdater::~ProjectUpdater() = default;

std::optional<QString> ProjectUpdater::update(const QString &)
{
    return std::nullopt;
}

bool ProjectUpdater::openStore(const QString &path)
{
    delete dbm;
    dbm = new TalvoDatabaseManager(this);
    dbm->setCodesConvert(codesConvert);
    current_project_filename = path;
    return dbm->openDb(path, true);
}

namespace {

std::optional<qint64> wholeNumber(const QVariant &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || (value.typeId() != QMetaType::QString && value.toDouble() != double(number)))
        return std::nullopt;
    return number;
}

} // namespace

QList<Language> ProjectUpdater::getLangs() const
{
    QList<Language> languages = dbm ? dbm->reads().langs() : QList<Language>();
    const bool wholeNumbers = std::all_of(languages.cbegin(), languages.cend(), [](const Language &language) {
        return wholeNumber(language.order).has_value();
    });
    if (wholeNumbers) {
        std::stable_sort(languages.begin(), languages.end(), [](const Language &a, const Language &b) {
            return *wholeNumber(a.order) < *wholeNumber(b.order);
        });
        return languages;
    }
    const bool texts = std::all_of(languages.cbegin(), languages.cend(), [](const Language &language) {
        return language.order.typeId() == QMetaType::QString;
    });
    if (texts) {
        std::stable_sort(languages.begin(), languages.end(),
                         [](const Language &a, const Language &b) { return a.order.toString() > b.order.toString(); });
    }
    return languages;
}

QList<qint64> ProjectUpdater::getLangIds() const
{
    QList<qint64> ids;
    for (const Language &language : getLangs())
        ids.append(language.id);
    return ids;
}

QList<Gloss> ProjectUpdater::getGlossesForSign(qint64 signId) const
{
    return dbm ? dbm->reads().getGlosses(signId) : QList<Gloss>();
}

QList<Dialect> ProjectUpdater::getGlossDialects(qint64 signId, qint64 glossId) const
{
    return dbm ? dbm->reads().getGlossDialects(signId, glossId) : QList<Dialect>();
}

QList<MediaLink> ProjectUpdater::getExVideos(qint64 signId, std::optional<qint64> glossId) const
{
    return dbm ? dbm->reads().getExVideos(signId, glossId) : QList<MediaLink>();
}

QList<MediaLink> ProjectUpdater::getExPictures(qint64 signId, std::optional<qint64> glossId) const
{
    return dbm ? dbm->reads().getExPictures(signId, glossId) : QList<MediaLink>();
}

LanguageTexts ProjectUpdater::getExTexts(qint64 signId) const
{
    return dbm ? dbm->reads().getExTexts(signId) : LanguageTexts();
}

QStringList ProjectUpdater::getComponents(qint64 signId) const
{
    return dbm ? dbm->reads().getComponents(signId) : QStringList();
}
