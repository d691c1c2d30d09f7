#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QVBoxLayout;

// A testing tool: the tester chooses how imported videos are transcoded (a
// size class, "super" for a plain copy, or "large", "medium" or "small" with
// their own encoder parameters) and sees what each transcode did, newest
// first. Every choice goes straight into the settings store
// ("Transcoding/current_size", "Transcoding/<size>/<parameter>"), which the
// video import reads in testing mode; the log is the tool's only state.
// Its texts are plain English, like the other testing tools.
class TranscodeSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TranscodeSettingsWidget(QWidget *parent = nullptr);

    // The transcode settings in force for `names`, in the same order (one
    // value for one name).
    static QVariant get_settings(const QStringList &names);
    // The frame rate read from its stored text: trailing "v" and then "c"
    // letters (older values carry them) are dropped.
    static int storedFrameRate(const QString &text);

    QRadioButton *sizeButton(const QString &size) const;
    QTextEdit *log() const { return logEdit; }
    QLabel *copyLabel() const { return copyOriginalLabel; }
    QSpinBox *crfBox() const { return crfSpin; }
    QComboBox *presetBox() const { return presetCombo; }
    QComboBox *heightBox() const { return heightCombo; }
    QSpinBox *bitrateBox() const { return bitrateSpin; }
    QSpinBox *framerateBox() const { return framerateSpin; }

public Q_SLOTS:
    void onSizeChanged();
    // Shows or hides the parameter rows.
    void showOptions(bool on);
    void onFrameHeightChanged(const QString &height);
    void onBitrateChanged(int bitrate);
    void onFramerateChanged(int framerate);
    void onCRFChanged(int crf);
    void onPresetChanged(const QString &preset);
    // One entry for a finished transcode (or copy) of `source` into `result`,
    // put at the top of the log.
    void showStats(const QString &source, const QString &result);
    void onExportLog();
    void clearLog();

private:
    void buildSizeRow(QVBoxLayout *layout);
    QWidget *addParameterRow(QVBoxLayout *layout, QWidget *control, const QString &label);
    void buildParameterRows(QVBoxLayout *layout);
    void buildLogRows(QVBoxLayout *layout);
    void connectControls();
    // Puts the size class's stored values (or defaults) into the controls.
    void showSizeValues();
    void showSize(const QString &size);
    // Stores `value` as the parameter `name` of the size class in force.
    static void storeParameter(const QString &name, const QVariant &value);

    QList<QRadioButton *> sizeButtons;
    QLabel *copyOriginalLabel = nullptr;
    QSpinBox *crfSpin = nullptr;
    QComboBox *presetCombo = nullptr;
    QComboBox *heightCombo = nullptr;
    QSpinBox *bitrateSpin = nullptr;
    QSpinBox *framerateSpin = nullptr;
    QTextEdit *logEdit = nullptr;
    // The log's entries, newest first.
    QStringList entries;
};
