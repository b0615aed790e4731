#include "content/scenes/catalogue.h"

#include <algorithm>

#include "content/scenes/shell/shell_scenes.h"
#include "engine/platform/folders.h"

using namespace engine;

namespace content {

// Each is defined in the folder of its kind.

// pranks/
void BuildBlindLick(Scene& scene);
void BuildCupNew(Scene& scene);
void BuildDokelette(Scene& scene);
void BuildLegTouch(Scene& scene);
void BuildHandHold(Scene& scene);
void BuildOmuz(Scene& scene);

// action/
void BuildRunner(Scene& scene);
void BuildShootArrow(Scene& scene);
void BuildRedLightGreenLight(Scene& scene);
void BuildJumpOverSweeper(Scene& scene);
void BuildSwapHumans(Scene& scene);
void BuildKissing(Scene& scene);
void BuildMoneyGun(Scene& scene);
void BuildEscalatorPrank(Scene& scene);
void BuildPostIt(Scene& scene);

// puzzles/, those of choice
void BuildTexting(Scene& scene);
void ReadTextingData();
void BuildBetting(Scene& scene);
void ReadBettingData();
void BuildEnterNumber(Scene& scene);
void BuildBuyItems(Scene& scene);
void BuildChestOpen(Scene& scene);
void BuildMemoryCardsGame(Scene& scene);
void BuildClassRoom(Scene& scene);
void BuildCupMix(Scene& scene);

// puzzles/, those of sorting and searching
void BuildCardPairing(Scene& scene);
void BuildFindClues(Scene& scene);
void BuildAmaze(Scene& scene);
void BuildHeadSorting(Scene& scene);
void BuildShoeSorting(Scene& scene);
void BuildSorting(Scene& scene);

namespace {

constexpr MiniGameScene kMiniGames[] = {
    // Couple pranks.
    {"BlindLick", BuildBlindLick, {.canFail = true, .waitsForReady = true}},
    {"CupNew", BuildCupNew, {.hasEnding = false}},
    {"Dokelette", BuildDokelette, {.canFail = true}},
    {"LegTouch", BuildLegTouch, {.canFail = true, .waitsForReady = true}},
    {"HandHold", BuildHandHold, {.canFail = true, .waitsForReady = true}},
    {"Omuz", BuildOmuz, {.canFail = true, .waitsForReady = true}},

    // Action and timing.
    {"Runner", BuildRunner, {.canFail = true}},
    {"ShootArrow", BuildShootArrow, {.waitsForReady = true}},
    {"RedLightGreenLight", BuildRedLightGreenLight, {.hasEnding = false}},
    {"JumpOverSweeper", BuildJumpOverSweeper, {.hasEnding = false}},
    {"SwapHumans", BuildSwapHumans, {}},
    {"Kissing", BuildKissing, {.waitsForReady = true}},
    {"MoneyGun", BuildMoneyGun, {.waitsForReady = true}},
    {"EscalatorPrank", BuildEscalatorPrank, {.canFail = true}},
    {"PostIt", BuildPostIt, {.canFail = true}},

    // Choices.
    {"Texting", BuildTexting, {.canFail = true}, ReadTextingData},
    {"Betting", BuildBetting, {}, ReadBettingData},
    {"EnterNumber", BuildEnterNumber, {}},
    {"BuyItems", BuildBuyItems, {.canFail = true}},
    {"ChestOpen", BuildChestOpen, {.canFail = true, .waitsForReady = true}},
    {"MemoryCardsGame", BuildMemoryCardsGame, {.waitsForReady = true}},
    {"ClassRoom", BuildClassRoom, {.canFail = true, .waitsForReady = true}},
    {"CupMix", BuildCupMix, {.canFail = true, .waitsForReady = true}},

    // Sorting and searching.
    {"CardPairing", BuildCardPairing, {.waitsForReady = true}},
    {"FindClues", BuildFindClues, {}},
    {"Amaze", BuildAmaze, {.waitsForReady = true}},
    {"HeadSorting", BuildHeadSorting, {.waitsForReady = true}},
    {"ShoeSorting", BuildShoeSorting, {}},
    {"Sorting", BuildSorting, {.hasEnding = false}},
};

}  // namespace

std::span<const MiniGameScene> MiniGameScenes() {
    return kMiniGames;
}

const MiniGameScene* FindMiniGameScene(std::string_view name) {
    const auto* found = std::find_if(std::begin(kMiniGames), std::end(kMiniGames),
                                     [name](const MiniGameScene& scene) { return scene.name == name; });
    return found == std::end(kMiniGames) ? nullptr : found;
}

std::vector<LevelAsset> ShippedLevelList() {
    return LoadLevelList(AssetFolder() / "levels.json", [](std::string_view name) {
        const MiniGameScene* scene = FindMiniGameScene(name);
        return scene ? std::optional(scene->traits) : std::nullopt;
    });
}

void CheckLevelData(std::span<const LevelAsset> levels) {
    for (const MiniGameScene& scene : kMiniGames) {
        const auto isPlayed = [&scene](const LevelAsset& level) {
            return level.asset.sceneName == scene.name;
        };
        if (scene.readData && std::ranges::any_of(levels, isPlayed)) scene.readData();
    }
}

void RegisterScenes(std::vector<LevelAsset> levels) {
    Scenes::Register(kMainSceneName, BuildMainScene);
    Scenes::Register(kGameSceneName,
                     [levels = std::move(levels)](Scene& scene) { BuildGameScene(scene, levels); });
    Scenes::Register(kTestSceneName, BuildTestScene);
    Scenes::Register(kAdSceneName, BuildAdScene);
    for (const MiniGameScene& scene : kMiniGames) Scenes::Register(std::string(scene.name), scene.build);
}

}  // namespace content
