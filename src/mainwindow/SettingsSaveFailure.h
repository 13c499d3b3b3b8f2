#pragma once
#include <QString>
#include <QWidget>

// What the user chose when the settings file could not be written at close.
enum class SaveFailureChoice { KeepOpen, CloseWithoutSaving };

// Shows why the settings could not be written and lets the user either keep
// the window open, to try again later, or close without saving.
SaveFailureChoice AskAfterFailedSave(QWidget* parent, const QString& error);

// Where nothing may wait for the user (a session ending, a signal to end),
// the reason goes to standard error instead.
void ReportFailedSave(const QString& error);
