#pragma once
// "quirlbax-cli update": the word list update of the options dialog, for
// terminals and scheduled jobs, on the same core routines.

#include <string>
#include <vector>

namespace quirlbax::cli {

// Exit status of "update --check" when the server has a newer list.
inline constexpr int kExitNewerList = 10;

int RunUpdateCommand(const std::vector<std::string>& args);

}  // namespace quirlbax::cli
