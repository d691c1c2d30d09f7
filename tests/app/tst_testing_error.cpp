// The testing tools' error test under the program's own application object:
// the error it raises reaches the exception hook, is recorded in this run's
// error log, and the program goes on.
#include "app/my_app.h"
#include "core/error_records.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QAction>
#include <QDialog>
#include <algorithm>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

ErrorRecordList errorLog()
{
    QFile file(MyApp::instance()->logs().errorLogPath());
    return file.open(QIODevice::ReadOnly) ? ErrorRecords::fromJson(file.readAll()) : ErrorRecordList();
}

} // namespace

class TestingErrorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorTestIsRecordedAndTheProgramGoesOn()
    {
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        const qsizetype before = errorLog().size();
        bool shown = false;
        DialogAnswerer::answerWith([&shown](QDialog &dialog) {
            shown = true;
            dialog.findChild<QPlainTextEdit *>(QStringLiteral("commentEdit"))->setPlainText(QStringLiteral("tested"));
            dialog.findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
        });
        // Through the event loop, as a click on the menu entry would run it.
        QTimer::singleShot(0, window.errorTestAction, &QAction::trigger);
        bool later = false;
        QTimer::singleShot(50, &window, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(shown);
        const ErrorRecordList records = errorLog();
        QCOMPARE(records.size(), before + 1);
        const auto recorded = std::find_if(records.cbegin(), records.cend(), [](const ErrorRecord &record) {
            return record.error_message.contains(QStringLiteral("Error test"));
        });
        QVERIFY(recorded != records.cend());
        QCOMPARE(recorded->user_comments, QStringLiteral("tested"));
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    }
};

TALVO_APP_TEST(TestingErrorTest)
#include "tst_testing_error.moc"
