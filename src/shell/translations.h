#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>

class QObject;
class WebSiteClient;

// Display text of a language → [path of its translation file, time stamp in
// whole seconds since the epoch]. The path is a local file for shipped and
// downloaded translations, the web site's path for one only on the site.
using TranslationDict = QMap<QString, QPair<QString, qint64>>;

// The display languages: the translation files shipped beside the program,
// those downloaded into the working folder, and those the web site offers.
class Translations
{
public:
    Translations(WebSiteClient &client, const QString &shippedDir, const QString &downloadDir);
    ~Translations();

    // The whole table: the local files, then the web site's list (waited for).
    TranslationDict getTranslationDict();
    // The shipped and downloaded files only.
    TranslationDict localTranslationDict();
    TranslationDict getWebTranslationNames();
    // Asks the web site for its list without waiting; `done` gets it (empty
    // when the site did not answer) unless `context` is gone by then.
    void requestWebTranslationNames(QObject *context, std::function<void(const TranslationDict &)> done);
    // Puts every web entry that is not in `dict`, or newer than its entry, into it.
    static void addWebEntries(TranslationDict &dict, const TranslationDict &web);

    // Installs the translation of `displayText`, downloading it first when it
    // is only on the web site. An unknown display text changes nothing, and
    // neither does the one already installed from the same entry.
    void setupTranslators(TranslationDict &dict, const QString &displayText);

    // Downloads the file of a language that is only on the web site; gives
    // the new local path, or `path` unchanged when nothing was stored.
    QString updateTranslationFile(TranslationDict &dict, const QString &displayText, const QString &path,
                                  qint64 stamp);

    // The display text of a loaded translation file: its language key and,
    // when it translates "language_display_name", two blanks and that name.
    static QString displayText(const QTranslator &translator, const QString &fileName);

    // Whether a file name from the web site is a plain translation file name.
    static bool isPlainQmName(const QString &name);

private:
    void addFolder(TranslationDict &dict, const QString &folder, bool downloaded);
    static TranslationDict webNamesOf(const QByteArray &reply);

    WebSiteClient &m_client;
    QString m_shippedDir;
    QString m_downloadDir;
    std::unique_ptr<QTranslator> m_translator;
    // The display text installed and the path of its entry at that time.
    QString m_installed;
    QString m_installedPath;
};
