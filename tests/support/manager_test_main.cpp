// The dictionary manager's tests: TALVO_APP_TEST classes run under the
// manager's test host.
#include "manager_test_app.h"
#include "test_registry.h"

namespace {

const TestRegistry::AppFactoryRegistrar managerApplication(
    [](int &argc, char **argv) -> std::unique_ptr<QApplication> {
        return std::make_unique<ManagerTestApp>(argc, argv);
    });

} // namespace
