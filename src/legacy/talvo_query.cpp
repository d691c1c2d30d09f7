/*
 * Provides the query type for old dictionary files, which binds values by position, reads forward
 * only and does nothing on an invalid or closed connection. For `boundedValue`, `ReadBound` puts a
 * SQLite progress handler and a value-length limit on the connection while one read runs, then
 * restores them. `StoreSchema::getCols` finds column names by splitting a table's creating
 * statement. `StoreValues::id` turns integer or numeric-text values into ids.
 */
#include "legacy/talvo_query.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace {

// Bounds the work and the value length of the statements run on one SQLite
// connection while it lives; the connection's own settings come back after.
class ReadBound
{
public:
    explicit ReadBound(const QSqlDriver *driver)
    {
        // The Qt SQLite driver hands out a `sqlite3*` inside a `QVariant`. The type-name test
        // allows the cast only then; any other driver gets no bound, and reads run unlimited.
        const QVariant handle = driver ? driver->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            connection = *static_cast<sqlite3 *const *>(handle.constData());
        if (!connection)
            return;
        ::sqlite3_progress_handler(connection, kInstructionsPerCall, &ReadBound::onProgress, this);
        // `sqlite3_limit` returns the previous limit, which the destructor puts back.
        lengthBefore = ::sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    }
    ~ReadBound()
    {
        if (!connection)
            return;
        ::sqlite3_progress_handler(connection, 0, nullptr, nullptr);
        ::sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, lengthBefore);
    }
    // Not copyable, because the progress handler holds this object's address.
    ReadBound(const ReadBound &) = delete;
    ReadBound &operator=(const ReadBound &) = delete;

private:
    // About fifty million instructions: far beyond a read of a few records,
    // well under a second or two of a store that does not answer.
    static constexpr int kInstructionsPerCall = 10000;
    static constexpr int kMaxCalls = 5000;
    // Version texts and permission digests are short.
    static constexpr int kMaxValueBytes = 1 << 20;

    static int onProgress(void *bound)
    {
        // Calls are counted per bound object. Once the count exceeds `kMaxCalls`, the nonzero
        // return makes SQLite interrupt the running statement, which then reports an error.
        return ++static_cast<ReadBound *>(bound)->calls > kMaxCalls ? 1 : 0;
    }

    sqlite3 *connection = nullptr;
    int calls = 0;
    int lengthBefore = 0;
};

} // namespace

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
    // Values are bound to placeholders 0, 1, 2… in list order.
    for (qsizetype index = 0; index < values.size(); ++index)
        bindValue(int(index), values.at(index));
    return exec();
}

std::optional<QVariant> TalvoQuery::lastValue(const QString &statement, const QVariantList &values)
{
    if (!run(statement, values))
        return std::nullopt;
    std::optional<QVariant> last;
    // Reads every row; no row gives nothing, while a null column still gives a (null) `QVariant`.
    while (next())
        last = value(0);
    return last;
}

std::optional<QVariant> TalvoQuery::boundedValue(const QString &statement)
{
    const ReadBound bound(driver());
    if (!run(statement))
        return std::nullopt;
    std::optional<QVariant> last;
    // At most eight rows are read, so a view yielding endless rows still stops.
    for (int row = 0; row < kBoundedRows && next(); ++row)
        last = value(0);
    // An interrupted or failed step is no answer.
    if (lastError().isValid())
        return std::nullopt;
    return last;
}

std::optional<qint64> TalvoQuery::count(const QString &statement, const QVariantList &values)
{
    const std::optional<QVariant> value = lastValue(statement, values);
    if (!value)
        return std::nullopt;
    bool ok = false;
    // A last value that is not a whole number gives nothing.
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
    // The text after the first '(' is split at commas, and each piece gives its first word.
    // Example: `t ("id" INTEGER, name TEXT, PRIMARY KEY(id))` gives id, name, PRIMARY.
    if (text.startsWith(create))
        text = text.mid(create.size());
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &piece : text.section(QLatin1Char('('), 1).split(QLatin1Char(','))) {
        // Stripping parentheses removes the table's closing ')' from the last piece; stripping
        // quotes turns "id" into id.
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
    // Integer types are taken as they are and texts are parsed: "42" gives 42, while "4x", doubles
    // and every other type give nothing.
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
