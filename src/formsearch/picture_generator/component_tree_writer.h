#pragma once

#include <QString>

// Writes the component image tree: a folder per category, per group and per
// described code, each code folder holding its symbol ("{}00.png"); a
// handshape also gets a shaded picture ("{}00.jpg") and a larger one for
// tooltips ("{}00_photo_help.jpg"), and the first handshape of each group
// the picture of the group's tile ("{}00_folder.png").
class ComponentTreeWriter
{
public:
    explicit ComponentTreeWriter(const QString &root);

    // Replaces whatever lies at the root; false with `error` set on failure.
    bool write(QString &error);

private:
    bool writeHandshape(const QString &folder, const QString &code, const QString &description, bool groupCode);
    bool writeSymbol(const QString &folder, const QString &code);
    bool makeFolder(const QString &path);

    QString m_root;
    QString m_error;
};
