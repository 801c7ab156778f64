#pragma once

#include <QDialog>
#include <QMetaType>
#include <QString>

#include "core/app_state.h"
#include "editors/compare/differences.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvo::shell {

// The comparison window `Form_compare` (not modal, gone when closed): the heading
// `Label_heading` (what was compared, or what a failed write left in the radio), the list
// `List_differences` with a line for each difference, exactly as the command line's diff prints
// it, and the buttons `Command_save` and `Command_close`. Double-click or Enter on a line that
// an editor shows asks for that editor, at the line's row. Escape closes it.
class Form_compare : public QDialog {
    Q_OBJECT
public:
    // `title` captions the window and `heading` stands above the list; both are taken in the
    // language of the moment when the window is made (their texts need not outlive the call).
    Form_compare(AppState& state, const Bilingual& title, const Bilingual& heading,
                 compare::Differences differences, QWidget* mainWindow);

    // Writes the list, a line for each difference, to the file at `path` (UTF-8), replacing a
    // file there only when the whole list was written; a failure is shown as a message.
    // True when the list was written.
    bool saveList(const QString& path);

signals:
    // A line with a place was chosen: the main window opens that editor at that row.
    void placeChosen(const tarvo::compare::Place& place);

public slots:
    // Asks for a file name and saves the list there.
    void Command_save_Click();
    void Command_close_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The line at `index` was chosen (double-click, Enter).
    void choose(int index);

    AppState& state_;
    compare::Differences differences_;
    QLabel* Label_heading_ = nullptr;
    QListWidget* List_differences_ = nullptr;
    QPushButton* Command_save_ = nullptr;
    QPushButton* Command_close_ = nullptr;
};

}  // namespace tarvo::shell

Q_DECLARE_METATYPE(tarvo::compare::Place)
