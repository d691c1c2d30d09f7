/*
 * Implements the frameless start-up window. It shows progress messages while the program loads,
 * then offers the display-language box, the dictionary button with details of the chosen file, and
 * Start and Cancel. The chosen file is kept in the button's project_filename property
 * (NO_DICTIONARY when there is none); project() reads it back, setChosenProject writes it, and
 * setProjectInfo fills the details label from it. Start emits startup after a version check, and
 * Cancel cleans up and ends the process. The window is dragged with the left button, kept square,
 * and painted with the logo and a frame.
 */
#include "app/startup_widget.h"

#include "app/my_app.h"
#include "core/app_constants.h"
#include "core/settings_store.h"
#include "exchange/talvo_file_dialog.h"
#include "shell/dialog_answerer.h"
#include "manager/project_manager.h"
#include "shell/app_palette.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool darkScheme()
{
    return AppPalette::systemSchemeIsDark(QGuiApplication::palette());
}

} // namespace

// The language is applied exactly once, either through the box's change signal or by the direct
// call. The last opened dictionary is restored only if it is still a readable file. The controls
// start hidden, so the message label shows first.
StartupWidget::StartupWidget(const QString &displayVersion, const QString &buildNumber, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_displayVersion(displayVersion)
    , m_buildNumber(buildNumber)
{
    setObjectName(QStringLiteral("StartupWidget"));
    setWindowTitle(QStringLiteral("Talvo"));
    setCursor(Qt::OpenHandCursor);
    buildParts();

    MyApp *app = MyApp::instance();
    trans_combo->addItems(app->translation_dict.keys()); // QMap keys are sorted
    connect(app, &MyApp::translation_dict_changed, this, &StartupWidget::fillLanguages);
    connect(trans_combo, &QComboBox::currentTextChanged, this, &StartupWidget::onDisplayLangChange);
    const QString language = getSettings()->value(QStringLiteral("displayLang"), QStringLiteral("English")).toString();
    if (trans_combo->currentText() == language)
        onDisplayLangChange(language); // the box does not signal an unchanged entry
    else
        trans_combo->setCurrentText(language);

    const QVariant stored = getSettings()->value(QStringLiteral("lastOpenedDatabase"));
    // Backslashes in a stored path are turned into slashes before the file is checked.
    const QString last = stored.toString().replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo lastInfo(last);
    if (!last.isEmpty() && lastInfo.isFile() && lastInfo.isReadable()) {
        setChosenProject(last, app->pm->getProjectNameIdVersionSizeDatetime(last).name);
    } else {
        setChosenProject(QString(), QString());
        // Only a value that was actually stored sets the missing-dictionary notice, so a run with
        // no such key shows none. An empty stored text leaves m_missingLast empty, which
        // setProjectInfo treats as no notice.
        if (stored.isValid())
            m_missingLast = last;
    }
    setProjectInfo(project());

    connect(btnBox, &QDialogButtonBox::accepted, this, &StartupWidget::onStart);
    connect(btnBox, &QDialogButtonBox::rejected, this, &StartupWidget::onCancel);
    connect(project_btn, &QPushButton::clicked, this, [this] { selectProject(); });
    showProjectControls(false);
}

// The leading stretch pushes every part to the bottom of the square window, below the logo. The
// progress bar stays hidden until setProgressText receives text.
void StartupWidget::buildParts()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    layout->addStretch();

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::RichText);
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    messageLabel->setWordWrap(true);
    QPalette messagePalette = messageLabel->palette();
    // Messages are drawn in the palette's highlight colour.
    messagePalette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    messageLabel->setPalette(messagePalette);
    layout->addWidget(messageLabel);

    trans_combo = new QComboBox(this);
    trans_combo->setObjectName(QStringLiteral("trans_combo"));
    trans_combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    trans_combo->setCursor(Qt::PointingHandCursor);
    layout->addWidget(trans_combo);

    project_btn = new QPushButton(QIcon(QStringLiteral(":/open_file.png")), QString(), this);
    project_btn->setObjectName(QStringLiteral("project_btn"));
    project_btn->setStyleSheet(QStringLiteral("text-align: left top;"));
    project_btn->setCursor(Qt::PointingHandCursor);
    layout->addWidget(project_btn);

    project_info_lbl = new QLabel(this);
    project_info_lbl->setObjectName(QStringLiteral("project_info_lbl"));
    project_info_lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    project_info_lbl->setCursor(Qt::ArrowCursor);
    project_info_lbl->setForegroundRole(QPalette::Text);
    layout->addWidget(project_info_lbl);

    auto *bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    version_build_lbl = new QLabel(this);
    version_build_lbl->setObjectName(QStringLiteral("version_build_lbl"));
    version_build_lbl->setForegroundRole(QPalette::Text);
    version_build_lbl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    progress_bar = new QProgressBar(this);
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    progress_bar->setRange(0, 100);
    progress_bar->setTextVisible(true);
    progress_bar->hide();
    btnBox = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Ok, this);
    btnBox->setObjectName(QStringLiteral("btnBox"));
    start_btn = btnBox->button(QDialogButtonBox::Ok);
    start_btn->setObjectName(QStringLiteral("start_btn"));
    start_btn->setCursor(Qt::PointingHandCursor);
    cancel_btn = btnBox->button(QDialogButtonBox::Cancel);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    cancel_btn->setCursor(Qt::PointingHandCursor);
    bottom->addWidget(version_build_lbl);
    bottom->addWidget(progress_bar);
    bottom->addStretch();
    bottom->addWidget(btnBox);
    layout->addLayout(bottom);
    retranslate();
}

