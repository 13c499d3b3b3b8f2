#pragma once
#include "mrvutil/LocaleMonth.h"

class QPrinter;
class QWidget;

// Prints the month picture on one page of a printer already set up (a paper
// printer or a PDF file). False when the printer could not start a page.
bool PrintMonthPage(QPrinter& printer, const LocaleMonth& month);

// Asks for the printer in the print dialog, then prints; nothing happens when
// the user cancels, and a failed start is told in a message box.
void PrintMonthWithDialog(const LocaleMonth& month, QWidget* parent);
