/*
 * Builds a dictionary fixture on disk from a list of sign forms and opens it through the shared
 * test app's project manager. On destruction the manager's editing flag, project, current sign,
 * search type and editing window are put back to fixed values. The LocationFixture helpers look up
 * a LocationScene's shapes and items by code or description, list the items present in the scene,
 * and give shape centres in scene or viewport coordinates.
 */
#include "location_fixture.h"

#include "formsearch/location_scene.h"
#include "formsearch/location_shape.h"
#include "formsearch/location_svg.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "model/project.h"
#include "test_registry.h"

#include <QGraphicsView>

FormDictionary::FormDictionary(const QList<SignForm> &signs)
    : folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), QStringLiteral("forms"))
    , manager(ManagerTestApp::instance()->pm)
{
    QList<FixtureSign> fixtures;
    // Ids follow list position: fixtures.size() + 1 is read before the append, so the first form
    // gets id 1, the second id 2, and each sign has exactly the one dialect of its form.
    for (const SignForm &form : signs)
        fixtures.append(FixtureSign{fixtures.size() + 1, form.codes, {form.dialect}});
    writeCodesDictionary(folder, fixtures);
    // The dictionary must be written before openProject reads its project file.
    manager->openProject(folder.projectFile());
}

FormDictionary::~FormDictionary()
{
    // Editing is switched off before the project is closed.
    manager->editing = false;
    manager->closeProject(false);
    manager->sign.reset();
    ManagerTestApp::instance()->searchType = QStringLiteral("gloss");
    ManagerTestApp::instance()->window_editing = nullptr;
}

SignPtr FormDictionary::sign(qint64 id) const
{
    // Linear scan of the open project's signs, comparing each id with the number wrapped in Json;
    // nullptr when none matches.
    for (const SignPtr &sign : manager->currentProject()->signs) {
        if (sign->id == Json(id))
            return sign;
    }
    return nullptr;
}

namespace LocationFixture {

LocationShape *shape(const LocationScene &scene, const QString &code)
{
    for (LocationShape *shape : scene.shapes()) {
        // The first shape in shapes() order whose code or description matches wins.
        if (shape->code == code || shape->descript == code)
            return shape;
    }
    return nullptr;
}

QStringList presentItems(const LocationScene &scene)
{
    QStringList present;
    // Body items are listed before head items; an item whose graphics item belongs to no scene or
    // to another one is skipped.
    for (LocationItem *item : scene.body_items + scene.head_items) {
        if (item->graphicsItem()->scene() != &scene)
            continue;
        // Items with code "0" are named by their description instead.
        present.append(item->code == QLatin1String("0") ? item->descript : item->code);
    }
    return present;
}

bool isShown(const LocationScene &scene, const QString &code)
{
    for (LocationItem *item : scene.body_items + scene.head_items) {
        // Only the first item matching by code or description is looked at; it counts only if it
        // is in this scene and visible.
        if (item->code == code || item->descript == code)
            return item->graphicsItem()->scene() == &scene && item->graphicsItem()->isVisible();
    }
    return false;
}

QPoint viewPoint(const QGraphicsView &view, QPointF scenePoint)
{
    return view.mapFromScene(scenePoint);
}

QPointF centreOf(const LocationScene &scene, const QString &code)
{
    LocationShape *found = shape(scene, code);
    // A null QPointF when no shape has the code.
    return found ? found->shapeItem().sceneBoundingRect().center() : QPointF();
}

} // namespace LocationFixture