void StartupWidget::fillLanguages()
{
    // Blocking signals keeps the refill from calling onDisplayLangChange. If the stored language
    // is not in the new list, setCurrentText changes nothing, and the first entry shows without
    // being saved.
    const QSignalBlocker quiet(trans_combo); // the language in use stays
    const QString current =
        getSettings()->value(QStringLiteral("displayLang"), QStringLiteral("English")).toString();
    trans_combo->clear();
    trans_combo->addItems(MyApp::instance()->translation_dict.keys());
    trans_combo->setCurrentText(current);
}

// A dictionary name on the button is left as it is; only the "No dictionary" text is translated
// again.
void StartupWidget::retranslate()
{
    start_btn->setText(tr("Start"));
    cancel_btn->setText(tr("Cancel"));
    project_btn->setToolTip(tr("Select dictionary to open"));
    trans_combo->setToolTip(tr("Display language"));
    if (project_btn->property("project_filename").toString() == QLatin1String(NO_DICTIONARY))
        project_btn->setText(tr("No dictionary"));
}

// An empty name means no dictionary, even when a file is given.
void StartupWidget::setChosenProject(const QString &file, const QString &name)
{
    if (name.isEmpty()) {
        project_btn->setText(tr("No dictionary"));
        project_btn->setProperty("project_filename", QString::fromLatin1(NO_DICTIONARY));
    } else {
        project_btn->setText(name);
        project_btn->setProperty("project_filename", file);
    }
}

void StartupWidget::showMissingLastProject()
{
    project_info_lbl->setWordWrap(true);
    project_info_lbl->setText(QStringLiteral("<span style='color:red;'>%1<br>%2</span><br>%3")
                                  .arg(tr("The last opened dictionary could not be found."),
                                       tr("Please select another dictionary to open."), m_missingLast.toHtmlEscaped()));
}

