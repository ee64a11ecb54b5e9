#include "forms/pictures.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <future>
#include <map>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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

#ifdef Q_OS_LINUX
// A background is megabytes of pixels, and a fresh program touches each of their
// pages for the first time: page by page that costs more than decoding them. Asked
// for in huge pages, the pixels take a handful of faults instead of a thousand.
constexpr size_t kHugePage = size_t(2) << 20;

struct Mapping {
    void* start;
    size_t length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// An RGB32 image of `size` for the decoder to fill, or a null image where a picture
// is smaller than a huge page or the memory cannot be had.
QImage hugePageImage(QSize size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(qMax(size.height(), 0));
    if (bytes < kHugePage)
        return {};
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return {};
    const quintptr boundary = (reinterpret_cast<quintptr>(start) + kHugePage - 1) & ~quintptr(kHugePage - 1);
    auto* aligned = reinterpret_cast<uchar*>(boundary);
    madvise(aligned, length - kHugePage, MADV_HUGEPAGE);
    return QImage(aligned, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32, unmap,
                  new Mapping{start, length});
}
#endif

// Decodes as QPixmap(path) does, and already in the format that a pixmap keeps, so
// that turning the image into a pixmap on the GUI thread costs nothing.
QImage decode(const QString& path)
{
    QImageReader reader(path);
    readAs(reader, path);
    reader.setAutoTransform(true);
    QImage image;
#ifdef Q_OS_LINUX
    // The decoder fills an image of the size and format it would make itself, and
    // makes its own where they differ.
    if (reader.format() == "jpeg")
        image = hugePageImage(reader.size());
#endif
    if (!reader.read(&image))
        image = QImage();
    if (!image.isNull())
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

std::map<QString, std::future<QImage>>& decoding()
{
    static std::map<QString, std::future<QImage>> workers;
    return workers;
}

// The pictures handed out so far: a second window that shows one (the door of the
// menu and of the roster) gets it without decoding it again.
QHash<QString, QPixmap>& handedOut()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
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
    auto known = handedOut().constFind(path);
    if (known != handedOut().constEnd())
        return *known;
    QImage image;
    auto worker = decoding().find(path);
    if (worker != decoding().end()) {
        image = worker->second.get();
        decoding().erase(worker);
    } else {
        image = decode(path);
    }
    return *handedOut().insert(path, QPixmap::fromImage(std::move(image)));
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
