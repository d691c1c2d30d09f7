/*
 * Tests MyApp::getProgressDlg, which hands out one progress dialog per main window. Without a
 * window it returns null. With one, it returns the same dialog parented to the window on each
 * call. That dialog keeps working while the window is disabled and shows save_progress as a
 * percentage of the file's duration. Cancel enables the window again and deletes the dialog, and
 * the next call yields a fresh one with no durations.
 */
#include "app/my_app.h"
#include "manager/project_manager.h"
#include "shell/progress_dlg.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

// The factory shares one dialog per main window until it is closed.
class ProgressFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noMainWindowNoDialog()
    {
        QCOMPARE(MyApp::instance()->getProgressDlg(), nullptr);
    }

    void sameDialogWiredOnce()
    {
        MyApp *app = MyApp::instance();
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        ProgressDlg *first = app->getProgressDlg(QStringLiteral("Saving sign..."));
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), &window);
        QCOMPARE(app->getProgressDlg(), first);
        first->setFileDurations({{QStringLiteral("/d/a.mp4"), 10}});
        // The window is disabled while a save runs; the dialog stays usable.
        window.setEnabled(false);
        Q_EMIT app->pm->save_progress(QStringLiteral("/d/a.mp4"), 5, 10, false);
        // Five of the file's ten duration units give a bar value of 50.
        QCOMPARE(first->barValue(), 50);
        QVERIFY(first->isVisible());
        QVERIFY(first->isEnabled());

        QPointer<ProgressDlg> guard(first);
        first->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        QVERIFY(window.isEnabled());
        // QPointer becomes null once the dialog is deleted. QTRY_VERIFY waits for that.
        QTRY_VERIFY(!guard);
        ProgressDlg *next = app->getProgressDlg();
        QVERIFY(next);
        QCOMPARE(next->totalDuration(), 0.0);
    }
};

TALVO_APP_TEST(ProgressFactoryTest)
#include "tst_progress_factory.moc"
