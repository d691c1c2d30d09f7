/*
 * Implements a testing panel that edits the transcoding parameters kept in the application
 * settings and logs before-and-after statistics of each transcode. Radio buttons pick the size
 * class stored under Transcoding/current_size; the spin boxes and combos are filled from
 * SettingsStore::transcodeSettings and, once connected, write each change under
 * Transcoding/<size>/<name> through storeParameter, syncing at once. The super class hides the
 * parameter rows and shows a copy label instead. showStats probes source and result into
 * FileFacts, formats an HTML heading and table, prepends them to entries and re-renders the whole
 * log, which can be cleared or exported as HTML.
 */
#include "signpage/transcode_settings_widget.h"

#include "core/settings_store.h"
#include "model/media_object.h"
#include "model/video_wrapper.h"
#include "shell/dialog_answerer.h"
#include "shell/save_file_dialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Placeholder for any fact a probe could not give; withUnit compares against this exact string, so
// every unknown fact must use it.
const QString unknown = QStringLiteral("???");
// Fixed width in pixels given to every parameter control so that their labels line up.
constexpr int controlWidth = 90;

QString sizeKey()
{
    // Settings key of the size class in force, shared by storedSize, onSizeChanged and
    // storeParameter.
    return QStringLiteral("Transcoding/current_size");
}

QString storedSize()
{
    // Falls back to "medium" when no size class has been stored; the radio buttons compare this
    // with their lowercased text.
    return getSettings()->value(sizeKey(), QStringLiteral("medium")).toString();
}

// What one probe of a file gives the log; "???" for what it did not give.
struct FileFacts
{
    // Left unset when the file is missing, which turns the size and ratio cells into the
    // placeholder.
    std::optional<qint64> bytes;
    QString frameSize = unknown;
    QString duration = unknown;
    QString bitrate = unknown;
    QString frameRate = unknown;

    static FileFacts of(const QString &path);
};

QString durationText(const QVariant &value)
{
    // Seconds given as a double become h:m:s; for 3725.5, whole is 3725, hours 01, minutes 62 % 60
    // = 02, seconds 0.5 + 5 = 5.5, padded to "05.50", giving "01:02:05.50".
    if (value.typeId() == QMetaType::Double) {
        const double seconds = value.toDouble();
        const int whole = int(seconds);
        return QStringLiteral("%1:%2:%3")
            .arg(whole / 3600, 2, 10, QLatin1Char('0'))
            .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds - whole + whole % 60, 5, 'f', 2, QLatin1Char('0'));
    }
    // A text value is kept only if it already contains a colon; anything else is reported as
    // unknown.
    const QString text = value.toString();
    return text.contains(QLatin1Char(':')) ? text : unknown;
}

FileFacts FileFacts::of(const QString &path)
{
    FileFacts facts;
    // An empty path or one that is not a regular file leaves every fact unknown and bytes unset.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return facts;
    facts.bytes = QFileInfo(path).size();
    const VideoWrapper video{MediaObject(path)};
    // A frame size is only reported when both width and height are positive.
    if (video.fwidth() > 0 && video.fheight() > 0)
        facts.frameSize = QStringLiteral("%1x%2").arg(video.fwidth()).arg(video.fheight());
    facts.duration = durationText(video.get_info(QStringLiteral("duration")));
    // An absent bitrate or frame rate leaves its placeholder in place.
    if (const auto bitrate = video.bitrate())
        facts.bitrate = QString::number(*bitrate);
    if (const auto fps = video.fps())
        facts.frameRate = *fps;
    return facts;
}

QString kilobytes(const std::optional<qint64> &bytes)
{
    // Bytes are shown as rounded decimal kilobytes: 1,499 bytes give "1 KB", 1,500 give "2 KB".
    return bytes ? QStringLiteral("%1 KB").arg(std::llround(double(*bytes) / 1000)) : unknown;
}

QString sizeRatio(const FileFacts &before, const FileFacts &after)
{
    // No ratio without both sizes or with an empty source, so the division below never has a zero
    // divisor.
    if (!before.bytes || *before.bytes == 0 || !after.bytes)
        return unknown;
    // Percent to one decimal place: 1,000 bytes after 3,000 before gives 0.3333 × 1000 = 333.3,
    // rounded 333, divided by 10 is "33.3".
    return QString::number(std::round(double(*after.bytes) / double(*before.bytes) * 1000) / 10);
}

