// The application's tests: TALVO_APP_TEST classes run under the program's
// own MyApp, and `tests_<folder> --talvo-main [args]` runs the real entry.
#include "app/my_app.h"
#include "app/talvo_main.h"
#include "test_registry.h"

namespace {

const TestRegistry::AppFactoryRegistrar talvoApplication(
    [](int &argc, char **argv) -> std::unique_ptr<QApplication> { return std::make_unique<MyApp>(argc, argv); });

const TestRegistry::EntryOptionRegistrar talvoMainOption("--talvo-main", talvoMain);

} // namespace
