#include "traverse/poligo_window.h"

namespace traverse {

TForm6::TForm6(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm6"), QStringLiteral("Полигонометрический ход"), QSize(668, 549), std::nullopt, true,
                         QStringLiteral("Полигон"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовой файл|*.txt|Все файлы|*.*"))},
                        parent) {}

}  // namespace traverse
