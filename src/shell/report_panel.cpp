#include "shell/report_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "survey/report_text.h"

namespace shell {

ReportPanel::ReportPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo1"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab and Shift+Tab pass on to the next control in the tab order instead of typing into the report.
    setTabChangesFocus(true);
}

// Enter is the key that presses buttons; in the report, the program's own text, it does nothing.
void ReportPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ReportPanel::appendLine(const QString& line) {
    QTextDocument* text = document();
    // characterCount() includes the final paragraph separator; an empty panel has only that one.
    const int count = text->characterCount();
    const bool lastLineOpen = count > 1 && text->characterAt(count - 2) != QChar::ParagraphSeparator;
    QTextCursor cursor(text);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromStdString(survey::textToAppend(line.toStdString(), lastLineOpen)));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QStringList ReportPanel::displayRows() const {
    QStringList rows;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);  // lays the block out if it has not been yet
        const QString text = block.text();
        const QTextLayout* lines = block.layout();
        if (lines == nullptr || lines->lineCount() == 0) {
            rows << text;
            continue;
        }
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine row = lines->lineAt(i);
            rows << text.mid(row.textStart(), row.textLength());
        }
    }
    return rows;
}

}  // namespace shell
