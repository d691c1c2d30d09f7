#pragma once

// The one object of an interface that a higher layer implements and installs
// at start-up for the layers below it (see ShellHost, ManagerHost,
// ProjectServices). `installed()` is null until then, and in programs that
// install none.
template <typename Interface>
class InstalledService
{
public:
    static Interface *installed() { return slot(); }
    static void install(Interface *object) { slot() = object; }

private:
    static Interface *&slot()
    {
        static Interface *object = nullptr;
        return object;
    }
};