void StartupWidget::setProjectInfo(const QString &file)
{
    // The missing-dictionary notice takes precedence while no dictionary is chosen. It is visible
    // only while the dictionary button is shown.
    if (file == QLatin1String(NO_DICTIONARY) && !m_missingLast.isEmpty()) {
        showMissingLastProject();
        project_info_lbl->setVisible(!project_btn->isHidden());
        return;
    }
    const ProjectIdentity identity = MyApp::instance()->pm->getProjectNameIdVersionSizeDatetime(file);
    if (identity.name.isEmpty()) {
        project_info_lbl->clear();
        project_info_lbl->hide();
        return;
    }
    // An empty modification time stays empty instead of being formatted.
    const QString modified = identity.modified.isEmpty()
        ? QString()
        : MyApp::instance()->pm->getCurrentDateTimeStr(identity.modified);
    // The values are HTML-escaped because the label shows rich text built with <br>.
    project_info_lbl->setText(QStringLiteral("%1 %2<br>%3 %4 <br>%5 %6")
                                  .arg(tr("Folder:"), QFileInfo(file).path().toHtmlEscaped(), tr("Version:"),
                                       identity.version.toHtmlEscaped(), tr("Modified:"), modified.toHtmlEscaped()));
    project_info_lbl->setVisible(!project_btn->isHidden()); // shown with the controls
}

void StartupWidget::showProjectControls(bool show)
{
    trans_combo->setVisible(show);
    project_btn->setVisible(show);
    // The details label appears only when it has text.
    project_info_lbl->setVisible(show && !project_info_lbl->text().isEmpty());
    btnBox->setVisible(show);
    messageLabel->setVisible(!show);
    // Pops one level of the application's override cursor; this does nothing when no override
    // cursor is set.
    QGuiApplication::restoreOverrideCursor();
}

void StartupWidget::showMessage(const QString &text)
{
    messageLabel->setText(text);
    // Lets the message paint while start-up keeps this thread busy.
    QCoreApplication::processEvents();
}

QSize StartupWidget::sizeHint() const
{
    // The side is a quarter of the available width; for example, 1920 gives 480. With no screen at
    // all, it is 480.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const int side = where ? where->availableGeometry().width() / 4 : 480;
    return {side, side};
}

