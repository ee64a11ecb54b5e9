// Loading pictures through the forms layer: every picture of the manifest comes out
// as QPixmap would load it, and is decoded once; windows and images paint their
// pictures in place.
#include "forms/image.h"
#include "forms/pictures.h"
#include "forms/window.h"

#include <QFile>
#include <QtTest>

class TestPictureLoading : public QObject {
    Q_OBJECT

private slots:
    void sameAsQPixmap_data();
    void sameAsQPixmap();
    void picturesArePaintedInPlace();
};

static QString sourceDir()
{
    // Every asset path starts from this variable, so the test environment must set it to the
    // source folder.
    return qEnvironmentVariable("QORBOOK_SOURCE_DIR");
}

void TestPictureLoading::sameAsQPixmap_data()
{
    QTest::addColumn<QString>("path");
    QFile manifest(sourceDir() + QStringLiteral("/assets/pictures.tsv"));
    QVERIFY(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        // Skips blank lines, comment lines and the header row, whose first field is role.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("role\t")))
            continue;
        // The second tab-separated field is the picture's path relative to the source folder; it
        // also names the data row.
        const QString file = line.section(QLatin1Char('\t'), 1, 1);
        QTest::newRow(qPrintable(file)) << sourceDir() + QLatin1Char('/') + file;
    }
}

void TestPictureLoading::sameAsQPixmap()
{
    QFETCH(QString, path);
    const QImage expected = QPixmap(path).toImage();
    QVERIFY(!expected.isNull());

    const QPixmap first = forms::picture(path);
    // The forms layer must decode to exactly the image QPixmap gives for the same file.
    QCOMPARE(first.toImage(), expected);
    // An equal cacheKey on a second call shows the same pixmap is handed back rather than decoded
    // again.
    QCOMPARE(forms::picture(path).cacheKey(), first.cacheKey());
}

void TestPictureLoading::picturesArePaintedInPlace()
{
    const QString background = sourceDir() + QStringLiteral("/assets/landscape.jpg");
    const QString opaque = sourceDir() + QStringLiteral("/assets/close-button.gif");
    const QString hiddenPicture = sourceDir() + QStringLiteral("/assets/reward-cloud.gif");
    forms::Window form(QStringLiteral("Form1"));
    // Design sizes are in twips, 15 to a pixel here, so the form is 800 by 400 pixels.
    form.setDesignGeometry(0, 0, 15 * 800, 15 * 400);
    form.setPicture(forms::picture(background));
    auto* image = new forms::Image(form, QStringLiteral("Image1"), 150, 300, forms::picture(opaque));
    auto* hidden = new forms::Image(form, QStringLiteral("Image3"), 150, 300, forms::picture(hiddenPicture));
    hidden->hide();
    // The Image takes its picture's size and sits at 150, 300 twips, which is 10, 20 pixels.
    QCOMPARE(image->geometry(), QRect(QPoint(10, 20), QPixmap(opaque).size()));

    // Both sides go to RGB32 so alpha and storage format do not disturb the pixel comparison.
    const QImage painted = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expectedBackground = QPixmap(background).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expectedImage = QPixmap(opaque).toImage().convertToFormat(QImage::Format_RGB32);
    // A 10-pixel strip left of the images, where only the background may show.
    const QRect besideImage(0, 0, 10, 400);
    QCOMPARE(painted.copy(besideImage), expectedBackground.copy(besideImage));
    // Image3 covers the same place and was added later, so this match also shows that a hidden
    // image paints nothing over a shown one.
    QCOMPARE(painted.copy(image->geometry()), expectedImage);
}

QTEST_MAIN(TestPictureLoading)
#include "test_picture_loading.moc"
