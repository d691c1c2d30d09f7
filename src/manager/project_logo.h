#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The dictionary logo `project_logo.png` in a dictionary folder, converted
// from a picture with the shipped ffmpeg and at most 200 pixels high.
class ProjectLogo
{
    Q_DECLARE_TR_FUNCTIONS(ProjectLogo)

public:
    static constexpr int kMaxHeight = 200;
    static constexpr int kTimeoutMs = 60000;

    // The logo of the dictionary folder, or an empty text when it has none.
    static QString getProjectLogo(const QString &projectDir);

    // Converts `picture` into the folder's logo, or deletes the logo when
    // `picture` is empty. The logo is replaced only by a finished
    // conversion. Returns an empty text on success, else what went wrong.
    static QString saveProjectLogo(const QString &picture, const QString &projectDir, const QString &ffmpeg,
                                   int timeoutMs = kTimeoutMs);

    // The ffmpeg arguments converting `picture` of `height` pixels to `target`.
    static QStringList conversionArguments(const QString &picture, int height, const QString &target);

private:
    // Runs ffmpeg; an empty text when `target` was written.
    static QString convert(const QString &picture, const QString &target, const QString &ffmpeg, int timeoutMs);
};
