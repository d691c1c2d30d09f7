#pragma once

#include <QString>
#include <QVariant>

namespace Legacy {

// The one flag rule of old dictionaries: a flag is set when it is the
// integer 1, a true boolean, or the text "true" in any letter case.
bool isFlagSet(const QVariant &flag);

// A dialect as an old dictionary stores it (apart from the dictionary
// model's dialects). The focal flag is kept as stored.
class Dialect
{
public:
    Dialect() = default;
    Dialect(qint64 id, const QString &name, const QString &abbr, const QVariant &focal)
        : _id(id)
        , name(name)
        , abbr(abbr)
        , focal(focal)
    {
    }

    bool isFocal() const { return isFlagSet(focal); }

    friend bool operator==(const Dialect &, const Dialect &) = default;

    qint64 _id = 0;
    QString name;
    QString abbr;
    QVariant focal;
};

} // namespace Legacy
