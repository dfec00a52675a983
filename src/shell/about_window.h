#pragma once

#include <QDialog>

namespace shell {

// The About window TForm7: version, authors and project, and the program's icon; closed with its close box.
// Where the licences and copyright notices of the code built into the program are at hand (componentNotices()),
// a last line links to them: "Лицензии компонентов" opens them in the system's viewer.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    // With the notices at `notices` (a folder or a file); none, and no link, when it is empty.
    explicit AboutWindow(const QString& notices, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace shell
