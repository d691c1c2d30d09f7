/*
 * Builds the About dialog as a grid: the logo, light or dark after the system's scheme, above the
 * version line, and beside both a column of tool buttons spanning the two rows. Each help button
 * opens its page through ShellHost and then accepts the dialog. The release-notes button shows
 * ReleaseNotesDlg and accepts the dialog once that returns. resizeEvent fixes the size the layout
 * first gives, so the dialog cannot be resized afterwards.
 */
#include "shell/about_dialog.h"

#include "core/settings_store.h"
#include "shell/app_palette.h"
#include "shell/dialog_answerer.h"
#include "shell/release_notes_dialog.h"
#include "shell/shell_host.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

AboutTalvoDlg::AboutTalvoDlg(const QString &programVersion, const QString &displayVersion,
                             const QString &buildNumber, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutTalvoDlg"));
    setWindowTitle(tr("About") + QStringLiteral(" - Talvo™"));
    setBackgroundRole(QPalette::Base);
    // Filled with the palette's Base colour rather than the window colour.
    setAutoFillBackground(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    const bool dark = AppPalette::systemSchemeIsDark(palette());
    auto *logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logo_label"));
    logoLabel->setPixmap(
        logo(QPixmap(dark ? QStringLiteral(":/talvo_logo_dark.png") : QStringLiteral(":/talvo_logo.png"))));
    grid->addWidget(logoLabel, 0, 0);

    auto *versionLabel = new QLabel(QStringLiteral(" Talvo™ %1 (%2)").arg(displayVersion, buildNumber), this);
    versionLabel->setObjectName(QStringLiteral("version_label"));
    versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(versionLabel, 1, 0);

    auto *column = new QVBoxLayout();
    column->setSpacing(3);
    column->setContentsMargins(3, 3, 3, 3);
    // The order of these calls is the order of the buttons from top to bottom.
    addHelpButton(column, QStringLiteral("help_btn"), tr("Help"), QString());
    addHelpButton(column, QStringLiteral("terms_btn"), tr("Terms of Use"), QStringLiteral("Termsofuse"));
    addHelpButton(column, QStringLiteral("privacy_btn"), tr("Privacy Policy"), QStringLiteral("Privacypolicy"));
    addHelpButton(column, QStringLiteral("license_btn"), tr("Licensing"), QStringLiteral("License"));
    QToolButton *notes =
        addButton(column, QStringLiteral("release_notes_btn"), tr("Release Notes"), QStringLiteral(":/text_file.png"));
    // The version strings are captured by value, because the lambda runs after the constructor has
    // returned; accept() closes this dialog once the notes are closed.
    connect(notes, &QToolButton::clicked, this, [this, programVersion, displayVersion] {
        ReleaseNotesDlg dialog(programVersion, displayVersion, this);
        DialogAnswerer::run(dialog);
        accept();
    });
    // The stretch pushes the Close button to the bottom of the column.
    column->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Ok);
    close->setObjectName(QStringLiteral("close_btn"));
    close->setText(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    // Column 1, from row 0 across both rows, beside the logo and the version line.
    grid->addLayout(column, 0, 1, 2, 1);
}

QPixmap AboutTalvoDlg::logo(const QPixmap &picture)
{
    // For a 200 by 300 picture: copy(4, 4, 192, 236), then scaled to 236 * 8 / 10 = 188 pixels
    // high in integer arithmetic.
    const QPixmap cut = picture.copy(4, 4, picture.width() - 8, picture.height() - 64);
    return cut.scaledToHeight(cut.height() * 8 / 10, Qt::SmoothTransformation);
}

QToolButton *AboutTalvoDlg::addButton(QVBoxLayout *column, const QString &name, const QString &text,
                                      const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    column->addWidget(button);
    return button;
}

void AboutTalvoDlg::addHelpButton(QVBoxLayout *column, const QString &name, const QString &text, const QString &page)
{
    // The setting is read anew for each button, with "local" as the default; it only chooses the
    // icon.
    const bool online =
        getSettings()->value(QStringLiteral("helpSource"), QStringLiteral("local")).toString()
        == QLatin1String("online");
    QToolButton *button =
        addButton(column, name, text, online ? QStringLiteral(":/help_online.png") : QStringLiteral(":/help.png"));
    connect(button, &QToolButton::clicked, this, [this, page] {
        ShellHost::installed()->openHelpPage(page);
        accept();
    });
}

void AboutTalvoDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only the first resize fixes the size; the flag keeps setFixedSize's own resize from starting
    // this again.
    if (!m_sizeFixed) {
        m_sizeFixed = true;
        setFixedSize(size());
    }
}

#include "moc_about_dialog.cpp"
