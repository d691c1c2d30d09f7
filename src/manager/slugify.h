#pragma once

#include <QString>

// Slugs: names turned into lower-case ASCII words joined by single "-", for
// dictionary ids and folder names.

// The slug of a text; empty for an empty text. Characters outside ASCII are
// transliterated; when the transliterator is not available the plain
// decomposition of `linux_slugify` is used instead.
QString talvoSlugify(const QString &text);

// The fallback slug: compatibility decomposition, non-ASCII characters
// dropped, lower case, characters other than letters, digits, "_", blanks
// and "-" removed, runs of blanks and "-" made one "-".
QString linux_slugify(const QString &text);
