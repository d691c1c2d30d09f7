#pragma once

// The main window over the manager's test host: a host of the window's own
// that notes what the window asks of the program, and a small dictionary of
// three signs ("apple", "banana", "cherry") opened through the window's
// start-up choice.

#include "core/settings_store.h"
#include "core/software_updater.h"
#include "core/web_site_client.h"
#include "dictionary_folder.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "media_maker.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "window/main_window.h"
#include "window/window_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QSettings>
#include <QTest>
#include <memory>

namespace WindowFixture {

// The program as the window sees it, noting every request.
class RecordingHost : public WindowHost
{
public:
    QStringList calls;
    QWidget *startup = nullptr;
    // The window the start-up shows.
    QWidget *window = nullptr;
    bool searchingFlag = false;
    bool closing = false;
    std::optional<int> unreported = 0;
    QList<std::optional<int>> keyboards;

    void completeStartup() override
    {
        calls << QStringLiteral("completeStartup");
        if (window)
            window->show();
    }
    void startupMessage(const QString &text) override { calls << QStringLiteral("startupMessage ") + text; }
    void showProjectControls(bool choose) override
    {
        calls << QStringLiteral("showProjectControls %1").arg(choose ? "choose" : "again");
    }
    QWidget *startupWindow() const override { return startup; }
    void changeKeyboard(std::optional<int> languageId) override { keyboards << languageId; }
    void resetKeyboard() override { calls << QStringLiteral("resetKeyboard"); }
    void setKeyboardLayouts(const KeyboardLayouts &layouts) override { keyboardLayouts = layouts; }
    KeyboardLayouts keyboardLayouts;
    QStringList displayLanguages() const override { return {QStringLiteral("Deutsch"), QStringLiteral("English")}; }
    // A plain chooser of the program's kind; the last one is kept.
    TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title, const QString &folder) override
    {
        calls << QStringLiteral("getTalvoFileDialog ") + title;
        auto *chooser = new TalvoFileDialog(*ManagerTestApp::instance()->pm);
        chooser->setupForKind(type, title, folder);
        lastChooser = chooser;
        return chooser;
    }
    QPointer<TalvoFileDialog> lastChooser;
    // The search type the manager last set, as in the program.
    QString currentSearchType() const override { return ManagerTestApp::instance()->searchType; }
    bool isSearching() const override { return searchingFlag; }
    void setSearching(bool on) override
    {
        searchingFlag = on;
        searchingChanges << on;
    }
    QList<bool> searchingChanges;
    void setClosing() override { closing = true; }
    std::optional<int> unreportedErrors() const override { return unreported; }

    // The update check asks the web site in force (TALVO_WEBSITE).
    WebSiteClient webClient;
    bool updateSuccess = true;
    bool updateAbort = false;
    SoftwareUpdater updater{webClient, updateSuccess, updateAbort};
    SoftwareUpdater &softwareUpdater() override { return updater; }
};

inline ProjectManager &manager()
{
    return *ManagerTestApp::instance()->pm;
}

// Three signs with one gloss each; with `videos` each sign video is a short
// video of one colour (red, blue, green), else a placeholder file.
class Dictionary
{
public:
    explicit Dictionary(const QString &name = QStringLiteral("Demo"), bool videos = false, qint64 signCount = 3)
        : folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), name)
    {
        Json project = DictionaryFolder::projectObject(name);
        project["signCount"] = signCount;
        folder.writeProject(project);
        const char *colours[] = {"red", "blue", "green"};
        const char *glosses[] = {"apple", "banana", "cherry"};
        for (int i = 0; i < 3; ++i) {
            const QString gloss = QLatin1String(glosses[i]);
            folder.writeSign(i + 1, DictionaryFolder::signObject(i + 1, 101 + i, gloss));
            const QString video = QStringLiteral("_signs/%1_id%2.mp4").arg(gloss).arg(i + 1);
            if (videos)
                MediaMaker::colourVideo(folder.dir() + QLatin1Char('/') + video, QLatin1String(colours[i]));
            else
                folder.writeFile(video);
        }
    }

    QString projectFile() const { return folder.projectFile(); }

    DictionaryFolder folder;
};

// A window over the test host, built as the program builds it.
struct Window
{
    Window()
    {
        window = std::make_unique<MainWindow>(manager(), &host);
        host.window = window.get();
        ManagerTestApp::instance()->window_editing = [this] { return window->editing; };
        ManagerTestApp::instance()->window_dirty = [this] { return window->dirty(); };
    }
    ~Window()
    {
        // The manager outlives the window: an editor left open by a test is
        // closed, so the next test starts outside editing.
        if (window->editing)
            window->leaveEdit(false);
        ManagerTestApp::instance()->window_editing = nullptr;
        ManagerTestApp::instance()->window_dirty = nullptr;
        if (manager().currentProject())
            manager().closeProject(false);
        manager().sign.reset();
        window.reset();
    }

    void open(const QString &projectFile)
    {
        window->initialProjectSelection(projectFile);
        QApplication::processEvents();
    }

    RecordingHost host;
    std::unique_ptr<MainWindow> window;
};

// Types `text` into the next password question and presses OK; notes the
// question's label.
inline void typePassword(const QString &text, QStringList *labels = nullptr)
{
    DialogAnswerer::answerWith([text, labels](QDialog &dialog) {
        auto &input = dynamic_cast<QInputDialog &>(dialog);
        if (labels)
            *labels << input.labelText();
        input.setTextValue(text);
        input.accept();
    });
}

// A box asked so far says `part`.
inline bool askedContains(const QString &part)
{
    for (const QString &text : DialogAnswerer::askedTexts()) {
        if (text.contains(part))
            return true;
    }
    return false;
}

inline void clearWindowSettings()
{
    auto settings = getSettings();
    settings->remove(QStringLiteral("MainWindow"));
    settings->remove(QStringLiteral("FirstRun"));
    settings->remove(QStringLiteral("photoHelp"));
    settings->remove(QStringLiteral("componentView"));
    settings->remove(QStringLiteral("Testing"));
    settings->remove(QStringLiteral("displayLang"));
    settings->sync();
}

} // namespace WindowFixture
