#include "legacy/talvo_query.h"

#include <QRegularExpression>

TalvoQuery::TalvoQuery(const QSqlDatabase &db)
    : QSqlQuery(db)
    , usable(db.isValid() && db.isOpen())
{
    setForwardOnly(true);
}

bool TalvoQuery::run(const QString &statement, const QVariantList &values)
{
    return ready(statement) && rerun(values);
}

bool TalvoQuery::ready(const QString &statement)
{
    return usable && prepare(statement);
}

bool TalvoQuery::rerun(const QVariantList &values)
{
    if (!usable)
        return false;
    for (qsizetype index = 0; index < values.size(); ++index)
        bindValue(int(index), values.at(index));
    return exec();
}

std::optional<QVariant> TalvoQuery::lastValue(const QString &statement, const QVariantList &values)
{
    if (!run(statement, values))
        return std::nullopt;
    std::optional<QVariant> last;
    while (next())
        last = value(0);
    return last;
}

std::optional<qint64> TalvoQuery::count(const QString &statement, const QVariantList &values)
{
    const std::optional<QVariant> value = lastValue(statement, values);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

namespace StoreSchema {

namespace {

// The text without the given characters at either end.
QString stripEnds(const QString &text, QLatin1String characters)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && characters.contains(text.at(start)))
        ++start;
    while (end > start && characters.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QStringList getCols(const QSqlDatabase &db, const QString &table)
{
    const std::optional<QVariant> statement = TalvoQuery(db).lastValue(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? AND name = ?"), {QStringLiteral("table"), table});
    QStringList columns;
    if (!statement)
        return columns;
    QString text = statement->toString();
    const QLatin1String create("CREATE TABLE ");
    if (text.startsWith(create))
        text = text.mid(create.size());
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &piece : text.section(QLatin1Char('('), 1).split(QLatin1Char(','))) {
        const QStringList words = stripEnds(piece, QLatin1String("()")).split(blanks, Qt::SkipEmptyParts);
        if (!words.isEmpty())
            columns.append(stripEnds(words.first(), QLatin1String("\"'")));
    }
    return columns;
}

} // namespace StoreSchema

namespace StoreValues {

std::optional<qint64> id(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace StoreValues
