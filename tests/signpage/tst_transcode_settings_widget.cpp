// The transcode settings tool: its settings keys, the rows it shows per size
// class, the log of transcodes built from real ffmpeg results and its export.
#include "core/settings_store.h"
#include "manager_test_app.h"
#include "media_maker.h"
#include "shell/dialog_answerer.h"
#include "signpage/transcode_settings_widget.h"
#include "test_files.h"
#include "test_registry.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

namespace {

// Builds the per-class settings path: key("small", "crf") gives "Transcoding/small/crf", the
// layout these tests write and read.
QString key(const QString &size, const char *name)
{
    return QStringLiteral("Transcoding/%1/%2").arg(size, QLatin1String(name));
}

// Syncs before reading so the lookup reflects the store at that moment. A key that is absent gives
// an invalid QVariant, which several tests check with isValid() to prove that nothing was written.
QVariant stored(const QString &name)
{
    auto settings = getSettings();
    settings->sync();
    return settings->value(name);
}

// Every transcoding key with its value, for comparing the store before and after.
QMap<QString, QVariant> transcodingKeys()
{
    auto settings = getSettings();
    settings->sync();
    QMap<QString, QVariant> keys;
    // Only keys under the "Transcoding/" prefix are kept, so the "Testing" key set in init() and
    // any other unrelated keys cannot disturb the before/after comparison.
    for (const QString &name : settings->allKeys()) {
        if (name.startsWith(QLatin1String("Transcoding/")))
            keys.insert(name, settings->value(name));
    }
    return keys;
}

// Converts `source` with the system's ffmpeg into `target` `height` lines high.
bool scaleVideo(const QString &source, const QString &target, int height)
{
    QProcess ffmpeg;
    // "-y" lets an existing target be overwritten. "scale=-2:height" keeps the aspect ratio with
    // an even width, so the 320x240 source at height 120 becomes the 160x120 that the log test
    // looks for.
    ffmpeg.start(MediaMaker::ffmpeg(), {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                                        QStringLiteral("-i"), source, QStringLiteral("-vf"),
                                        QStringLiteral("scale=-2:%1").arg(height), QStringLiteral("-c:v"),
                                        QStringLiteral("libx264"), QStringLiteral("-preset"),
                                        QStringLiteral("ultrafast"), target});
    // Waits up to 60 seconds. A timeout and a nonzero exit code both return false, so initTestCase
    // fails before any test relies on the result file.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// These are the five controls that the super class hides and the other classes show. Their order
// only affects which objectName a failing check prints.
QList<QWidget *> parameterControls(const TranscodeSettingsWidget &tool)
{
    return {tool.crfBox(), tool.presetBox(), tool.heightBox(), tool.bitrateBox(), tool.framerateBox()};
}

} // namespace

// Runs under the application object through TALVO_APP_TEST. init() empties the Transcoding group
// before each test, while the two videos made once in initTestCase are shared by the log and
// export tests.
class TranscodeSettingsWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Unattended mode lets DialogAnswerer supply dialog answers instead of blocking. The 320x240
    // source with argument 1 and its 120-line copy give the sizes and "00:00:01.00" duration that
    // the log tests expect.
    void initTestCase()
    {
        DialogAnswerer::setUnattended(true);
        QVERIFY(QDir().mkpath(work()));
        QVERIFY(!MediaMaker::video(work() + QStringLiteral("/source.mp4"), QSize(320, 240), 1).isEmpty());
        QVERIFY(scaleVideo(work() + QStringLiteral("/source.mp4"), work() + QStringLiteral("/result.mp4"), 120));
    }

