#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Every test class registers itself here; one test program per folder runs
// the class named on its command line (CTest passes it).
namespace TestRegistry {

enum class AppKind {
    Plain, // a QApplication
    Talvo, // the application object of the layer under test (see AppFactory)
};

struct Entry
{
    QString name;
    AppKind app;
    std::function<std::unique_ptr<QObject>()> make;
};

std::vector<Entry> &entries();

struct Registrar
{
    Registrar(const char *name, AppKind app, std::function<std::unique_ptr<QObject>()> make);
};

// A child mode: code a test runs in a child process of its own program
// (`tests_<folder> --child <name> [args]`), with the parent's environment.
using ChildMain = std::function<int(int argc, char **argv)>;
std::vector<std::pair<QString, ChildMain>> &childModes();

struct ChildRegistrar
{
    ChildRegistrar(const char *name, ChildMain main);
};

// Builds the application object of TALVO_APP_TEST classes. The support
// library of a layer sets it: the dictionary manager's test host for the
// manager's tests, the program's own MyApp, fully constructed, for the
// application's tests. A test program without one refuses such classes.
using AppFactory = std::function<std::unique_ptr<QApplication>(int &argc, char **argv)>;

struct AppFactoryRegistrar
{
    explicit AppFactoryRegistrar(AppFactory make);
};

// A whole-program mode a support library adds: `tests_<folder> <option>
// [args]` runs `main` instead of a test (the application's `--talvo-main`).
struct EntryOptionRegistrar
{
    EntryOptionRegistrar(const char *option, ChildMain main);
};

// The private folder this test run works in; HOME, XDG_CONFIG_HOME and
// TMPDIR point inside it.
QString sandbox();

} // namespace TestRegistry

// Registers a child mode `name` (an identifier) run by `function`.
#define TALVO_CHILD_MODE(name, function)                                                                    \
    static const TestRegistry::ChildRegistrar talvoChild##name(#name, function);
// Registers a Qt Test class run under a plain QApplication.
#define TALVO_TEST(Class)                                                                                    \
    static const TestRegistry::Registrar talvoRegistrar##Class(#Class, TestRegistry::AppKind::Plain,        \
                                                               [] { return std::make_unique<Class>(); });
// Registers a Qt Test class run under the program's own application object.
#define TALVO_APP_TEST(Class)                                                                                \
    static const TestRegistry::Registrar talvoRegistrar##Class(#Class, TestRegistry::AppKind::Talvo,        \
                                                               [] { return std::make_unique<Class>(); });
// Like TALVO_TEST, but CTest runs the class under an X server (xvfb-run).
#define TALVO_XVFB_TEST(Class) TALVO_TEST(Class)
// Like TALVO_APP_TEST, but CTest runs the class under an X server.
#define TALVO_XVFB_APP_TEST(Class) TALVO_APP_TEST(Class)
