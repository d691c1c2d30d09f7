/*
 * Writes a shell script named ibus into the sandbox's bin folder and puts that folder first on
 * PATH. The script appends its arguments to the call log on each run. reset clears the log and the
 * script before install writes a new one, and calls reads the log back as one entry per run.
 */
#include "ibus_stand_in.h"

#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The last line has neither the language prefix nor the indented engine form.
const QByteArray IbusStandIn::kEngineList = "language: English\n"
                                            "  xkb:us::eng - English (US)\n"
                                            "  xkb:gb:extd:eng - English (UK, extended WinKeys)\n"
                                            "language: Greek\n"
                                            "  xkb:gr::ell - Greek\n"
                                            "not a language line\n";

IbusStandIn::IbusStandIn()
    : bin(TestRegistry::sandbox() + QStringLiteral("/bin"))
    , callLog(TestRegistry::sandbox() + QStringLiteral("/ibus-calls.txt"))
{
}

void IbusStandIn::reset() const
{
    QFile::remove(callLog);
    QFile::remove(bin + QStringLiteral("/ibus"));
    // bin comes first, so a script installed there shadows any ibus in /usr/bin or /bin. The PATH
    // set here replaces the process's own for the rest of the run.
    qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
}

void IbusStandIn::install(const QByteArray &listing) const
{
    QDir().mkpath(bin);
    QFile script(bin + QStringLiteral("/ibus"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // listing is spliced between single quotes in the script, so it must hold no single quote.
    // printf '%s' prints it with no line feed added.
    script.write("#!/bin/sh\necho \"$*\" >> '" + callLog.toUtf8() + "'\n"
                 "case \"$*\" in\n"
                 "  list-engine) printf '%s' '" + listing + "' ;;\n"
                 "  engine) echo xkb:us::eng ;;\n"
                 "esac\n");
    script.close();
    // Without the execute bit the shell could not run the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList IbusStandIn::calls() const
{
    QFile file(callLog);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing log, before any run or after reset, gives an empty list. A run with no arguments
    // echoes an empty line, which SkipEmptyParts drops.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
