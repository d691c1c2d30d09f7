/*
 * Letterboxes a player's media stack. The stack fills the label's vertical layout, and
 * setWhiteBorders sets that layout's margins from the label's size and the shape given by
 * setMediaShape.
 */
#include "signpage/media_widget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

MediaWidget::MediaWidget(QWidget *playerWidget, QWidget *controlBox, QStackedWidget *mediaStack)
    : QLabel(playerWidget)
    , player(playerWidget)
    , controls(controlBox)
    , stack(mediaStack)
{
    setStyleSheet(QStringLiteral("background-color: palette(base)"));
    setMinimumSize(0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stack, 1);
}

void MediaWidget::setMediaShape(bool media, double ratio)
{
    hasMedia = media;
    aspectRatio = ratio;
}

// Example: 400×200 at ratio 1.8 has shape 2.0 > 1.8, so side = (400 − 360) / 2 = 20 and the
// margins are 20,0,20,0. Without a medium, half the width and height on each side leaves the stack
// no room.
QMargins MediaWidget::letterboxMargins(QSize size, double ratio, bool media)
{
    const int w = size.width();
    const int h = size.height();
    const double shape = h == 0 ? 0 : double(w) / h;
    if (!media || shape == 0)
        return QMargins(w / 2, h / 2, w / 2, h / 2);
    if (shape > ratio) {
        const int side = int((w - ratio * h) / 2);
        return QMargins(side, 0, side, 0);
    }
    if (shape < ratio) {
        const int band = int((h - w / ratio) / 2);
        return QMargins(0, band, 0, band);
    }
    return QMargins();
}

void MediaWidget::setWhiteBorders()
{
    const bool videoShown = stack->currentIndex() == 0;
    layout()->setContentsMargins(videoShown ? letterboxMargins(size(), aspectRatio, hasMedia) : QMargins());
}

QSize MediaWidget::sizeHint() const
{
    // Without a medium the area asks for no space at all.
    if (!hasMedia)
        return QSize(0, 0);
    const int controlsHeight = controls->isVisible() ? controls->height() : 0;
    return QSize(player->width(), player->height() - controlsHeight);
}

#include "moc_media_widget.cpp"
