#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

// Advances a progress indicator by one and shows `text` as its label when
// given, then lets pending interface events run. Without an indicator only
// the events run. False when the indicator was cancelled; it is then set to
// its maximum.
bool updateProgress(QProgressDialog *indicator, const QString &text = QString());

// The progress of one upgrade of an old dictionary: an indicator when the
// expected number of steps is above ten, else only event processing.
class UpgradeProgress
{
public:
    // Steps above which the indicator is shown.
    static constexpr int shownAbove = 10;

    UpgradeProgress(int total, QWidget *parent);
    ~UpgradeProgress();
    UpgradeProgress(const UpgradeProgress &) = delete;
    UpgradeProgress &operator=(const UpgradeProgress &) = delete;

    // One step done; false when the user cancelled.
    bool advance(const QString &label = QString());
    // Fills the indicator, which closes it.
    void finish();

private:
    std::unique_ptr<QProgressDialog> indicator;
};
