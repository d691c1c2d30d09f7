/*
 * Turns records from the old store's reads into short one-line texts, so that tests can compare
 * lists of strings and print readable differences when they fail.
 */
#pragma once

#include "legacy/dialect.h"
#include "legacy/store_records.h"

#include <QStringList>

// Short texts of what the old store's reads give, so that tests compare
// lists of texts and show them when they differ.
namespace StoreTexts {

inline QString of(const QVariant &value)
{
    // A null value prints as "none" rather than as QVariant's own text for it.
    return value.isNull() ? QStringLiteral("none") : value.toString();
}

template<typename Value>
QString of(const Legacy::ById<Value> &values)
{
    QStringList items;
    // Each entry prints as id=value, in the container's order, with the entries joined by commas.
    for (const auto &[id, value] : values)
        items.append(QString::number(id) + QLatin1Char('=') + of(QVariant::fromValue(value)));
    return items.join(QLatin1Char(','));
}

inline QString of(const Legacy::Gloss &gloss)
{
    return QString::number(gloss.id) + QLatin1Char(':') + of(gloss.texts);
}

inline QString of(const Legacy::SentenceTexts &texts)
{
    // The set suffix is added only when setId holds a value.
    return of(texts.texts) + (texts.setId ? QStringLiteral(" set ") + QString::number(*texts.setId) : QString());
}

inline QString of(const Legacy::Sentence &sentence)
{
    return QStringLiteral("%1 video %2 %3 %4")
        .arg(sentence.id)
        .arg(of(sentence.videoId), of(sentence.videoPath), of(sentence.texts));
}

inline QString of(const Legacy::Dialect &dialect)
{
    return QString::number(dialect._id) + QLatin1Char(' ') + dialect.name;
}

inline QString of(const Legacy::GramCat &category)
{
    return QString::number(category.id) + QLatin1Char(' ') + category.name;
}

inline QString of(const Legacy::MediaLink &link)
{
    return link.path + QLatin1Char(' ') + QString::number(link.id);
}

inline QString of(const Legacy::Language &language)
{
    return QStringLiteral("%1 %2 %3").arg(language.id).arg(language.name, of(language.order));
}

inline QString of(const Legacy::UnglossedSigns &placeholder)
{
    QStringList signs;
    for (qint64 id : placeholder.signIds)
        signs.append(QString::number(id));
    return QString::number(placeholder.glossId) + QStringLiteral(": ") + signs.join(QLatin1Char(','));
}

template<typename Item>
QStringList list(const QList<Item> &items)
{
    // Each item goes through the overload of of() that matches its type.
    QStringList texts;
    for (const Item &item : items)
        texts.append(of(item));
    return texts;
}

} // namespace StoreTexts
