// Checks the pictures of assets/pictures.tsv as the programs will embed them: every row is
// rendered, its file really is of the row's kind and pixel size, transparent where it must
// be, drawn from a source of that size; and every program embeds each role it needs, once.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/pictures/picture_header.h"

namespace {

// One manifest row: the role a program embeds the picture under, the rendered file, its SVG
// source, its kind (GIF, GIF-T, JPEG, BMP24, ICO as tested below) and its expected pixel size.
struct PictureRow {
    QString role, file, source, kind;
    QSize size;
    QStringList usedBy;  // "trainers" already expanded
};

// The environment variable overrides the build-time default, so the test can check another source
// tree.
QString sourceDir() {
    const QString dir = qEnvironmentVariable("QORBOOK_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(QORBOOK_DEFAULT_SOURCE_DIR) : dir;
}

// Fifteen names, topics 1 to 5 times stages 1 to 3, with the topic digit at index 6 and the stage
// at index 7; programRoles_data reads them back by position. Topic 2 stage 1 gives "zorvek21".
QStringList trainers() {
    QStringList names;
    for (int topic = 1; topic <= 5; ++topic)
        for (int stage = 1; stage <= 3; ++stage)
            names << QString("zorvek%1%2").arg(topic).arg(stage);
    return names;
}

// The one program besides the trainers that a used_by field may name.
const QString launcher = "Quorlane";

// Reads the manifest; what cannot be read goes to errors, one line each.
QList<PictureRow> readManifest(QStringList &errors) {
    QList<PictureRow> rows;
    QFile file(sourceDir() + "/assets/pictures.tsv");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << "cannot open " + file.fileName();
        return rows;
    }
    bool headerSeen = false;
    int lineNumber = 0;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // Both line-end characters are stripped, so a CR left by a CR LF line cannot stick to the
        // last field.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Counted before comments and blanks are skipped, so error messages give the file's own
        // line numbers.
        ++lineNumber;
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        const QStringList cols = line.split('\t');
        // The first line that is neither comment nor blank must be exactly the header; it is never
        // taken as data, even when it is wrong.
        if (!headerSeen) {
            headerSeen = true;
            if (line != "role\tfile\tsource\tkind\twidth\theight\tused_by")
                errors << "unexpected header line: " + line;
            continue;
        }
        bool widthOk = false, heightOk = false;
        // A row that is not seven fields or whose width or height is not a number falls through to
        // the error below and is not added.
        if (cols.size() == 7) {
            PictureRow row{cols[0], cols[1], cols[2], cols[3],
                           QSize(cols[4].toInt(&widthOk), cols[5].toInt(&heightOk)), {}};
            for (const QString &user : cols[6].split(' ', Qt::SkipEmptyParts))
                row.usedBy << (user == "trainers" ? trainers() : QStringList{user});
            if (widthOk && heightOk) {
                rows << row;
                continue;
            }
        }
        errors << QString("line %1 is not seven tab-separated fields with a numeric size: %2")
                      .arg(lineNumber).arg(line);
    }
    return rows;
}

// Maps a kind to the format readPictureHeader reports: GIF-T is a GIF and BMP24 a BMP; other kinds
// already are format names.
QString formatOfKind(const QString &kind) {
    if (kind == "GIF-T")
        return "GIF";
    if (kind == "BMP24")
        return "BMP";
    return kind;
}

// Only fully transparent pixels are counted; converting to ARGB32 gives every image an alpha
// channel, and an image without alpha comes out fully opaque, counting 0.
qsizetype transparentPixels(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(line[x]) == 0;
    }
    return count;
}

