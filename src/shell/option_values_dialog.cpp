#include "shell/option_values_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "shell/application_identity.h"
#include "shell/program_options.h"
#include "shell/qt_text.h"
#include "shell/user_dialogs.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"

namespace shell {

OptionValuesDialog::OptionValuesDialog(const survey::ProgramOption& option, std::vector<double> shown,
                                       const QString& separator, survey::Messages messages, QWidget* parent)
    : QDialog(parent), numbers_(*option.numbers()), separator_(separator), messages_(messages),
      values_(std::move(shown)) {
    setObjectName(qtText(numbers_.dialogName));
    setWindowTitle(qtText(numbers_.dialogTitle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());

    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < numbers_.numbers.size(); ++i) {
        const survey::OptionNumber& number = numbers_.numbers[i];
        auto* field = new QLineEdit(QString::fromStdString(survey::general(values_[i], separator.toStdString())), this);
        field->setObjectName(qtText(number.fieldName));
        field->setCursorPosition(0);
        fields->addRow(qtText(number.fieldLabel), field);
        fields_.push_back(field);
    }
    if (!numbers_.dialogNote.empty()) fields->addRow(new QLabel(qtText(numbers_.dialogNote), this));

    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (std::size_t i = 1; i < fields_.size(); ++i) setTabOrder(fields_[i - 1], fields_[i]);
    setTabOrder(fields_.back(), ok);
    setTabOrder(ok, cancel);
    fields_.front()->setFocus();
}

std::optional<double> OptionValuesDialog::fieldNumber(QLineEdit* field, const survey::OptionNumber& number) {
    const std::string text = field->text().toStdString();
    const std::optional<Real> read = survey::parseNumber(text, separator_.toStdString());
    // A number beyond a double's range is no more a number to the computations than one beyond the field's.
    const bool isNumber = read && std::isfinite(static_cast<double>(*read));
    if (isNumber && number.range.holds(static_cast<double>(*read))) return static_cast<double>(*read);
    const survey::Wording said =
        isNumber ? survey::Wording{std::string(number.outOfRange), std::string(number.outOfRangeInRussian)}
                 : survey::Wording{survey::notANumber(text), survey::notANumber(text, survey::Messages::russian)};
    const std::string message =
        messages_ == survey::Messages::russian ? survey::aboutField(number.fieldTitle, said.russian) : said.original;
    userDialogs().showError(this, QString::fromStdString(message));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return std::nullopt;
}

void OptionValuesDialog::accept() {
    std::vector<double> values;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::optional<double> value = fieldNumber(fields_[i], numbers_.numbers[i]);
        if (!value) return;
        values.push_back(*value);
    }
    values_ = std::move(values);
    QDialog::accept();
}

void openOptionValuesDialog(QWidget* window, const survey::ProgramOption& option, const QString& separator) {
    const ProgramOptions& options = ProgramOptions::instance();
    auto* dialog =
        new OptionValuesDialog(option, options.numbers(option), separator, options.taskOptions().messages, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &option] {
        ProgramOptions::instance().setNumbers(option, dialog->values());
    });
    dialog->open();
}

}  // namespace shell
