/*
 * Gives each DialogType a fixed text form for building settings keys.
 */
#include "exchange/dialog_type.h"

QString dialogTypeText(DialogType type)
{
    // A value with no case keeps the name empty, which gives just "DialogType.".
    const char *name = "";
    switch (type) {
    case DialogType::OPEN_PROJECT: name = "OPEN_PROJECT"; break;
    case DialogType::IMPORT_PROJECT: name = "IMPORT_PROJECT"; break;
    case DialogType::EXPORT_PROJECT: name = "EXPORT_PROJECT"; break;
    case DialogType::DELETE_PROJECTS: name = "DELETE_PROJECTS"; break;
    case DialogType::VIDEO_FILE: name = "VIDEO_FILE"; break;
    case DialogType::PICTURE_FILE: name = "PICTURE_FILE"; break;
    case DialogType::MEDIA_FILE: name = "MEDIA_FILE"; break;
    case DialogType::PROJECT_LOCATION: name = "PROJECT_LOCATION"; break;
    case DialogType::BULK_VIDEO_IMPORT: name = "BULK_VIDEO_IMPORT"; break;
    }
    return QStringLiteral("DialogType.") + QLatin1String(name);
}
