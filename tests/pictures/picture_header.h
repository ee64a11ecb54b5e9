// Reads what a picture file's own header says it is (format, pixel size, bits per pixel),
// without any image decoder, so that the test does not take the decoder's word for it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

struct PictureHeader {
    QString format;        // "GIF", "JPEG", "BMP", "ICO"; empty when the magic bytes fit none
    QSize size;            // pixel size; for an ICO the size of its first image
    int bitsPerPixel = 0;  // BMP and ICO only
    int imageCount = 0;    // ICO only
    QString problem;       // set when the header is cut short or malformed
};

PictureHeader readPictureHeader(const QByteArray &bytes);
