#pragma once

#include <QString>

// Release identity and fixed values of the running program.
inline constexpr const char *PROGRAM_VERSION = "0.9.6";
inline constexpr const char *DISPLAY_VERSION = "0.9.6";
inline constexpr const char *BUILD_NUMBER = "260801";
inline constexpr const char *ARCHIVE_EXT = "pelda";
inline constexpr const char *DB_EXT = "json";
inline constexpr int REQUEST_TIMEOUT = 7; // seconds, every query of the product web site
inline constexpr const char *TALVO_WEBSITE = TALVO_WEBSITE_DEFAULT;
// Where users write to the program's makers by e-mail.
inline constexpr const char *SUPPORT_EMAIL = "support@orvane.global";
inline constexpr const char *ORGANISATION_DOMAIN = "orvane.global";
// The web dictionary that dictionaries are uploaded to, as users know it.
inline constexpr const char *WEB_DICTIONARY_HOST = "dictionary.orvane.global";
// The web dictionary service's API root (the default of `lastWebBackend`),
// and the product web site's contact page named in its messages.
inline constexpr const char *WEB_SERVICE_ROOT = "https://api.dictionary.orvane.global/";
inline constexpr const char *CONTACT_PAGE = "contact.html";

// Marker the start-up window emits when the user starts without a dictionary.
inline constexpr const char *NO_DICTIONARY = "NO DICTIONARY";

// The web site root in force: the compiled constant, or the environment
// variable TALVO_WEBSITE when it is set (tests point it at 127.0.0.1).
QString talvoWebsite();

// The release and build shown to users: "0.9.6 (260801)".
QString longVersion();
