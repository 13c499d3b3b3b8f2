#pragma once
#include "commands/OptionsHost.h"
#include "commands/OptionsPickers.h"
#include "datetools/ProgramState.h"

class QWidget;

// The Options command: runs the options dialog modally over its owner, then
// gives the main calendar the first day of the week and the week column
// chosen. Without pickers the platform's dialogs answer them.
void RunOptionsCommand(QWidget* owner, ProgramState& state, OptionsHost& host, OptionsPickers* pickers = nullptr);

// An options dialog open over the owner takes its values back into the
// settings now, so that a settings write while it is up (the program or the
// desktop session ending) holds them. Without one, nothing happens.
void TakeBackOpenOptions(QWidget& owner);
