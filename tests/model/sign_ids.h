#pragma once

#include "model/sign_records.h"

#include <QList>
#include <QStringList>

// The ids of `signs` as their JSON texts, in order.
inline QStringList idsOf(const QList<SignPtr> &signs)
{
    QStringList ids;
    for (const SignPtr &sign : signs)
        ids.append(QString::fromStdString(sign->id.dump()));
    return ids;
}
