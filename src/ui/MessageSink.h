#pragma once
#include <string>

namespace quirlbax {

// The program's message box, as the core sees it. Texts are UTF-8.
enum class MessageKind { Information = 0, Question = 1, Error = 2 };

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message modally and returns kAnswerOk, kAnswerYes or kAnswerNo.
    virtual int ShowMessage(const std::string& text, MessageKind kind) = 0;
};

}  // namespace quirlbax
