/*
 * Validates names as they are typed in a line edit. The shared check applies its rules in a fixed
 * order and stops at the first that fails, emitting a message signal that matches the state it
 * returns. The archive-name variant allows at most one extension, which must be ".pelda"; the
 * folder-name variant refuses "." outright. The two subclasses differ only in that flag and in the
 * translation context of their texts.
 */
#include "exchange/name_validators.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Refused anywhere in a name; folder names refuse "." as well.
const QString FORBIDDEN = QStringLiteral("\\/'\"`<>|{}[]*?~^+=;:#$%&@");

bool isSeparator(QChar c)
{
    return c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The extension as a path's is split off: from the last "." on.
QString extensionOf(const QString &name)
{
    // "a.b.pelda" gives ".pelda", and "name" gives an empty string.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

bool isReservedDeviceName(const QString &name)
{
    // Matches only a whole name, ignoring case: "con" and "Com1" match, while "COM1x" does not.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"));
    return reserved.match(name.toUpper()).hasMatch();
}

} // namespace

NameValidatorBase::NameValidatorBase(QObject *parent, bool archiveName)
    : QValidator(parent)
    , archiveName(archiveName)
{
}

QValidator::State NameValidatorBase::validate(QString &input, int &pos) const
{
    // validChar follows whatever check emitted, whatever the state returned.
    const State state = check(input, pos);
    emit validChar();
    return state;
}

// An empty name is accepted without a message. `c` is the character before the cursor; with the
// cursor at 0, the lambda wraps -1 to the last character. `p` is the one before `c`, and null for
// a one-character input. Example for separators: "ab_" with the cursor at the end is Intermediate,
// "a__" is Invalid, and "a_b" with the cursor after "_" is Acceptable.
QValidator::State NameValidatorBase::check(const QString &input, int pos) const
{
    if (input.isEmpty())
        return Acceptable;
    // Before the start of the text counts from its end.
    auto at = [&input](int index) { return input.at(index < 0 ? index + input.size() : index); };
    const QChar c = at(pos - 1);
    const QChar p = input.size() > 1 ? at(pos - 2) : QChar();
    const bool hasNext = pos < input.size();
    const QChar n = hasNext ? input.at(pos) : QChar();
    if (QStringLiteral(" _-.,").contains(input.front())) {
        emit invalidChar(archiveName ? text("Filename must start with a letter or a number.")
                                     : text("Folder must start with a letter or a number."),
                         false);
        return Invalid;
    }
    if (input.contains(QLatin1Char(' '))) {
        emit invalidChar(text("Use \"-\" or \"_\" instead of blank space."), false);
        return Invalid;
    }
    if (archiveName) {
        const State state = checkExtension(input, c);
        if (state != Acceptable)
            return state;
    }
    if (isSeparator(c)) {
        const QString message = text("Follow this character with a letter or a number.");
        if (isSeparator(p)) {
            emit invalidChar(message, false);
            return Invalid;
        }
        if (hasNext && isSeparator(n)) {
            // true asks the edit to move the cursor, since the doubled separator sits after it.
            emit invalidChar(message, true);
            return Invalid;
        }
        if (hasNext && n != QLatin1Char('.'))
            return Acceptable;
        emit intermedChar(message);
        return Intermediate;
    }
    const QString forbidden = archiveName ? FORBIDDEN : FORBIDDEN + QLatin1Char('.');
    if (std::any_of(input.begin(), input.end(), [&forbidden](QChar ch) { return forbidden.contains(ch); })) {
        emit invalidChar(QStringLiteral("\"%1\" %2").arg(c).arg(text("Do not use this character.")), false);
        return Invalid;
    }
    const QString base = archiveName ? input.left(input.size() - extensionOf(input).size()) : input;
    if (isReservedDeviceName(base)) {
        emit intermedChar(QStringLiteral("%1: %2").arg(input, text("Do not use reserved filename.")));
        return Intermediate;
    }
    // On success, empty messages clear whatever an earlier keystroke showed.
    emit invalidChar(QString(), false);
    emit invalidName(QString());
    return Acceptable;
}

// The rules of an archive's extension; Acceptable when none applies.
QValidator::State NameValidatorBase::checkExtension(const QString &input, QChar c) const
{
    const QString useExtension = text("Use extension \".pelda\" or no extension.");
    if (c == QLatin1Char('.') && input.count(QLatin1Char('.')) > 1) {
        emit invalidChar(text("\".\" can only be used once in the extension \".pelda\"."), false);
        return Invalid;
    }
    if (input.endsWith(QLatin1Char('.'))) {
        emit intermedChar(useExtension);
        return Intermediate;
    }
    const QString extension = extensionOf(input);
    if (!extension.isEmpty() && extension.toLower() != QLatin1String(".pelda")) {
        emit intermedChar(QStringLiteral("%1 <b style=\"color:red;\">\"%2\"</b>. %3")
                              .arg(text("Invalid extension"), extension.toHtmlEscaped(), useExtension));
        return Intermediate;
    }
    return Acceptable;
}

FileNameValidator::FileNameValidator(QObject *parent)
    : NameValidatorBase(parent, true)
{
}

QString FileNameValidator::text(const char *source) const
{
    // Each subclass translates in its own context, so the same source text can be translated
    // differently for files and for folders.
    return QCoreApplication::translate("FileNameValidator", source);
}

FolderNameValidator::FolderNameValidator(QObject *parent)
    : NameValidatorBase(parent, false)
{
}

QString FolderNameValidator::text(const char *source) const
{
    return QCoreApplication::translate("FolderNameValidator", source);
}

#include "moc_name_validators.cpp"
