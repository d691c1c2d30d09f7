#pragma once

#include "legacy/dialect.h"
#include "legacy/store_records.h"
#include "model/media_object.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class ProjectUpdater;

// One sign of an old dictionary at a time, read through the upgrade driver
// into media records and values per sense, as the conversion to the current
// layout walks the dictionary.
//
// Media records name files in the media folders beside the old dictionary
// file. A stored file name counts only as a bare name inside its folder: a
// name holding a folder part, "..", or nothing gives no media record.
class SignModelUpdater : public QObject
{
    Q_OBJECT

public:
    // An example sentence: its id, its video row (the record when the file
    // name is usable, else the name as stored) and its texts.
    struct Sentence
    {
        qint64 id = 0;
        QVariant videoId;
        QVariant videoName;
        std::optional<MediaObject> video;
        Legacy::SentenceTexts texts;

        friend bool operator==(const Sentence &, const Sentence &) = default;
    };

    // Loads `signId` at once when given (the driver, still without a file,
    // gives none).
    explicit SignModelUpdater(ProjectUpdater *parent, std::optional<qint64> signId = std::nullopt,
                              std::optional<qint64> glossId = std::nullopt);

    // Reads the sign: without a dictionary folder nothing changes; an empty
    // id, or one no sign has, leaves the model cleared. `modelReset` follows
    // when `reset_model` is set.
    void load(std::optional<qint64> signId, std::optional<qint64> glossId = std::nullopt, bool reset_model = true);
    void clear();

    // The media folder of a media type: "signs" (also for "sign", "gloss"
    // and any other type), "sentences" ("sent"), "extra_videos"
    // ("ex_video"), "extra_pictures" ("ex_picture").
    QString get_root(const QString &mediaType = QStringLiteral("sign")) const;
    // The folder of the driver's current file; nothing without one.
    std::optional<QString> data_dir() const;

    std::optional<qint64> sign_id;
    std::optional<qint64> gloss_id;
    QList<MediaObject> sign_video;
    QList<Legacy::Gloss> gloss_list;
    Legacy::ById<QList<Sentence>> sentence_dict;
    Legacy::ById<QList<Legacy::Dialect>> dialect_dict;
    Legacy::ById<QList<Legacy::GramCat>> gram_cat_dict;
    QList<MediaObject> extra_videos;
    QList<MediaObject> extra_pictures;
    QStringList component_list;
    Legacy::LanguageTexts extra_text_dict;

Q_SIGNALS:
    void modelReset();

private:
    ProjectUpdater *driver() const;
    std::optional<MediaObject> mediaObject(const QString &name, const QString &mediaType,
                                           const QVariant &id = QVariant(qint64(0))) const;
    QList<MediaObject> extraMedia(const QList<Legacy::MediaLink> &links, const QString &mediaType) const;
    void readSenses(qint64 signId);
    void readTexts(qint64 signId);
    void clearAndReset(bool resetModel);
};
