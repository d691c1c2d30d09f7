#pragma once

#include <QtGlobal>
#include <optional>

// The number of signs the dictionary file holds (`signCount`), kept up to
// date after a save without listing the sign files: the count the file holds
// when it is stamped, plus the signs this session's sign-file writes added or
// removed since the file last took a count from this session.
//
// A count the file did not hold, one that differed from the signs found when
// the dictionary was read, or one that would fall below zero cannot be built
// on: the sign files are then counted on disk.
class SignCountKeeper
{
public:
    // The file held `stored` (-1: no count) when the dictionary was read, and
    // the load found `found` signs.
    void loaded(qint64 stored, qint64 found);
    // A sign-file write added (+1) or removed (-1) a sign.
    void changed(qint64 change) { m_pending += change; }
    // The count for a file that holds `stored` (-1: no count) now; nothing
    // when the sign files must be counted on disk instead.
    std::optional<qint64> next(qint64 stored) const;
    // The file took a count that holds every change of this session.
    void written();

    qint64 pending() const { return m_pending; }

private:
    qint64 m_pending = 0;
    bool m_trusted = false;
};
