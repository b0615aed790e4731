/*
 * Reads the list of bets from a JSON file into BetData records, in file order. Each entry may hold
 * only the known keys, and a list without entries is refused.
 */
#include "game/minigames/puzzles/betting/bet_data.h"

#include "sdk/json.h"

namespace MiniGames::Betting {

namespace {

// In the order of BetType.
constexpr std::string_view kTypeNames[] = {"GenderReveal", "WomanRun",   "WhosPopular", "WhosSmart",
                                           "WhosRich",     "ChooseKiss", "ManFight"};

BetData ReadBet(const sdk::JsonPlace& bet) {
    bet.AllowOnly({"type", "header", "optionCount", "option1", "option2", "option3"});
    // The position of the word in kTypeNames becomes the enum value, so the two orders must stay
    // equal: "WhosSmart" stands at position 3, which is BetType::WhosSmart.
    return {.type = static_cast<BetType>(bet["type"].Choice(kTypeNames)),
            .header = bet["header"].String(),
            .optionCount = bet["optionCount"].Int(),
            .option1 = bet["option1"].String(),
            .option2 = bet["option2"].String(),
            .option3 = bet["option3"].IsNull() ? "" : bet["option3"].String()};
}

}  // namespace

std::vector<BetData> LoadBets(const std::filesystem::path& file) {
    const sdk::Json json = sdk::LoadJson(file);
    const sdk::JsonPlace list(json, file.string());
    std::vector<BetData> bets;
    for (const sdk::JsonPlace& bet : list.Elements()) bets.push_back(ReadBet(bet));
    // Fails through the list's place, so that the message can name the file.
    if (bets.empty()) list.Fail("the list is empty; name at least one bet");
    return bets;
}

}  // namespace MiniGames::Betting
