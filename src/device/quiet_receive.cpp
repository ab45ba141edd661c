/*
 * Collects one answer from a serial link that may arrive in several reads: one receive waiting up
 * to `first`, then further receives that each wait at most ANSWER_QUIET or whatever is left of
 * ANSWER_READ_LIMIT.
 */
#include "device/quiet_receive.h"

#include <algorithm>

Received receiveUntilQuiet(SerialLink& link, std::chrono::milliseconds first,
                           const AnswerComplete& complete) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const auto deadline = Clock::now() + ANSWER_READ_LIMIT;
    const auto whole = [&](const std::string& answer) { return complete && complete(answer); };
    Received answer = link.ReceiveAvailable(first);
    while (answer.result.ok() && !whole(answer.data)) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds::zero()) {
            break;
        }
        Received more = link.ReceiveAvailable(std::min(left, ANSWER_QUIET));
        if (more.data.empty()) {
            // A quiet line ends the answer and keeps its Ok result; only a link error replaces
            // that result.
            if (!more.result.timedOut()) {
                answer.result = std::move(more.result);
            }
            break;
        }
        answer.data += more.data;
    }
    return answer;
}
