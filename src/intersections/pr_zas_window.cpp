#include "intersections/pr_zas_window.h"

namespace intersections {

TForm2::TForm2(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm2"), QStringLiteral("Прямая и комбинированная засечки"), QSize(463, 387), std::nullopt, true,
                         QStringLiteral("Обратная"), QStringLiteral(""),
                         shell::fileTypeFilters(QStringLiteral("Текстовой файл|*.txt|Все файлы|*.*"))},
                        parent) {}

}  // namespace intersections
