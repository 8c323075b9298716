// The exercise kinds that the fill-in window's 习题类型 lists for a section.
#pragma once

#include <string_view>
#include <vector>

namespace training {

// The kinds of the chooser's chapter option and section, in list order; none
// for a pair that the table does not name.
std::vector<const char*> fillInKinds(int option, std::string_view section);

}  // namespace training
