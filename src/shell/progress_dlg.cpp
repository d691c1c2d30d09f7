/*
 * Shows save progress in a frameless, on-top dialog: a busy bar until progress arrives, then a 0
 * to 100 bar weighted by file durations. setFileDurations registers one row per path, keyed with
 * forward slashes, adding each duration to total_duration. onProgress updates a row's seconds done
 * and its percent label, then recomputes the bar from all rows. Cancel emits canceled and closes
 * the dialog, which deletes itself on close.
 */
#include "shell/progress_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Backslashes become slashes so "a\b.mp4" and "a/b.mp4" reach the same row in both addRow and
// onProgress.
QString normalisedPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

ProgressDlg::ProgressDlg(QWidget *parent, const QString &title)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ProgressDlg"));
    // Closing, by Cancel or otherwise, deletes the dialog, so a pointer to it must not be used
    // after canceled.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(titleLabel);
    layout->addSpacing(4);

    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setTextVisible(false);
    // Range 0..0 shows a busy bar until onProgress reports real progress.
    bar->setRange(0, 0);
    layout->addWidget(bar);

    auto *buttons = new QHBoxLayout;
    infoButton = new QPushButton(tr("Show info"), this);
    infoButton->setObjectName(QStringLiteral("infoButton"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(infoButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(infoButton, &QPushButton::clicked, this, &ProgressDlg::toggleInfo);
    connect(cancel, &QPushButton::clicked, this, &ProgressDlg::onCancel);

    infoArea = new QWidget(this);
    infoArea->setObjectName(QStringLiteral("infoArea"));
    rowsLayout = new QVBoxLayout(infoArea);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    // The rows start hidden behind "Show info".
    infoArea->hide();
    layout->addWidget(infoArea);

    if (!title.isEmpty())
        setProgressText(title);
}

void ProgressDlg::setProgressText(const QString &text)
{
    titleLabel->setText(QStringLiteral("<span style='color: palette(highlight);'>%1</span>").arg(text));
}

void ProgressDlg::setFileDurations(const QList<QPair<QString, double>> &durations)
{
    if (durations.isEmpty()) {
        bar->setRange(0, 0);
        return;
    }
    // Files of zero duration get no row and add nothing to the total.
    for (const auto &[path, duration] : durations) {
        if (duration != 0.0)
            addRow(path, duration);
    }
}

void ProgressDlg::addRow(const QString &path, double duration)
{
    const QString key = normalisedPath(path);
    // Duplicate example: 10 s registered, then 4 s for the same path: the total goes 10, 14, then
    // 4, and the row keeps the progress it had.
    total_duration += duration;
    const auto known = rows.find(key);
    if (known != rows.end()) {
        // One row per file: a repeated path replaces the registered duration.
        total_duration -= known->duration;
        known->duration = duration;
        return;
    }
    auto *line = new QWidget(infoArea);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 2);
    auto *status = new QLabel(line);
    status->setObjectName(QStringLiteral("statusLabel"));
    status->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    status->setMinimumSize(36, 22);
    status->setStyleSheet(QStringLiteral("color: green;"));
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *name = new QLabel(key + QStringLiteral("   "), line);
    name->setObjectName(QStringLiteral("pathLabel"));
    name->setTextFormat(Qt::PlainText);
    name->setMinimumHeight(22);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineLayout->addWidget(status);
    lineLayout->addWidget(name, 1);
    rowsLayout->addWidget(line);
    rows.insert(key, Row{status, 0.0, duration});
}

int ProgressDlg::roundHalfEven(double value)
{
    // Follows the current rounding mode, round to nearest even by default: 12.5 gives 12, 13.5
    // gives 14.
    return static_cast<int>(std::nearbyint(value));
}

QString ProgressDlg::statusText(int progress, double duration) const
{
    // Example: 1 of 8 s is 12.5 %, shown as 12 %; a zero duration counts as 0 %.
    const int percent = duration == 0.0 ? 0 : roundHalfEven(progress / duration * 100.0);
    const QString sign = locale().percent();
    // Nothing below 1 %, one-digit values padded to the width of two-digit ones, and a check
    // picture from 100 % up.
    if (percent <= 0)
        return QStringLiteral("  ");
    if (percent < 10)
        return QLatin1Char(' ') + QString::number(percent) + sign + QStringLiteral("  ");
    if (percent < 100)
        return QString::number(percent) + sign + QStringLiteral("  ");
    return QStringLiteral("<img src=':/green_check.png'>");
}

void ProgressDlg::onProgress(const QString &path, int progress, double duration, bool completed)
{
    // The first report shows and enables a hidden dialog.
    if (isHidden()) {
        show();
        setEnabled(true);
    }
    const auto row = rows.find(normalisedPath(path));
    // Only the first positive progress leaves busy mode; the range is never set back afterwards.
    if (progress > 0 && bar->maximum() == 0)
        bar->setRange(0, 100);
    if (row != rows.end()) {
        // A completed file counts its whole registered duration whatever `progress` says; an
        // unknown path updates no row but still refreshes the bar.
        row->progress = completed ? row->duration : progress;
        row->status->setText(statusText(progress, duration));
    }
    bar->setValue(barValue());
}

int ProgressDlg::barValue() const
{
    if (total_duration == 0.0)
        return 0;
    double done = 0.0;
    for (const Row &row : rows)
        done += row.progress;
    // Example: 10 s and 30 s files, the first complete and 15 s of the second done: 25 / 40 =
    // 62.5, shown as 62.
    return roundHalfEven(done / total_duration * 100.0);
}

int ProgressDlg::barMaximum() const
{
    return bar->maximum();
}

void ProgressDlg::toggleInfo()
{
    const bool show = infoArea->isHidden();
    infoArea->setVisible(show);
    infoButton->setText(show ? tr("Hide info") : tr("Show info"));
}

void ProgressDlg::onCancel()
{
    // The signal goes out before close(), while the dialog still exists.
    Q_EMIT canceled();
    close();
}

#include "moc_progress_dlg.cpp"
