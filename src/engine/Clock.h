#pragma once
#include <cstdint>

namespace quirlbax {

// Wall-clock seconds for the one-second clock of a search run; tests give a
// clock of their own to reach a time limit without waiting for it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowSeconds() = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t NowSeconds() override;
};

}  // namespace quirlbax
