/*
 * Stops a handler's exception before it reaches Qt's event loop, reporting it in a modal box and
 * as a false result.
 */
#include "platform/qt/ErrorGuard.h"

#include "platform/qt/OwnerModal.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

void ShowErrorMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    ExecOwnerModal(box);
}

bool RunGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowErrorMessage(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        // A thrown value outside std::exception has no what() to show.
        ShowErrorMessage(parent, QStringLiteral("Unknown error"));
    }
    return false;
}
