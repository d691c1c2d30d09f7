#pragma once

#include "core/shipped_resources.h"
#include "manager/manager_host.h"
#include "shell/error_logs.h"
#include "shell/keyboard_switcher.h"

#include <QApplication>
#include <QUrl>
#include <QString>
#include <functional>
#include <memory>

class ProjectManager;

// The application object of the dictionary manager's tests and of the
// dictionary driver: prepared as the program prepares itself for its
// manager (working folder, settings defaults, this run's logs, files shipped
// beside the program, start-up clean-ups and the catalogue), with one
// ProjectManager installed as the dictionary's services. It has no windows:
// there is no main window, start-up window, progress dialog or display
// language. Help pages open as `file` URLs into `opened_urls` instead of a
// web browser.
class ManagerTestApp : public QApplication, public ManagerHost
{
    Q_OBJECT

public:
    ManagerTestApp(int &argc, char **argv);
    ~ManagerTestApp() override;

    static ManagerTestApp *instance() { return qobject_cast<ManagerTestApp *>(QCoreApplication::instance()); }

    ProjectManager *pm = nullptr;
    // The `file` URLs the program asked the desktop to open, in order.
    QList<QUrl> opened_urls;
    // The kind of the last search the manager reported.
    QString searchType = QStringLiteral("gloss");

    ProjectManager *manager() const override { return pm; }
    QWidget *mainWindow() const override { return nullptr; }
    StartupDisplay *visibleStartupWindow() const override { return nullptr; }
    const ShippedResources &shippedResources() const override { return resources; }
    void transcodeStats(const QString &source, const QString &transcoded) override;
    // The editing state of a main window a test puts over the manager; a
    // test without one never edits.
    std::function<bool()> window_editing;
    std::function<bool()> window_dirty;
    bool editing() const override { return window_editing && window_editing(); }
    bool dirty() const override { return window_dirty && window_dirty(); }
    // The program is closing, as a test sets it.
    bool closing = false;
    ProgressDlg *getProgressDlg(const QString &) override { return nullptr; }
    void setupSaveProgress(const QString &) override {}
    void setSearchType(const QString &type) override { searchType = type; }
    QString currentSearchType() const override { return searchType; }
    bool isClosing() const override { return closing; }
    std::optional<QString> translationFile(const QString &) const override { return std::nullopt; }
    void setupTranslators(const QString &) override {}
    // Keyboard switching as the program does it, over the open dictionary's
    // language names (ibus is whatever the test puts on PATH).
    KeyboardSwitcher *keyboards() const override { return keyboardSwitcher.get(); }
    ErrorLogs &logs() override { return errorLogs; }
    QString getDocsDir() const override { return resources.docsDir(); }
    // The shipped help of the test's resources, opened through the desktop's
    // URL handlers.
    void openHelpPage(const QString &page, const QString &anchor) override;
    void errorShown() override {}

public Q_SLOTS:
    // The stand-in for the desktop's handler of `file` URLs.
    void noteOpenedUrl(const QUrl &url) { opened_urls << url; }

Q_SIGNALS:
    void transcode_stats(const QString &source, const QString &transcoded);

private:
    ErrorLogs errorLogs;
    ShippedResources resources;
    std::unique_ptr<KeyboardSwitcher> keyboardSwitcher;
};
