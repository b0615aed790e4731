#include "game/shell/levels/level_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/files.h"

namespace {

using Json = nlohmann::json;

LevelAsset ReadEntry(const Json& json) {
    LevelAsset entry{.id = json.at("id").get<std::string>(), .asset = {json.at("scene").get<std::string>()}};
    if (json.contains("vip")) {
        entry.isVipScene = true;
        entry.vipPromotionalText = json["vip"].at("text").get<std::string>();
        entry.vipImg = engine::Sprite::Emoji(json["vip"].at("emoji").get<std::string>());
    }
    return entry;
}

void Check(const LevelAsset& entry, const std::vector<LevelAsset>& earlier,
           const LevelTraitsLookup& traitsOf) {
    const std::string& scene = entry.asset;
    const std::optional<LevelTraits> traits = traitsOf(scene);
    if (!traits)
        throw std::runtime_error(fmt::format("there is no mini-game \"{}\"; correct its name", scene));
    if (!traits->hasEnding) throw std::runtime_error(fmt::format("\"{}\" never ends; remove it", scene));
    if (entry.isVipScene && !traits->waitsForReady) {
        throw std::runtime_error(
            fmt::format("a touch on the offer would start \"{}\"; remove its \"vip\"", scene));
    }
    if (std::any_of(earlier.begin(), earlier.end(),
                    [&](const LevelAsset& other) { return other.id == entry.id; })) {
        throw std::runtime_error(fmt::format("the id \"{}\" is taken; choose another", entry.id));
    }
}

}  // namespace

std::vector<LevelAsset> LoadLevelList(const std::filesystem::path& file, const LevelTraitsLookup& traitsOf) {
    std::vector<LevelAsset> entries;
    std::string place;
    try {
        const std::optional<std::string> text = engine::ReadFile(file);
        if (!text) throw std::runtime_error("the file cannot be read; restore it");
        const Json list = Json::parse(*text);
        if (!list.is_array() || list.empty())
            throw std::runtime_error("the list is empty; name at least one level");
        for (const Json& json : list) {
            place = fmt::format(", entry {}", entries.size() + 1);
            LevelAsset entry = ReadEntry(json);
            Check(entry, entries, traitsOf);
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}{}: {}.", file.string(), place, error.what()));
    }
    return entries;
}
