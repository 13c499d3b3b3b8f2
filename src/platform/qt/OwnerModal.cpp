/*
 * The modality is set before exec() shows the dialog, since exec() alone makes it modal to the
 * whole program.
 */
#include "platform/qt/OwnerModal.h"

#include <QDialog>

int ExecOwnerModal(QDialog& dialog)
{
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}
