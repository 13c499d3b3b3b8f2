#include "platform/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <ctime>
#include <unistd.h>
#endif

namespace {

using Clock = std::chrono::system_clock;

// The moment the process was created, from the tick count since boot that
// the kernel keeps for it. Nothing where the system does not say.
bool ProcessCreated(Clock::time_point& created)
{
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The command name may hold blanks; the fields after it start past ')'.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return false;
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    // starttime is field 22 of the line, the 20th after the name.
    for (int i = 0; i < 20 && fields >> field; ++i) {}
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || ticksPerSecond <= 0)
        return false;
    const double sinceBoot = std::stod(field) / static_cast<double>(ticksPerSecond);
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return false;
    const double upFor = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
    created =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(upFor - sinceBoot));
    return true;
#else
    (void)created;
    return false;
#endif
}

struct Trace {
    bool On = false;
    Clock::time_point Began;
    Clock::time_point Last;
    std::set<std::string> Marked;
};

Trace StartTrace()
{
    Trace trace;
    const char* setting = std::getenv("MIRAVEL_STARTUP_PHASES");
    if (setting == nullptr)
        return trace;
    trace.On = true;
    char* end = nullptr;
    const long long launched = std::strtoll(setting, &end, 10);
    if (end != setting && *end == '\0' && launched > 0)
        trace.Began =
            Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(launched)));
    else if (!ProcessCreated(trace.Began))
        trace.Began = Clock::now();
    trace.Last = trace.Began;
    std::fprintf(stderr, "%-22s %8s %8s\n", "phase", "ms", "total");
    return trace;
}

double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

void MarkStartupPhase(const char* phase)
{
    // One trace per process, read once: a diagnostic switch, not program state.
    static Trace trace = StartTrace();
    if (!trace.On || !trace.Marked.insert(phase).second)
        return;
    const Clock::time_point now = Clock::now();
    std::fprintf(stderr, "%-22s %8.1f %8.1f\n", phase, Milliseconds(now - trace.Last), Milliseconds(now - trace.Began));
    trace.Last = now;
}
