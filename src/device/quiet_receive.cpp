#include "device/quiet_receive.h"

#include <algorithm>

std::string receiveUntilQuiet(SerialLink& link, std::chrono::milliseconds first,
                              LinkError& errorCode, const AnswerComplete& complete) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const auto deadline = Clock::now() + ANSWER_READ_LIMIT;
    const auto whole = [&](const std::string& answer) { return complete && complete(answer); };
    std::string answer = link.ReceiveAvailable(first);
    errorCode = link.LastErrorCode();
    while (errorCode == LinkError::Ok && !whole(answer)) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds::zero()) {
            break;
        }
        const std::string more = link.ReceiveAvailable(std::min(left, ANSWER_QUIET));
        if (more.empty()) {
            if (link.LastErrorCode() != LinkError::Timeout) {
                errorCode = link.LastErrorCode();
            }
            break;
        }
        answer += more;
    }
    return answer;
}
