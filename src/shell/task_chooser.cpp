#include "shell/task_chooser.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "shell/application_identity.h"
#include "shell/placement.h"

namespace shell {
namespace {

struct ChooserItem {
    const char* control;
    int top;
    int width;
    const char* caption;
};

constexpr std::array<ChooserItem, 6> chooserItems{{
    {"RadioButton1", 20, 213, "Прямая и комбинированная засечка"},
    {"RadioButton2", 44, 113, "Обратная засечка"},
    {"RadioButton3", 68, 113, "Линейная засечка"},
    {"RadioButton4", 92, 157, "Линейно-угловая засечка"},
    {"RadioButton5", 116, 161, "Полигонометрический ход"},
    {"RadioButton6", 140, 113, "О программе"},
}};

}  // namespace

TaskChooser::TaskChooser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(applicationTitle);
    setFont(windowFont());
    // The designed size is the smallest: smaller would cut off the choices.
    resize(276 - 8, 209 - 27);
    setMinimumSize(size());

    auto* group = new QGroupBox(QStringLiteral("Выбор"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(16, 8, 233, 169);
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < chooserItems.size(); ++i) {
        const ChooserItem& item = chooserItems[i];
        auto* button = new QRadioButton(QString::fromUtf8(item.caption), group);
        button->setObjectName(QString::fromLatin1(item.control));
        button->setGeometry(12, item.top, item.width, 17);
        // Clicked, not toggled: choosing the button already selected shows its window again too (a click,
        // Space and the arrow keys all click the button).
        connect(button, &QRadioButton::clicked, this, [this, i] { showTaskWindow(i); });
        if (previous != nullptr) QWidget::setTabOrder(previous, button);
        previous = button;
    }
    // Styled once its buttons are in: buttons added to a styled group would lose the window font.
    group->setStyleSheet(optionGroupStyle);
}

void TaskChooser::showTaskWindow(std::size_t index) {
    QWidget* window = windows_ ? windows_(static_cast<int>(index) + 1) : nullptr;
    if (window == nullptr) return;
    // Shown the first time, a window goes beside the chooser rather than over it; after that it stays
    // wherever the user leaves it.
    if (std::ranges::find(shown_, window) == shown_.end()) {
        shown_.push_back(window);
        placeBeside(window, this);
    }
    const bool closed = !window->isVisible();
    // A minimised window comes back as it was before it was minimised (maximised stays maximised).
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    // A window that grew while it was closed (its angle fields widened) comes back whole onto the screen.
    if (closed) keepOnScreen(window);
    window->raise();
    window->activateWindow();
}

void TaskChooser::closeEvent(QCloseEvent* event) {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if ((*it)->isVisible() && !(*it)->close()) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void TaskChooser::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

}  // namespace shell
