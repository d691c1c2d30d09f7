// The sense order of the sign page: moving a sense with its sentences, its
// add-sentence button and its line, by key or by dragging its handle.
#include "signpage/info_page.h"

#include "signpage/extra_text_widget.h"
#include "signpage/sense_widget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace {
// The drag image is tested against a line with its top and bottom edges pulled in by 15 px and its
// left edge pushed out by 5 px (see isDragNearZone).
constexpr int kNearBorder = 15;
constexpr int kNearLeft = 5;
} // namespace

// Collects every QLabel placed directly in the page layout as a drop target, except the one just
// above the row (dropping there would leave the row where it is) and the row's own line. The
// "gloss_id" property is compared with the id's JSON text. gloss_drop_zones is refilled with the
// same labels. An empty result means the sense has nowhere to go.
QList<QLabel *> InfoPage::setupDropZones(int position, const Json &senseId)
{
    const QString own = QString::fromStdString(senseId.dump());
    QList<QLabel *> zones;
    gloss_drop_zones.clear();
    for (int i = 0; i < m_layout->count(); ++i) {
        auto *line = qobject_cast<QLabel *>(m_layout->itemAt(i)->widget());
        if (!line || i == position - 1 || line->property("gloss_id").toString() == own)
            continue;
        zones.append(line);
        gloss_drop_zones.append(line);
    }
    return zones;
}

void InfoPage::onMoveSenseUp()
{
    moveSelectedSense(true);
}

void InfoPage::onMoveSenseDown()
{
    moveSelectedSense(false);
}

// Works only in editing mode with a sense row selected. Moving up keeps overwriting target, so it
// ends on the last zone above the row. Moving down keeps the first zone below it. The line just
// above the row and the row's own line are not zones. So going up lands after the line before the
// previous sense, and going down lands after the next sense's line. Either way the sense swaps
// places with its neighbour.
void InfoPage::moveSelectedSense(bool up)
{
    auto *row = qobject_cast<SenseWidget *>(selected_widget.data());
    if (!edit || !row)
        return;
    const int position = positionOf(row);
    QLabel *target = nullptr;
    for (QLabel *line : setupDropZones(position, row->senseId)) {
        const int linePosition = positionOf(line);
        if (up && linePosition < position)
            target = line;
        else if (!up && linePosition > position && !target)
            target = line;
    }
    if (!target)
        return;
    moveSense(row, target);
    emit amended();
}

// The widgets that belong to a sense are the ones after it in the layout, up to the next sense row
// or extra-text widget: its sentences, its add-sentence button and its line. Layout items that are
// not widgets are skipped.
QList<QWidget *> InfoPage::getSenseWidgets(SenseWidget *row) const
{
    QList<QWidget *> widgets;
    for (int i = positionOf(row) + 1; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (!widget)
            continue;
        if (qobject_cast<SenseWidget *>(widget) || qobject_cast<ExtraTextWidget *>(widget))
            break;
        widgets.append(widget);
    }
    return widgets;
}

// The row and its followers are taken out first, so the target's position is read from the layout
// without them. Each follower is inserted in reverse at the same index, and the row last. That
// leaves the row first, with its followers in their old order, just after the target line. The
// selected row is scrolled into view 200 ms later.
void InfoPage::moveSense(SenseWidget *row, QLabel *line)
{
    if (!row || !line)
        return;
    const QList<QWidget *> widgets = getSenseWidgets(row);
    m_layout->removeWidget(row);
    for (QWidget *widget : widgets)
        m_layout->removeWidget(widget);
    const int position = positionOf(line) + 1;
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
        m_layout->insertWidget(position, *it);
    m_layout->insertWidget(position, row);
    resetTabOrder();
    setOrderLabelStyles();
    emit amended();
    QTimer::singleShot(200, this, &InfoPage::ensureSelectedVisible);
}

// Paints an order label red and bold when its number differs from the sense's place on the page,
// counted from 1, or when the sense is new. For example, a label reading "2" on the first sense
// turns red.
void InfoPage::setOrderLabelStyles()
{
    int place = 1;
    for (SenseWidget *row : senseRows()) {
        const bool inPlace = row->sense_order_label->text().trimmed().toInt() == place && !row->isNew();
        row->sense_order_label->setStyleSheet(inPlace ? QString() : QStringLiteral("color:red; font-weight:bold;"));
        ++place;
    }
}

