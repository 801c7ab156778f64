/*
 * Builds the screen-size advice as a warning whose title and text are Chinese only.
 */
#include "shell/shell_texts.h"

namespace tarvo::shell::texts {

PromptMessage screenAdvice() {
    return {PromptIcon::Warning, std::string(titles::kPromptLower.zh),
            "建议将计算机的显示模式设置为 1024 X 768 "};
}

}  // namespace tarvo::shell::texts
