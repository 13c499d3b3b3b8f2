#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// A face the windows were designed with, and font files that stand in for
// it where the system lacks it.
struct DesignFace {
    QString Family;
    QStringList Files;
};

// "Tahoma" and "MS Sans Serif", with Debian's stand-ins from fonts-wine.
const std::vector<DesignFace>& DesignFaces();

// Registers the stand-in files of each face the system lacks with the
// application's fonts; files that are missing or unreadable are passed
// over. Returns the families that were added.
QStringList RegisterMissingFaces(const std::vector<DesignFace>& faces = DesignFaces());