// A row starts a drag. A null row ends it: the image stack closes (it is deleted on close), and if
// a zone was hit, the row stored in the stack's "widget" property is moved after that zone. With
// no stack, ending does nothing.
void InfoPage::setDragWidget(SenseWidget *row)
{
    if (row) {
        drag_widget = row;
        setupDrag(row);
        return;
    }
    if (!drop_stack)
        return;
    drop_stack->close();
    if (drop_zone) {
        auto *dragged = qobject_cast<SenseWidget *>(drop_stack->property("widget").value<QObject *>());
        moveSense(dragged, drop_zone);
    }
    drop_zone = nullptr;
    drop_stack = nullptr;
    drag_widget = nullptr;
}

// No stack is built when the sense has no zone. Page 0 of the stack is the darkened snapshot and
// page 1 the framed one, shown over a zone. The offsets keep the point where the row was grabbed
// under the cursor.
void InfoPage::setupDrag(SenseWidget *row)
{
    const QPoint start = QCursor::pos();
    if (setupDropZones(positionOf(row), row->senseId).isEmpty())
        return;
    drop_zone = nullptr;
    const QPixmap snapshot = row->grab();
    auto *stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("drop_stack"));
    stack->setAttribute(Qt::WA_DeleteOnClose);
    stack->resize(row->size());
    stack->setCursor(Qt::ClosedHandCursor);
    for (const QPixmap &page : {setPixmapNoBorder(snapshot), setPixmapBorder(snapshot)}) {
        auto *label = new QLabel(stack);
        label->setPixmap(page);
        stack->addWidget(label);
    }
    const QPoint rowTop = row->mapToGlobal(QPoint(0, 0));
    stack->setProperty("y_offset", rowTop.y() - start.y());
    stack->setProperty("x_offset", rowTop.x() - start.x());
    stack->setProperty("widget", QVariant::fromValue<QObject *>(row));
    drop_stack = stack;
    moveStackToCursor();
    stack->show();
    stack->raise();
}

// Only the vertical offset is used: the image follows the cursor up and down and stays at the
// layout's left margin.
void InfoPage::moveStackToCursor()
{
    if (!drop_stack)
        return;
    const int y = mapFromGlobal(QCursor::pos()).y() + drop_stack->property("y_offset").toInt();
    drop_stack->move(m_layout->contentsMargins().left(), y);
}

// processEvents can end the drag and clear drop_stack, so it is tested again before the zones are
// checked.
void InfoPage::mouseMoveEvent(QMouseEvent *event)
{
    if (drop_stack) {
        moveStackToCursor();
        if (QScrollArea *area = scrollArea())
            area->ensureWidgetVisible(drop_stack, 0, 0);
        update();
        QApplication::processEvents();
        if (drop_stack)
            checkDropZones(drop_stack->y());
    } else {
        update();
    }
    QWidget::mouseMoveEvent(event);
}

// The first zone near the image wins and the framed page is shown. Each zone checked before that
// hit resets the page and the zone. The layout's top line is shown only while it is the zone. The
// y argument plays no part in the test.
void InfoPage::checkDropZones(int y)
{
    QLabel *topLine = m_layout->count() ? qobject_cast<QLabel *>(m_layout->itemAt(0)->widget()) : nullptr;
    for (const QPointer<QLabel> &line : std::as_const(gloss_drop_zones)) {
        if (!line)
            continue;
        if (isDragNearZone(y, line)) {
            drop_zone = line;
            drop_stack->setCurrentIndex(1);
            if (line == topLine)
                line->show();
            return;
        }
        if (line == topLine)
            line->hide();
        drop_stack->setCurrentIndex(0);
        drop_zone = nullptr;
    }
}

// Example: an image at (10,100) of 300×80 gives a near area from x 5 to 309 and y 115 to 164. A
// line counts only if its whole rectangle lies inside.
bool InfoPage::isDragNearZone(int, QLabel *line) const
{
    if (!drop_stack || !line)
        return false;
    const QRect image = drop_stack->geometry();
    const QRect near(image.left() - kNearLeft, image.top() + kNearBorder, image.width() + kNearLeft,
                     image.height() - 2 * kNearBorder);
    return near.contains(line->geometry());
}

QPixmap InfoPage::setPixmapBorder(const QPixmap &pixmap)
{
    QPixmap framed = pixmap;
    QPainter painter(&framed);
    painter.setPen(QPen(QColor("purple"), 7, Qt::SolidLine));
    painter.drawRect(framed.rect());
    return framed;
}

// Covers a copy with black at alpha 170 of 255.
QPixmap InfoPage::setPixmapNoBorder(const QPixmap &pixmap)
{
    QPixmap darkened = pixmap;
    QPainter painter(&darkened);
    painter.fillRect(darkened.rect(), QColor(0, 0, 0, 170));
    return darkened;
}
