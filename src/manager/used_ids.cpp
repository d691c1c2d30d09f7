#include "manager/used_ids.h"

#include "model/project.h"

#include <QFileInfo>

namespace UsedIds {

namespace {

bool is(const Json &value, qint64 id)
{
    return value.is_number_integer() ? value.get<qint64>() == id : JsonStore::toInteger(value) == id;
}

bool inSign(const Sign &sign, qint64 id)
{
    if (is(sign.id, id))
        return true;
    for (const Sense &sense : sign.senses) {
        if (is(sense.id, id))
            return true;
        for (const Sentence &sentence : sense.sentences) {
            if (is(sentence.id, id))
                return true;
        }
    }
    for (const ExtraMediaFile &file : sign.extra_media_files) {
        if (is(file.id, id))
            return true;
    }
    return false;
}

} // namespace

bool inUse(const Project &project, qint64 id)
{
    if (project.old_sense_ids.count(Json(id)))
        return true;
    for (const SignPtr &sign : project.signs) {
        if (inSign(*sign, id))
            return true;
    }
    return QFileInfo::exists(project.project_dir() + QStringLiteral("/_signs/") + QString::number(id)
                             + QStringLiteral(".json"));
}

} // namespace UsedIds
