#pragma once
// "quirlbax-cli lookup", "wildcard" and "category": the search and lookup
// tools of the window from a terminal, on the same core code and word list
// options as "search".

#include <string>
#include <vector>

namespace quirlbax::cli {

int RunLookupCommand(const std::vector<std::string>& args);
int RunWildcardCommand(const std::vector<std::string>& args);
int RunCategoryCommand(const std::vector<std::string>& args);

}  // namespace quirlbax::cli
