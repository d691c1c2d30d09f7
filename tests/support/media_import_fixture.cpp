/*
 * Gives import tests a temporary dictionary folder and an import context whose callbacks append to
 * removals and stats. It adds helpers to run an import to its end and to set the transcode size.
 */
#include "media_import_fixture.h"

#include "core/settings_store.h"
#include "model/media_wrapper.h"

#include <QDir>
#include <QTest>

bool MediaImportFixture::makeDictionary()
{
    dictionary = work.filePath(QStringLiteral("dict"));
    bool made = true;
    for (const char *folder : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
        made = QDir().mkpath(dictionary + QLatin1Char('/') + QLatin1String(folder)) && made;
    return made;
}

MediaImportContext MediaImportFixture::context(const QString &ffmpeg)
{
    MediaImportContext made;
    made.ffmpeg = ffmpeg;
    made.projectDir = dictionary;
    // The callbacks capture this, so the context must not outlive the fixture.
    made.addPossibleRemoval = [this](const QString &path) { removals.append(path); };
    made.transcodeStats = [this](const QString &source, const QString &result) { stats.append({source, result}); };
    return made;
}

void MediaImportFixture::import(MediaWrapper &wrapper)
{
    wrapper.save2dir();
    // Polls for up to sixty seconds; a timeout fails the running test.
    QTRY_VERIFY_WITH_TIMEOUT(wrapper.complete(), 60000);
}

QString MediaImportFixture::standIn(MediaMaker::StandIn &fake, const QString &name)
{
    return fake.install(work.filePath(name));
}

void MediaImportFixture::setSize(const QString &size)
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("Testing"), QStringLiteral("1"));
    settings->setValue(QStringLiteral("Transcoding/current_size"), size);
    settings->sync();
}
