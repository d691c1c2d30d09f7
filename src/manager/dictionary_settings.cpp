/*
 * Keeps the open dictionary's selected languages and search language in memory and mirrors them in
 * settings under "ProjectSettings/<dictionary file>/". Font family and size are kept per language
 * name outside that prefix. The language list is never cached: every lookup calls the
 * LanguageSource function again. setDictionary must come before setProjectSettings, which loads
 * and normalises the stored choices. The setters change memory first and store only while
 * dictionaryOpen() holds, and followLanguageList repairs the choices after the language list
 * changes.
 */
#include "manager/dictionary_settings.h"

#include "core/settings_store.h"

#include <QGuiApplication>
#include <QFont>
#include <cstdlib>

namespace {

constexpr int kDefaultFontSize = 12;

QVariantList toVariants(const QList<int> &ids)
{
    QVariantList list;
    for (int id : ids)
        list.append(id);
    return list;
}

} // namespace

DictionarySettings::DictionarySettings(LanguageSource source)
    : languages(std::move(source))
{
}

void DictionarySettings::setDictionary(const QString &file)
{
    projectFile = file;
}

QString DictionarySettings::key(const QString &name) const
{
    // The dictionary file path is placed unchanged between the prefix and the name.
    return QStringLiteral("ProjectSettings/") + projectFile + QLatin1Char('/') + name;
}

int DictionarySettings::default_lang_id() const
{
    const QList<LanguageRef> all = languages();
    // 0 stands for no language when the list is empty; otherwise the first language is the
    // default.
    return all.isEmpty() ? 0 : all.first().id;
}

int DictionarySettings::getLangId(const QString &name) const
{
    for (const LanguageRef &language : languages()) {
        if (language.name == name)
            return language.id;
    }
    // 0 when no language has that name; setSearchLangId then falls back to the default.
    return 0;
}

std::optional<QString> DictionarySettings::getLangName(int id) const
{
    for (const LanguageRef &language : languages()) {
        if (language.id == id)
            return language.name;
    }
    return std::nullopt;
}

QList<int> DictionarySettings::getProjectLangIds() const
{
    QList<int> ids;
    for (const LanguageRef &language : languages())
        ids.append(language.id);
    return ids;
}

void DictionarySettings::setProjectSettings()
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("lastOpenedDatabase"), projectFile);
    // Defaults come first, so an empty setting or language list still leaves known values: the
    // default id, or 0 with no languages.
    search_lang_id = default_lang_id();
    selected_lang_ids = {search_lang_id};

    QStringList stored = SettingsStore::asList(settings->value(key(QStringLiteral("selected_lang_ids"))));
    // With nothing stored every language is selected and written back; stored ids are parsed with
    // toInt, so a non-number becomes 0.
    if (stored.isEmpty()) {
        for (const int id : getProjectLangIds())
            stored.append(QString::number(id));
    }
    if (!stored.isEmpty()) {
        QList<int> ids;
        for (const QString &id : std::as_const(stored))
            ids.append(id.toInt());
        settings->setValue(key(QStringLiteral("selected_lang_ids")), toVariants(ids));
        selected_lang_ids = ids;
    }

    int search = settings->value(key(QStringLiteral("search_lang_id"))).toInt();
    // A stored search id that is 0 or no longer among the languages falls back to the default; it
    // is stored only when non-zero.
    if (search == 0 || !getProjectLangIds().contains(search))
        search = default_lang_id();
    if (search != 0) {
        settings->setValue(key(QStringLiteral("search_lang_id")), search);
        search_lang_id = search;
    }
    settings->sync();
}

bool DictionarySettings::setSelectedLangIds(const QVariantList &idsOrNames)
{
    QList<int> ids;
    for (const QVariant &item : idsOrNames) {
        const bool isName = item.typeId() == QMetaType::QString;
        // Names go through getLangId and the absolute value is kept, so -3 and 3 select the same
        // language; an unknown name gives 0.
        ids.append(std::abs(isName ? getLangId(item.toString()) : item.toInt()));
    }
    // The selection changes in memory even with no dictionary open, but then false is returned and
    // nothing is stored.
    if (ids == selected_lang_ids)
        return false;
    selected_lang_ids = ids;
    if (!dictionaryOpen())
        return false;
    storeSelection();
    return true;
}

