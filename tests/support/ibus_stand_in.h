#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in `ibus` on PATH for tests of keyboard switching: it lists the
// engines given (by default an English and a Greek language with three
// engines), answers "engine" with xkb:us::eng, and logs every call's
// arguments, one line per call.
struct IbusStandIn
{
    static const QByteArray defaultEngineList;

    QString bin;
    QString callLog;

    IbusStandIn();

    // Takes ibus off PATH and forgets the calls.
    void reset() const;
    void install(const QByteArray &listing = defaultEngineList) const;
    QStringList calls() const;
};
