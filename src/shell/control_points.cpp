#include "shell/control_points.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringConverter>
#include <QStringListModel>
#include <variant>

#include "formats/bounded_file.h"
#include "formats/file_messages.h"
#include "formats/windows_1251.h"
#include "shell/system_path.h"

namespace shell {
namespace {

const QString rememberedPathKey = QStringLiteral("catalogue/path");

// The catalogue in a file, or the error box's text.
std::variant<formats::PointCatalogue, QString> readCatalogueFile(const QString& path, const QString& separator) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const auto bytes = formats::readBoundedFile(systemPath(path), formats::catalogueLimit);
    if (const auto* failure = std::get_if<formats::FileReadFailure>(&bytes))
        return QString::fromStdString(
            formats::fileNotRead(shownPath.toStdString(), formats::failureReason(*failure, formats::catalogueLimit)));
    const std::string& content = std::get<std::string>(bytes);
    const std::optional<std::string> text = catalogueText(QByteArray::fromRawData(content.data(), qsizetype(content.size())));
    if (!text) return QStringLiteral("Файл %1 не в UTF-8, а кодировка Windows-1251 недоступна.").arg(shownPath);
    auto read = formats::readPointCatalogue(*text, separator.toStdString());
    if (auto* errors = std::get_if<std::vector<formats::CatalogueLineError>>(&read))
        return QString::fromStdString(formats::catalogueErrorMessage(*errors));
    return std::get<formats::PointCatalogue>(std::move(read));
}

QString loadedMessage(const formats::PointCatalogue& catalogue) {
    QString message = QStringLiteral("Пунктов в каталоге: %1.").arg(catalogue.points.size());
    if (catalogue.duplicates > 0)
        message +=
            QStringLiteral("\nПовторов имён: %1 (из повторов взята последняя строка).").arg(catalogue.duplicates);
    return message;
}

}  // namespace

std::optional<std::string> catalogueText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError()) return asUtf8.toStdString();
    QStringDecoder windows1251("windows-1251");
    if (windows1251.isValid()) return QString(windows1251.decode(bytes)).toStdString();
    // A Qt without the code page (the Windows build's) takes the program's own table of it.
    std::u32string characters;
    for (const char byte : bytes) characters += formats::windows1251Character(static_cast<unsigned char>(byte));
    return QString::fromStdU32String(characters).toStdString();
}

ControlPoints& ControlPoints::instance() {
    static ControlPoints points;
    return points;
}

ControlPoints::ControlPoints() : names_(new QStringListModel(this)) {}

ControlPoints::Outcome ControlPoints::load(const QString& path, const QString& decimalSeparator) {
    auto read = readCatalogueFile(path, decimalSeparator);
    if (const QString* error = std::get_if<QString>(&read)) return {false, *error};
    auto& catalogue = std::get<formats::PointCatalogue>(read);
    const QString message = loadedMessage(catalogue);
    take(std::move(catalogue));
    QSettings().setValue(rememberedPathKey, QFileInfo(path).absoluteFilePath());
    return {true, message};
}

void ControlPoints::loadRemembered(const QString& decimalSeparator) {
    const QString path = QSettings().value(rememberedPathKey).toString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    auto read = readCatalogueFile(path, decimalSeparator);
    if (auto* catalogue = std::get_if<formats::PointCatalogue>(&read)) take(std::move(*catalogue));
}

const formats::CataloguePoint* ControlPoints::find(const QString& name) const {
    const auto found = byName_.find(name.trimmed().toStdString());
    return found == byName_.end() ? nullptr : &points_[found->second];
}

void ControlPoints::take(formats::PointCatalogue catalogue) {
    points_ = std::move(catalogue.points);
    byName_.clear();
    QStringList names;
    names.reserve(qsizetype(points_.size()));
    for (std::size_t i = 0; i < points_.size(); ++i) {
        byName_[points_[i].name] = i;
        names << QString::fromStdString(points_[i].name);
    }
    names_->setStringList(names);
    emit changed();
}

}  // namespace shell