    // Puts dialogs back into interactive mode for whatever runs after this class in the same
    // process.
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    // Removing the whole Transcoding group stops classes stored by one test from leaking into the
    // next. The Testing flag sets up the testing mode under which the import-side read is checked
    // later.
    void init()
    {
        auto settings = getSettings();
        settings->remove(QStringLiteral("Transcoding"));
        settings->setValue(QStringLiteral("Testing"), QStringLiteral("1"));
        settings->sync();
        // Forgets the previous test's answers and asked texts, so askedTexts() counts only the
        // dialogs raised in the current test.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    // The stored max_fps "24cv" must show as 24. The store must also compare equal after
    // construction, so loading values into the controls must not go through their write-on-change
    // path.
    void buildingShowsTheStoredValuesAndWritesNothing()
    {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("Transcoding/current_size"), QStringLiteral("small"));
        settings->setValue(key(QStringLiteral("small"), "crf"), 30);
        settings->setValue(key(QStringLiteral("small"), "preset"), QStringLiteral("slow"));
        settings->setValue(key(QStringLiteral("small"), "max_height"), QStringLiteral("240"));
        settings->setValue(key(QStringLiteral("small"), "max_bitrate"), 1500);
        settings->setValue(key(QStringLiteral("small"), "max_fps"), QStringLiteral("24cv"));
        settings->sync();
        const QMap<QString, QVariant> before = transcodingKeys();

        TranscodeSettingsWidget tool;
        QCOMPARE(tool.windowTitle(), QStringLiteral("Transcode Settings"));
        QVERIFY(tool.sizeButton(QStringLiteral("small"))->isChecked());
        QVERIFY(!tool.sizeButton(QStringLiteral("medium"))->isChecked());
        QCOMPARE(tool.crfBox()->value(), 30);
        QCOMPARE(tool.presetBox()->currentText(), QStringLiteral("slow"));
        QCOMPARE(tool.heightBox()->currentText(), QStringLiteral("240"));
        QCOMPARE(tool.bitrateBox()->value(), 1500);
        QCOMPARE(tool.framerateBox()->value(), 24);
        QVERIFY(tool.copyLabel()->isHidden());
        QCOMPARE(transcodingKeys(), before);
    }

