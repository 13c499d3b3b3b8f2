#pragma once

class QApplication;
class TerminationSignals;
class MainWindow;

// The ways a run ends without the user at the window: a signal to end
// closes the main window through its normal close, and the end of the
// desktop session writes the settings. Neither waits for an answer.
void EndWithTheSession(QApplication& application, TerminationSignals& endSignals, MainWindow& form);