QString withUnit(const QString &value, const QString &unit)
{
    // The unit is only appended to real values, so an unknown value stays bare.
    return value == unknown ? value : value + unit;
}

QString tableRow(const QString &label, const QString &before, const QString &after)
{
    // Before and after cells are HTML-escaped; the label is inserted as it is.
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
        .arg(label, before.toHtmlEscaped(), after.toHtmlEscaped());
}

// The entry's first paragraph: the source and the settings in force.
QString entryHeading(const QString &source)
{
    // One value per name in this order; the code below reads them back by index 0 to 5.
    const QVariantList values = TranscodeSettingsWidget::get_settings(
                                    {QStringLiteral("size"), QStringLiteral("crf"), QStringLiteral("preset"),
                                     QStringLiteral("max_height"), QStringLiteral("max_bitrate"),
                                     QStringLiteral("max_fps")})
                                    .toList();
    const QString size = values.value(0).toString();
    const QString path = source.toHtmlEscaped();
    // A super transcode is a plain copy, so no encoder parameters are listed.
    if (size == QLatin1String("super"))
        return QStringLiteral("<p><b>%1</b><br>Super (Copy of original file)</p>").arg(path);
    // A stored frame rate starting with "0" is reported as unset, matching the spin box's 0 for
    // keeping the original rate.
    const QString fps = values.value(5).toString();
    // Capitalises the first letter: "medium" becomes "Medium".
    const QString sizeName = size.left(1).toUpper() + size.mid(1);
    return QStringLiteral("<p><b>%1</b><br>%2 (crf=%3, preset=%4, max height=%5, max bitrate=%6, fps=%7)</p>")
        .arg(path, sizeName.toHtmlEscaped(), values.value(1).toString().toHtmlEscaped(),
             values.value(2).toString().toHtmlEscaped(), values.value(3).toString().toHtmlEscaped(),
             values.value(4).toString().toHtmlEscaped(),
             fps.startsWith(QLatin1Char('0')) ? QStringLiteral("unset") : fps.toHtmlEscaped());
}

QString statsTable(const FileFacts &before, const FileFacts &after)
{
    const QString kbits = QStringLiteral(" kbits/s");
    // The percent row leaves its Before cell empty, since the ratio only exists for the result.
    return QStringLiteral("<table width=\"400\"><tr><td></td><td><b>Before</b></td><td><b>After</b></td></tr>")
        + tableRow(QStringLiteral("File size:"), kilobytes(before.bytes), kilobytes(after.bytes))
        + tableRow(QStringLiteral("Percent of original size:"), QString(),
                   withUnit(sizeRatio(before, after), QStringLiteral(" %")))
        + tableRow(QStringLiteral("Video size:"), before.frameSize, after.frameSize)
        + tableRow(QStringLiteral("Duration (h:m:s):"), before.duration, after.duration)
        + tableRow(QStringLiteral("Average bitrate:"), withUnit(before.bitrate, kbits), withUnit(after.bitrate, kbits))
        + tableRow(QStringLiteral("Framerate (fps):"), before.frameRate, after.frameRate)
        + QStringLiteral("</table>");
}

} // namespace

