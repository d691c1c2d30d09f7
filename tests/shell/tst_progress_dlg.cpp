/*
 * Tests ProgressDlg, the dialog that shows one row per file being processed and one bar for the
 * whole job, and also TalvoProgressDlg's placement over its parent. rowsAndBar feeds in a duration
 * list and a series of progress reports, then checks each row's text and the bar value. The bar
 * weighs each file by its duration. The other tests cover the busy bar before any real progress,
 * the title, the info toggle, cancelling, and the dialog deleting itself once cancelled.
 */
#include "shell/progress_dlg.h"
#include "shell/talvo_progress_dlg.h"
#include "test_registry.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using Durations = QList<QPair<QString, double>>;

// One progress report: path, seconds done, duration, completed.
struct Report
{
    QString path;
    int progress;
    double duration;
    bool completed;
};

// Rows are the statusLabel children, indexed in the order findChildren returns them.
QString rowText(const ProgressDlg &dialog, int row)
{
    return dialog.findChildren<QLabel *>(QStringLiteral("statusLabel")).at(row)->text();
}

} // namespace

// Registered so that both lists can serve as QTest data columns.
Q_DECLARE_METATYPE(Durations)
Q_DECLARE_METATYPE(QList<Report>)

class ProgressDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndBar_data()
    {
        const QString check = QStringLiteral("<img src=':/green_check.png'>");
        // The locale's own percent sign, so the expected texts hold under any locale.
        const QString percent = QLocale().percent();
        QTest::addColumn<Durations>("durations");
        QTest::addColumn<QList<Report>>("reports");
        QTest::addColumn<QStringList>("rowTexts");
        QTest::addColumn<int>("bar");
        // 2 of 40 seconds is 5%: the row shows " 5", padded to two places, and the bar shows 5.
        QTest::newRow("2 of 40 seconds") << Durations{{"/d/a.mp4", 40}} << QList<Report>{{"/d/a.mp4", 2, 40, false}}
                                         << QStringList{QStringLiteral(" 5") + percent + QStringLiteral("  ")} << 5;
        // 5 of 40 seconds is 12.5%, which is shown and set as 12, so a half rounds to the even
        // number.
        QTest::newRow("12.5 rounds to even") << Durations{{"/d/a.mp4", 40}}
                                             << QList<Report>{{"/d/a.mp4", 5, 40, false}}
                                             << QStringList{QStringLiteral("12") + percent + QStringLiteral("  ")} << 12;
        // The total is 40 s; 15 s done of b gives b's row 50% and the bar 15/40 = 37.5, rounded to
        // 38, while a's row stays empty.
        QTest::newRow("two files weighted by duration")
            << Durations{{"/d/a.mp4", 10}, {"/d/b.mp4", 30}} << QList<Report>{{"/d/b.mp4", 15, 30, false}}
            << QStringList{QString(), QStringLiteral("50") + percent + QStringLiteral("  ")} << 38;
        // A completed report shows the check image and counts the whole file, replacing the 12 s
        // reported before it.
        QTest::newRow("completion counts the whole file")
            << Durations{{"/d/a.mp4", 40}} << QList<Report>{{"/d/a.mp4", 12, 40, false}, {"/d/a.mp4", 100, 100, true}}
            << QStringList{check} << 100;
        // Fractional and short durations still bring the bar to 100 once every file completes.
        QTest::newRow("copied files reach 100")
            << Durations{{"/d/a.mp4", 7.5}, {"/d/b.png", 2}}
            << QList<Report>{{"/d/a.mp4", 100, 100, true}, {"/d/b.png", 100, 100, true}} << QStringList{check, check}
            << 100;
        // Paths match whichever way their slashes lean, in both directions.
        QTest::newRow("backslashes match slashes")
            << Durations{{"C:\\d\\a.mp4", 20}} << QList<Report>{{"C:/d/a.mp4", 10, 20, false}}
            << QStringList{QStringLiteral("50") + percent + QStringLiteral("  ")} << 50;
        QTest::newRow("slashes match backslashes")
            << Durations{{"C:/d/a.mp4", 20}} << QList<Report>{{"C:\\d\\a.mp4", 10, 20, false}}
            << QStringList{QStringLiteral("50") + percent + QStringLiteral("  ")} << 50;
        // A path listed twice gets a single row, and completing it still brings the bar to 100.
        QTest::newRow("one row per path") << Durations{{"/d/a.mp4", 10}, {"/d/a.mp4", 20}}
                                          << QList<Report>{{"/d/a.mp4", 100, 100, true}} << QStringList{check} << 100;
        // A zero duration adds no row, so b is the only row and 1 of 10 s gives 10%.
        QTest::newRow("zero durations add no row") << Durations{{"/d/a.mp4", 0}, {"/d/b.mp4", 10}}
                                                   << QList<Report>{{"/d/b.mp4", 1, 10, false}}
                                                   << QStringList{QStringLiteral("10") + percent + QStringLiteral("  ")}
                                                   << 10;
        // A report for an unlisted path leaves the one row empty and the bar at 0, yet still shows
        // the dialog.
        QTest::newRow("unknown path changes no row") << Durations{{"/d/a.mp4", 10}}
                                                     << QList<Report>{{"/d/x.mp4", 5, 10, false}}
                                                     << QStringList{QString()} << 0;
    }

    void rowsAndBar()
    {
        QFETCH(Durations, durations);
        QFETCH(QList<Report>, reports);
        QFETCH(QStringList, rowTexts);
        QFETCH(int, bar);
        ProgressDlg dialog;
        // Turned off because this dialog lives on the stack; showInfoAndCancel instead relies on
        // the dialog deleting itself.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.setFileDurations(durations);
        // Setting the durations alone does not show the dialog; the first progress report does.
        QVERIFY(dialog.isHidden());
        for (const Report &report : reports)
            dialog.onProgress(report.path, report.progress, report.duration, report.completed);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("statusLabel")).size(), rowTexts.size());
        for (int row = 0; row < rowTexts.size(); ++row)
            QCOMPARE(rowText(dialog, row), rowTexts[row]);
        QCOMPARE(dialog.barValue(), bar);
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), bar);
    }

    void emptyListKeepsBusyBarUntilProgress()
    {
        ProgressDlg dialog;
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.setFileDurations({});
        // A maximum of 0 gives a busy bar. It stays busy through a report with 0 seconds done and
        // becomes a 0–100 bar only once some progress arrives.
        QCOMPARE(dialog.barMaximum(), 0);
        dialog.onProgress(QStringLiteral("/d/a.mp4"), 0, 10, false);
        QCOMPARE(dialog.barMaximum(), 0);
        dialog.onProgress(QStringLiteral("/d/a.mp4"), 3, 10, false);
        QCOMPARE(dialog.barMaximum(), 100);
    }

    void showInfoAndCancel()
    {
        auto *dialog = new ProgressDlg(nullptr, QStringLiteral("Saving sign..."));
        QPointer<ProgressDlg> guard(dialog);
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text().contains(QStringLiteral("Saving sign...")));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        dialog->show();
        auto *info = dialog->findChild<QPushButton *>(QStringLiteral("infoButton"));
        info->click();
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("infoArea"))->isVisible());
        QCOMPARE(info->text(), QStringLiteral("Hide info"));
        bool visibleWhenCanceled = false;
        // canceled must be emitted while the dialog is still visible, before it closes.
        connect(dialog, &ProgressDlg::canceled, this, [&] { visibleWhenCanceled = dialog->isVisible(); });
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        QVERIFY(visibleWhenCanceled);
        // QTRY_VERIFY spins the event loop until the dialog has deleted itself, which shows as the
        // QPointer turning null.
        QTRY_VERIFY(!guard);
    }

    void talvoProgressDlgCentresOnParent()
    {
        QWidget parent;
        parent.setGeometry(100, 120, 800, 600);
        parent.show();
        TalvoProgressDlg dialog(&parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
        dialog.resize(300, 100);
        dialog.show();
        const QRect area(parent.mapToGlobal(QPoint(0, 0)), parent.size());
        // The dialog is a top-level window, so the parent's area is mapped to global coordinates
        // before the centres are compared.
        QCOMPARE(QRect(dialog.pos(), dialog.size()).center(), area.center());
    }
};

TALVO_TEST(ProgressDlgTest)
#include "tst_progress_dlg.moc"
