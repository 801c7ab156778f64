#pragma once

// Key codes as the editors' key handlers take them: the code of the typed character, Enter
// and Backspace as their ASCII control codes.
namespace tarvo {

inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;

}  // namespace tarvo
