#pragma once
#include "commands/OptionsHost.h"
#include "commands/OptionsPickers.h"
#include "settings/ProgramState.h"

class QWidget;

// The Options command: runs the options dialog modally over its owner, then
// gives the main calendar the first day of the week and the week column
// chosen. Without pickers the platform's dialogs answer them.
void RunOptionsCommand(QWidget* owner, ProgramState& state, OptionsHost& host, OptionsPickers* pickers = nullptr);
