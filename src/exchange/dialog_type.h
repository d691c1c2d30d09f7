#pragma once

#include <QString>

// The kinds of the program's chooser for dictionaries, archives and media files.
enum class DialogType {
    OPEN_PROJECT = 1,
    IMPORT_PROJECT = 2,
    EXPORT_PROJECT = 3,
    DELETE_PROJECTS = 4,
    VIDEO_FILE = 5,
    PICTURE_FILE = 6,
    MEDIA_FILE = 7,
    PROJECT_LOCATION = 8,
    BULK_VIDEO_IMPORT = 9,
};

// The text form of a kind, as settings keys use it ("DialogType.VIDEO_FILE").
QString dialogTypeText(DialogType type);
