// The main window's side of the options dialog: its calendar, the italic
// cue of "Go!" and the tray icon's refresh.
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MainWindow.h"

TmxCalendar& TForm1::MainCalendar()
{
    return MonthCalendar1->Calendar();
}

void TForm1::SetGoButtonItalic(bool italic)
{
    QFont font = Button2->font();
    font.setItalic(italic);
    Button2->setFont(font);
}

void TForm1::RefreshTrayIcon()
{
    Commands->RequestIconRefresh();
}
