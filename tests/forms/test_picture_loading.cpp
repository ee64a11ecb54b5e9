// Loading pictures through the forms layer: whether decoded at once or on a worker,
// every picture of the manifest comes out as QPixmap would load it, and its header
// gives the size an image control takes before its picture is decoded.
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
    void hiddenImageDecodesWhenFirstShown();
};

static QString sourceDir()
{
    return qEnvironmentVariable("QORBOOK_SOURCE_DIR");
}

void TestPictureLoading::sameAsQPixmap_data()
{
    QTest::addColumn<QString>("path");
    QFile manifest(sourceDir() + QStringLiteral("/assets/pictures.tsv"));
    QVERIFY(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("role\t")))
            continue;
        const QString file = line.section(QLatin1Char('\t'), 1, 1);
        QTest::newRow(qPrintable(file)) << sourceDir() + QLatin1Char('/') + file;
    }
}

void TestPictureLoading::sameAsQPixmap()
{
    QFETCH(QString, path);
    const QImage expected = QPixmap(path).toImage();
    QVERIFY(!expected.isNull());

    QCOMPARE(forms::pictureSize(path), expected.size());
    QCOMPARE(forms::picture(path).toImage(), expected);
    forms::preloadPictures({path});
    forms::finishPreloading();
    QCOMPARE(forms::picture(path).toImage(), expected);
}

void TestPictureLoading::hiddenImageDecodesWhenFirstShown()
{
    const QString path = sourceDir() + QStringLiteral("/assets/reward-cloud.gif");
    forms::Window form(QStringLiteral("Form1"));
    auto* image = new forms::Image(form, QStringLiteral("Image3"), 150, 300, path);
    image->hide();
    form.showModeless();
    QCOMPARE(image->geometry(), QRect(QPoint(10, 20), QPixmap(path).size()));

    image->show();
    QCOMPARE(image->picture().toImage(), QPixmap(path).toImage());
}

QTEST_MAIN(TestPictureLoading)
#include "test_picture_loading.moc"
