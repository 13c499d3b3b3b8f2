/*
 * Renders a month picture into an image and stores it as a BMP file, with a dialog flow on top
 * that proposes a name, asks for the path and reports a failed save. The month arrives already
 * worked out, so the file name and the picture come from the same page.
 */
#include "mrvutil/MonthBitmap.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString PicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform may name a pictures folder that does not exist, so it is checked before it is
    // proposed; the home folder is the fallback.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

QString ProposedBitmapPath(const MonthPage& page, const QString& folder)
{
    // Zero padding makes the names sort by date: March 2002 gives "Miravel 2002-03.bmp".
    const QString name = QStringLiteral("Miravel %1-%2.bmp")
                             .arg(page.Year, 4, 10, QLatin1Char('0'))
                             .arg(page.Month, 2, 10, QLatin1Char('0'));
    return QDir(folder).filePath(name);
}

bool SaveMonthBitmap(const QString& path, const LocaleMonth& month)
{
    // A new QImage holds undefined pixels. DrawMonthPicture fills its whole area first, and that
    // area is the whole image here.
    QImage picture(MonthBitmapSize, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is saved, so all drawing is complete
        // by then.
        QPainter painter(&picture);
        DrawMonthPicture(painter, QRectF(QPointF(0, 0), QSizeF(MonthBitmapSize)), month.Page, month.Texts);
    }
    // QSaveFile writes to a temporary file and puts it in place of path at commit, so a save that
    // fails halfway leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void SaveMonthBitmapWithDialog(const LocaleMonth& month, QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Save Month as Bitmap"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.selectFile(ProposedBitmapPath(month.Page, PicturesFolder()));
    // Modal to its window only, so the tray keeps answering while it is up.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SaveMonthBitmap(path, month))
        QMessageBox::warning(
            parent, dialog.windowTitle(),
            QStringLiteral("The bitmap could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
}
