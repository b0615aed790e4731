#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

// The keys at the top of the JSON object in the text whose number a save would write in other text: one with
// more digits than a double holds, one too small for it, or any other real that its shortest text does not
// spell as written. Where a key repeats, its last real number counts.
std::set<std::string> RewrittenNumbers(std::string_view text);

}  // namespace engine
