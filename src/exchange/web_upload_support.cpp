/*
 * Opens the web upload dialog for the project manager's dictionary, parented to the installed
 * manager host's main window when there is one.
 */
#include "exchange/web_upload_support.h"

#include "exchange/upload_host.h"
#include "exchange/web_project_upload_dlg.h"
#include "manager/manager_host.h"
#include "shell/dialog_answerer.h"

void WebUploadSupport::runUploadDialog()
{
    const ManagerHost *host = ManagerHost::installed();
    ManagerUploadHost uploadHost(pm);
    WebProjectUploadDlg dialog(uploadHost, host ? host->mainWindow() : nullptr);
    DialogAnswerer::run(dialog);
}
