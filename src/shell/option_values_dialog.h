#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "survey/messages.h"
#include "survey/option_table.h"

class QLineEdit;

namespace shell {

// The dialog of an option with values ("Точность измерений в ходе"): a field for each of its numbers,
// written and read with the window's decimal separator, and the option's note under them. ОК refuses a
// field that is not a number, or not one in its range, with the error box, in the words of `messages`,
// its text selected, and the dialog stays open.
class OptionValuesDialog : public QDialog {
    Q_OBJECT
public:
    OptionValuesDialog(const survey::ProgramOption& option, std::vector<double> shown, const QString& separator,
                       survey::Messages messages, QWidget* parent = nullptr);

    // The numbers ОК accepted; those shown until then.
    const std::vector<double>& values() const { return values_; }

    void accept() override;

private:
    // The field's number when it is one in the number's range; otherwise says why in the error box
    // (naming the field by its title in Russian messages) and selects the field.
    std::optional<double> fieldNumber(QLineEdit* field, const survey::OptionNumber& number);

    const survey::Numbers& numbers_;
    QString separator_;
    survey::Messages messages_;
    std::vector<QLineEdit*> fields_;
    std::vector<double> values_;
};

// Opens the option's dialog over the window, modal to it, with the program's values; ОК makes the values
// the program's (and remembers them).
void openOptionValuesDialog(QWidget* window, const survey::ProgramOption& option, const QString& separator);

}  // namespace shell
