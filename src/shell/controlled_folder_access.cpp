/*
 * Checks whether Windows Defender's Controlled Folder Access is on and covers the working folder,
 * and if so warns the user and asks whether to go on. enabled and protectedFolders read the
 * registry on Windows only, and elsewhere report off and no folders. isProtected compares
 * normalised paths, folder by folder. check combines the three: 0 when no warning was needed, 1
 * when the user chose Yes, 2 otherwise.
 */
#include "shell/controlled_folder_access.h"

#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

#if defined(Q_OS_WIN)
#include <QSettings>
#include <memory>
#endif

namespace ControlledFolderAccess {

namespace {

#if defined(Q_OS_WIN)
const QString kAccessKey = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows Defender\\Windows Defender Exploit Guard\\Controlled Folder Access");

// The key in the program's own registry view, or else in the other one.
std::unique_ptr<QSettings> openKey(const QString &key)
{
    // The native view is tried first, then the 32-bit and 64-bit ones; a key counts as found only
    // when it opens without error and holds at least one entry.
    for (auto format : {QSettings::NativeFormat, QSettings::Registry32Format, QSettings::Registry64Format}) {
        auto settings = std::make_unique<QSettings>(key, format);
        if (settings->status() == QSettings::NoError && !settings->allKeys().isEmpty())
            return settings;
    }
    return nullptr;
}
#endif

// "C:\Users\me\Docs\" becomes "C:/Users/me/Docs"; a lone "/" and a drive root such as "C:/" keep
// their slash.
QString normalised(QString path)
{
    // Registry paths use backslashes whatever platform reads them.
    QString clean = QDir::cleanPath(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')) && !clean.endsWith(QStringLiteral(":/")))
        clean.chop(1);
    return clean;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ControlledFolderAccess", text);
}

} // namespace

int enabled()
{
#if defined(Q_OS_WIN)
    if (auto key = openKey(kAccessKey))
        return key->value(QStringLiteral("EnableControlledFolderAccess"), 0).toInt();
#endif
    return 0;
}

QStringList protectedFolders()
{
#if defined(Q_OS_WIN)
    if (auto key = openKey(kAccessKey + QStringLiteral("\\ProtectedFolders")))
        return key->childKeys();
#endif
    return {};
}

bool isProtected(const QString &path, const QStringList &folders)
{
    const Qt::CaseSensitivity caseRule =
#if defined(Q_OS_WIN)
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    const QString target = normalised(path);
    for (const QString &folder : folders) {
        const QString root = normalised(folder);
        // An empty entry is skipped, because it would become the prefix "/" and match every
        // absolute path.
        if (root.isEmpty())
            continue;
        if (target.compare(root, caseRule) == 0)
            return true;
        // The appended "/" keeps "C:/Data" from matching "C:/Database"; a root like "C:/" already
        // ends in one.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (target.startsWith(prefix, caseRule))
            return true;
    }
    return false;
}

int check(const QString &workingDir)
{
    if (enabled() == 0 || !isProtected(workingDir, protectedFolders()))
        return 0;
    // The paths are shown in the highlight colour and escaped, because the message is rich text.
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    const QString coloured = QStringLiteral("<span style='color: %1;'>%2</span>");
    QMessageBox box(QMessageBox::Warning, tr("Starting Talvo..."),
                    QStringLiteral("<b>%1</b><br>%2 %3<br><br>%4 %5 %6<br><br><b>%7</b>")
                        .arg(tr("You have 'Controlled folder access' enabled on your computer."),
                             tr("Talvo needs access to this folder:"),
                             coloured.arg(highlight, QDir::toNativeSeparators(workingDir).toHtmlEscaped()),
                             tr("Allow Talvo through 'Controlled folder access' in 'Settings' to avoid further errors."),
                             tr("Application path:"),
                             coloured.arg(highlight, QApplication::applicationFilePath().toHtmlEscaped()),
                             tr("Then close and restart Talvo.")));
    box.setObjectName(QStringLiteral("controlledFolderAccessBox"));
    box.setWindowIcon(QIcon(QStringLiteral(":/talvo.ico")));
    box.setInformativeText(tr("Continue starting Talvo?"));
    QPushButton *yes = box.addButton(QCoreApplication::translate("Exporter", "Yes"), QMessageBox::YesRole);
    yes->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *no = box.addButton(QCoreApplication::translate("Exporter", "No"), QMessageBox::NoRole);
    no->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    // "No" is the default, so pressing Enter does not continue starting.
    box.setDefaultButton(no);
    // Any answer but "Yes", including closing the box, gives 2.
    return DialogAnswerer::ask(box) == yes ? 1 : 2;
}

} // namespace ControlledFolderAccess
