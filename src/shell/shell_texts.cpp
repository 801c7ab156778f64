#include "shell/shell_texts.h"

namespace tarvo::shell::texts {

PromptMessage screenAdvice() {
    return {PromptIcon::Warning, "操作提示", "建议将计算机的显示模式设置为 1024 X 768 "};
}

}  // namespace tarvo::shell::texts
