#include "intersections/distan_window.h"

namespace intersections {

TForm3::TForm3(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm3"), QStringLiteral("Линейная засечка"), QSize(460, 393), QPoint(183, 90), true,
                         QStringLiteral("Линейная"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовые файлы|*.txt|Все файлы|*.*"))},
                        parent) {}

}  // namespace intersections
