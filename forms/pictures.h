// The programs' embedded pictures by resource path (":/background"), decoded when
// first asked for and kept, so that a second window showing the same picture (the
// door of the menu and of the roster) does not decode it again.
#pragma once

#include <QPixmap>
#include <QString>

namespace forms {

// The picture at `path`; null where there is none.
QPixmap picture(const QString& path);

}  // namespace forms
