#pragma once

#include <QDialog>
#include <QStringList>

// Shows the part of the release notes shipped with the program (the file
// RELEASE_NOTES in the docs folder) that belongs to the running version.
class ReleaseNotesDlg : public QDialog
{
    Q_OBJECT

public:
    ReleaseNotesDlg(const QString &programVersion, const QString &displayVersion, QWidget *parent);

    QSize sizeHint() const override;

    static QString releaseNotesPath();

    // The rich text shown for `version`, read from the file at `path`
    // (the shipped one by default).
    static QString getReleaseNotes(const QString &version, const QString &path = releaseNotesPath());
    // The lines of `version`'s sections in the file at `path`, converted.
    static QStringList getReleaseLines(const QString &path, const QString &version);
    // The rich text made from converted lines.
    static QString buildNotes(const QStringList &lines);
};
