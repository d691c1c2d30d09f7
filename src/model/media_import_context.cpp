/*
 * Asks the installed program services for the import context; without them, a default context.
 */
#include "model/media_import_context.h"

#include "model/project_services.h"

MediaImportContext MediaImportContext::fromApp()
{
    const ProjectServices *services = ProjectServices::installed();
    return services ? services->programImportContext() : MediaImportContext();
}
