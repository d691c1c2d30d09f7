#pragma once

// What a player shows on the screen, for the tests that play real videos of
// one colour (header only: the programs that include it link the sign page).

#include "signpage/video_widget_vlc.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace PlayerScreen {

// The colour at the centre of a player's picture as the screen shows it.
inline QColor frameCentre(const Player &player)
{
    const QRect area(player.MediaFrame->mapToGlobal(QPoint(0, 0)), player.MediaFrame->size());
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// Whether one of the player's buttons shows the picture `resource`.
inline bool showsIcon(const QPushButton *button, const QString &resource)
{
    return button->icon().pixmap(QSize(16, 16)).toImage() == QIcon(resource).pixmap(QSize(16, 16)).toImage();
}

inline bool isRed(const QColor &colour)
{
    return colour.red() > 200 && colour.green() < 70 && colour.blue() < 70;
}

inline bool isBlue(const QColor &colour)
{
    return colour.blue() > 200 && colour.red() < 70 && colour.green() < 70;
}

} // namespace PlayerScreen
