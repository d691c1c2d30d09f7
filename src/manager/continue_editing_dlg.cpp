/*
 * Builds the inactivity warning and runs its one-second countdown. The constructor picks its texts
 * by whether the parent reconciles versions, lays out the picture, message, count label and
 * "Continue editing" button, and starts the timer. Each tick lowers count and redraws the label.
 * At zero it leaves editing in the main window when another widget is guarded, then rejects the
 * dialog.
 */
#include "manager/continue_editing_dlg.h"

#include "core/settings_store.h"
#include "manager/manager_host.h"
#include "manager/panel_protocols.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString highlight()
{
    // Read on every call, so the texts use the palette current at the time.
    return QApplication::palette().color(QPalette::Highlight).name();
}

} // namespace

bool ContinueEditingDlg::isReconciliation(const QWidget *widget)
{
    // inherits also matches subclasses of these dialogs.
    return widget && (widget->inherits("MergeDialog") || widget->inherits("ReconcileChangesDialog"));
}

ContinueEditingDlg::ContinueEditingDlg(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , count(SettingsStore::timeSetting(SettingsStore::TimeSetting::InactivityCountdownSeconds))
{
    setObjectName(QStringLiteral("ContinueEditingDlg"));
    const bool reconciling = isReconciliation(parent);
    const QString first = reconciling ? tr("Reconciling of versions will stop due to inactivity.")
                                      : tr("Editing will close due to inactivity.");
    const QString second = reconciling ? tr("Current progress will be saved.") : tr("Unsaved changes will be discarded.");

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/warning.png")));
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setTextFormat(Qt::RichText);
    message->setAlignment(Qt::AlignCenter);
    message->setText(QStringLiteral("<h3 style='color:%1;'>%2</h3><p>%3</p>").arg(highlight(), first, second));
    count_lbl = new QLabel(this);
    count_lbl->setObjectName(QStringLiteral("count_lbl"));
    count_lbl->setTextFormat(Qt::RichText);
    count_lbl->setAlignment(Qt::AlignCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The spaces widen the button beyond its text.
    ok->setText(QLatin1Char(' ') + tr("Continue editing") + QLatin1Char(' '));
    ok->setCursor(Qt::PointingHandCursor);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(message);
    texts->addWidget(count_lbl);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(buttons);

    // Shown before the timer starts, so the label holds the full count during the first second.
    showCount();
    countdown.setInterval(1000);
    connect(&countdown, &QTimer::timeout, this, &ContinueEditingDlg::tick);
    countdown.start();
}

void ContinueEditingDlg::showCount()
{
    count_lbl->setText(QStringLiteral("%1 <b style='color:%2;'>%3</b>")
                           .arg(tr("Seconds remaining:"), highlight(), QString::number(count)));
}

void ContinueEditingDlg::tick()
{
    --count;
    showCount();
    // Example: at count 1 a tick shows 0 and stops; a count that starts at 0 first shows -1, then
    // stops.
    if (count > 0)
        return;
    countdown.stop();
    const ManagerHost *host = ManagerHost::installed();
    QWidget *window = host ? host->mainWindow() : nullptr;
    // Editing is left only when this dialog guards a widget other than the main window and the
    // host reports editing; with the main window as parent, only the rejection happens here.
    if (window && parentWidget() != window && host->editing()) {
        // A main window that is not an EditGuard is left as it is.
        if (auto *editor = dynamic_cast<EditGuard *>(window))
            editor->leaveEdit(false);
    }
    reject();
}

#include "moc_continue_editing_dlg.cpp"
