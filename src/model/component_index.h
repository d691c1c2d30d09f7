#pragma once

#include "model/sign_records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The signs of a dictionary by component code, for the search by form: each
// code is numbered once, and each number leads to the positions of the signs
// that carry it, in list order; a search intersects those lists instead of
// comparing every sign's codes as texts.
//
// The index follows the list of signs it was built for by sharing it: any
// change of the dictionary's list (a save replaces a sign's record, a load
// builds a new list) makes the list its own copy, and the index is built
// again at the next search. A record's codes are never changed in place.
class ComponentIndex
{
public:
    // The positions in `signs` of the signs that carry every code of `codes`
    // (at least one), in list order.
    std::vector<int> signsWithCodes(const QList<SignPtr> &signs, const QStringList &codes);

private:
    void buildFor(const QList<SignPtr> &signs);
    // The number of `code`, given on first sight.
    int numberOf(const QString &code);
    // The positions of the signs with `code`; null for a code no sign has.
    const std::vector<int> *positionsOf(const QString &code) const;

    QList<SignPtr> m_signs;
    QHash<QString, int> m_codeNumbers;
    std::vector<std::vector<int>> m_positions; // by code number
};
