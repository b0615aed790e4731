#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's stored values: prefs.json in the data folder, or memory alone if the run has none.
// A frame's writes reach the disk together and atomically, and never make a file larger than loading reads:
// the largest values are left out instead. A value of another type than the getter's, as a hand-edited 7.0,
// reads as absent; a setter that replaces it sets aside the file holding it first, as a damaged one. A nested
// value, whose contents loading drops, gets its file set aside at the first save.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

// The whole store, as a JSON object.
std::string ToJson();

}  // namespace Preferences
}  // namespace engine
