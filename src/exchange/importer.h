#pragma once

#include <QObject>
#include <QString>
#include <optional>

class ProjectManager;
class QProgressDialog;

// Imports a Pelda archive as a dictionary and opens it. The archive is
// unpacked into a work folder beside the destination (see ArchiveUnpacker)
// and put in place only when it is whole; a dictionary it replaces is set
// aside under its displaced name meanwhile and comes back when anything
// fails.
class Importer : public QObject
{
    Q_OBJECT

public:
    explicit Importer(ProjectManager *manager);

    // Asks for an archive (none given) and the destination, imports the
    // archive and opens the result.
    void importProject(const QString &archivePath = QString());

    // Runs the import chooser until a valid archive is chosen or the user
    // gives up.
    std::optional<QString> getFilename();
    // A ZIP archive holding a dictionary's main file below a top folder,
    // whose dictionary id can name a file.
    bool isValidArchive(const QString &path);
    // Asks whether a dictionary of one read-write state replaces one of the
    // other; true at once when they are equal.
    bool replaceDiffPerm(bool archiveReadWrite, bool existingReadWrite);
    // Unpacks the archive into the new folder `folder` without opening it
    // (for a comparison of versions): the dictionary's main file there, or
    // nothing after the import's own message when it failed or was
    // cancelled (the folder is then removed).
    std::optional<QString> unpackOnly(const QString &archive, const QString &folder);

private:
    struct Destination
    {
        QString archive;
        QString location;
        QString name;
        bool replace = false;
    };
    // Asks for the destination; none when the user cancels. `back` is set
    // when they went back to choosing the archive.
    std::optional<Destination> askDestination(const QString &archive, bool &back);
    void doImport(const Destination &destination);
    bool unpack(const Destination &destination, const QString &work);
    bool putInPlace(const Destination &destination, const QString &work);
    bool replaceFolder(const QString &folder, const QString &work);
    void open(const Destination &destination);
    void showInvalid(const QString &path);
    void showCannotOverwriteMessage(const QString &folder);
    void tell(const QString &title, const QString &text, bool warning = false);

    ProjectManager &pm;
};
