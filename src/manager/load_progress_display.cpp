/*
 * Routes the progress of a dictionary read to the start-up window when one is given, otherwise to
 * a progress dialog it creates only when a widget application runs; with neither, counts are kept
 * and nothing is shown. advance only adds to m_value and leaves it to keepAlive, timed by
 * m_sinceUpdate, to decide when to push the value and process events, and m_shown lets update skip
 * pushing an unchanged value.
 */
#include "manager/load_progress_display.h"

#include "manager/manager_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressDialog>

namespace {

QString coloured(const QString &text, QPalette::ColorRole role, bool bold)
{
    const QString colour = QApplication::palette().color(role).name();
    const QString body = bold ? QStringLiteral("<b>%1</b>").arg(text) : text;
    return QStringLiteral("<span style='color:%1;'>%2</span>").arg(colour, body);
}

} // namespace

LoadProgressDisplay::LoadProgressDisplay(const QString &projectFile, StartupDisplay *startup)
    : m_startup(startup)
    , m_startupWidget(startup ? startup->widget() : nullptr)
{
    if (m_startup) {
        m_startup->setMinimum(0);
        m_startup->setValue(0);
        m_startup->setProgressText(tr("Opening dictionary...") + QStringLiteral("   "));
    } else if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_dialog = std::make_unique<QProgressDialog>(QApplication::activeWindow(), Qt::WindowTitleHint);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setWindowTitle(tr("Opening Dictionary"));
        m_dialog->setMinimum(0);
        m_dialog->setMinimumDuration(1000);
        m_dialog->setValue(0);
        // Auto reset and close are off because addToMaximum raises the maximum as work is found,
        // so a value that reaches an interim maximum must not reset or close the dialog.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        auto *label = new QLabel(m_dialog.get());
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_dialog->setLabel(label);
        m_dialog->setLabelText(coloured(tr("Opening dictionary...") + QStringLiteral("   "), QPalette::Text, true)
                               + QStringLiteral("<br>")
                               + coloured(projectFile.toHtmlEscaped(), QPalette::Highlight, false));
    }
    // Lets the display paint before reading starts; the timer started next is what keepAlive
    // measures against.
    QCoreApplication::processEvents();
    m_sinceUpdate.start();
}

LoadProgressDisplay::~LoadProgressDisplay() = default;

void LoadProgressDisplay::setText(const QString &text)
{
    if (StartupDisplay *window = startup())
        window->setProgressText(text);
    else if (m_dialog)
        m_dialog->setLabelText(coloured(text, QPalette::Text, true));
}

void LoadProgressDisplay::addToMaximum(int count)
{
    m_maximum += count;
    if (StartupDisplay *window = startup())
        window->setMaximum(m_maximum);
    else if (m_dialog)
        m_dialog->setMaximum(m_maximum);
}

void LoadProgressDisplay::advance(int count)
{
    m_value += count;
    keepAlive();
}

void LoadProgressDisplay::keepAlive()
{
    if (m_sinceUpdate.elapsed() < kUpdateMs)
        return;
    update();
}

void LoadProgressDisplay::update()
{
    if (m_shown != m_value)
        setValue(m_value);
    QCoreApplication::processEvents();
    m_sinceUpdate.start();
}

void LoadProgressDisplay::finish()
{
    // Shows the summed maximum whatever was advanced, e.g. after addToMaximum(3) and
    // addToMaximum(2) it shows 5.
    setValue(m_maximum);
}

void LoadProgressDisplay::setValue(int value)
{
    m_value = value;
    m_shown = value;
    if (StartupDisplay *window = startup())
        window->setValue(value);
    else if (m_dialog)
        m_dialog->setValue(value);
}

StartupDisplay *LoadProgressDisplay::startup() const
{
    // The QPointer turns null once the start-up widget is destroyed, and no dialog was made in
    // that case, so later calls show nothing.
    return m_startupWidget ? m_startup : nullptr;
}
