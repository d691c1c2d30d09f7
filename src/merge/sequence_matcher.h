#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <tuple>

// Ratcliff/Obershelp sequence matching of two sequences (the characters of
// two texts, or two word lists): the longest common block is matched first,
// then the parts on either side of it, recursively. No element is junk, but
// in a second sequence of 200 elements or more an element that occurs more
// than one time in a hundred (plus one) is "popular" and does not start a
// match. Gives the matching blocks, the edit operations and the similarity
// ratio 2·M/T (1.0 for two empty sequences).
template<typename T>
class SequenceMatcher
{
public:
    struct Block
    {
        int a = 0;
        int b = 0;
        int size = 0;
        bool operator<(const Block &other) const
        {
            return std::tie(a, b, size) < std::tie(other.a, other.b, other.size);
        }
    };
    enum class Tag { Replace, Delete, Insert, Equal };
    struct OpCode
    {
        Tag tag;
        int a1, a2, b1, b2;
        bool operator==(const OpCode &) const = default;
    };

    SequenceMatcher(QList<T> a, QList<T> b)
        : a(std::move(a))
        , b(std::move(b))
    {
        chainB();
    }

    Block findLongestMatch(int alo, int ahi, int blo, int bhi) const
    {
        int besti = alo;
        int bestj = blo;
        int bestsize = 0;
        QHash<int, int> j2len;
        for (int i = alo; i < ahi; ++i) {
            QHash<int, int> newj2len;
            const auto found = b2j.constFind(a[i]);
            if (found != b2j.constEnd()) {
                for (int j : *found) {
                    if (j < blo)
                        continue;
                    if (j >= bhi)
                        break;
                    const int k = j2len.value(j - 1, 0) + 1;
                    newj2len.insert(j, k);
                    if (k > bestsize) {
                        besti = i - k + 1;
                        bestj = j - k + 1;
                        bestsize = k;
                    }
                }
            }
            j2len = std::move(newj2len);
        }
        // Popular elements never start a match but do extend one.
        while (besti > alo && bestj > blo && a[besti - 1] == b[bestj - 1]) {
            --besti;
            --bestj;
            ++bestsize;
        }
        while (besti + bestsize < ahi && bestj + bestsize < bhi && a[besti + bestsize] == b[bestj + bestsize])
            ++bestsize;
        return {besti, bestj, bestsize};
    }

    QList<Block> matchingBlocks() const
    {
        const int la = int(a.size());
        const int lb = int(b.size());
        QList<std::tuple<int, int, int, int>> queue{{0, la, 0, lb}};
        QList<Block> blocks;
        while (!queue.isEmpty()) {
            const auto [alo, ahi, blo, bhi] = queue.takeLast();
            const Block x = findLongestMatch(alo, ahi, blo, bhi);
            if (x.size == 0)
                continue;
            blocks.append(x);
            if (alo < x.a && blo < x.b)
                queue.append({alo, x.a, blo, x.b});
            if (x.a + x.size < ahi && x.b + x.size < bhi)
                queue.append({x.a + x.size, ahi, x.b + x.size, bhi});
        }
        std::sort(blocks.begin(), blocks.end());
        QList<Block> joined;
        Block current;
        for (const Block &next : blocks) {
            if (current.a + current.size == next.a && current.b + current.size == next.b) {
                current.size += next.size;
            } else {
                if (current.size)
                    joined.append(current);
                current = next;
            }
        }
        if (current.size)
            joined.append(current);
        joined.append({la, lb, 0});
        return joined;
    }

    QList<OpCode> opCodes() const
    {
        int i = 0;
        int j = 0;
        QList<OpCode> answer;
        for (const Block &block : matchingBlocks()) {
            if (i < block.a && j < block.b)
                answer.append({Tag::Replace, i, block.a, j, block.b});
            else if (i < block.a)
                answer.append({Tag::Delete, i, block.a, j, block.b});
            else if (j < block.b)
                answer.append({Tag::Insert, i, block.a, j, block.b});
            i = block.a + block.size;
            j = block.b + block.size;
            if (block.size)
                answer.append({Tag::Equal, block.a, i, block.b, j});
        }
        return answer;
    }

    double ratio() const
    {
        int matches = 0;
        for (const Block &block : matchingBlocks())
            matches += block.size;
        const qsizetype length = a.size() + b.size();
        return length ? 2.0 * matches / double(length) : 1.0;
    }

private:
    void chainB()
    {
        for (int j = 0; j < b.size(); ++j)
            b2j[b[j]].append(j);
        const int n = int(b.size());
        if (n < 200)
            return;
        const int ntest = n / 100 + 1;
        b2j.removeIf([ntest](const auto &entry) { return entry.value().size() > ntest; });
    }

    QList<T> a;
    QList<T> b;
    QHash<T, QList<int>> b2j;
};

// The ratio of two texts, character by character (code points).
inline double textRatio(const QString &a, const QString &b)
{
    return SequenceMatcher<uint>(a.toUcs4(), b.toUcs4()).ratio();
}
