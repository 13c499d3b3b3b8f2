#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// A face the windows were designed with, and what stands in for it where
// the system lacks it: font files of the face, or another face taken by
// name (one of those registered before it, or the system's).
struct DesignFace {
    QString Family;
    QStringList Files;
    QString StandIn;
};

// "Tahoma", with Debian's stand-in files from fonts-wine, and "MS Sans
// Serif", which Tahoma stands in for: fonts-wine's own "MS Sans Serif" is a
// single 13-pixel bitmap strike, which neither scales nor turns bold, while
// Tahoma is an outline face whose widths at 8 points lie within a few pixels
// of the design face's.
const std::vector<DesignFace>& DesignFaces();

// Gives each face the system lacks its stand-in: registers its files with
// the application's fonts (files that are missing or unreadable are passed
// over), or names its stand-in face as its substitute. Returns the families
// that were added or given a substitute.
QStringList RegisterMissingFaces(const std::vector<DesignFace>& faces = DesignFaces());
