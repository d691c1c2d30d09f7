#pragma once

#include <QLabel>
#include <QMargins>

class QStackedWidget;

// The area of a player that holds its media stack. Its margins letterbox the
// video: they show the palette's base colour around a picture of the
// medium's aspect ratio.
class MediaWidget : public QLabel
{
    Q_OBJECT

public:
    // `player` and `controls` give the size hint: the player's size less the
    // controls' height while they are visible.
    MediaWidget(QWidget *player, QWidget *controls, QStackedWidget *stack);

    // What the margins are fitted to: whether a medium is shown and its
    // width / height ratio.
    void setMediaShape(bool hasMedia, double aspectRatio);
    // Sets the margins while the video page is shown, else clears them.
    void setWhiteBorders();

    // The margins of an area of `size` for a medium of `aspectRatio`.
    // Without a medium, or in an area without height, the margins take the
    // whole area.
    static QMargins letterboxMargins(QSize size, double aspectRatio, bool hasMedia);

    QSize sizeHint() const override;

private:
    QWidget *player;
    QWidget *controls;
    QStackedWidget *stack;
    bool hasMedia = false;
    double aspectRatio = 1.8;
};
