/*
 * Trust comes only from a load whose stored count matched the signs found, or from a write; `next`
 * then adds the pending changes.
 */
#include "model/sign_count_keeper.h"

void SignCountKeeper::loaded(qint64 stored, qint64 found)
{
    m_pending = 0;
    m_trusted = stored >= 0 && stored == found;
}

std::optional<qint64> SignCountKeeper::next(qint64 stored) const
{
    if (!m_trusted || stored < 0 || stored + m_pending < 0)
        return std::nullopt;
    return stored + m_pending;
}

void SignCountKeeper::written()
{
    m_pending = 0;
    m_trusted = true;
}
