#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A component code with its category, its folder in the component image tree
// and its pictures. Only a component code (one to four lower-case
// hexadecimal digits) ever becomes part of a path; any other text has no
// folder and no picture.
class Component : public QObject
{
    Q_OBJECT

public:
    // `dir` is the image tree.
    Component(const QString &code, const QString &dir, QObject *parent = nullptr);

    QString code;
    QString type; // the category word
    QString dir;
    QString pth; // the code's folder; empty when it cannot be found

    // The kind of picture chosen in the settings ("photo", "drawing" or
    // "signwriting"; "photo" when not set), read on each call.
    static QString iconType();
    // The picture file names of `code`, in the order tried for `imageType`;
    // none for an unknown kind.
    static QStringList candidates(const QString &code, const QString &imageType);

    // The code's picture for the current kind; empty for a location code
    // and when there is none.
    QString getIconPth() const;
    // The picture a handshape group's tile shows for this group code: the
    // group code's picture with "_folder.png" for its extension, or the
    // symbol itself for SignWriting; empty when the code has no picture.
    QString tilePth() const;
    // The larger photo for tooltips, when the code's folder has one.
    QStringList photo_help_pths() const;
    // The folder of `code` in `category`: the greatest group folder not above
    // the code ("100" when there is none), then the code.
    QString get_code_path(const QString &category, const QString &code) const;
};
