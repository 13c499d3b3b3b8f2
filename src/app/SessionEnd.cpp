#include "app/SessionEnd.h"

#include "mainwindow/MainWindow.h"
#include "platform/qt/TerminationSignals.h"

#include <QApplication>
#include <QSessionManager>

void EndWithTheSession(QApplication& application, TerminationSignals& endSignals, MainWindow& form)
{
    QObject::connect(&endSignals, &TerminationSignals::Received, &form, [&form] { form.CloseUnattended(); });
    // The session manager asks every program to keep its data before the
    // session ends; afterwards the program may just be stopped.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &form,
        [&form](QSessionManager&) { form.WriteSettingsUnattended(); }, Qt::DirectConnection);
}
