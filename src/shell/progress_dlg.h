#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The progress of saving a sign: one bar for the whole save and, behind
// "Show info", one row per media file being copied or transcoded, each file
// weighted by its duration. Cancel aborts the save.
class ProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDlg(QWidget *parent = nullptr, const QString &title = QString());

    void setProgressText(const QString &text);
    // (file path, duration in seconds) pairs in the order the save lists
    // its media files; an empty list makes the bar busy.
    void setFileDurations(const QList<QPair<QString, double>> &durations);

    // The status text of a row for `progress` of `duration` seconds.
    QString statusText(int progress, double duration) const;
    // Rounds half to the even neighbour, as the dialog shows percentages.
    static int roundHalfEven(double value);

    int barValue() const;
    int barMaximum() const;
    double totalDuration() const { return total_duration; }

public Q_SLOTS:
    void onProgress(const QString &path, int progress, double duration, bool completed);

Q_SIGNALS:
    void canceled();

private:
    struct Row
    {
        QLabel *status = nullptr;
        double progress = 0.0; // seconds done; a completed file counts whole
        double duration = 0.0;
    };

    void addRow(const QString &path, double duration);
    void toggleInfo();
    void onCancel();

    QLabel *titleLabel;
    QProgressBar *bar;
    QPushButton *infoButton;
    QWidget *infoArea;
    QVBoxLayout *rowsLayout;
    QMap<QString, Row> rows;
    double total_duration = 0.0;
};
