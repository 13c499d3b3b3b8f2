#include "mrvutil/MonthPrinting.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

bool PrintMonthPage(QPrinter& printer, const LocaleMonth& month)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the top-left of the printable area.
    const QRectF printable = printer.pageLayout().paintRectPixels(printer.resolution());
    DrawMonthPicture(painter, QRectF(QPointF(0, 0), printable.size()), month.Page, month.Texts);
    return painter.end();
}

void PrintMonthWithDialog(const LocaleMonth& month, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(month.Texts.Title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Month"));
    // Modal to its window only, so the tray keeps answering while it is up.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintMonthPage(printer, month))
        QMessageBox::warning(parent, dialog.windowTitle(), QStringLiteral("The month could not be printed."));
}