TranscodeSettingsWidget::TranscodeSettingsWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("transcode_settings"));
    setWindowTitle(QStringLiteral("Transcode Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    // The size row comes first so showOptions can later skip its radio buttons while hiding
    // parameter rows.
    buildSizeRow(layout);
    // Added straight to the top layout, not in a row, so showOptions never hides it; showSize
    // handles its visibility.
    copyOriginalLabel = new QLabel(QStringLiteral("Copy original file"));
    copyOriginalLabel->setObjectName(QStringLiteral("copy_original_lbl"));
    layout->addWidget(copyOriginalLabel);
    buildParameterRows(layout);
    buildLogRows(layout);
    // The controls are filled before connectControls, so loading the stored values writes nothing
    // back.
    showSizeValues();
    connectControls();
    // Applies the stored size class, which hides the parameter rows when it is super.
    showSize(storedSize());
}

QVariant TranscodeSettingsWidget::get_settings(const QStringList &names)
{
    return SettingsStore::transcodeSettings(names);
}

int TranscodeSettingsWidget::storedFrameRate(const QString &text)
{
    QString rate = text;
    // Trailing "v" letters go first, then trailing "c" letters: "30cv" becomes "30c" and then
    // "30"; a remainder that is not a number gives 0.
    while (rate.endsWith(QLatin1Char('v')))
        rate.chop(1);
    while (rate.endsWith(QLatin1Char('c')))
        rate.chop(1);
    return rate.toInt();
}

QRadioButton *TranscodeSettingsWidget::sizeButton(const QString &size) const
{
    // Compares the lowercased button text, so size must be lowercase such as "small"; an unknown
    // size gives nullptr.
    for (QRadioButton *button : sizeButtons) {
        if (button->text().toLower() == size)
            return button;
    }
    return nullptr;
}

// ---- building -------------------------------------------------------------------

void TranscodeSettingsWidget::buildSizeRow(QVBoxLayout *layout)
{
    QHBoxLayout *row = new QHBoxLayout;
    const QString current = storedSize();
    // Each button starts checked only if its lowercased text equals the stored size, so an unknown
    // stored value leaves none checked.
    for (const char *text : {"Super", "Large", "Medium", "Small"}) {
        auto *button = new QRadioButton(QLatin1String(text));
        button->setObjectName(QStringLiteral("size_%1").arg(QString::fromLatin1(text).toLower()));
        button->setChecked(button->text().toLower() == current);
        // Every button reports to the same slot, which reads the size from the sender's text.
        connect(button, &QRadioButton::clicked, this, &TranscodeSettingsWidget::onSizeChanged);
        sizeButtons << button;
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
}

QWidget *TranscodeSettingsWidget::addParameterRow(QVBoxLayout *layout, QWidget *control, const QString &label)
{
    QHBoxLayout *row = new QHBoxLayout;
    // The control is returned so a caller can chain on it.
    control->setFixedWidth(controlWidth);
    row->addWidget(control);
    row->addWidget(new QLabel(label));
    row->addStretch();
    layout->addLayout(row);
    return control;
}

void TranscodeSettingsWidget::buildParameterRows(QVBoxLayout *layout)
{
    crfSpin = new QSpinBox;
    crfSpin->setObjectName(QStringLiteral("crf_spin"));
    // CRF spans 0 to 51, the same scale the tooltip describes.
    crfSpin->setRange(0, 51);
    crfSpin->setToolTip(QStringLiteral(
        "<p>The range of the scale is 0-51: where 0 is lossless, 23 is default, and 51 is worst possible. "
        "A \"sane\" range is probably 18-28, with 18 considered to be visually lossless or nearly so. "
        "Increasing the CRF value +6 is roughly half the bitrate while -6 is roughly twice the bitrate.</p>"));
    addParameterRow(layout, crfSpin, QStringLiteral("CRF (Constant rate factor)"));

    presetCombo = new QComboBox;
    presetCombo->setObjectName(QStringLiteral("preset_combo"));
    presetCombo->addItems({QStringLiteral("ultrafast"), QStringLiteral("superfast"), QStringLiteral("veryfast"),
                           QStringLiteral("faster"), QStringLiteral("fast"), QStringLiteral("medium"),
                           QStringLiteral("slow"), QStringLiteral("slower"), QStringLiteral("veryslow")});
    presetCombo->setToolTip(QStringLiteral(
        "<p>A preset is a collection of options that will provide a certain encoding speed to compression ratio. "
        "A slower preset will provide better compression (compression is quality per filesize). "
        "The general guideline is to use the slowest preset that you have patience for.</p>"));
    addParameterRow(layout, presetCombo, QStringLiteral("Preset"));

    heightCombo = new QComboBox;
    heightCombo->setObjectName(QStringLiteral("height_combo"));
    // A stored height not in this list leaves the non-editable combo's current text unchanged when
    // setCurrentText is called.
    for (int height : {192, 240, 288, 336, 384, 432, 480, 576, 640, 720, 1080})
        heightCombo->addItem(QString::number(height));
    addParameterRow(layout, heightCombo, QStringLiteral("Maximum frame height (pixels)"));

    bitrateSpin = new QSpinBox;
    bitrateSpin->setObjectName(QStringLiteral("bitrate_spin"));
    // 500 to 50,000 kbit/s in steps of 500; a stored value outside that span is clamped by the
    // spin box.
    bitrateSpin->setRange(500, 50000);
    bitrateSpin->setSingleStep(500);
    addParameterRow(layout, bitrateSpin, QStringLiteral("Maximum bitrate (kbits/s)"));

    framerateSpin = new QSpinBox;
    framerateSpin->setObjectName(QStringLiteral("framerate_spin"));
    // 0 keeps the source frame rate, as the tooltip tells the tester.
    framerateSpin->setRange(0, 100);
    framerateSpin->setToolTip(
        QStringLiteral("Set a constant frame rate. Set to 0 if you wish to keep original frame rate."));
    addParameterRow(layout, framerateSpin, QStringLiteral("Frame rate (f/s)"));
}

void TranscodeSettingsWidget::buildLogRows(QVBoxLayout *layout)
{
    logEdit = new QTextEdit;
    logEdit->setObjectName(QStringLiteral("transcode_log"));
    logEdit->setReadOnly(true);
    // Stretch factor 1 lets the log take the spare height of the panel.
    layout->addWidget(logEdit, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    auto *clearButton = new QPushButton(QStringLiteral("Clear log"));
    clearButton->setObjectName(QStringLiteral("clear_log_btn"));
    connect(clearButton, &QPushButton::clicked, this, &TranscodeSettingsWidget::clearLog);
    auto *exportButton = new QPushButton(QStringLiteral("Export log to file"));
    exportButton->setObjectName(QStringLiteral("export_log_btn"));
    connect(exportButton, &QPushButton::clicked, this, &TranscodeSettingsWidget::onExportLog);
    row->addWidget(clearButton);
    row->addWidget(exportButton);
    row->addStretch();
    layout->addLayout(row);
}

// The controls are connected only once they hold the stored values, so
// building the tool writes nothing.
void TranscodeSettingsWidget::connectControls()
{
    connect(crfSpin, &QSpinBox::valueChanged, this, &TranscodeSettingsWidget::onCRFChanged);
    connect(presetCombo, &QComboBox::currentTextChanged, this, &TranscodeSettingsWidget::onPresetChanged);
    connect(heightCombo, &QComboBox::currentTextChanged, this, &TranscodeSettingsWidget::onFrameHeightChanged);
    connect(bitrateSpin, &QSpinBox::valueChanged, this, &TranscodeSettingsWidget::onBitrateChanged);
    connect(framerateSpin, &QSpinBox::valueChanged, this, &TranscodeSettingsWidget::onFramerateChanged);
}

void TranscodeSettingsWidget::showSizeValues()
{
    // The five values come back in this order and are read by index below; missing entries give 0
    // or empty text.
    const QVariantList values = get_settings({QStringLiteral("crf"), QStringLiteral("preset"),
                                              QStringLiteral("max_height"), QStringLiteral("max_bitrate"),
                                              QStringLiteral("max_fps")})
                                    .toList();
    crfSpin->setValue(values.value(0).toInt());
    presetCombo->setCurrentText(values.value(1).toString());
    heightCombo->setCurrentText(values.value(2).toString());
    bitrateSpin->setValue(values.value(3).toInt());
    // The frame rate goes through storedFrameRate because its stored text may carry trailing
    // letters.
    framerateSpin->setValue(storedFrameRate(values.value(4).toString()));
}

void TranscodeSettingsWidget::showSize(const QString &size)
{
    // Only "super" hides the parameter rows and shows the copy label.
    const bool copy = size == QLatin1String("super");
    showOptions(!copy);
    copyOriginalLabel->setVisible(copy);
    // Other classes load their own values; once connected, each control whose value changes fires
    // its slot, which stores the value under the class now in force.
    if (!copy)
        showSizeValues();
}

// ---- changes --------------------------------------------------------------------

void TranscodeSettingsWidget::onSizeChanged()
{
    // The size comes from the clicked button's text, so a call that does not come from a radio
    // button's signal does nothing.
    auto *button = qobject_cast<QRadioButton *>(sender());
    if (!button)
        return;
    const QString size = button->text().toLower();
    auto settings = getSettings();
    // The new class is stored and synced before showSize, so the parameter writes its control
    // updates trigger go under the new class.
    settings->setValue(sizeKey(), size);
    settings->sync();
    showSize(size);
}

void TranscodeSettingsWidget::showOptions(bool on)
{
    // Only nested row layouts are visited; the copy label and log edit are added directly and are
    // skipped, and radio and push buttons are excluded, leaving just the parameter controls and
    // their labels.
    for (int i = 0; i < layout()->count(); ++i) {
        QLayout *row = layout()->itemAt(i)->layout();
        if (!row)
            continue;
        for (int j = 0; j < row->count(); ++j) {
            QWidget *widget = row->itemAt(j)->widget();
            if (widget && !qobject_cast<QPushButton *>(widget) && !qobject_cast<QRadioButton *>(widget))
                widget->setVisible(on);
        }
    }
}

void TranscodeSettingsWidget::storeParameter(const QString &name, const QVariant &value)
{
    auto settings = getSettings();
    // The class is read from the settings at call time, not from the buttons; crf 23 under "small"
    // goes to Transcoding/small/crf.
    const QString size = settings->value(sizeKey(), QStringLiteral("medium")).toString();
    settings->setValue(QStringLiteral("Transcoding/%1/%2").arg(size, name), value);
    settings->sync();
}

void TranscodeSettingsWidget::onFrameHeightChanged(const QString &height)
{
    storeParameter(QStringLiteral("max_height"), height);
}

void TranscodeSettingsWidget::onBitrateChanged(int bitrate)
{
    storeParameter(QStringLiteral("max_bitrate"), bitrate);
}

void TranscodeSettingsWidget::onFramerateChanged(int framerate)
{
    storeParameter(QStringLiteral("max_fps"), framerate);
}

void TranscodeSettingsWidget::onCRFChanged(int crf)
{
    storeParameter(QStringLiteral("crf"), crf);
}

void TranscodeSettingsWidget::onPresetChanged(const QString &preset)
{
    storeParameter(QStringLiteral("preset"), preset);
}

// ---- the log ----------------------------------------------------------------------

void TranscodeSettingsWidget::showStats(const QString &source, const QString &result)
{
    // Both files are probed now, and the entry goes to the front so the newest transcode is on
    // top; the whole log is re-rendered from entries each time.
    entries.prepend(entryHeading(source) + statsTable(FileFacts::of(source), FileFacts::of(result)));
    logEdit->setHtml(entries.join(QString()));
}

void TranscodeSettingsWidget::clearLog()
{
    // Both the entry list and the shown text are emptied, so the next entry starts a fresh log.
    entries.clear();
    logEdit->clear();
}

void TranscodeSettingsWidget::onExportLog()
{
    // The export takes the edit's own HTML document, not the joined entries.
    const QString html = logEdit->toHtml();
    const std::optional<QString> file =
        SaveFileDialog::choose(this, QStringLiteral("Export Transcoding Statistics"), QStringLiteral("Html Files (*.html)"));
    // A cancelled dialog ends the export without a message.
    if (!file)
        return;
    QSaveFile out(*file);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so any failed
    // step, including a short write, leaves an existing file as it was and falls through to the
    // warning.
    if (out.open(QIODevice::WriteOnly) && out.write(html.toUtf8()) == html.toUtf8().size() && out.commit())
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Export Transcoding Statistics"),
                    QStringLiteral("The log could not be written to %1: %2").arg(*file, out.errorString()),
                    QMessageBox::Ok, this);
    // Plain-text format keeps the file path and error text from being read as markup.
    box.setTextFormat(Qt::PlainText);
    DialogAnswerer::ask(box);
}

#include "moc_transcode_settings_widget.cpp"
