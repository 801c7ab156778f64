#include "link/read_answer.h"

#include "link/wakeup.h"

namespace tarvo::link {

namespace {

bool headerAt(std::span<const std::uint8_t> r, int p, FrameAddress requested) {
    if (p < 0 || p + kAnswerHeaderBytes > static_cast<int>(r.size())) return false;
    const auto at = [&r, p](int i) { return r[static_cast<std::size_t>(p + i)]; };
    return at(0) == kDataHeader && at(1) == requested.high && at(2) == requested.low &&
           at(3) == kReadLength;
}

}  // namespace

AnswerSearch locateAnswer(std::span<const std::uint8_t> received, FrameAddress requested) {
    using V = AnswerSearch::Verdict;
    const int n = static_cast<int>(received.size());
    int start = -1;
    for (int p = 0; p <= kMaxBytesBeforeHeader && start < 0; ++p) {
        if (headerAt(received, p, requested)) start = p;
    }
    if (start < 0 || start + kWholeAnswerBytes > n) return {V::Incomplete, -1};
    // Another header within the answer's span: its answer, whole, is a second reading; not
    // yet whole, a doubt that only the bytes still to come (or their absence) can settle.
    bool doubt = false;
    for (int q = start + 1; q < start + kWholeAnswerBytes; ++q) {
        if (!headerAt(received, q, requested)) continue;
        if (q + kWholeAnswerBytes <= n) return {V::Ambiguous, -1};
        doubt = true;
    }
    return {doubt ? V::InDoubt : V::Found, start};
}

}  // namespace tarvo::link
