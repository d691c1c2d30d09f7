#include "app/my_app.h"
#include "app/startup_widget.h"
#include "core/json_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

constexpr int kSigns = 10000;
// The longest the start-up window may go without a repaint while a
// dictionary opens.
constexpr qint64 kLongestGapMs = 100;

// Writes the sign files of a dictionary quickly: one serialised sign,
// with its ids and gloss put in as text.
void writeSigns(const DictionaryFolder &dictionary, int count)
{
    Json sign = DictionaryFolder::signObject(1, 2, QStringLiteral("word"));
    sign["path"] = "";
    sign["hash"] = "";
    const QByteArray form = JsonStore::serialise(sign);
    QVERIFY(QDir().mkpath(dictionary.dir() + QStringLiteral("/_signs")));
    for (int number = 1; number <= count; ++number) {
        const QByteArray id = QByteArray::number(qint64(number) * 10);
        QByteArray text = form;
        text.replace("\"id\": 1,", "\"id\": " + id + ',')
            .replace("\"id\": 2,", "\"id\": " + id + "1,")
            .replace("\"word\"", "\"word" + id + '"');
        QFile file(dictionary.dir() + QStringLiteral("/_signs/") + QString::fromLatin1(id) + QStringLiteral(".json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
}

// Notes when a widget was painted and which progress values it showed.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(StartupWidget &window)
        : m_window(window)
    {
        m_clock.start();
        window.installEventFilter(this);
    }

    qint64 now() const { return m_clock.elapsed(); }

    std::vector<qint64> paints;
    QList<int> values;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            paints.push_back(m_clock.elapsed());
            if (values.isEmpty() || values.constLast() != m_window.value())
                values.append(m_window.value());
        }
        return false;
    }

private:
    StartupWidget &m_window;
    QElapsedTimer m_clock;
};

} // namespace

// A dictionary of 10,000 signs opened with the start-up window shown, on a
// real X server: the window's progress moves and, asked for a repaint every
// 20 ms, it is repainted at least every 100 ms while the open runs.
class StartupOpenProgressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStartupWindowKeepsRepaintingWhileALargeDictionaryOpens()
    {
        DictionaryFolder dictionary(TestRegistry::sandbox(), QStringLiteral("Large"));
        dictionary.writeProject(DictionaryFolder::projectObject(QStringLiteral("Large")));
        writeSigns(dictionary, kSigns);
        if (QTest::currentTestFailed())
            return;

        MyApp *app = MyApp::instance();
        StartupWidget startup(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        app->startup_widget = &startup;
        startup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&startup));

        PaintWatch watch(startup);
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, &startup, qOverload<>(&QWidget::update));
        repaint.start(20);
        const std::size_t before = watch.paints.size();
        const qint64 start = watch.now();
        Project *project = app->pm->openProject(dictionary.projectFile());
        const qint64 end = watch.now();
        repaint.stop();
        app->startup_widget = nullptr;

        QVERIFY(project);
        QCOMPARE(project->signs.size(), kSigns);
        // The gaps between the open's start, every repaint during it and its end.
        std::vector<qint64> moments{start};
        moments.insert(moments.end(), watch.paints.begin() + qsizetype(before), watch.paints.end());
        moments.push_back(end);
        qint64 longest = 0;
        for (std::size_t i = 1; i < moments.size(); ++i)
            longest = std::max(longest, moments[i] - moments[i - 1]);
        QVERIFY2(longest <= kLongestGapMs,
                 qPrintable(QStringLiteral("%1 ms without a repaint in an open of %2 ms (%3 repaints)")
                                .arg(longest)
                                .arg(end - start)
                                .arg(moments.size() - 2)));
        // The bar moved through values between its start and its end.
        QVERIFY2(watch.values.size() >= 3, qPrintable(QStringLiteral("values shown: %1").arg(watch.values.size())));
        QCOMPARE(startup.value(), startup.maximum());
        app->pm->closeProject(false);
    }
};

TALVO_XVFB_APP_TEST(StartupOpenProgressTest)
#include "tst_startup_open_progress.moc"