// The size an SVG source declares for itself: width, height and viewBox "0 0 W H" must agree.
QString svgSizeProblem(const QString &path, QSize expected) {
    QFile file(sourceDir() + "/" + path);
    if (!file.open(QIODevice::ReadOnly))
        return "no source " + path;
    QXmlStreamReader xml(&file);
    // Skips to the first start element, which must be the root.
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    // A file with no start element at all also ends here, since its name is then empty.
    if (xml.name() != QLatin1String("svg"))
        return path + " has no <svg> root";
    const auto attrs = xml.attributes();
    // "px" is dropped and the rest rounded, so "421px" and "421.4" both give 421.
    auto number = [](QStringView text) { return qRound(text.toString().remove("px").toDouble()); };
    const QSize declared(number(attrs.value("width")), number(attrs.value("height")));
    const QStringList box = attrs.value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
    // A viewBox that is not four numbers or does not start at 0 0 gives an invalid size, which
    // never equals a row's size.
    const QSize viewBox = box.size() == 4 && number(box[0]) == 0 && number(box[1]) == 0
                              ? QSize(number(box[2]), number(box[3]))
                              : QSize();
    if (declared != expected || viewBox != expected)
        return QString("%1 declares width x height %2x%3 and viewBox \"%4\", the row says %5x%6")
            .arg(path).arg(declared.width()).arg(declared.height())
            .arg(attrs.value("viewBox").toString()).arg(expected.width()).arg(expected.height());
    return {};
}

}  // namespace

// rows is filled once in initTestCase, which QtTest runs before any _data function, so each data
// row can refer to a manifest row by its position.
class PictureTest : public QObject {
    Q_OBJECT
    QList<PictureRow> rows;

private slots:
    void initTestCase() {
        QStringList errors;
        rows = readManifest(errors);
        // Any manifest error fails the whole test case, before a single picture is checked.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(!rows.isEmpty(), "the manifest lists no pictures");
    }

