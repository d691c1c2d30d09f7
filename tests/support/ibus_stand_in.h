#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in ibus on PATH: lists the engines of `listing` (by default two
// English and one Greek engine, and a line that is not a language), answers
// "engine" with xkb:us::eng, and logs every call's arguments.
struct IbusStandIn
{
    static const QByteArray kEngineList;

    QString bin;
    QString callLog;

    IbusStandIn();
    // Takes ibus off PATH and forgets the calls.
    void reset() const;
    void install(const QByteArray &listing = kEngineList) const;
    QStringList calls() const;
};
