#pragma once

#include <QLabel>

namespace shell {

// A line of plain text that acts as a link: drawn in the palette's link colour and underlined, with the pointing
// hand over it; a click on it, or Enter, the keypad's Enter or Space while it has the focus (Tab reaches it),
// activates it. Plain text, so that it measures and lies as the window's other lines do.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace shell
