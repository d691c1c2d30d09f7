#pragma once

// What the dictionary manager needs of the web upload: running the upload
// dialog for the open dictionary. The program's start-up installs the
// implementation.
class WebUploads
{
public:
    virtual ~WebUploads() = default;

    // Runs the upload dialog modally over the main window; the caller holds
    // the full project lock and the project-id lock meanwhile.
    virtual void runUploadDialog() = 0;
};
