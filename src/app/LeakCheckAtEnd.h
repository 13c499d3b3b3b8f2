#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define MIRAVEL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRAVEL_LEAK_CHECK 1
#endif
#endif

#if defined(MIRAVEL_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

// In a sanitizer build, looks for leaks once main's own objects are gone
// instead of at the process's exit. By then Qt is tearing down the threads
// behind its global objects (the session bus, the file picker's helpers),
// and a thread caught half torn down now and then shows its bookkeeping as
// lost. Whatever the program itself lost is as unreachable here as at exit.
class LeakCheckAtEnd {
public:
    LeakCheckAtEnd() = default;
    LeakCheckAtEnd(const LeakCheckAtEnd&) = delete;
    LeakCheckAtEnd& operator=(const LeakCheckAtEnd&) = delete;
    ~LeakCheckAtEnd()
    {
#if defined(MIRAVEL_LEAK_CHECK)
        __lsan_do_leak_check();
#endif
    }
};
