#pragma once
#include "monthcal/qt/CalendarView.h"
#include "settings/ProgramState.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class TStatusBar;

// The main window: the month grid, the status bar and the input row.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(ProgramState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's design values.
    static constexpr int DesignLeft = 47;
    static constexpr int DesignTop = 373;
    static constexpr int DesignClientWidth = 250;
    static constexpr int DesignClientHeight = 200;
    static constexpr int MinimumOuterWidth = 228;

    // The controls keep their design names.
    TmxCalendarView* MonthCalendar1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* MonthSelector = nullptr;
    QTimer* Timer1 = nullptr;

    // States the calendar's date in the left status panel, in the chosen form.
    void UpdateStatusDate();

signals:
    // The close went through: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void FormCreate();
    void FormShow();
    void FormResize();
    // Returns false when the close must be abandoned.
    bool FormClose();
    void FormDestroy();
    void ApplyWeekColumn();
    void ReadSettingsFile();
    // A saved place on no screen (a monitor since removed) gives way to the
    // design place, so the window never opens where nobody can see it.
    void KeepOnSomeScreen();
    void StatusBar1DblClick();
    // The month calendar's events; the date tools give them their work.
    void MonthCalendar1Click(TPanel& Sender);
    void MonthCalendar1DblClick(TPanel& Sender);
    void MonthCalendar1HeaderClick(TPanel& Sender);
    void SetOuterWidth(int outerWidth);

    ProgramState& State;
};
