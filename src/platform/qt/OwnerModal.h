#pragma once

class QDialog;

// Runs a dialog modal to the window it belongs to: that window, and the
// windows it belongs to in turn, wait for the dialog, while the tray icon,
// its menu and the program's other windows keep answering (a dialog modal to
// the whole program would leave the tray deaf). Returns the dialog's result.
int ExecOwnerModal(QDialog& dialog);
