/*
 * Builds the bulk-import options: a highlighted count of the chosen videos, a dialect row whose
 * button starts labelled with the focal dialect, and Cancel and OK. The public
 * `selected_dialect_ids` starts as the focal ids. Only the injected dialect choice, run from the
 * button, can replace it.
 */
#include "window/bulk_import_options_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *highlightedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps the translated strings and the count from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: palette(highlight);"));
    return label;
}

} // namespace

BulkImportOptionsDlg::BulkImportOptionsDlg(QWidget *parent, int fileCount, const QString &focalDialectName,
                                           const QList<qint64> &focalDialectIds, DialectChoice chooseDialects)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , selected_dialect_ids(focalDialectIds)
    , m_chooseDialects(std::move(chooseDialects))
{
    setObjectName(QStringLiteral("bulk_import_options_dlg"));
    setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(this);

    // For instance, 12 files give the text "Videos selected: 12".
    QLabel *count = highlightedLabel(QStringLiteral("%1 %2").arg(tr("Videos selected:")).arg(fileCount), this);
    count->setObjectName(QStringLiteral("videos_selected_lbl"));
    layout->addWidget(count);

    auto *dialectRow = new QHBoxLayout;
    dialectRow->addWidget(highlightedLabel(tr("Dialects selected:"), this));
    dialect_btn = new QPushButton(QIcon(QStringLiteral(":/dialect.png")), focalDialectName, this);
    dialect_btn->setObjectName(QStringLiteral("dialect_btn"));
    dialect_btn->setCursor(Qt::PointingHandCursor);
    dialect_btn->setToolTip(tr("Select dialect(s) for signs"));
    // With auto-default off, the dialect button does not become the default button when it has
    // focus, so Enter still goes to OK.
    dialect_btn->setAutoDefault(false);
    connect(dialect_btn, &QPushButton::clicked, this, &BulkImportOptionsDlg::onDialectButton);
    dialectRow->addWidget(dialect_btn);
    dialectRow->addStretch();
    layout->addLayout(dialectRow);
    layout->addSpacing(24);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Ok, this);
    // Only the OK button's text changes; the box still maps OK to accepted and Cancel to rejected.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Add signs to dictionary"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void BulkImportOptionsDlg::onDialectButton()
{
    // An empty optional, meaning the choice was cancelled, keeps the earlier selection. This
    // method never changes the button's text; the choice function receives the button itself.
    if (const std::optional<QList<qint64>> chosen = m_chooseDialects(*dialect_btn))
        selected_dialect_ids = *chosen;
}

#include "moc_bulk_import_options_dlg.cpp"
