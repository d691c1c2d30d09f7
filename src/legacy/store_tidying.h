#pragma once

struct UpgradeTools;

// The tidying of an old dictionary's rows that came with release 0.8.5:
// the display order of the written languages, and the removal of links,
// sentences, components and extra texts that no sign uses any more.
class StoreTidying
{
public:
    explicit StoreTidying(UpgradeTools &tools)
        : tools(tools)
    {
    }

    // False when the user cancelled.
    bool run();

private:
    bool orderLanguages();
    void removeOrphanedExtraMediaLinks(bool videos);
    void removeUnusedSentences();
    void removeOrphanedSenseLinks();
    void removeUnusedComponents();
    void removeOrphanedExtraTexts();

    UpgradeTools &tools;
};
