#include "model/media_import_context.h"

#include "app/my_app.h"

MediaImportContext MediaImportContext::fromApp()
{
    MediaImportContext context;
    if (MyApp *app = MyApp::instance()) {
        context.ffmpeg = app->getFFmpeg();
        context.transcodeStats = [app](const QString &source, const QString &transcoded) {
            Q_EMIT app->transcode_stats(source, transcoded);
        };
    }
    return context;
}
