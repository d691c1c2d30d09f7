#pragma once

#include "codes_dictionary.h"
#include "dictionary_folder.h"
#include "model/sign_records.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class LocationScene;
class LocationShape;
class LocationView;
class ProjectManager;
class QGraphicsView;

// A dictionary of three dialects (1 North, focal; 2 South; 3 West), opened
// by the test program's dictionary manager; sign n (from 1) stores the codes
// of the n-th entry and has one sense in its dialect.
class FormDictionary
{
public:
    struct SignForm
    {
        QStringList codes;
        qint64 dialect = 1;
    };

    explicit FormDictionary(const QList<SignForm> &signs);
    ~FormDictionary();

    // The sign with this id in the open dictionary.
    SignPtr sign(qint64 id) const;

    DictionaryFolder folder;
    ProjectManager *manager;
};

namespace LocationFixture {

// The shape of `code` in the scene's lists (present in the scene or not).
LocationShape *shape(const LocationScene &scene, const QString &code);
// The shapes' codes present in the scene, in scene order of the items' lists,
// blanks as "L_Blank" and "BOH_Blank", the pictures as "SVG".
QStringList presentItems(const LocationScene &scene);
// Whether the picture or shape is present and visible.
bool isShown(const LocationScene &scene, const QString &code);
// A point of the scene as a point of the view's viewport.
QPoint viewPoint(const QGraphicsView &view, QPointF scenePoint);
// The centre of the shape of `code` in scene coordinates.
QPointF centreOf(const LocationScene &scene, const QString &code);

} // namespace LocationFixture
