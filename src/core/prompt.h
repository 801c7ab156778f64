#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/language.h"

namespace tarvo {

enum class PromptIcon { Warning, Information };

// One message box: icon, title and text, already in the language of the moment.
struct PromptMessage {
    PromptIcon icon = PromptIcon::Warning;
    std::string title;
    std::string text;
    friend bool operator==(const PromptMessage&, const PromptMessage&) = default;
};

// Every message box of the application goes through one prompt service. Windows use the
// message-box implementation; tests record; the command line prints.
class PromptService {
public:
    virtual ~PromptService() = default;
    virtual void show(const PromptMessage& message) = 0;
};

// Keeps every message shown, in order.
class RecordingPrompt : public PromptService {
public:
    void show(const PromptMessage& message) override {
        messages.push_back(message);
        if (whileShown) whileShown();
    }
    std::vector<PromptMessage> messages;
    // Runs while a message box would be up, for a test that acts meanwhile as the window
    // system does (a message box closing gives the activation back to the window).
    std::function<void()> whileShown;
};

// The two title variants of the application's messages; each message fixes its own.
namespace titles {
inline constexpr Bilingual kPromptLower{"操作提示", "Operate prompt"};
inline constexpr Bilingual kPromptUpper{"操作提示", "Operate Prompt"};
}  // namespace titles

// A message whose title and text are bilingual, shown in the language of the moment.
struct BilingualMessage {
    PromptIcon icon = PromptIcon::Warning;
    Bilingual title;
    Bilingual text;
    PromptMessage in(Language language) const {
        return {icon, title.str(language), text.str(language)};
    }
};

}  // namespace tarvo
