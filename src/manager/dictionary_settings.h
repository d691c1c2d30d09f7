#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// One written language of the open dictionary, as the settings need it.
struct LanguageRef
{
    int id = 0;
    QString name;
};

// The user's choices for the open dictionary (languages shown, search
// language) kept under ProjectSettings/<dictionary file>/, and the fonts
// kept per language name for every dictionary. The written languages are
// asked of the open dictionary at every use, so every edit of its list
// counts at once.
class DictionarySettings
{
public:
    // Gives the open dictionary's written languages in display order.
    using LanguageSource = std::function<QList<LanguageRef>()>;

    explicit DictionarySettings(LanguageSource languages);

    // The open dictionary's file; an empty file means no dictionary is open.
    void setDictionary(const QString &projectFile);

    // Reads the stored choices of the open dictionary, checks them against
    // its languages and writes them back (setProjectSettings).
    void setProjectSettings();

    int default_lang_id() const;
    int getLangId(const QString &name) const;
    std::optional<QString> getLangName(int id) const;
    QList<int> getProjectLangIds() const;

    // Both answer true when the choice changed and listeners must be told.
    bool setSelectedLangIds(const QVariantList &idsOrNames);
    bool setSearchLangId(const QVariant &idOrName);

    // After the list of written languages changed: shown languages that are
    // gone are dropped (none left shows them all) and a search language that
    // is gone becomes the first one. Tells which choices changed.
    struct Followed
    {
        bool selection = false;
        bool search = false;
    };
    Followed followLanguageList();

    static QString getFontFamily(const QString &languageName);
    static int getFontSize(const QString &languageName);
    static void setFontFamily(const QString &languageName, const QString &family);
    static void setFontSize(const QString &languageName, int size);
    int getFontSizeById(int id) const;

    // A key of a font map (name or id) as a language id and name.
    LanguageRef languageOf(const QVariant &nameOrId) const;

    // Whether list-edit rows of the language editor add or delete a language.
    static bool rowsChangeLanguageSet(const QVariantList &rows);

    QList<int> selected_lang_ids{1};
    int search_lang_id = 0;

private:
    QString key(const QString &name) const;
    bool dictionaryOpen() const { return !projectFile.isEmpty(); }

    void storeSelection();
    void storeSearchLanguage();

    QString projectFile;
    LanguageSource languages;
};
