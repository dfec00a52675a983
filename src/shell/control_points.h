#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <unordered_map>

#include "formats/point_catalogue.h"

class QStringListModel;

namespace shell {

// The catalogue of control points, one for the whole program: every task window completes its
// station names from it and fills a station's X and Y from the point of that name. The file last
// loaded is remembered with QSettings and loaded again at the next start.
class ControlPoints : public QObject {
    Q_OBJECT
public:
    static ControlPoints& instance();

    // What loading a file came to: the text of the message box, or of the error box when nothing loaded.
    struct Outcome {
        bool loaded = false;
        QString text;
    };
    // Loads a catalogue file (UTF-8, or Windows-1251 when it is not valid UTF-8), its numbers written
    // with `decimalSeparator` or the point. A file with bad lines loads nothing and the catalogue in use
    // stays; a loaded file replaces it and is remembered.
    Outcome load(const QString& path, const QString& decimalSeparator);
    // Loads the remembered file, if there is one and it still loads; says nothing either way.
    void loadRemembered(const QString& decimalSeparator);

    // The point of that name; nothing for a name the catalogue does not hold.
    const formats::CataloguePoint* find(const QString& name) const;
    int size() const { return int(points_.size()); }
    // The names in catalogue order, for completers.
    QStringListModel* names() const { return names_; }

signals:
    void changed();

private:
    ControlPoints();
    void take(formats::PointCatalogue catalogue);

    std::vector<formats::CataloguePoint> points_;
    std::unordered_map<std::string, std::size_t> byName_;
    QStringListModel* names_ = nullptr;
};

// The text of a catalogue file: UTF-8 as it is, else Windows-1251; nothing when Qt cannot decode
// Windows-1251.
std::optional<std::string> catalogueText(const QByteArray& bytes);

}  // namespace shell
