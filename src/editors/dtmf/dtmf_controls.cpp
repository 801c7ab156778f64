/*
 * Builds the entry texts of a DTMF editor list, in index order.
 */
#include "editors/dtmf/dtmf_controls.h"

namespace tarvo::signalling::dtmf {

std::vector<std::string> listItems(const ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count; ++i) {
        // Time entry i reads first + step * i: Combo_Enc_ys1 entry 3 reads 50 + 10 * 3 = 80.
        items.push_back(list.codes ? std::string(kCodeListItems[static_cast<std::size_t>(i)])
                                   : std::to_string(list.first + list.step * i));
    }
    return items;
}

}  // namespace tarvo::signalling::dtmf
