/*
 * Joins every argument after argv[0] with single blanks; no arguments give an empty string.
 */
#include "platform/CommandLine.h"

std::string CommandLineTail(int argc, const char* const* argv)
{
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    return tail;
}
