/*
 * Handles a failed settings save in two ways: a modal question when somebody can answer, or a line
 * on standard error.
 */
#include "mainwindow/SettingsSaveFailure.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

SaveFailureChoice AskAfterFailedSave(QWidget* parent, const QString& error)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), error, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(QStringLiteral("The settings of this session are not saved yet."));
    QPushButton* keepOpen = box.addButton(QStringLiteral("Keep Open"), QMessageBox::RejectRole);
    QPushButton* closeAnyway = box.addButton(QStringLiteral("Close Without Saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(keepOpen);
    // Escape counts as keeping the window open, so dismissing the box never discards settings.
    box.setEscapeButton(keepOpen);
    box.exec();
    return box.clickedButton() == closeAnyway ? SaveFailureChoice::CloseWithoutSaving : SaveFailureChoice::KeepOpen;
}

void ReportFailedSave(const QString& error)
{
    // The error goes in as an argument, so a percent sign in it is printed as it stands.
    std::fprintf(stderr, "Miravel: %s\n", qPrintable(error));
}
