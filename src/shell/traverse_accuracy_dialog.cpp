#include "shell/traverse_accuracy_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "shell/application_identity.h"
#include "shell/program_options.h"
#include "shell/user_dialogs.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"

namespace shell {
namespace {

QString written(double value, const QString& separator) {
    return QString::fromStdString(survey::general(value, separator.toStdString()));
}

// The dialog's fields: object name, label, and the name Russian messages give the field.
struct AccuracyField {
    const char* objectName;
    const char* label;
    const char* title;
};
constexpr AccuracyField angleField{"sigmaAngleField", "СКП измерения угла, секунды", "СКП измерения угла"};
constexpr AccuracyField distanceAField{"sigmaDistanceAField", "СКП измерения расстояния a, мм",
                                       "СКП измерения расстояния a"};
constexpr AccuracyField distanceBField{"sigmaDistanceBField", "b, мм/км", "СКП измерения расстояния b"};

QLineEdit* newField(const AccuracyField& design, double value, const QString& separator, QWidget* parent) {
    auto* field = new QLineEdit(written(value, separator), parent);
    field->setObjectName(QString::fromLatin1(design.objectName));
    field->setCursorPosition(0);
    return field;
}

}  // namespace

TraverseAccuracyDialog::TraverseAccuracyDialog(const survey::TraverseAccuracy& shown, const QString& separator,
                                               survey::Messages messages, QWidget* parent)
    : QDialog(parent), separator_(separator), messages_(messages), accuracy_(shown) {
    setObjectName(QStringLiteral("traverseAccuracyDialog"));
    setWindowTitle(QStringLiteral("Точность измерений в ходе"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());

    angle_ = newField(angleField, shown.angleSeconds, separator, this);
    distanceA_ = newField(distanceAField, shown.distanceMillimetres, separator, this);
    distanceB_ = newField(distanceBField, shown.distanceMillimetresPerKilometre, separator, this);
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8(angleField.label), angle_);
    fields->addRow(QString::fromUtf8(distanceAField.label), distanceA_);
    fields->addRow(QString::fromUtf8(distanceBField.label), distanceB_);
    fields->addRow(new QLabel(QStringLiteral("σS = a + b·S, S — длина стороны в километрах"), this));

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

    setTabOrder(angle_, distanceA_);
    setTabOrder(distanceA_, distanceB_);
    setTabOrder(distanceB_, ok);
    setTabOrder(ok, cancel);
    angle_->setFocus();
}

std::optional<double> TraverseAccuracyDialog::fieldNumber(QLineEdit* field, const char* title,
                                                          bool (*accepted)(double), const survey::Wording& refusal) {
    const std::string text = field->text().toStdString();
    const std::optional<Real> number = survey::parseNumber(text, separator_.toStdString());
    // A number beyond a double's range is no more a number to the adjustment than one beyond the field's.
    const bool isNumber = number && std::isfinite(static_cast<double>(*number));
    if (isNumber && accepted(static_cast<double>(*number))) return static_cast<double>(*number);
    const survey::Wording said = isNumber ? refusal
                                          : survey::Wording{survey::notANumber(text),
                                                            survey::notANumber(text, survey::Messages::russian)};
    const std::string message =
        messages_ == survey::Messages::russian ? survey::aboutField(title, said.russian) : said.original;
    userDialogs().showError(this, QString::fromStdString(message));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return std::nullopt;
}

void TraverseAccuracyDialog::accept() {
    const survey::Wording notPositive{std::string(survey::notPositiveSigma), std::string(survey::notPositiveSigma)};
    const std::optional<double> angle = fieldNumber(angle_, angleField.title, survey::isPositiveSigma, notPositive);
    if (!angle) return;
    const std::optional<double> a = fieldNumber(distanceA_, distanceAField.title, survey::isPositiveSigma, notPositive);
    if (!a) return;
    const std::optional<double> b =
        fieldNumber(distanceB_, distanceBField.title, survey::isSigmaPerKilometre,
                    {"Часть СКП расстояния на километр (b) должна быть нулём или положительным числом.",
                     "часть СКП расстояния на километр должна быть нулём или положительным числом."});
    if (!b) return;
    accuracy_ = {.angleSeconds = *angle, .distanceMillimetres = *a, .distanceMillimetresPerKilometre = *b};
    QDialog::accept();
}

void openTraverseAccuracyDialog(QWidget* window, const QString& separator) {
    const ProgramOptions& options = ProgramOptions::instance();
    auto* dialog =
        new TraverseAccuracyDialog(options.traverseAccuracy(), separator, options.taskOptions().messages, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog] { ProgramOptions::instance().setTraverseAccuracy(dialog->accuracy()); });
    dialog->open();
}

QString traverseAccuracyText(const survey::TraverseAccuracy& accuracy, const QString& separator) {
    return QStringLiteral("%1\", %2 мм + %3 мм/км")
        .arg(written(accuracy.angleSeconds, separator), written(accuracy.distanceMillimetres, separator),
             written(accuracy.distanceMillimetresPerKilometre, separator));
}

}  // namespace shell
