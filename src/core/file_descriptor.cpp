/*
 * Loops write() until every byte is out and retries on EINTR. A zero-byte write counts as failure,
 * so the loop cannot spin.
 */
#include "core/file_descriptor.h"

#include <cerrno>

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}
