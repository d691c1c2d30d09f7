/*
 * Classifies component codes by looking up their parsed hex value in a table of inclusive ranges,
 * each with a category word and a display rank. codeValue is the only parser; categoryOf,
 * sortOrder and handshapeGroupCode all go through it, so text it rejects gets no category, the
 * last sort key and no group.
 */
#include "finder/component_type.h"

#include <algorithm>
#include <array>

namespace ComponentType {

namespace {

// One inclusive value range. Rank orders whole categories in sortOrder, and several categories can
// share a rank.
struct Category
{
    int first;
    int last;
    const char *word;
    int rank;
};

// Inclusive value ranges; the first row holding a value gives its category.
constexpr std::array<Category, 8> kCategories{{
    {0x100, 0x204, "handshape", 2},
    {0x2FF, 0x370, "facehead", 5},
    {0x500, 0xFFF, "location", 3},
    {0x1000, 0x100F, "signtype", 1},
    {0x1010, 0x101F, "changenature", 4},
    {0x1020, 0x1027, "changelocation", 4},
    {0x1028, 0x102F, "changemanner", 4},
    {0x1030, 0x103F, "contact", 4},
}};

// Above every ranked key: the highest is 5 * 0x10000 + 0x370 = 0x50370, so codes without a
// category sort last.
constexpr int kNoCategoryKey = 0x60FFF;
constexpr int kLastHandshape = 0x204;

// The first value of every handshape group, ascending.
constexpr std::array<int, 10> kHandshapeGroups{0x100, 0x10E, 0x11E, 0x144, 0x14C, 0x186, 0x1A4, 0x1BA, 0x1CD, 0x1F5};

// Linear scan. Values between the ranges, such as 0x205 or 0x400, match no row and give null.
const Category *categoryOf(const QString &code)
{
    const std::optional<int> value = codeValue(code);
    if (!value)
        return nullptr;
    for (const Category &category : kCategories) {
        if (*value >= category.first && *value <= category.last)
            return &category;
    }
    return nullptr;
}

bool isLowerHexDigit(QChar character)
{
    return (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
        || (character >= QLatin1Char('a') && character <= QLatin1Char('f'));
}

} // namespace

std::optional<int> codeValue(const QString &code)
{
    // At most four lower-case hex digits, so the value is at most 0xFFFF; "14C" and "0x14c" are
    // rejected.
    if (code.isEmpty() || code.size() > 4 || !std::all_of(code.cbegin(), code.cend(), isLowerHexDigit))
        return std::nullopt;
    return code.toInt(nullptr, 16);
}

QString byCode(const QString &code)
{
    const Category *category = categoryOf(code);
    return QLatin1String(category ? category->word : "none_type");
}

int sortOrder(const QString &code)
{
    const Category *category = categoryOf(code);
    // For "14c", rank 2 gives 0x20000 + 0x14C = 0x2014C. "1003" gives 0x11003, so sign types sort
    // before handshapes.
    return category ? category->rank * 0x10000 + *codeValue(code) : kNoCategoryKey;
}

QStringList sortedCodes(QStringList codes)
{
    std::stable_sort(codes.begin(), codes.end(),
                     [](const QString &a, const QString &b) { return sortOrder(a) < sortOrder(b); });
    return codes;
}

std::optional<QString> handshapeGroupCode(const QString &code)
{
    const std::optional<int> value = codeValue(code);
    if (!value || *value > kLastHandshape)
        return std::nullopt;
    // Keeps the last group start not above the value. "150" (0x150) passes 0x14C but not 0x186,
    // giving "14c"; values below 0x100 keep the initial first group, "100".
    int group = kHandshapeGroups.front();
    for (int first : kHandshapeGroups) {
        if (*value >= first)
            group = first;
    }
    return QString::number(group, 16);
}

const QStringList &handshapeGroupCodes()
{
    // Built once, on the first call. QString::number with base 16 gives lower-case digits,
    // matching the format codeValue accepts.
    static const QStringList codes = [] {
        QStringList all;
        for (int first : kHandshapeGroups)
            all.append(QString::number(first, 16));
        return all;
    }();
    return codes;
}

QString changeLocationCode()
{
    return QStringLiteral("1012");
}

QString signTypeLabelCode()
{
    return QStringLiteral("1003");
}

QString handshapeLabelCode()
{
    return QStringLiteral("14c");
}

QString motionLabelCode()
{
    return QStringLiteral("1010");
}

QString faceheadLabelCode()
{
    return QStringLiteral("32a");
}

} // namespace ComponentType
