/*
 * Shows each prompt as a modal message box with a single OK button.
 */
#include "shell/qt_prompt_service.h"

#include <QMessageBox>

#include "ui/qt_text.h"

namespace tarvo::shell {

void QtPromptService::show(const PromptMessage& message) {
    // Any icon other than Information shows as a warning.
    const QMessageBox::Icon icon =
        message.icon == PromptIcon::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, ui::qs(message.title), ui::qs(message.text), QMessageBox::Ok,
                    parent_.data());
    box.exec();
}

}  // namespace tarvo::shell
