#pragma once
#include <QString>

class QWidget;

// The about box's text: the program's name and version, what it is, and
// its licence.
QString AboutText();

void ShowAbout(QWidget* parent);
