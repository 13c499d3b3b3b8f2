/*
 * Fills gaps in the system's fonts from a fixed table: for a family Qt does not know, it records a
 * substitute name, loads font files, or both.
 */
#include "platform/qt/DesignFaces.h"

#include <QFont>
#include <QFontDatabase>

const std::vector<DesignFace>& DesignFaces()
{
    static const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    static const std::vector<DesignFace> faces = {
        {QStringLiteral("Tahoma"), {wineFonts + "tahoma.ttf", wineFonts + "tahomabd.ttf"}, {}},
        {QStringLiteral("MS Sans Serif"), {}, QStringLiteral("Tahoma")},
    };
    return faces;
}

QStringList RegisterMissingFaces(const std::vector<DesignFace>& faces)
{
    QStringList added;
    for (const DesignFace& face : faces) {
        if (QFontDatabase::hasFamily(face.Family))
            continue;
        // Substitutions last as long as the program, so a second call finds Tahoma already listed
        // for MS Sans Serif and does not report it again.
        if (!face.StandIn.isEmpty() && !QFont::substitutes(face.Family).contains(face.StandIn, Qt::CaseInsensitive)) {
            QFont::insertSubstitution(face.Family, face.StandIn);
            added << face.Family;
        }
        for (const QString& file : face.Files) {
            const int id = QFontDatabase::addApplicationFont(file);
            // A negative id means that the file could not be loaded.
            if (id < 0)
                continue;
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                // Several files can carry one family, which is listed once.
                if (!added.contains(family))
                    added << family;
            }
        }
    }
    return added;
}
