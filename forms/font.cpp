#include "forms/font.h"

#include <QFontDatabase>
#include <QFontInfo>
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
    // The installed families as listed, not hasFamily(), which has fontconfig resolve
    // every name as an alias first.
    static const InstalledFaces faces = [] {
        const QStringList families = QFontDatabase::families();
        return InstalledFaces{families.contains(QStringLiteral("C059")),
                              families.contains(QStringLiteral("Liberation Sans"))};
    }();
    return faces;
}

}  // namespace

int pixelsForPoints(double points)
{
    return int(std::lround(points * 4.0 / 3.0));
}

namespace {

// Which installed face serves a design family, and what stands in where it is missing.
struct StandIn {
    const char* design;
    const char* face;
    bool InstalledFaces::*installed;
    const char* fallbacks[3];
    QFont::StyleHint hint;
};

constexpr StandIn kStandIns[] = {
    {"Century Schoolbook", "C059", &InstalledFaces::c059, {"Century Schoolbook", "TeX Gyre Schola", "serif"},
     QFont::Serif},
    {"Arial", "Liberation Sans", &InstalledFaces::liberationSans, {"Arial", "sans-serif"}, QFont::SansSerif},
    {"MS Sans Serif", "Liberation Sans", &InstalledFaces::liberationSans, {"DejaVu Sans", "sans-serif"},
     QFont::SansSerif},
};

// The design family, or the installed face that stands in for it.
QFont standIn(const QString& family)
{
    QFont f;
    f.setFamily(family);
    for (const StandIn& s : kStandIns) {
        if (family != QLatin1String(s.design))
            continue;
        if (installedFaces().*s.installed) {
            f.setFamily(QString::fromLatin1(s.face));
        } else {
            QStringList families;
            for (const char* name : s.fallbacks) {
                if (name)
                    families << QString::fromLatin1(name);
            }
            f.setFamilies(families);
        }
        f.setStyleHint(s.hint);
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

// A face's typographic line metrics in font units, read from its OS/2 table.
struct TypoMetrics {
    bool valid = false;
    int ascent = 0;   // sTypoAscender + sTypoLineGap
    int descent = 0;  // -sTypoDescender
    double unitsPerEm = 0;
};

TypoMetrics readTypoMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (!raw.isValid() || os2.size() < 74 || raw.unitsPerEm() <= 0)
        return {};
    auto value = [&os2](int offset) { return int(qFromBigEndian<qint16>(os2.constData() + offset)); };
    return {true, value(68) + value(72), -value(70), raw.unitsPerEm()};
}

// The table is read once per face; every size scales the same numbers.
const TypoMetrics& typoMetrics(const QFont& font)
{
    static QHash<QString, TypoMetrics> known;
    const QString face = QStringLiteral("%1/%2/%3").arg(font.family()).arg(font.bold()).arg(font.italic());
    auto it = known.constFind(face);
    if (it == known.constEnd())
        it = known.insert(face, readTypoMetrics(font));
    return *it;
}

}  // namespace

LineMetrics lineMetrics(const QFont& font)
{
    const TypoMetrics& typo = typoMetrics(font);
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const double scale = typo.valid ? pixels / typo.unitsPerEm : 0.0;
    const int ascent = int(std::ceil(typo.ascent * scale));
    const int descent = int(std::ceil(typo.descent * scale));
    if (!typo.valid || ascent <= 0 || descent < 0) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.height()};
    }
    return {ascent, ascent + descent};
}

}  // namespace forms
