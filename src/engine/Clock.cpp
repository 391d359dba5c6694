/*
 * Whole seconds of the steady clock; only differences between readings mean anything.
 */
#include "engine/Clock.h"

#include <chrono>

namespace quirlbax {

std::int64_t SystemClock::NowSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace quirlbax
