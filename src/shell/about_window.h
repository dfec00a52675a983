#pragma once

#include <QDialog>

namespace shell {

// The About window TForm7: version, authors and project, and the program's icon; closed with its close box.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace shell