    void renderedFile_data() {
        QTest::addColumn<int>("index");
        // Each data row is named after its file and carries only the manifest position.
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(rows[i].file)) << i;
    }

    // The file is what its row says, read from its own header and by Qt's decoder as the
    // programs load it (by content: the resource alias has no file suffix).
    void renderedFile() {
        QFETCH(int, index);
        const PictureRow &row = rows[index];
        QFile file(sourceDir() + "/" + row.file);
        // A missing file is reported as not yet rendered, with the source and the script that
        // makes it.
        if (!file.open(QIODevice::ReadOnly))
            QFAIL(qPrintable(QString("not rendered yet: %1 (from %2 by assets/render.py)")
                                 .arg(row.file, row.source)));
        const QByteArray bytes = file.readAll();

        const PictureHeader header = readPictureHeader(bytes);
        QVERIFY2(header.format == formatOfKind(row.kind),
                 qPrintable(QString("%1 is %2 by its magic bytes, the row says %3")
                                .arg(row.file, header.format.isEmpty() ? "unknown" : header.format,
                                     row.kind)));
        QVERIFY2(header.problem.isEmpty(), qPrintable(row.file + ": " + header.problem));
        QCOMPARE(header.size, row.size);
        // A BMP24 must be 24 bits per pixel; an ICO must hold exactly one image, of 8 bits per
        // pixel.
        if (row.kind == "BMP24")
            QCOMPARE(header.bitsPerPixel, 24);
        if (row.kind == "ICO") {
            QCOMPARE(header.imageCount, 1);
            QCOMPARE(header.bitsPerPixel, 8);
        }

        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(row.file + ": " + reader.errorString()));
        QCOMPARE(image.size(), row.size);

        // A GIF-T must be partly transparent, neither fully opaque nor fully clear; a plain GIF
        // may have no transparent pixel; other kinds are not checked for transparency.
        if (row.kind == "GIF-T") {
            const qsizetype clear = transparentPixels(image);
            QVERIFY2(clear > 0, qPrintable(row.file + " has no transparent pixel"));
            QVERIFY2(clear < qsizetype(image.width()) * image.height(),
                     qPrintable(row.file + " is transparent all over"));
        } else if (row.kind == "GIF") {
            QVERIFY2(transparentPixels(image) == 0,
                     qPrintable(row.file + " has transparent pixels, but its kind is opaque GIF"));
        }
    }

    // The same rows, in the same order, as renderedFile.
    void sourceDrawnAtSize_data() { renderedFile_data(); }

    // render.py scales to the row's size, so a source drawn at another size would come out
    // stretched without a word.
    void sourceDrawnAtSize() {
        QFETCH(int, index);
        const PictureRow &row = rows[index];
        const QString problem = svgSizeProblem(row.source, row.size);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void usersAreKnownPrograms() {
        const QStringList known = trainers() << launcher;
        QStringList unknown;
        // Every used_by name must be a trainer or the launcher; each unknown name is reported with
        // the file of its row.
        for (const PictureRow &row : rows)
            for (const QString &user : row.usedBy)
                if (!known.contains(user))
                    unknown << QString("%1 in the row of %2").arg(user, row.file);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join('\n')));
    }

    // Each picture is embedded as ":/<role>", so a program can hold only one per role.
    void eachRoleOncePerProgram() {
        // Keyed by program and role; the value collects every file that program would embed under
        // that role.
        QMap<QPair<QString, QString>, QStringList> files;
        for (const PictureRow &row : rows)
            for (const QString &user : row.usedBy)
                files[{user, row.role}] << row.file;
        QStringList clashes;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (it.value().size() > 1)
                clashes << QString("%1 gets :/%2 from %3")
                               .arg(it.key().first, it.key().second, it.value().join(" and "));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }

    void programRoles_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QString>("hintKind");
        QTest::addColumn<QSize>("exampleSize");
        // The worked example of each topic, by its pixel size.
        const QSize exampleOfTopic[] = {{}, {421, 193}, {572, 325}, {400, 444}, {532, 254}, {486, 450}};
        for (const QString &trainer : trainers()) {
            // Topic and stage are read from the name by position, as trainers() builds it.
            const int topic = trainer.mid(6, 1).toInt();
            const int stage = trainer.mid(7, 1).toInt();
            // The stage-1 trainers other than zorvek21 carry the hint background as BMP
            // and their close button has no picture; the others use JPEG and a picture.
            const bool bmpHint = stage == 1 && topic != 2;
            QStringList roles{"icon", "book", "door", "hint-background", "background", "figure",
                              "example"};
            if (!bmpHint)
                roles << "close-button";
            if (stage == 2)
                roles << "reward";
            // The expected hint background kind is BMP24 for the stage-1 trainers other than
            // zorvek21, and JPEG for all the others.
            QTest::newRow(qPrintable(trainer)) << trainer << roles
                                               << QString(bmpHint ? "BMP24" : "JPEG")
                                               << exampleOfTopic[topic];
        }
        // The launcher's roles include neither hint-background nor example, so its empty hintKind
        // and size are never compared unless such a row appears, and such a row is already an
        // unexpected role.
        QTest::newRow("Quorlane") << launcher
                                  << QStringList{"icon", "door", "background", "figure",
                                                 "roster-figure", "sun"}
                                  << QString() << QSize();
    }

    void programRoles() {
        QFETCH(QString, program);
        QFETCH(QStringList, roles);
        QFETCH(QString, hintKind);
        QFETCH(QSize, exampleSize);
        QSet<QString> got;
        for (const PictureRow &row : rows) {
            if (!row.usedBy.contains(program))
                continue;
            // The row's role is collected even when one of the checks below fails for it.
            got << row.role;
            if (row.role == "hint-background")
                QVERIFY2(row.kind == hintKind,
                         qPrintable(QString("%1 gets the hint background as %2, not %3")
                                        .arg(program, row.kind, hintKind)));
            if (row.role == "example")
                QVERIFY2(row.size == exampleSize,
                         qPrintable(QString("%1 gets %2, which is not its topic's example")
                                        .arg(program, row.file)));
        }
        // Compared both ways, so a missing role and an unexpected one are reported in the same
        // message, sorted so the message does not depend on set order.
        const QSet<QString> wanted(roles.cbegin(), roles.cend());
        QStringList missing = (wanted - got).values(), extra = (got - wanted).values();
        missing.sort();
        extra.sort();
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QString("%1: missing roles [%2], unexpected roles [%3]")
                                .arg(program, missing.join(", "), extra.join(", "))));
    }
};

QTEST_GUILESS_MAIN(PictureTest)
#include "test_pictures.moc"
