#pragma once

#include "dictionary_folder.h"
#include "media_maker.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <memory>

// A dictionary with sign 7: its video "cat_id7.mp4", one sense with the
// sentence video "hi_id31.mp4", the extra videos "ex1_id1.mp4" and
// "ex2_id2.mp4", the extra picture "pic_id3.png" and the extra video
// "gone_id4.mp4" (which a test may remove once the dictionary is open).
// Media files are short and made by ffmpeg.
struct SignMediaFixture
{
    std::unique_ptr<DictionaryFolder> folder;

    explicit SignMediaFixture(const QString &name)
    {
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/") + name);
        folder->writeProject(DictionaryFolder::projectObject());
        Json sign = DictionaryFolder::signObject(7, 3);
        sign["path"] = "/_signs/cat_id7.mp4";
        sign["hash"] = "cathash";
        sign["senses"][0]["sentences"] = Json::array(
            {Json{{"id", 31}, {"path", "/_sentences/hi_id31.mp4"}, {"hash", "hihash"}, {"sentenceTexts", Json::array()}}});
        sign["extraMediaFiles"] = Json::array({extra(1, "/_extra_videos/ex1_id1.mp4"), extra(3, "/_extra_pictures/pic_id3.png"),
                                               extra(2, "/_extra_videos/ex2_id2.mp4"), extra(4, "/_extra_videos/gone_id4.mp4")});
        folder->writeSign(7, sign);
        makeVideo(path("_signs/cat_id7.mp4"));
        makeVideo(path("_sentences/hi_id31.mp4"));
        makeVideo(path("_extra_videos/ex1_id1.mp4"));
        makeVideo(path("_extra_videos/ex2_id2.mp4"));
        makePicture(path("_extra_pictures/pic_id3.png"));
        makeVideo(path("_extra_videos/gone_id4.mp4"));
    }

    QString path(const QString &relative) const { return folder->dir() + QLatin1Char('/') + relative; }

    // A file chosen from outside the dictionary.
    static QString outside(const QString &name)
    {
        return TestRegistry::sandbox() + QStringLiteral("/chosen/") + name;
    }

    static Json extra(qint64 id, const char *path)
    {
        return Json{{"id", id}, {"path", path}, {"hash", std::string("hash") + std::to_string(id)}};
    }

    // A copy of one short video made once per test run.
    static QString makeVideo(const QString &path)
    {
        static const QString made = MediaMaker::video(TestRegistry::sandbox() + QStringLiteral("/made/video.mp4"),
                                                      QSize(64, 48), 0.4, 10);
        return copied(made, path);
    }

    static QString makePicture(const QString &path)
    {
        return MediaMaker::picture(path, QSize(40, 30));
    }

    static QString copied(const QString &source, const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        return QFile::copy(source, path) ? path : QString();
    }
};
