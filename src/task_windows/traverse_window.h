#pragma once

#include "shell/task_window.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_state.h"

class QCloseEvent;
class QHideEvent;

namespace task_windows {

// The polygonometric traverse window TForm6 "Полигонометрический ход": a traverse entered point by point
// between two known points, tested against its class's limits, adjusted and reported. Its menu "Параметры"
// also sets the accuracy of the measurements that the least-squares adjustment takes.
class TraverseWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TraverseWindow(QWidget* parent = nullptr);

protected:
    // "Начало", "Добавить пункт", "Вычисление", "Сброс".
    void perform(survey::Command command) override;
    // Hiding the window, closing included, resets the traverse.
    void hideEvent(QHideEvent* event) override;
    // Closing asks first while points have been added since the task was last saved (or opened).
    void closeEvent(QCloseEvent* event) override;
    void revealField(std::string_view control) override;
    void taskFileSaved() override;
    std::optional<std::string> ownChoiceValue(const survey::Choice& choice) const override;
    std::variant<ShowChoices, std::string> readOwnChoice(const survey::Choice& choice, const std::string* adds,
                                                         survey::TaskPicture& picture) override;

private:
    // Adds the next point; a point added is unsaved until the task is saved.
    void addPoint();
    // Forgets the traverse entered, clears the report and puts the window as designed.
    void resetTraverse();
    // Runs a traverse command and shows the state it leaves: buttons, rows, end group, lists.
    void runTraverseCommand(void (*command)(survey::TaskPicture&, tasks::traverse::TraverseState&));
    void showTraverse();
    void placeEndGroup(const tasks::traverse::EndGroupPlaces& places);

    tasks::traverse::TraverseState traverse_;
    // The rows below which the end group stands now.
    int endGroupRows_ = 0;
    // The row that the next add takes is shown (editable) because one of its texts stopped that add.
    bool failedRowShown_ = false;
    // Points were added since Start, the last open or the last save of a task file.
    bool unsavedAdds_ = false;
};

}  // namespace task_windows
