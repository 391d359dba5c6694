/*
 * Formats the figures a run shows and drives its one-second clock. ShowCounters writes depth,
 * combinations, results and hit rate through the view. ClockTick advances the elapsed seconds and
 * shows them as a duration.
 */
#include "engine/SearchRun.h"

#include <cstdio>

namespace quirlbax {

std::string FormatPercent(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%2.2f", value);
    return text;
}

std::string FormatDuration(std::int64_t seconds)
{
    // Only the time within a day is shown: 90061 seconds leave 3661, shown as "01:01:01".
    const std::int64_t ofDay = seconds % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

void ShowCounters(SearchView& view, int deepestDepth, std::uint64_t combinations, std::uint64_t resultCount,
                  bool zeroHitRate)
{
    view.SetNumber(DisplayField::DeepestDepth, static_cast<std::uint64_t>(deepestDepth));
    view.SetNumber(DisplayField::Combinations, combinations);
    view.SetNumber(DisplayField::AnagramCount, resultCount);
    // For example, 3 results of 200 combinations give 1.5, shown as "1.50"; with none examined the
    // division is skipped.
    if (combinations > 0)
        view.SetText(DisplayField::HitRate,
                     FormatPercent(static_cast<double>(resultCount) * 100.0 / static_cast<double>(combinations)));
    else if (zeroHitRate)
        view.SetText(DisplayField::HitRate, "0.00");
}

bool RunContext::ClockTick()
{
    const std::int64_t now = m_clock.NowSeconds();
    if (now - m_lastTick.load() < 1)
        return false;
    // A tick adds one second however long the gap since the last one, so a run paused for ten
    // seconds shows just one more.
    const std::int64_t elapsed = m_elapsed.fetch_add(1) + 1;
    m_lastTick.store(now);
    view.SetText(DisplayField::Duration, FormatDuration(elapsed));
    return true;
}

}  // namespace quirlbax
