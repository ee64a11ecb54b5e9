// The programs' embedded pictures by resource path (":/background"). The pictures a
// window shows at start are decoded on worker threads while its controls are built;
// any other picture is decoded when it is first asked for.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>

namespace forms {

// Starts decoding these pictures, each on a thread of its own. Only decoding runs
// there; every worker has finished once its picture has been asked for, and at the
// latest when finishPreloading() returns.
void preloadPictures(const QStringList& paths);

// The picture at `path` (null where there is none): a preloaded one once its worker
// is done, any other decoded now; one asked for before is not decoded again.
QPixmap picture(const QString& path);

// The size of the picture at `path`, read from its header alone.
QSize pictureSize(const QString& path);

// Waits for every worker that is still decoding.
void finishPreloading();

}  // namespace forms
