#pragma once

#include <QString>

namespace tarvo::ui {

// The object name of element `index` of a control array: "Check_M" and 2 give "Check_M_2".
inline QString arrayName(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace tarvo::ui
