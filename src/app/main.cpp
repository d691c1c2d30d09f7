/*
 * Hands the command line to talvoMain and returns its result as the process's exit code.
 */
#include "app/talvo_main.h"

int main(int argc, char **argv)
{
    return talvoMain(argc, argv);
}
