#pragma once

#include <functional>

// A file write that may hang (a network share that went away) is run on a
// thread of its own and waited for a limited time. A write that does not end
// in time counts as failed; its thread is left to end by itself and touches
// nothing but its own copies of the data.
namespace TimedWrite {

// The time a sign file's write may take.
constexpr int kSignFileMs = 30 * 1000;

// The result of `write`, or false when it did not end within `timeoutMs`.
bool run(std::function<bool()> write, int timeoutMs);

} // namespace TimedWrite
