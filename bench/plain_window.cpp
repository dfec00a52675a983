// The yardstick of the start-up benchmark: a plain Qt main window with a menu bar, five radio buttons,
// a label, an edit and a button, built as the program's windows are, and ending after its first paint.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "shell/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* group = new QGroupBox(QStringLiteral("Выбор"), client);
    group->setGeometry(16, 8, 233, 169);
    const char* captions[] = {"Прямая засечка", "Обратная засечка", "Линейная засечка", "Линейно-угловая засечка",
                              "Полигонометрический ход"};
    int top = 20;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), group);
        button->setGeometry(12, top, 213, 17);
        top += 24;
    }
    auto* label = new QLabel(QStringLiteral("Определяемый пункт"), client);
    label->move(260, 8);
    auto* edit = new QLineEdit(QStringLiteral("Рудная"), client);
    edit->setGeometry(260, 28, 100, 21);
    auto* button = new QPushButton(QStringLiteral("Вычисление"), client);
    button->setGeometry(260, 56, 75, 25);
    window.resize(380, 200);
    shell::quitAfterFirstPaintIfAsked(window);
    window.show();
    return QApplication::exec();
}
