#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "build_identity.h"
#include "shell/application_identity.h"

namespace {

// The installed theme icons must show the program's own drawing: a changed drawing needs the icons made again
// with the geotasks-icons tool.
TEST(ProgramIcon, CommittedThemeIconsAreTheProgramsDrawingAtTheirSizes) {
    for (int size : {GEOTASKS_ICON_SIZES}) {
        const QString path = QStringLiteral(GEOTASKS_SOURCE_DIR "/data/icons/hicolor/%1x%1/apps/%2.png")
                                 .arg(size)
                                 .arg(QString::fromLatin1(build_identity::applicationId));
        const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        ASSERT_EQ(file.size(), QSize(size, size)) << path.toStdString();
        const QImage drawn = shell::programIconPicture(size).toImage().convertToFormat(QImage::Format_ARGB32);

        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = file.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 8) << size << " px";
    }
}

}  // namespace
