#include "shell/alt_letter_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace shell {
namespace {

bool takesText(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) != nullptr || qobject_cast<const QPlainTextEdit*>(object) != nullptr ||
           qobject_cast<const QTextEdit*>(object) != nullptr || qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

class AltLetterGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && takesText(watched)) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const Qt::KeyboardModifiers held = key->modifiers();
            if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
                key->text().front().isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void guardFieldsFromAltLetters() {
    // Gone with the application that owns it, so that a later application gets a guard of its own.
    static QPointer<AltLetterGuard> guard;
    if (!guard.isNull() || qApp == nullptr) return;
    guard = new AltLetterGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace shell
