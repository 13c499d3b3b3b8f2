#pragma once
#include "settings/SettingsFile.h"

#include <QString>

// The settings file of this run, as settings/SettingsLocation.h chooses
// it. Every reader and writer of the file asks there.
QString SettingsFileForThisRun();

// The file's full path with its folder's links resolved, the same for every
// run that uses this file, whether the file exists yet or not.
QString SettingsFileIdentity(const QString& file);

// The largest settings file read: a hundred times the largest the program
// writes for years of listed dates. A larger one is neither read nor written
// over.
inline constexpr qint64 SettingsFileSizeLimit = 64 * 1024 * 1024;

// What reading the settings file came to.
struct SettingsFileReading {
    enum class Outcome { Absent, Read, Unreadable };
    Outcome Result = Outcome::Absent;
    // Why the file could not be read, in a few words.
    QString Reason;
};

// Reads the whole settings file. A file that cannot be read (no access, a
// folder of that name, a read error, larger than the limit) counts as absent: nothing is applied and
// every value stays as it is; the answer says why, and the caller decides
// what to tell. A line of the excluded dates that holds no date that reads
// is named on standard error (file, line, text) and skipped.
SettingsFileReading ReadSettingsFile(const QString& file, SavedSettings& state, SettingsFileTarget& target);

// Removes what a save of this file that was killed midway left beside it:
// files named like the file and six letters or digits ("mv.ini.a1B2c3"), as
// the saves write them, that are this user's, begin as a settings file
// does, and are older than any save still under way.
void RemoveLeftSaveFiles(const QString& file);

// Writes the whole file, making its folder first when missing. Where the folder allows it, the new file is written
// beside the old one and put in its place; where only the file itself may
// be written, it is written in place. Either way a failure leaves the
// previous file byte for byte as it was. A symbolic link is written through
// to its target, and the file keeps its permissions. A previous file that
// cannot be read whole (no read access, larger than the limit) is never
// written over. A previous file that is not empty but holds no section of
// the settings file is first copied beside it
// ("mv.ini.bak", or "mv.ini.bak.1" and on when that exists), which one line
// on standard error names; when no copy can be made, nothing is written. A
// failure raises an Exception that says why.
void WriteSettingsFile(const QString& file, const SavedSettings& state, const SettingsFileTarget& target);
