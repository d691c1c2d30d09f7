/*
 * Drives the progress indicator of an old dictionary's upgrade. UpgradeProgress opens a frameless
 * dialog without a cancel button only when there are more than shownAbove steps. Each advance goes
 * through updateProgress, which only runs pending events when there is no dialog. finish sets the
 * dialog to its maximum.
 */
#include "legacy/upgrade_progress.h"

#include "core/settings_store.h"

#include <QCoreApplication>
#include <QProgressDialog>

bool updateProgress(QProgressDialog *indicator, const QString &text)
{
    if (!indicator) {
        QCoreApplication::processEvents();
        return true;
    }
    if (indicator->wasCanceled()) {
        // Filling the indicator on cancel lets the dialog close; every later call still returns
        // false, because wasCanceled stays set.
        indicator->setValue(indicator->maximum());
        return false;
    }
    // The total is an estimate: the indicator stays open until the upgrade
    // fills it.
    if (indicator->value() + 1 >= indicator->maximum())
        indicator->setMaximum(indicator->value() + 2);
    // Example: with maximum 5 and value 4, the maximum first grows to 6, so setting the value to 5
    // does not fill and close the dialog.
    indicator->setValue(indicator->value() + 1);
    if (!text.isEmpty())
        indicator->setLabelText(text);
    QCoreApplication::processEvents();
    return true;
}

UpgradeProgress::UpgradeProgress(int total, QWidget *parent)
{
    // With 10 or fewer steps (say 8), no dialog is made and advance only processes events.
    if (total <= shownAbove)
        return;
    indicator = std::make_unique<QProgressDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint);
    indicator->setWindowTitle(QStringLiteral(" "));
    // Under the Testing setting the dialog is non-modal, so it does not block input to its parent
    // window.
    const bool testing = getSettings()->value(QStringLiteral("Testing"), 0).toInt() != 0;
    indicator->setWindowModality(testing ? Qt::NonModal : Qt::WindowModal);
    indicator->setCancelButton(nullptr);
    indicator->setMinimum(0);
    indicator->setMaximum(total);
    indicator->setValue(0);
    indicator->setLabelText(QCoreApplication::translate("TalvoDatabaseManager", "Updating dictionary"));
    indicator->show();
}

UpgradeProgress::~UpgradeProgress() = default;

bool UpgradeProgress::advance(const QString &label)
{
    return updateProgress(indicator.get(), label);
}

void UpgradeProgress::finish()
{
    if (indicator)
        indicator->setValue(indicator->maximum());
}
