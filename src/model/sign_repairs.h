#pragma once

#include "model/sign_records.h"

class Project;

// The checks a loaded sign passes: whether its file must be rewritten
// (duplicate sense ids, null texts, mis-ordered extra media, unsorted texts
// or dialects) and the repairs made on the way (extra media whose file is
// gone are dropped; extra pictures a web browser cannot show are converted
// to PNG files).
class SignRepairs
{
public:
    explicit SignRepairs(Project &project);

    // Runs every check on `sign`; true when its file should be rewritten.
    bool check(Sign &sign);
    // Before a sign object becomes a record: a `path` that is missing or not
    // a text names again the video in `_signs` that carries the sign's id,
    // or becomes an empty text. True when the object was repaired.
    bool repairVideoPath(Json &sign);

    // True when the extra media are not videos first, then the others, each
    // group by ascending id.
    static bool extraMediaOutOfOrder(const Sign &sign);
    // The extra pictures a web browser cannot show (not GIF, JPEG or PNG).
    static QList<int> picturesToConvert(const Sign &sign);

private:
    static bool hasNullExtraText(const Sign &sign);
    static bool dropMissingExtraMedia(Sign &sign);
    static bool hasUnsortedSense(const Sign &sign);
    bool convertPictures(Sign &sign);

    Project &m_project;
};
