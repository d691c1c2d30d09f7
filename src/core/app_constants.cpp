/*
 * Resolves the web site root in force and the version text users see.
 */
#include "core/app_constants.h"

QString talvoWebsite()
{
    const QString fromEnv = qEnvironmentVariable("TALVO_WEBSITE");
    // An empty variable counts as unset.
    return fromEnv.isEmpty() ? QString::fromLatin1(TALVO_WEBSITE) : fromEnv;
}

QString longVersion()
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(DISPLAY_VERSION), QLatin1String(BUILD_NUMBER));
}
