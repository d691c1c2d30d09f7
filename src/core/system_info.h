#pragma once

#include <QString>

// What a report tells about the machine it was made on.
namespace SystemInfo {

// The operating system's one-line platform description.
QString platform();
// The operating system's version text.
QString osVersion();
// The processor architecture the system reports (for example x86_64).
QString machine();

// Five lines: the program and its long version, "Username: ", "Platform: ",
// "Version: " and "Processor: ", the last followed by two line breaks.
QString userSystemInfo();

} // namespace SystemInfo