QString StartupWidget::project() const
{
    return project_btn->property("project_filename").toString().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString StartupWidget::project_dir() const
{
    // Two levels up from the file: "/a/b/c/d.db" gives "/a/b".
    return QFileInfo(QFileInfo(project()).path()).path();
}

// Repeats with a fresh dialog each round until the user cancels, which gives an empty result, or
// picks a file that passes the version check. An empty selection or a failed check reopens the
// chooser.
QString StartupWidget::chooseProjectFile()
{
    MyApp *app = MyApp::instance();
    while (true) {
        std::unique_ptr<TalvoFileDialog> chooser(app->getTalvoFileDialog(DialogType::OPEN_PROJECT));
        QCoreApplication::processEvents();
        if (MainWindow *window = app->getMainWindow())
            window->ensureUsingActiveMonitor(chooser.get());
        if (DialogAnswerer::run(*chooser) != QDialog::Accepted)
            return {};
        const QString file = chooser->selected_path.value_or(QString());
        if (!file.isEmpty() && app->pm->minTalvoVersionCheck(file))
            return file;
    }
}

// An empty argument opens the chooser, and a cancelled chooser leaves no dictionary chosen.
// Clearing m_missingLast first removes the missing-dictionary notice.
void StartupWidget::selectProject(const QString &file)
{
    m_missingLast.clear();
    const QString chosen = file.isEmpty() ? chooseProjectFile() : file;
    const QString name =
        chosen.isEmpty() ? QString() : MyApp::instance()->pm->getProjectNameIdVersionSizeDatetime(chosen).name;
    setChosenProject(chosen, name);
    setProjectInfo(project());
    QCoreApplication::processEvents();
}

void StartupWidget::onStart()
{
    // When the check fails, the window returns to "No dictionary" and stays open for another
    // choice.
    if (!MyApp::instance()->pm->minTalvoVersionCheck(project())) {
        m_missingLast.clear();
        setChosenProject(QString(), QString());
        project_info_lbl->hide();
        return;
    }
    // The controls are hidden before the signal, so the message label is back in view for
    // progress.
    showProjectControls(false);
    Q_EMIT startup(project());
}

void StartupWidget::onCancel()
{
    MyApp *app = MyApp::instance();
    // Cleanup must come first, because endAtOnce does not return.
    app->endOfRunCleanup();
    app->endAtOnce();
}

void StartupWidget::onDisplayLangChange(const QString &language)
{
    // Stored first, so fillLanguages and askWebTranslations reselect this language. Relabelling
    // waits 80 ms after the translators change.
    getSettings()->setValue(QStringLiteral("displayLang"), language);
    MyApp::instance()->setupTranslators(language);
    QTimer::singleShot(80, this, &StartupWidget::changeDisplay);
}

void StartupWidget::changeDisplay()
{
    retranslate();
    setProjectInfo(project());
}

void StartupWidget::setProgressText(const QString &text)
{
    // The bar appears with the first non-empty text and stays visible afterwards.
    if (!text.isEmpty() && progress_bar->isHidden())
        progress_bar->show();
    showVersionLine(text);
}

void StartupWidget::showVersionLine(const QString &text)
{
    // Blank or whitespace-only text restores the version and build line.
    if (text.trimmed().isEmpty())
        version_build_lbl->setText(QStringLiteral("Talvo™ %1 (%2)").arg(m_displayVersion, m_buildNumber));
    else
        version_build_lbl->setText(text);
}

void StartupWidget::setValue(int value) { progress_bar->setValue(value); }
void StartupWidget::setMinimum(int value) { progress_bar->setMinimum(value); }
void StartupWidget::setMaximum(int value) { progress_bar->setMaximum(value); }
int StartupWidget::maximum() const { return progress_bar->maximum(); }
int StartupWidget::value() const { return progress_bar->value(); }

void StartupWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The press point is kept in widget coordinates. Each move then shifts the window by how far
    // the cursor has drifted from it; for example, a press at (10,10) and a move to (15,12) moves
    // the window by (5,2).
    m_pressPos = event->position().toPoint();
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
}

void StartupWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(pos() + event->position().toPoint() - m_pressPos);
}

void StartupWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void StartupWidget::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter clicks Start only while the buttons are shown and Start is enabled; otherwise the
    // default handling applies.
    if (!enter || btnBox->isHidden() || !start_btn->isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    start_btn->click();
}

void StartupWidget::resizeEvent(QResizeEvent *event)
{
    // The size is forced square on every resize. The resize this triggers already matches, so it
    // does not repeat. The logo is stretched to the square, ignoring its aspect ratio, and is
    // picked again for the current colour scheme.
    const QSize square = sizeHint();
    if (size() != square)
        setFixedSize(square);
    const QString logo = darkScheme() ? QStringLiteral(":/talvo_logo_dark.png") : QStringLiteral(":/talvo_logo.png");
    QPalette background = palette();
    background.setBrush(QPalette::Window,
                        QBrush(QPixmap(logo).scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setPalette(background);
    setAutoFillBackground(true);
    QWidget::resizeEvent(event);
}

void StartupWidget::hideEvent(QHideEvent *event)
{
    QCoreApplication::processEvents();
    // The controls are hidden along with the window, so a later show displays them only after
    // showProjectControls(true).
    trans_combo->hide();
    project_btn->hide();
    btnBox->hide();
    QWidget::hideEvent(event);
}

void StartupWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The 12-pixel pen is centred on the widget's edge, so about half of it falls outside and is
    // clipped.
    QPen frame(QColor(darkScheme() ? QStringLiteral("darkgrey") : QStringLiteral("royalblue")));
    frame.setWidth(12);
    painter.setPen(frame);
    painter.drawRect(rect());
}

#include "moc_startup_widget.cpp"
