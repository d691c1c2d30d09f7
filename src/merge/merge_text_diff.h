#pragma once

#include <QColor>
#include <QString>

// The word-level difference of two texts, as the primary cell of a changed
// description shows it.

// Marks what turns the words of `primary` into the words of `result`: words
// only in `primary` between "&remove;" and "&/remove;", words only in
// `result` between "&add;" and "&/add;", words of both as they are, each
// piece joined to the next by one blank.
QString inlineDiff(const QString &primary, const QString &result);

// Turns a text marked by inlineDiff into rich text on a background of
// `colour`: the whole text is escaped, an opening tag of the text (now
// escaped) starts a new line, removed words are grey and struck through,
// added words bold red. The four markers are the only markup it reads.
QString replaceTags(const QString &marked, const QColor &colour);