    // Trailing c and v letters after the number are dropped: "30cv" gives 30 and "12vv" gives 12.
    // "30vc" gives 0 because v comes before c, and "0" stays 0, meaning the source's own rate.
    void storedFrameRate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rate");
        QTest::newRow("plain") << "25" << 25;
        QTest::newRow("zero keeps the source's rate") << "0" << 0;
        QTest::newRow("older c and v letters") << "30cv" << 30;
        QTest::newRow("several v") << "12vv" << 12;
        QTest::newRow("v before c is kept") << "30vc" << 0;
    }

    void storedFrameRate()
    {
        QFETCH(QString, text);
        QFETCH(int, rate);
        QCOMPARE(TranscodeSettingsWidget::storedFrameRate(text), rate);
    }

    // A class click stores current_size at once. Super hides all five parameter controls and shows
    // the copy label, while the size buttons and the log stay visible. Clicking large restores the
    // controls.
    void superHidesTheParametersAndShowsTheCopyLabel()
    {
        TranscodeSettingsWidget tool;
        tool.sizeButton(QStringLiteral("super"))->click();
        QCOMPARE(stored(QStringLiteral("Transcoding/current_size")).toString(), QStringLiteral("super"));
        QVERIFY(!tool.copyLabel()->isHidden());
        for (QWidget *control : parameterControls(tool))
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
        QVERIFY(!tool.sizeButton(QStringLiteral("large"))->isHidden());
        QVERIFY(!tool.log()->isHidden());

        tool.sizeButton(QStringLiteral("large"))->click();
        QVERIFY(tool.copyLabel()->isHidden());
        for (QWidget *control : parameterControls(tool))
            QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));
    }

    // A class chosen for the first time gets the defaults of the controls
    // whose value changed; those left as they were are not written.
    void firstChoiceOfAClassWritesItsDefaults()
    {
        // Medium has stored values and large has none. Clicking large therefore shows the defaults
        // crf 23, preset medium, height 576, bitrate 50000 and fps 0. Only crf (30→23), height
        // (720→576) and fps (25→0) change, so only those three keys get written; preset and
        // bitrate already showed medium and 50000 and stay unset.
        auto settings = getSettings();
        settings->setValue(key(QStringLiteral("medium"), "crf"), 30);
        settings->setValue(key(QStringLiteral("medium"), "max_height"), QStringLiteral("720"));
        settings->setValue(key(QStringLiteral("medium"), "max_fps"), 25);
        settings->sync();
        // No current_size is stored, so the tool opens on medium, as the crf of 30 read back on
        // the next line confirms.
        TranscodeSettingsWidget tool;
        QCOMPARE(tool.crfBox()->value(), 30);

        tool.sizeButton(QStringLiteral("large"))->click();
        QCOMPARE(stored(QStringLiteral("Transcoding/current_size")).toString(), QStringLiteral("large"));
        QCOMPARE(stored(key(QStringLiteral("large"), "crf")).toInt(), 23);
        QCOMPARE(stored(key(QStringLiteral("large"), "max_height")).toString(), QStringLiteral("576"));
        QCOMPARE(stored(key(QStringLiteral("large"), "max_fps")).toInt(), 0);
        QVERIFY(!stored(key(QStringLiteral("large"), "preset")).isValid());
        QVERIFY(!stored(key(QStringLiteral("large"), "max_bitrate")).isValid());
        QCOMPARE(tool.crfBox()->value(), 23);
        QCOMPARE(tool.presetBox()->currentText(), QStringLiteral("medium"));
        QCOMPARE(tool.heightBox()->currentText(), QStringLiteral("576"));
        QCOMPARE(tool.bitrateBox()->value(), 50000);
        QCOMPARE(tool.framerateBox()->value(), 0);
        // The medium class kept its values.
        QCOMPARE(stored(key(QStringLiteral("medium"), "crf")).toInt(), 30);

        // Returning to medium reloads its own stored values rather than keeping the values shown
        // for large.
        tool.sizeButton(QStringLiteral("medium"))->click();
        QCOMPARE(tool.crfBox()->value(), 30);
        QCOMPARE(tool.heightBox()->currentText(), QStringLiteral("720"));
        QCOMPARE(tool.framerateBox()->value(), 25);
    }

    // Each control change is written at once under the class in force. crf, bitrate and fps are
    // stored as ints, while preset and max_height are stored as strings.
    // SettingsStore::transcodeSettings still returns the height as the int 288.
    void eachChangeIsStoredUnderTheClassInForce()
    {
        TranscodeSettingsWidget tool;
        tool.sizeButton(QStringLiteral("small"))->click();
        tool.crfBox()->setValue(28);
        tool.presetBox()->setCurrentText(QStringLiteral("veryfast"));
        tool.heightBox()->setCurrentText(QStringLiteral("288"));
        tool.bitrateBox()->setValue(2500);
        tool.framerateBox()->setValue(15);
        const QString small = QStringLiteral("small");
        QCOMPARE(stored(key(small, "crf")), QVariant(28));
        QCOMPARE(stored(key(small, "preset")).toString(), QStringLiteral("veryfast"));
        QCOMPARE(stored(key(small, "max_height")).toString(), QStringLiteral("288"));
        QCOMPARE(stored(key(small, "max_bitrate")), QVariant(2500));
        QCOMPARE(stored(key(small, "max_fps")), QVariant(15));
        // What the video import reads in testing mode.
        QCOMPARE(SettingsStore::transcodeSettings({QStringLiteral("size"), QStringLiteral("crf"),
                                                   QStringLiteral("max_height")}),
                 QVariant(QVariantList{QStringLiteral("small"), 28, 288}));
        // The medium class was never chosen here, so none of its keys exist.
        QVERIFY(!stored(key(QStringLiteral("medium"), "crf")).isValid());
    }

    // Each showStats entry lands above the earlier ones. The first entry (source→result, fps
    // unset) ends up below the second (result→source, fps 30), so the text starts with the result
    // path and "fps=30" comes before "fps=unset".
    void twoTranscodesGiveTwoEntriesNewestFirst()
    {
        TranscodeSettingsWidget tool;
        const QString source = work() + QStringLiteral("/source.mp4");
        const QString result = work() + QStringLiteral("/result.mp4");
        tool.showStats(source, result);
        tool.framerateBox()->setValue(30);
        tool.showStats(result, source);
        const QString text = tool.log()->toPlainText();
        QCOMPARE(text.count(QStringLiteral("Percent of original size:")), 2);
        const qsizetype newest = text.indexOf(QStringLiteral("fps=30"));
        const qsizetype oldest = text.indexOf(QStringLiteral("fps=unset"));
        QVERIFY(newest >= 0 && oldest > newest);
        QVERIFY(text.startsWith(result));
        QVERIFY(text.contains(QStringLiteral("Medium (crf=23, preset=medium, max height=576, max bitrate=50000, fps=unset)")));
        QVERIFY(text.contains(QStringLiteral("320x240")));
        QVERIFY(text.contains(QStringLiteral("160x120")));
        QVERIFY(text.contains(QStringLiteral("00:00:01.00")));
        QVERIFY(text.contains(QStringLiteral(" kbits/s")));
        // Sizes show as bytes/1000 rounded, so 1500 bytes shows as "2 KB". The ratio is a
        // percentage with one decimal: 3000 of 10000 bytes gives round(300)/10 = 30, shown as "30
        // %".
        const qint64 before = QFileInfo(source).size();
        const qint64 after = QFileInfo(result).size();
        QVERIFY(text.contains(QStringLiteral("%1 KB").arg(std::llround(double(before) / 1000))));
        const QString ratio = QString::number(std::round(double(after) / double(before) * 1000) / 10);
        QVERIFY2(text.contains(ratio + QStringLiteral(" %")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("???")));

        // clearLog leaves the log with no text at all.
        tool.clearLog();
        QVERIFY(tool.log()->toPlainText().isEmpty());
    }

    void missingValuesShowQuestionMarks()
    {
        TranscodeSettingsWidget tool;
        const QString empty = work() + QStringLiteral("/empty.mp4");
        TestFiles::write(empty);
        tool.showStats(empty, QString());
        const QString text = tool.log()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("0 KB")));
        QCOMPARE(text.count(QStringLiteral("???")), 10);
    }

    // With super in force, the entry names the copy mode instead of any parameters. Using the same
    // file as source and result makes the ratio exactly "100 %".
    void superEntriesNameNoParameters()
    {
        getSettings()->setValue(QStringLiteral("Transcoding/current_size"), QStringLiteral("super"));
        TranscodeSettingsWidget tool;
        tool.showStats(work() + QStringLiteral("/source.mp4"), work() + QStringLiteral("/source.mp4"));
        const QString text = tool.log()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Super (Copy of original file)")));
        QVERIFY(!text.contains(QStringLiteral("crf=")));
        QVERIFY(text.contains(QStringLiteral("100 %")));
    }

    // A path is text in the log, never markup.
    void pathsAreEscaped()
    {
        // The file name holds tags and an ampersand. The plain text must show it literally, and
        // the HTML must not contain a raw "<i>odd", which proves that the path was escaped.
        TranscodeSettingsWidget tool;
        const QString odd = work() + QStringLiteral("/<i>odd<b> & co.mp4");
        QVERIFY(QFile::copy(work() + QStringLiteral("/source.mp4"), odd));
        tool.showStats(odd, QString());
        QVERIFY(tool.log()->toPlainText().contains(QStringLiteral("<i>odd<b> & co.mp4")));
        QVERIFY(!tool.log()->toHtml().contains(QStringLiteral("<i>odd")));
    }

    // The older content is replaced by exactly the log's toHtml(). An empty askedTexts() shows
    // that a successful export raises no message.
    void exportWritesTheLogAsHtml()
    {
        TranscodeSettingsWidget tool;
        tool.showStats(work() + QStringLiteral("/source.mp4"), work() + QStringLiteral("/result.mp4"));
        const QString file = work() + QStringLiteral("/log.html");
        TestFiles::write(file, "older content that is replaced");
        DialogAnswerer::answerPath(file);
        tool.onExportLog();
        QCOMPARE(QString::fromUtf8(TestFiles::read(file)), tool.log()->toHtml());
        QVERIFY(TestFiles::read(file).contains("Percent of original size:"));
        QVERIFY(DialogAnswerer::askedTexts().isEmpty());
    }

    // The "reject" answer cancels the save dialog. The work folder's file list is compared before
    // and after to show that no file appeared.
    void cancelledExportWritesNothing()
    {
        TranscodeSettingsWidget tool;
        const QString before = QDir(work()).entryList(QDir::Files).join(QLatin1Char(','));
        DialogAnswerer::answer(QStringLiteral("reject"));
        tool.onExportLog();
        QCOMPARE(QDir(work()).entryList(QDir::Files).join(QLatin1Char(',')), before);
        QVERIFY(DialogAnswerer::askedTexts().isEmpty());
    }

    // The parent folder does not exist, so the write fails. The tool shows exactly one message
    // saying the file "could not be written", and no file is left behind.
    void failedExportSaysSo()
    {
        TranscodeSettingsWidget tool;
        const QString file = work() + QStringLiteral("/no such folder/log.html");
        DialogAnswerer::answerPath(file);
        tool.onExportLog();
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
        QVERIFY(DialogAnswerer::askedTexts().first().contains(QStringLiteral("could not be written")));
    }

private:
    // All tests of this class share one folder inside the registry's sandbox.
    static QString work() { return TestRegistry::sandbox() + QStringLiteral("/transcode-tool"); }
};

// Registers the class so that it runs under the application's own MyApp.
TALVO_APP_TEST(TranscodeSettingsWidgetTest)
#include "tst_transcode_settings_widget.moc"
