#include "forms/font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace forms {

namespace {

// Which stand-ins for the design faces this system has. Where one is installed, a
// font names it alone: a list of further families would only have Qt look each of
// them up, and the fallback fonts for each, before the first text.
struct InstalledFaces {
    bool c059 = false;
    bool liberationSans = false;
};

const InstalledFaces& installedFaces()
{
    static const InstalledFaces faces{QFontDatabase::hasFamily(QStringLiteral("C059")),
                                      QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))};
    return faces;
}

}  // namespace

int pixelsForPoints(double points)
{
    return int(std::lround(points * 4.0 / 3.0));
}

namespace {

// The design family, or the installed face that stands in for it.
QFont standIn(const QString& family)
{
    QFont f;
    const InstalledFaces& installed = installedFaces();
    if (family == QLatin1String("Century Schoolbook")) {
        if (installed.c059)
            f.setFamily(QStringLiteral("C059"));
        else
            f.setFamilies({QStringLiteral("Century Schoolbook"), QStringLiteral("TeX Gyre Schola"),
                           QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    } else if (family == QLatin1String("Arial")) {
        if (installed.liberationSans)
            f.setFamily(QStringLiteral("Liberation Sans"));
        else
            f.setFamilies({QStringLiteral("Arial"), QStringLiteral("sans-serif")});
        f.setStyleHint(QFont::SansSerif);
    } else if (family == QLatin1String("MS Sans Serif")) {
        if (installed.liberationSans)
            f.setFamily(QStringLiteral("Liberation Sans"));
        else
            f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
        f.setStyleHint(QFont::SansSerif);
    } else {
        f.setFamily(family);
    }
    f.setKerning(true);
    return f;
}

}  // namespace

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f = standIn(family);
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    f.setItalic(italic);
    if (family == QLatin1String("MS Sans Serif")) {
        // A bitmap face whose lines run 16/13 of its nominal size (16 pixels at 9.75 points),
        // taller than a TrueType sans of the same size; labels that stand beside rows of
        // boxes rely on that step, so the substitute grows until its lines are as tall.
        const int lineHeight = int(std::lround(pixelsForPoints(points) * 16.0 / 13.0));
        while (QFontMetrics(f).height() < lineHeight && f.pixelSize() < lineHeight)
            f.setPixelSize(f.pixelSize() + 1);
    }
    return f;
}

QFont systemDefaultFont()
{
    // Not grown as font() grows it: a box shows one line, and this size keeps the
    // descenders of that line inside the 13 pixels a classic box shows it in.
    QFont f = standIn(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixelsForPoints(8));
    return f;
}

QFont schoolbook(double points)
{
    return font(QStringLiteral("Century Schoolbook"), points, true, true);
}

namespace {

LineMetrics measure(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (!raw.isValid() || os2.size() < 74 || raw.unitsPerEm() <= 0)
        return {metrics.ascent(), metrics.height()};
    auto value = [&os2](int offset) { return int(qFromBigEndian<qint16>(os2.constData() + offset)); };
    const double scale = raw.pixelSize() / raw.unitsPerEm();
    const int ascent = int(std::ceil((value(68) + value(72)) * scale));  // sTypoAscender + sTypoLineGap
    const int descent = int(std::ceil(-value(70) * scale));            // sTypoDescender
    if (ascent <= 0 || descent < 0)
        return {metrics.ascent(), metrics.height()};
    return {ascent, ascent + descent};
}

}  // namespace

LineMetrics lineMetrics(const QFont& font)
{
    // Every paint asks; the font tables are read once per font.
    static QHash<QString, LineMetrics> known;
    const QString key = font.key();
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, measure(font));
    return *it;
}

}  // namespace forms
