#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "survey/messages.h"
#include "survey/task_options.h"

class QLineEdit;

namespace shell {

// "Точность измерений в ходе": the accuracy of a traverse's measurements that its least-squares
// adjustment takes, σβ of an angle in seconds and σS = a + b·S of a leg (a in millimetres, b in
// millimetres per kilometre), as texts written and read with the window's decimal separator. ОК refuses a
// field that is not such a number with the error box, in the words of `messages`, its text selected, and the
// dialog stays open.
class TraverseAccuracyDialog : public QDialog {
    Q_OBJECT
public:
    TraverseAccuracyDialog(const survey::TraverseAccuracy& shown, const QString& separator, survey::Messages messages,
                           QWidget* parent = nullptr);

    // The accuracy ОК accepted; what was shown until then.
    survey::TraverseAccuracy accuracy() const { return accuracy_; }

    void accept() override;

private:
    // The field's number when the check accepts it; otherwise says why in the error box (naming the field by
    // its title in Russian messages) and selects the field.
    std::optional<double> fieldNumber(QLineEdit* field, const char* title, bool (*accepted)(double),
                                      const survey::Wording& refusal);

    QString separator_;
    survey::Messages messages_;
    QLineEdit* angle_ = nullptr;
    QLineEdit* distanceA_ = nullptr;
    QLineEdit* distanceB_ = nullptr;
    survey::TraverseAccuracy accuracy_;
};

// Opens the dialog over the window, modal to it, with the program's accuracy; ОК makes the values the
// program's (and remembers them).
void openTraverseAccuracyDialog(QWidget* window, const QString& separator);

// The accuracy in a line: 10", 5 мм + 5 мм/км.
QString traverseAccuracyText(const survey::TraverseAccuracy& accuracy, const QString& separator);

}  // namespace shell
