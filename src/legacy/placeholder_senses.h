#pragma once

#include <QtGlobal>

struct UpgradeTools;

// Replaces the senses that old releases marked as having no gloss (a gloss
// text beginning with "###") by a new empty sense of the same sign, which
// takes over their example sentences, grammar category, extra media and the
// sign's dialects.
class PlaceholderSenses
{
public:
    explicit PlaceholderSenses(UpgradeTools &tools)
        : tools(tools)
    {
    }

    void replaceAll();

private:
    void replace(qint64 placeholder, qint64 signId);
    void moveExtraMedia(qint64 placeholder, qint64 replacement, qint64 signId);

    UpgradeTools &tools;
};
