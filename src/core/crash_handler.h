#pragma once

// The fatal-error handler: when the process gets a fatal signal (segmentation
// fault, bus error, illegal instruction, arithmetic fault, abort), the native
// stack traces of all its threads are written straight into an open file,
// then the signal takes its default course. Everything the handler does is
// async-signal-safe.
namespace CrashHandler {

// Installs the handlers (once) and makes `fd` their target. Gives false when
// the platform has no such handler or it cannot be installed.
bool enable(int fd);

// Stops writing; the process then dies of a fatal signal without a trace.
void disable();

} // namespace CrashHandler

namespace CrashHandler {

// Appends `text` to the handler's target, if it has one.
void note(const char *text);

} // namespace CrashHandler
