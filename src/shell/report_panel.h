#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace shell {

// The report panel Memo1: an editable, word-wrapped plain-text field whose text is a list of lines. In the
// tab order it is a stop like any control: Tab moves on, and neither Tab nor Enter types into it.
class ReportPanel : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReportPanel(QWidget* parent = nullptr);

    // Appends a report line by the report's rule for a last line typed without a line break.
    void appendLine(const QString& line);
    // The panel's display rows: its lines as the panel wraps them.
    QStringList displayRows() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
