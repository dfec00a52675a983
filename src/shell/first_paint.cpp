#include "shell/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace shell {
namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint event is delivered before the window draws; quitting from the event loop's next turn
        // lets that paint finish.
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

void quitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsSet("GEOTASKS_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(new QuitAfterFirstPaint(&window));
}

}  // namespace shell
