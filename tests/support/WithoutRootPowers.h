#pragma once
#include <functional>
#include <string>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Root ignores permission bits, so a read-only folder or file is only
// read-only to an ordinary user. When the tests run as root, the check runs
// in a child process that has given up root for the user "nobody"
// (65534); otherwise it runs in a child all the same, so limits set there
// stay there. The check returns an empty text when it holds, else what went
// wrong.
struct ChildVerdict {
    bool Ran = false;     // false: the child could not drop root
    std::string Failure;  // empty when the check held
};

inline constexpr unsigned NobodyId = 65534;

inline ChildVerdict RunInChild(const std::function<std::string()>& check, bool withoutRoot)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {true, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (withoutRoot && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
            ::_exit(77);
        const std::string failure = check();
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {false, {}};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {true, "the child process ended abnormally"};
    return {true, failure};
}

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}
