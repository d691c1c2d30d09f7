#pragma once

#include "manager/web_uploads.h"

class ProjectManager;

// The web upload of the program: the upload dialog over the main window for
// the manager's open dictionary.
class WebUploadSupport : public WebUploads
{
public:
    explicit WebUploadSupport(ProjectManager &manager) : pm(manager) {}

    void runUploadDialog() override;

private:
    ProjectManager &pm;
};
