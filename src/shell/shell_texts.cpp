#include "shell/shell_texts.h"

namespace tarvo::shell::texts {

std::array<std::string_view, 4> decodeResponseList(Language language) {
    if (language == Language::Chinese) return {"0.无", "1.提醒", "2.回复", "3.提醒并回"};
    return {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"};
}

PromptMessage screenAdvice() {
    return {PromptIcon::Warning, "操作提示", "建议将计算机的显示模式设置为 1024 X 768 "};
}

}  // namespace tarvo::shell::texts
