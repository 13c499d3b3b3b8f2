#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// A broken promise found by a fuzz target: say which and stop, so libFuzzer
// keeps the input that broke it.
[[noreturn]] inline void FuzzFailure(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzFailure(what);                                                                                         \
    } while (false)
