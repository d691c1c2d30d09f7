// The shared entry of every test program.
//
//   tests_<folder> <TestClass> [Qt Test options]   runs one registered class
//   tests_<folder> --list                           lists the classes
//   tests_<folder> --talvo-main [args]              runs the real program's
//                                                   entry (for whole-program
//                                                   tests started as children;
//                                                   the application's tests)
//   tests_<folder> --child <name> [args]            runs a registered child mode
#include "test_registry.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace TestRegistry {

// Function-local statics are built on their first call, so Registrar objects in other translation
// units can register during static initialisation in any order.
std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}

Registrar::Registrar(const char *name, AppKind app, std::function<std::unique_ptr<QObject>()> make)
{
    // Registration order is kept: find returns the first entry with a given name, and --list
    // prints the entries in this order.
    entries().push_back({QString::fromLatin1(name), app, std::move(make)});
}

std::vector<std::pair<QString, ChildMain>> &childModes()
{
    static std::vector<std::pair<QString, ChildMain>> all;
    return all;
}

ChildRegistrar::ChildRegistrar(const char *name, ChildMain main)
{
    childModes().emplace_back(QString::fromLatin1(name), std::move(main));
}

// Empty until an AppFactoryRegistrar sets it; a later registrar replaces an earlier one.
static AppFactory &appFactory()
{
    static AppFactory factory;
    return factory;
}

AppFactoryRegistrar::AppFactoryRegistrar(AppFactory make)
{
    appFactory() = std::move(make);
}

// main checks these before every other form of command line, so an option registered here wins
// over --child and over class names.
static std::vector<std::pair<QString, ChildMain>> &entryOptions()
{
    static std::vector<std::pair<QString, ChildMain>> all;
    return all;
}

EntryOptionRegistrar::EntryOptionRegistrar(const char *option, ChildMain main)
{
    entryOptions().emplace_back(QString::fromLatin1(option), std::move(main));
}

// Set only by isolate, so it stays empty in child modes and entry-option modes.
static QString &sandboxPath()
{
    static QString path;
    return path;
}

QString sandbox()
{
    return sandboxPath();
}

} // namespace TestRegistry

namespace {

// Points HOME, XDG_CONFIG_HOME and TMPDIR at fresh folders of this run.
void isolate()
{
    // TALVO_TEST_ROOT chooses where the run's folder is made; /tmp is used when it is unset or
    // empty.
    QByteArray base = qgetenv("TALVO_TEST_ROOT");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray pattern = base + "/talvo-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in the buffer with a unique name and creates the folder; a
    // failure ends the program with status 2.
    char *made = mkdtemp(pattern.data());
    if (!made) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    const QString root = QString::fromLocal8Bit(made);
    for (const char *sub : {"home", "config", "tmp"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Child processes started by the test inherit these variables and so share the sandbox.
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("TMPDIR", (root + QStringLiteral("/tmp")).toLocal8Bit());
    TestRegistry::sandboxPath() = root;
}

const TestRegistry::Entry *find(const char *name)
{
    // Exact, case-sensitive match on the class name; null when no class is registered under it.
    for (const auto &entry : TestRegistry::entries()) {
        if (entry.name == QLatin1String(name))
            return &entry;
    }
    return nullptr;
}

int runEntry(const TestRegistry::Entry &entry, int argc, char **argv)
{
    std::unique_ptr<QApplication> app;
    // Talvo classes need the factory that a support library registers; without one, the class is
    // refused with status 2.
    if (entry.app == TestRegistry::AppKind::Talvo) {
        if (!TestRegistry::appFactory()) {
            std::fprintf(stderr, "%s needs an application object this test program does not have\n",
                         qPrintable(entry.name));
            return 2;
        }
        app = TestRegistry::appFactory()(argc, argv);
    } else {
        app = std::make_unique<QApplication>(argc, argv);
    }
    std::unique_ptr<QObject> test = entry.make();
    // qExec gets argv with the class name removed, so the Qt Test options follow the program name.
    const int failures = QTest::qExec(test.get(), argc, argv);
    // The test object goes before the application object, and both go before the sandbox is
    // removed; TALVO_KEEP_TEST_ROOT keeps the folder for inspection.
    test.reset();
    app.reset();
    if (!qEnvironmentVariableIsSet("TALVO_KEEP_TEST_ROOT"))
        QDir(TestRegistry::sandbox()).removeRecursively();
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    for (const auto &[option, optionMain] : TestRegistry::entryOptions()) {
        if (argc >= 2 && option == QLatin1String(argv[1])) {
            // Overwriting argv[1] with the program name and passing argv + 1 drops the option but
            // keeps a program name first: "tests_app --talvo-main x" runs the entry with argc 2
            // and ["tests_app", "x"].
            argv[1] = argv[0];
            return optionMain(argc - 1, argv + 1);
        }
    }
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        for (const auto &[name, childMain] : TestRegistry::childModes()) {
            if (name == QLatin1String(argv[2])) {
                // The same shift by two places: "tests_x --child worker a" runs worker with argc 2
                // and ["tests_x", "a"].
                argv[2] = argv[0];
                return childMain(argc - 2, argv + 2);
            }
        }
        std::fprintf(stderr, "unknown child mode %s\n", argv[2]);
        return 2;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto &entry : TestRegistry::entries())
            std::printf("%s\n", qPrintable(entry.name));
        return 0;
    }
    // isolate runs only for test classes; the modes above keep the environment they were started
    // with.
    const TestRegistry::Entry *entry = argc >= 2 ? find(argv[1]) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: %s <TestClass> [Qt Test options] | --list\n", argv[0]);
        return 2;
    }
    isolate();
    argv[1] = argv[0];
    return runEntry(*entry, argc - 1, argv + 1);
}
