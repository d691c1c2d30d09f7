/*
 * The website address is TALVO_WEBSITE from the environment when it is set and non-empty;
 * otherwise it is the built-in TALVO_WEBSITE value.
 */
#include "app/app_constants.h"

QString talvoWebsite()
{
    const QString fromEnv = qEnvironmentVariable("TALVO_WEBSITE");
    return fromEnv.isEmpty() ? QString::fromLatin1(TALVO_WEBSITE) : fromEnv;
}
