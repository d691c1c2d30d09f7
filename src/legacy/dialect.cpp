/*
 * Reads old dictionaries' flags, which may be stored as booleans, integers or text.
 */
#include "legacy/dialect.h"

namespace Legacy {

bool isFlagSet(const QVariant &flag)
{
    switch (flag.typeId()) {
    case QMetaType::Bool:
        return flag.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Any other integer, such as 2 or -1, counts as unset.
        return flag.toLongLong() == 1;
    case QMetaType::QString:
        return flag.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    default:
        return false;
    }
}

} // namespace Legacy
