#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MiniGames::Betting {

enum class BetType {
    GenderReveal = 0,
    WomanRun = 1,
    WhosPopular = 2,
    WhosSmart = 3,
    WhosRich = 4,
    ChooseKiss = 5,
    ManFight = 6,
};

// The words of one bet. The level offers the first two options only.
struct BetData {
    BetType type = BetType::GenderReveal;
    std::string header;
    int optionCount = 2;
    std::string option1;
    std::string option2;
    std::string option3;
};

// The bets in rotation order. Throws std::runtime_error, naming the file and the place, if it is faulty.
std::vector<BetData> LoadBets(const std::filesystem::path& file);

}  // namespace MiniGames::Betting
