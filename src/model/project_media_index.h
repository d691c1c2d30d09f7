#pragma once

#include "model/media_hashes.h"

class Project;

// The media records of a dictionary in memory, as the hash look-ups walk
// them: sign videos in sign order; sentence videos through signs, senses and
// sentences in order; extra videos and pictures of every sign in order.
class ProjectMediaIndex : public MediaRecordIndex
{
public:
    explicit ProjectMediaIndex(const Project &project);

    void visitMedia(Kind kind, const Visitor &visit) const override;

    // The path of the first record of `kind` whose hash is `hash`.
    std::optional<QString> firstPathWithHash(Kind kind, const QString &hash) const;

private:
    const Project &m_project;
};
