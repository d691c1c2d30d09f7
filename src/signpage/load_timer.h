#pragma once

#include <QTimer>

// The player's load timer: once started it ticks every millisecond for
// 200 ms. A second start within those 200 ms keeps the stop already
// arranged.
class LoadTimer : public QTimer
{
    Q_OBJECT

public:
    static constexpr int RUN_MS = 200;

    explicit LoadTimer(QObject *parent = nullptr);

    // Starts ticking, lets pending events run once and arranges the stop.
    void start();

private:
    QTimer stopper;
};
