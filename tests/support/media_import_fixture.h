#pragma once

#include "media_maker.h"
#include "model/media_import_context.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MediaWrapper;

// What the import-wrapper tests share: a work folder holding a dictionary
// folder, an import context that records queued removals and transcode
// results, ffmpeg stand-ins and the transcode size.
class MediaImportFixture
{
protected:
    QTemporaryDir work;
    QString dictionary;
    QStringList removals;
    QList<QPair<QString, QString>> stats;

    // Makes the dictionary folder "dict" of the work folder with its four
    // media folders (an import never makes them).
    bool makeDictionary();
    MediaImportContext context(const QString &ffmpeg = MediaMaker::ffmpeg());
    // Runs an import to its end.
    static void import(MediaWrapper &wrapper);
    // A stand-in for ffmpeg in the work folder's subfolder `name`.
    QString standIn(MediaMaker::StandIn &fake, const QString &name);
    // Switches the testing tools on and picks the transcode size.
    static void setSize(const QString &size);
};
