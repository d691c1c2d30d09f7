#pragma once

#include "model/media_wrapper.h"

#include <QPair>
#include <QSize>
#include <QVariantMap>
#include <functional>

struct TranscodeSettings;

// One video (a sign, sentence or extra video) with the folder it is to be
// imported into and the id of the record that owns it. Building it probes the
// file with ffmpeg; the import copies the video when it already lies in the
// dictionary or the size setting is "super", else transcodes it to H.264
// without sound through temporary files.
class VideoWrapper : public MediaWrapper
{
    Q_OBJECT

public:
    explicit VideoWrapper(const MediaObject &media, const QString &destination = QString(),
                          std::optional<qint64> ownerId = std::nullopt, QObject *parent = nullptr,
                          const MediaImportContext &context = MediaImportContext::fromApp());

    // Probe results.
    QVariantMap info_dict;
    QVariant get_info(const QString &key) const { return info_dict.value(key); }
    int fwidth() const;
    int fheight() const;
    QSize fsize() const { return {fwidth(), fheight()}; }
    std::optional<QString> fps() const;
    std::optional<qint64> bitrate() const;
    // Seconds; nothing when unknown.
    std::optional<double> duration() const;
    // No duration, a zero duration, or no picture to read.
    bool isCorrupt() const;

    QString newPath() const override;
    void save2dir() override;
    double progressDuration() const override { return duration().value_or(0); }

    // Blocking re-transcode into temporary files: (copy of the source,
    // output). `keepGoing`, asked every tenth of a second while ffmpeg runs,
    // may stop the run by answering false. The output is empty when the run
    // failed or was stopped (its file is removed then); both are empty when
    // no temporary file could be made. The caller removes the files.
    QPair<QString, QString> transcodeAgain(const std::function<bool()> &keepGoing = {});

private:
    void set_info();
    QString filterChain(const TranscodeSettings &settings) const;
    void finishCopy(const QString &target, bool copied);
    void onOutput(const QByteArray &chunk) override;
    void onRunEnded() override;
    int transcodeTimeoutMs() const;
};
