/*
 * Reads the level file into entries, in file order, and checks each one as it goes. The lookup
 * tells what an entry's scene can do, so that an entry that could not be played stops the load
 * here and not the game later on.
 */
#include "game/shell/levels/level_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "sdk/json.h"

namespace {

LevelAsset ReadEntry(const sdk::JsonPlace& place, const LevelTraitsLookup& traitsOf) {
    // Other keys are refused, so that a misspelt "vip" does not quietly drop the offer.
    place.AllowOnly({"id", "scene", "vip"});
    const std::string scene = place["scene"].String();
    const std::optional<LevelTraits> traits = traitsOf(scene);
    if (!traits) place["scene"].Fail(fmt::format("there is no mini-game \"{}\"; correct its name", scene));
    // Fail does not return, so `traits` holds a value from here on.
    if (!traits->hasEnding) place["scene"].Fail(fmt::format("\"{}\" never ends; remove it", scene));

    LevelAsset entry{.id = place["id"].String(), .asset = {scene}};
    const sdk::JsonPlace offer = place["vip"];
    // Without an offer the level is an ordinary one, and `waitsForReady` does not matter.
    if (offer.IsNull()) return entry;
    if (!traits->waitsForReady)
        offer.Fail(fmt::format("a touch on the offer would start \"{}\"; remove the offer", scene));
    entry.isVipScene = true;
    entry.vipPromotionalText = offer["text"].String();
    entry.vipImg = engine::Sprite::Emoji(offer["emoji"].String());
    return entry;
}

}  // namespace

std::vector<LevelAsset> LoadLevelList(const std::filesystem::path& file, const LevelTraitsLookup& traitsOf) {
    const sdk::Json document = sdk::LoadJson(file);
    const sdk::JsonPlace list(document, file.string());

    std::vector<LevelAsset> entries;
    for (const sdk::JsonPlace& place : list.Elements()) {
        LevelAsset entry = ReadEntry(place, traitsOf);
        // Ids name the stored VIP marks: two entries with one id would spend each other's offer.
        const auto hasSameId = [&entry](const LevelAsset& other) { return other.id == entry.id; };
        if (std::any_of(entries.begin(), entries.end(), hasSameId))
            place["id"].Fail("it is taken; choose another");
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) list.Fail("the list is empty; name at least one level");
    return entries;
}
