/*
 * Walks the signs of a Project in order for one kind of media record and hands each record's path
 * and hash to a visitor. The visitor returning true ends the whole walk at once, which
 * firstPathWithHash uses to stop at the first matching record.
 */
#include "model/project_media_index.h"

#include "model/project.h"

ProjectMediaIndex::ProjectMediaIndex(const Project &project)
    : m_project(project)
{
}

// Only records of `kind` are visited; a true result ends the walk across all remaining signs, not
// just the current one.
void ProjectMediaIndex::visitMedia(Kind kind, const Visitor &visit) const
{
    for (const SignPtr &sign : m_project.signs) {
        switch (kind) {
        case Kind::Sign:
            if (visit(sign->path, sign->hash))
                return;
            break;
        case Kind::Sentence:
            for (const Sense &sense : sign->senses) {
                for (const Sentence &sentence : sense.sentences) {
                    if (visit(sentence.path, sentence.hash))
                        return;
                }
            }
            break;
        case Kind::Extra:
            for (const ExtraMediaFile &file : sign->extra_media_files) {
                if (visit(file.path, file.hash))
                    return;
            }
            break;
        }
    }
}

std::optional<QString> ProjectMediaIndex::firstPathWithHash(Kind kind, const QString &hash) const
{
    std::optional<QString> found;
    visitMedia(kind, [&](const QString &path, const MediaHash &recordHash) {
        if (recordHash != hash)
            return false;
        found = path;
        return true;
    });
    return found;
}
