#include "intersections/lin_ugl_window.h"

namespace intersections {

TForm5::TForm5(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm5"), QStringLiteral("Линейно-угловая засечка"), QSize(519, 380), QPoint(185, 103), true,
                         QStringLiteral("Линейно_угловая"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовые |*.txt|Все файлы|*.*"))},
                        parent) {}

}  // namespace intersections
