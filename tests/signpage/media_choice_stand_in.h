#pragma once

#include "signpage/media_choice.h"

#include <QList>
#include <QStringList>

// Stands in for the main window's media choice: hands out the queued answers
// in turn (nothing when none is left) and records what it was asked.
class MediaChoiceStandIn : public MediaChoice
{
public:
    QList<std::optional<MediaChoiceAnswer>> answers;
    QStringList asked;
    int pauses = 0;

    std::optional<MediaChoiceAnswer> getMediaFile(const QString &mediaType, bool change = false) override
    {
        asked << QStringLiteral("getMediaFile %1 %2").arg(mediaType).arg(change);
        return next();
    }

    std::optional<MediaChoiceAnswer> changeCurrentMedia(const QString &origFilename, const QString &mediaType) override
    {
        asked << QStringLiteral("changeCurrentMedia %1 %2").arg(origFilename, mediaType);
        return next();
    }

    void pauseVideo() override { ++pauses; }

private:
    std::optional<MediaChoiceAnswer> next()
    {
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};
