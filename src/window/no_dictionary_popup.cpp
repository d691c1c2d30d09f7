/*
 * Builds the self-deleting pop-up frame shown when no dictionary is open. Its layout puts an info
 * picture on the left, then the message text with a help button, then the tools menu taken in as
 * an embedded child. Closing the menu, choosing an entry or pressing help closes the frame; help
 * then emits `helpRequested`.
 */
#include "window/no_dictionary_popup.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

NoDictionaryPopup::NoDictionaryPopup(QWidget *window, QMenu *menu, QAction *active)
    : QFrame(window, Qt::Popup)
    , m_menu(menu)
{
    setObjectName(QStringLiteral("no_dictionary_popup"));
    // Closing deletes the pop-up and, as its child, the embedded menu; `menu()` must not be used
    // after the pop-up closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" "));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setMidLineWidth(3);
    setAutoFillBackground(true);

    auto *text = new QLabel(message(), this);
    text->setObjectName(QStringLiteral("no_dictionary_message"));
    text->setTextFormat(Qt::RichText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // Re-parenting with Qt::Widget turns the menu from a top-level pop-up into an ordinary child
    // that the layout can place.
    m_menu->setParent(this, Qt::Widget);
    m_menu->setFocusPolicy(Qt::StrongFocus);
    m_menu->setAttribute(Qt::WA_TranslucentBackground, false);
    // Both hiding the menu and triggering an entry close the whole pop-up, so the frame never
    // stays without its menu.
    connect(m_menu, &QMenu::aboutToHide, this, &QWidget::close);
    connect(m_menu, &QMenu::triggered, this, &QWidget::close);

    auto *help = new QPushButton(QIcon(QStringLiteral(":/help.png")), QCoreApplication::translate("MainWindow", "Help (Getting started)"), this);
    help->setObjectName(QStringLiteral("getting_started_btn"));
    help->setToolTip(QCoreApplication::translate("MainWindow", "Help for getting started with Talvo"));
    help->setFocusPolicy(Qt::StrongFocus);
    // The pop-up closes before the signal is emitted, so the help opens with the pop-up already
    // gone.
    connect(help, &QPushButton::clicked, this, [this] {
        close();
        Q_EMIT helpRequested();
    });

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/info.png")));
    picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(help);
    buttonRow->addStretch();
    auto *column = new QVBoxLayout;
    column->addWidget(text);
    column->addLayout(buttonRow);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(12);
    row->addWidget(picture, 0, Qt::AlignTop | Qt::AlignLeft);
    row->addLayout(column);
    row->addWidget(m_menu, 0, Qt::AlignTop);
    // The child menu has to be shown explicitly before an entry can be made active and
    // highlighted.
    m_menu->show();
    m_menu->setActiveAction(active);
}

// Assembles the rich text from translated pieces. A bold heading and a question come first, then
// three indented bullet lines (open, new, import), then a table that pairs the two-line hint about
// the tools menu with its icon.
QString NoDictionaryPopup::message()
{
    const QString t4 = QCoreApplication::translate("MainWindow", "<I><B style='color:palette(highlight);'>Open</I></B> a dictionary that you've already "
                          "imported or started");
    const QString t5 = QCoreApplication::translate("MainWindow", "Start a <I><B style=\"color:palette(highlight);\">new</I></B> dictionary");
    const QString t6 = QCoreApplication::translate("MainWindow", "<I><B style=\"color:palette(highlight);\">Import</I></B> a dictionary from a .pelda file");
    const QString bullet = QStringLiteral("&nbsp;&nbsp;- ");
    return QStringLiteral("<B style='color:palette(highlight);'>%1</B><br>%2<br><br>%3<br><br>")
               .arg(QCoreApplication::translate("MainWindow", "There is no dictionary open."), QCoreApplication::translate("MainWindow", "What can you do now?"),
                    QCoreApplication::translate("MainWindow", "Use the tools menu (on right):"))
        + bullet + t4 + QStringLiteral("<br>") + bullet + t5 + QStringLiteral("<br>") + bullet + t6
        + QStringLiteral("<br><br><table><tr><td>%1<br>%2</td><td><img src=':/tools.png'></td></tr></table>")
              .arg(QCoreApplication::translate("MainWindow", "The tools menu can be shown anytime."), QCoreApplication::translate("MainWindow", "Click on the blue wrench icon (top right)."));
}

#include "moc_no_dictionary_popup.cpp"
