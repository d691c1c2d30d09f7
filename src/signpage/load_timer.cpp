/*
 * Ticks every millisecond from its start. A precise single-shot stopper stops it RUN_MS later and
 * is not restarted while it is still pending.
 */
#include "signpage/load_timer.h"

#include <QCoreApplication>

LoadTimer::LoadTimer(QObject *parent)
    : QTimer(parent)
{
    setInterval(1);
    stopper.setSingleShot(true);
    stopper.setTimerType(Qt::PreciseTimer);
    stopper.setInterval(RUN_MS);
    connect(&stopper, &QTimer::timeout, this, &QTimer::stop);
}

void LoadTimer::start()
{
    QTimer::start();
    QCoreApplication::processEvents();
    if (!stopper.isActive())
        stopper.start();
}

#include "moc_load_timer.cpp"
