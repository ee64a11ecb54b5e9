#include "forms/pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

namespace forms {

namespace {

// The embedded pictures carry no file suffix; told nothing, the image reader would
// try every image plugin there is, one by one, until one of them reads the picture.
QByteArray formatOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4);
    if (head.startsWith("\xFF\xD8"))
        return "jpeg";
    if (head.startsWith("GIF8"))
        return "gif";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\x89PNG"))
        return "png";
    if (head == QByteArray("\0\0\1\0", 4))
        return "ico";
    return {};
}

QPixmap decode(const QString& path)
{
    QImageReader reader(path);
    const QByteArray format = formatOf(path);
    if (!format.isEmpty()) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    reader.setAutoTransform(true);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace

QPixmap picture(const QString& path)
{
    static QHash<QString, QPixmap> decoded;
    auto known = decoded.constFind(path);
    if (known == decoded.constEnd())
        known = decoded.insert(path, decode(path));
    return *known;
}

}  // namespace forms
