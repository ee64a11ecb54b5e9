#include "forms/pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <future>
#include <map>

namespace forms {

namespace {

// The embedded pictures carry no file suffix; told nothing, or told the format but left
// to detect it too, the image reader loads every image plugin there is, one by one,
// until one of them reads the picture.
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

void readAs(QImageReader& reader, const QString& path)
{
    const QByteArray format = formatOf(path);
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

// Decodes as QPixmap(path) does, and already in the format that a pixmap keeps, so
// that turning the image into a pixmap on the GUI thread costs nothing.
QImage decode(const QString& path)
{
    QImageReader reader(path);
    readAs(reader, path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (!image.isNull())
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

std::map<QString, std::future<QImage>>& decoding()
{
    static std::map<QString, std::future<QImage>> workers;
    return workers;
}

}  // namespace

void preloadPictures(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!decoding().contains(path))
            decoding().emplace(path, std::async(std::launch::async, decode, path));
    }
}

QPixmap picture(const QString& path)
{
    auto worker = decoding().find(path);
    if (worker == decoding().end())
        return QPixmap::fromImage(decode(path));
    QImage image = worker->second.get();
    decoding().erase(worker);
    return QPixmap::fromImage(std::move(image));
}

QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    readAs(reader, path);
    return reader.size();
}

void finishPreloading()
{
    for (auto& [path, worker] : decoding())
        worker.wait();
}

}  // namespace forms
