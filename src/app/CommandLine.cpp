#include "app/CommandLine.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* UsageText = "Usage: miravel [/T]
                                  "
                                  "       miravel --import-holidays FILE.ics [FIRST_YEAR [LAST_YEAR]]
                                  "
                                  "       miravel --calc [--from DATE] [--format short|long|iso|jd] TEXT...
                                  "
                                  "       miravel --span FROM TO
                                  "
                                  "       miravel --help | --version
                                  ";

    constexpr const char* HelpText = "
                                     "
                                     "A small desktop calendar: a month grid with week numbers, a status bar\n"
                                     "and date arithmetic, with today's date in the tray.\n"
                                     "\n"
                                     "  /T          start in the tray, with the main window hidden\n"
                                     "  --import-holidays\n"
                                     "              merge the holidays of an iCalendar file, in the years given\n"
                                     "              (this and next year when none are), into the excluded dates\n"
                                     "              of mv.ini, without a display\n"
                                     "  --calc      run each TEXT as if typed into the input row and confirmed,\n"
                                     "              from DATE (today when none is given), and print the date\n"
                                     "              it ends on (yyyy-mm-dd unless --format says otherwise)\n"
                                     "  --span      print the span from FROM to TO as the status bar states it\n"
                                     "  --help      print this help and end\n"
                                     "  --version   print the version and end\n"
                                     "\n"
                                     "Options, the window's place and the excluded dates are kept in mv.ini\n"
                                     "in the current directory. A second start on the same display shows the\n"
                                     "running Miravel instead. --calc and --span read mv.ini and never write\n"
                                     "it; their dates are yyyy-mm-dd or the short date of your locale.\n";

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(UsageText, stdout);
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("Miravel %s\n", MIRAVEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    if (given.isEmpty() || given == QStringList{QStringLiteral("/T")})
        return std::nullopt;
    for (const QString& argument : given) {
        if (argument != QStringLiteral("/T")) {
            std::fprintf(stderr, "miravel: unknown argument \"%s\"\n", qPrintable(argument));
            break;
        }
    }
    std::fputs(UsageText, stderr);
    std::fputs("Try \"miravel --help\" for more.\n", stderr);
    return UnknownArgumentsStatus;
}
