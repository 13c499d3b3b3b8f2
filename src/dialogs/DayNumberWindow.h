#pragma once
#include "dialogs/UpDownButtons.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class DateToolsHost;
struct ProgramState;

// "Day No. to Date": a day of the year and a year, converted into a date
// that the main calendar moves to. The window hides after each conversion
// and is reused; it opens centred over the main window.
class DayNumberWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 181;
    static constexpr int DesignClientHeight = 25;

    DayNumberWindow(ProgramState& state, DateToolsHost& host, QWidget& mainWindow);

    // The controls.
    QFrame* Frame = nullptr;
    QLineEdit* DayOfYearBox = nullptr;  // the day of the year
    QLineEdit* YearBox = nullptr;       // the year
    UpDownButtons* YearStepper = nullptr;
    QPushButton* ConvertButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Convert();
    // Returns true when the Enter key is used up.
    bool ConvertOnEnter();
    // Returns true when the day number was converted.
    bool Conversion(bool focusCalendar);
    void CentreOverMainWindow();

    ProgramState& State;
    DateToolsHost& Host;
    QWidget& MainWindow;
};
