#include "model/extra_folder_check.h"

#include "app/dialog_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

const QStringList &allowedFolders()
{
    static const QStringList names = {
        QStringLiteral("_signs"),  QStringLiteral("_sentences"),   QStringLiteral("_extra_videos"),
        QStringLiteral("_extra_pictures"), QStringLiteral("signs"), QStringLiteral("sentences"),
        QStringLiteral("extra_videos"), QStringLiteral("extra_pictures")};
    return names;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ExtraFolderCheck", text);
}

// Collects, top-down, the folders below `folder` with names not allowed;
// a folder inside a collected one is collected too, after it.
void collect(const QString &folder, bool insideExtra, QStringList &found)
{
    QStringList folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext())
        folders.append(it.next());
    folders.sort();
    QList<bool> extra;
    // Another session's write probe, there for a moment, is left to it.
    folders.removeIf([insideExtra](const QString &path) {
        return !insideExtra && QFileInfo(path).fileName().startsWith(ExtraFolderCheck::writeProbePrefix());
    });
    for (const QString &path : folders) {
        extra.append(insideExtra || !allowedFolders().contains(QFileInfo(path).fileName()));
        if (extra.last())
            found.append(path);
    }
    for (qsizetype i = 0; i < folders.size(); ++i)
        collect(folders.at(i), extra.at(i), found);
}

} // namespace

ExtraFolderCheck::ExtraFolderCheck(const QString &projectDir)
    : m_projectDir(QDir::cleanPath(projectDir))
{
}

void ExtraFolderCheck::run()
{
    const QStringList folders = findExtraFolders();
    if (folders.isEmpty())
        return;
    bool failed = false;
    const QStringList destinations = moveOut(folders, failed);
    if (!failed)
        showMovedDialog(destinations);
}

QStringList ExtraFolderCheck::findExtraFolders() const
{
    QStringList found;
    collect(m_projectDir, false, found);
    return found;
}

QStringList ExtraFolderCheck::moveOut(const QStringList &folders, bool &failed) const
{
    const QFileInfo dictionary(m_projectDir);
    const QString parent = dictionary.path();
    const QString prefix = dictionary.fileName() + QLatin1Char('_');
    QStringList destinations;
    int counter = 1;
    failed = false;
    for (const QString &folder : folders) {
        const QString relative = QDir(m_projectDir).relativeFilePath(folder);
        QString destination = parent + QLatin1Char('/') + prefix + QString(relative).replace(QLatin1Char('/'), QLatin1Char('_'));
        while (QFileInfo::exists(destination))
            destination += QLatin1Char('_') + QString::number(counter++);
        if (QDir().rename(folder, destination))
            destinations.append(destination);
        else
            failed = true;
    }
    return destinations;
}

void ExtraFolderCheck::showMovedDialog(const QStringList &destinations) const
{
    const bool one = destinations.size() == 1;
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    QDialog dialog(QApplication::activeWindow(), Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setObjectName(QStringLiteral("ExtraFolderDialog"));
    dialog.setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(&dialog);

    auto *headline = new QLabel(QStringLiteral("<center><b style='color:%1;'>%2</b></center>")
                                    .arg(highlight,
                                         one ? tr("An extra folder was found while opening this dictionary.")
                                             : tr("Extra folders were found while opening this dictionary.")));
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/move_folder.png")));
    picture->setAlignment(Qt::AlignCenter);
    QString moved = one ? tr("This folder have been moved to:") : tr("These folders have been moved to:");
    for (const QString &destination : destinations)
        moved += QStringLiteral("<br><span style='color:%1;'>%2</span>").arg(highlight, destination.toHtmlEscaped());
    auto *list = new QLabel(QStringLiteral("<center>%1</center>").arg(moved));
    list->setObjectName(QStringLiteral("movedFoldersLabel"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    layout->addWidget(headline);
    layout->addWidget(picture);
    layout->addWidget(list);
    layout->addSpacing(24);
    layout->addWidget(buttons);
    DialogAnswerer::run(dialog);
}
