#include "forms/font.h"

#include <QStringList>
#include <cmath>

namespace forms {

int pixelsForPoints(double points)
{
    return int(std::lround(points * 4.0 / 3.0));
}

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f;
    if (family == QLatin1String("Century Schoolbook")) {
        f.setFamilies({QStringLiteral("C059"), QStringLiteral("Century Schoolbook"),
                       QStringLiteral("TeX Gyre Schola"), QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    } else if (family == QLatin1String("Arial")) {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
        f.setStyleHint(QFont::SansSerif);
    } else if (family == QLatin1String("MS Sans Serif")) {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
        f.setStyleHint(QFont::SansSerif);
    } else {
        f.setFamily(family);
    }
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(true);
    return f;
}

QFont schoolbook(double points)
{
    return font(QStringLiteral("Century Schoolbook"), points, true, true);
}

}  // namespace forms
