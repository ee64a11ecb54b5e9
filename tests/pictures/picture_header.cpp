// Header readers for the four picture formats the programs embed.
#include "tests/pictures/picture_header.h"

namespace {

quint32 le16(const QByteArray &b, qsizetype at) {
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}
quint32 le32(const QByteArray &b, qsizetype at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}
quint32 be16(const QByteArray &b, qsizetype at) {
    return quint8(b[at]) << 8 | quint8(b[at + 1]);
}
quint32 be32(const QByteArray &b, qsizetype at) {
    return be16(b, at) << 16 | be16(b, at + 2);
}

PictureHeader gif(const QByteArray &b) {
    PictureHeader h;
    h.format = QStringLiteral("GIF");
    if (b.size() < 10)
        h.problem = "GIF header cut short";
    else
        h.size = QSize(le16(b, 6), le16(b, 8));  // logical screen size
    return h;
}

PictureHeader jpeg(const QByteArray &b) {
    PictureHeader h;
    h.format = QStringLiteral("JPEG");
    // Walk the marker segments up to the frame header (SOF0..SOF15 except DHT, JPG, DAC).
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b[at]) != 0xFF) {
            h.problem = QString("JPEG marker expected at byte %1").arg(at);
            return h;
        }
        const quint8 marker = quint8(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length field
            at += 2;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                           && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size())
                break;
            h.size = QSize(be16(b, at + 7), be16(b, at + 5));
            return h;
        }
        if (marker == 0xDA || marker == 0xD9)  // image data or end before any frame header
            break;
        at += 2 + be16(b, at + 2);
    }
    h.problem = "JPEG without a frame header";
    return h;
}

// The DIB header of a BMP file, or of a BMP image inside an ICO (whose height counts
// the colour rows and the mask rows, hence heightDivisor 2).
void dib(const QByteArray &b, qsizetype at, int heightDivisor, PictureHeader &h) {
    if (at + 16 > b.size()) {
        h.problem = "bitmap header cut short";
        return;
    }
    const quint32 headerSize = le32(b, at);
    if (headerSize == 12) {  // old OS/2 header
        h.size = QSize(le16(b, at + 4), le16(b, at + 6) / heightDivisor);
        h.bitsPerPixel = le16(b, at + 10);
    } else {
        const qint32 height = qint32(le32(b, at + 8));
        h.size = QSize(qint32(le32(b, at + 4)), (height < 0 ? -height : height) / heightDivisor);
        h.bitsPerPixel = le16(b, at + 14);
    }
}

PictureHeader bmp(const QByteArray &b) {
    PictureHeader h;
    h.format = QStringLiteral("BMP");
    dib(b, 14, 1, h);
    return h;
}

PictureHeader ico(const QByteArray &b) {
    PictureHeader h;
    h.format = QStringLiteral("ICO");
    if (b.size() < 22) {
        h.problem = "ICO directory cut short";
        return h;
    }
    h.imageCount = int(le16(b, 4));
    // The directory entry of the first image, then the image itself (BMP or PNG).
    const int entryWidth = quint8(b[6]) ? quint8(b[6]) : 256;
    const int entryHeight = quint8(b[7]) ? quint8(b[7]) : 256;
    const qsizetype offset = le32(b, 18);
    if (offset + 26 > b.size()) {
        h.problem = "ICO image lies beyond the end of the file";
        return h;
    }
    if (b.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        h.size = QSize(be32(b, offset + 16), be32(b, offset + 20));
        const int depth = quint8(b[offset + 24]);
        const int colourType = quint8(b[offset + 25]);
        const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        h.bitsPerPixel = depth * (colourType <= 6 ? channels[colourType] : 0);
    } else {
        dib(b, offset, 2, h);
    }
    if (h.problem.isEmpty() && h.size != QSize(entryWidth, entryHeight))
        h.problem = QString("ICO directory says %1x%2, its image is %3x%4")
                        .arg(entryWidth).arg(entryHeight)
                        .arg(h.size.width()).arg(h.size.height());
    return h;
}

}  // namespace

PictureHeader readPictureHeader(const QByteArray &bytes) {
    if (bytes.startsWith("GIF89a") || bytes.startsWith("GIF87a"))
        return gif(bytes);
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return jpeg(bytes);
    if (bytes.startsWith("BM"))
        return bmp(bytes);
    if (bytes.startsWith(QByteArray("\x00\x00\x01\x00", 4)))
        return ico(bytes);
    return {};
}