void DictionarySettings::storeSelection()
{
    auto settings = getSettings();
    settings->setValue(key(QStringLiteral("selected_lang_ids")), toVariants(selected_lang_ids));
    settings->sync();
}

void DictionarySettings::storeSearchLanguage()
{
    auto settings = getSettings();
    settings->setValue(key(QStringLiteral("search_lang_id")), search_lang_id);
    settings->sync();
}

bool DictionarySettings::setSearchLangId(const QVariant &idOrName)
{
    int id = idOrName.typeId() == QMetaType::QString ? getLangId(idOrName.toString()) : idOrName.toInt();
    // An unknown name or 0 means the default language.
    if (id == 0)
        id = default_lang_id();
    if (id == search_lang_id)
        return false;
    search_lang_id = id;
    if (!dictionaryOpen())
        return false;
    storeSearchLanguage();
    return true;
}

DictionarySettings::Followed DictionarySettings::followLanguageList()
{
    Followed followed;
    if (!dictionaryOpen())
        return followed;
    const QList<int> existing = getProjectLangIds();
    QList<int> shown = selected_lang_ids;
    // Selected ids that no longer exist are dropped; when none remain, every language is shown.
    // Selection {2,5} with languages {1,2} becomes {2}; with languages {1,3} it becomes {1,3}.
    shown.removeIf([&existing](int id) { return !existing.contains(id); });
    if (shown.isEmpty())
        shown = existing;
    if (shown != selected_lang_ids) {
        selected_lang_ids = shown;
        storeSelection();
        followed.selection = true;
    }
    // Reset only when the search language no longer exists and is not already the default; with no
    // languages the default is 0, so a search id of 0 stays.
    if (!existing.contains(search_lang_id) && search_lang_id != default_lang_id()) {
        search_lang_id = default_lang_id();
        storeSearchLanguage();
        followed.search = true;
    }
    return followed;
}

QString DictionarySettings::getFontFamily(const QString &languageName)
{
    return getSettings()
        ->value(QStringLiteral("fontFamily") + languageName, QGuiApplication::font().family())
        .toString();
}

int DictionarySettings::getFontSize(const QString &languageName)
{
    bool number = false;
    const int size = getSettings()->value(QStringLiteral("fontSize") + languageName).toInt(&number);
    // Absent, empty or not a number: the default size.
    return number && size > 0 ? size : kDefaultFontSize;
}

void DictionarySettings::setFontFamily(const QString &languageName, const QString &family)
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("fontFamily") + languageName, family);
    settings->sync();
}

void DictionarySettings::setFontSize(const QString &languageName, int size)
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("fontSize") + languageName, size);
    settings->sync();
}

int DictionarySettings::getFontSizeById(int id) const
{
    // Id 0 means the default language; an unknown id gives an empty name, so the key is plain
    // "fontSize".
    const int language = id == 0 ? default_lang_id() : id;
    return getFontSize(getLangName(language).value_or(QString()));
}

LanguageRef DictionarySettings::languageOf(const QVariant &nameOrId) const
{
    // A string is taken as a name and gets its id (0 when unknown); any other variant is read as
    // an id, with an empty name when unknown.
    if (nameOrId.typeId() == QMetaType::QString)
        return {getLangId(nameOrId.toString()), nameOrId.toString()};
    const int id = nameOrId.toInt();
    return {id, getLangName(id).value_or(QString())};
}

bool DictionarySettings::rowsChangeLanguageSet(const QVariantList &rows)
{
    // Returns true as soon as a non-empty list row has a first element that reads as 0 or below;
    // rows of other types are skipped, and no such row gives false.
    for (const QVariant &row : rows) {
        if (row.typeId() != QMetaType::QVariantList || row.toList().isEmpty())
            continue;
        if (row.toList().first().toInt() <= 0)
            return true;
    }
    return false;
}
