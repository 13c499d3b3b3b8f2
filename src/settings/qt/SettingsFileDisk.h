#pragma once
#include "settings/SettingsFile.h"

#include <QString>

// Reads the settings file. A file that cannot be read (no access, a folder
// of that name, a read error) counts as absent: nothing is applied, every
// value stays as it is, and one line on standard error says why. A missing
// file is no news and says nothing.
void ReadSettingsFile(const QString& file, ProgramState& state, SettingsFileTarget& target);

// Writes the whole file, making its folder first when missing. Where the folder allows it, the new file is written
// beside the old one and put in its place, so a failure leaves the previous
// settings as they were; where only the file itself may be written, it is
// written in place. A symbolic link is written through to its target, and
// the file keeps its permissions. A failure raises an Exception that says
// why.
void WriteSettingsFile(const QString& file, const ProgramState& state, const SettingsFileTarget& target);
