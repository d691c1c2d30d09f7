#pragma once

// The program's entry: builds the application, runs the start-up and the
// event loop, and returns the exit code.
int talvoMain(int argc, char **argv);
