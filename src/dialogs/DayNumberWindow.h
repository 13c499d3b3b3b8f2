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
class TForm4 : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 181;
    static constexpr int DesignClientHeight = 25;

    TForm4(ProgramState& state, DateToolsHost& host, QWidget& mainWindow);

    // The controls keep their design names.
    QFrame* Bevel1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the day of the year
    QLineEdit* Edit2 = nullptr;  // the year
    UpDownButtons* UpDown1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Button1Click();
    // Returns true when the Enter key is used up.
    bool Edit1KeyPress();
    // Returns true when the day number was converted.
    bool Conversion(bool focusCalendar);
    void CentreOverMainWindow();

    ProgramState& State;
    DateToolsHost& Host;
    QWidget& MainWindow;
};
