#pragma once

#include "shell/task_window.h"
#include "traverse/traverse_layout.h"
#include "traverse/traverse_state.h"

class QHideEvent;

namespace traverse {

// The polygonometric traverse window "Полигонометрический ход": a traverse entered point by point
// between two known points, tested against its class's limits, adjusted and reported.
class TForm6 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // "Начало", "Добавить пункт", "Вычисление", "Сброс".
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    // Hiding the window, closing included, resets the traverse.
    void hideEvent(QHideEvent* event) override;

private:
    // Runs a traverse command and shows the state it leaves: buttons, rows, end group, lists.
    void runTraverseCommand(void (*command)(survey::TaskPicture&, TraverseState&));
    void showTraverse();
    void placeEndGroup(const EndGroupPlaces& places);

    TraverseState traverse_;
    // The rows below which the end group stands now.
    int endGroupRows_ = 0;
};

}  // namespace traverse
