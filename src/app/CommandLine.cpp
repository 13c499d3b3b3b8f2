/*
 * Handles the command lines that are answered with text alone: help, version and arguments that
 * are not understood. Both functions return a status when they have dealt with the start and an
 * empty optional when it should go on. The first looks only at the first raw argument, while the
 * second judges the whole list and accepts nothing but an empty one or a single /T. Answers go to
 * standard output, refusals to standard error.
 */
#include "app/CommandLine.h"

#include "settings/SettingsLocation.h"

#include <cstdio>
#include <cstring>

namespace {

// Printed by the help and by a refusal alike, so a new form of the command has to be added here
// for both to show it.
constexpr const char* UsageText = "Usage: miravel [/T]\n"
                                  "       miravel --import-holidays FILE.ics [FIRST_YEAR [LAST_YEAR]]\n"
                                  "       miravel --calc [--from DATE] [--format short|long|iso|jd] TEXT...\n"
                                  "       miravel --span FROM TO\n"
                                  "       miravel --help | --version\n";

// Begins with an empty line because it is printed straight after UsageText.
constexpr const char* HelpText = "\n"
                                 "A small desktop calendar: a month grid with week numbers, a status bar\n"
                                 "and date arithmetic, with today's date in the tray.\n"
                                 "\n"
                                 "  /T          start in the tray, with the main window hidden\n"
                                 "  --import-holidays\n"
                                 "              merge the holidays of an iCalendar file, in the years given\n"
                                 "              (this and next year when none are), into the excluded dates\n"
                                 "              of the settings file, without a display\n"
                                 "  --calc      run each TEXT as if typed into the input row and confirmed,\n"
                                 "              from DATE (today when none is given), and print the date\n"
                                 "              it ends on (yyyy-mm-dd unless --format says otherwise);\n"
                                 "              every argument after the options is a TEXT, taken as typed,\n"
                                 "              except one beginning with \"--\", which is refused as an\n"
                                 "              unknown option\n"
                                 "  --span      print the span from FROM to TO as the status bar states it\n"
                                 "  --help      print this help and end\n"
                                 "  --version   print the version and end\n"
                                 "\n"
                                 "Options, the window's place and the excluded dates are kept in the\n"
                                 "settings file: mv.ini in the current directory when there is one, else\n"
                                 "$XDG_CONFIG_HOME/miravel/mv.ini (~/.config/miravel/mv.ini when\n"
                                 "XDG_CONFIG_HOME is not set or not an absolute path), its folder made\n"
                                 "at the first write. A second start on the same display shows the\n"
                                 "running Miravel instead. --calc and --span read the settings file and\n"
                                 "never write it; their dates are yyyy-mm-dd or the short date of your\n"
                                 "locale.\n";

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, char** argv)
{
    // Without arguments there is no argv[1] to compare.
    if (argc < 2)
        return std::nullopt;
    // Only the first place counts: in "/T --help" the option is not seen here, and
    // RefuseUnknownArguments would report it as unknown.
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(UsageText, stdout);
        std::fputs(HelpText, stdout);
        // The path is worked out at the moment of asking, because it depends on the current
        // directory and the environment, as the help text explains.
        std::printf("\nThe settings file of a start from here: %s\n", SettingsFilePath().c_str());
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
    // Qt keeps the program's name as the first entry, so it is dropped; an empty list simply stays
    // empty.
    const QStringList given = arguments.mid(1);
    // The list is compared as a whole, so /T is accepted only once and alone. "/T /T" and "/T x"
    // both go on to the refusal.
    if (given.isEmpty() || given == QStringList{QStringLiteral("/T")})
        return std::nullopt;
    // Names the first argument that is not /T and stops, so a line with several unknown ones
    // reports one. For "/T /T" nothing is named and the usage text alone is printed.
    for (const QString& argument : given) {
        if (argument != QStringLiteral("/T")) {
            // The bytes behind qPrintable last until the end of this statement, which is long
            // enough for the call.
            std::fprintf(stderr, "miravel: unknown argument \"%s\"\n", qPrintable(argument));
            break;
        }
    }
    std::fputs(UsageText, stderr);
    std::fputs("Try \"miravel --help\" for more.\n", stderr);
    // The same status is returned whichever argument was refused, so a calling script can tell a
    // refusal from the 0 of an answered request only if the constant stays nonzero.
    return UnknownArgumentsStatus;
}
