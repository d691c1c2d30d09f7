#pragma once

// The kinds of the program's chooser for dictionaries, archives and media files.
enum class DialogType {
    OPEN_PROJECT,
    IMPORT_PROJECT,
    EXPORT_PROJECT,
    DELETE_PROJECTS,
    VIDEO_FILE,
    PICTURE_FILE,
    MEDIA_FILE,
    PROJECT_LOCATION,
    BULK_VIDEO_IMPORT,
};
