/*
 * Holds the table of mini-game scenes, from which the other functions work: the search by name,
 * the traits for the loader of the level list, and the builders for a run. The calls build on each
 * other: ShippedLevelList gives the levels, ReadLevelScenes prepares the builders for them, and
 * RegisterScenes takes over both. A new mini-game needs a declaration here and a row in the table.
 */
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
Scenes::Builder ReadTextingData();
// Like ReadTextingData, this answers a builder instead of being one, so it stands in the table as
// it is, without WithoutData.
Scenes::Builder ReadBettingData();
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

// For a scene that reads nothing of data/.
template <void (*build)(Scene&)>
Scenes::Builder WithoutData() {
    // A plain function pointer such as prepareBuilder cannot carry a captured value. The scene's
    // function is therefore a template argument, and each scene gets a function of its own that
    // returns it.
    return build;
}

// A row's name must equal the sceneName of its levels, since it is both what they are matched by
// and what the scene is registered under. Traits that a row leaves out keep their defaults.
constexpr MiniGameScene kMiniGames[] = {
    // Couple pranks.
    {"BlindLick", WithoutData<BuildBlindLick>, {.canFail = true, .waitsForReady = true}},
    {"CupNew", WithoutData<BuildCupNew>, {.hasEnding = false}},
    {"Dokelette", WithoutData<BuildDokelette>, {.canFail = true}},
    {"LegTouch", WithoutData<BuildLegTouch>, {.canFail = true, .waitsForReady = true}},
    {"HandHold", WithoutData<BuildHandHold>, {.canFail = true, .waitsForReady = true}},
    {"Omuz", WithoutData<BuildOmuz>, {.canFail = true, .waitsForReady = true}},

    // Action and timing.
    {"Runner", WithoutData<BuildRunner>, {.canFail = true}},
    {"ShootArrow", WithoutData<BuildShootArrow>, {.waitsForReady = true}},
    {"RedLightGreenLight", WithoutData<BuildRedLightGreenLight>, {.hasEnding = false}},
    {"JumpOverSweeper", WithoutData<BuildJumpOverSweeper>, {.hasEnding = false}},
    {"SwapHumans", WithoutData<BuildSwapHumans>, {}},
    {"Kissing", WithoutData<BuildKissing>, {.waitsForReady = true}},
    {"MoneyGun", WithoutData<BuildMoneyGun>, {.waitsForReady = true}},
    {"EscalatorPrank", WithoutData<BuildEscalatorPrank>, {.canFail = true}},
    {"PostIt", WithoutData<BuildPostIt>, {.canFail = true}},

    // Choices.
    {"Texting", ReadTextingData, {.canFail = true}},
    {"Betting", ReadBettingData, {}},
    {"EnterNumber", WithoutData<BuildEnterNumber>, {}},
    {"BuyItems", WithoutData<BuildBuyItems>, {.canFail = true}},
    {"ChestOpen", WithoutData<BuildChestOpen>, {.canFail = true, .waitsForReady = true}},
    {"MemoryCardsGame", WithoutData<BuildMemoryCardsGame>, {.waitsForReady = true}},
    {"ClassRoom", WithoutData<BuildClassRoom>, {.canFail = true, .waitsForReady = true}},
    {"CupMix", WithoutData<BuildCupMix>, {.canFail = true, .waitsForReady = true}},

    // Sorting and searching.
    {"CardPairing", WithoutData<BuildCardPairing>, {.waitsForReady = true}},
    {"FindClues", WithoutData<BuildFindClues>, {}},
    {"Amaze", WithoutData<BuildAmaze>, {.waitsForReady = true}},
    {"HeadSorting", WithoutData<BuildHeadSorting>, {.waitsForReady = true}},
    {"ShoeSorting", WithoutData<BuildShoeSorting>, {}},
    {"Sorting", WithoutData<BuildSorting>, {.hasEnding = false}},
};

}  // namespace

std::span<const MiniGameScene> MiniGameScenes() {
    return kMiniGames;
}

// The match is exact, case included, and the first row wins. The pointer leads into the constant
// table, so it stays valid for the whole run.
const MiniGameScene* FindMiniGameScene(std::string_view name) {
    const auto* found = std::find_if(std::begin(kMiniGames), std::end(kMiniGames),
                                     [name](const MiniGameScene& scene) { return scene.name == name; });
    return found == std::end(kMiniGames) ? nullptr : found;
}

std::vector<LevelAsset> ShippedLevelList() {
    return LoadLevelList(AssetFolder() / "levels.json", [](std::string_view name) {
        const MiniGameScene* scene = FindMiniGameScene(name);
        // An empty optional tells an unknown name apart from a scene whose traits are all
        // defaults, such as SwapHumans.
        return scene ? std::optional(scene->traits) : std::nullopt;
    });
}

LevelScenes ReadLevelScenes(std::span<const LevelAsset> levels) {
    LevelScenes levelScenes;
    // Goes through the table and not the levels, so a scene is prepared once however many levels
    // play it: three levels of Texting read its data one time. A level whose scene has no row adds
    // nothing.
    for (const MiniGameScene& scene : kMiniGames) {
        const auto isPlayed = [&scene](const LevelAsset& level) {
            return level.asset.sceneName == scene.name;
        };
        // A scene that no level plays is not prepared, so a fault in its data does not stop the
        // run.
        if (std::ranges::any_of(levels, isPlayed)) levelScenes.emplace(scene.name, scene.prepareBuilder());
    }
    return levelScenes;
}

void RegisterScenes(std::vector<LevelAsset> levels, LevelScenes levelScenes) {
    Scenes::Register(kMainSceneName, BuildMainScene);
    // The builder owns the levels from here on, and passes the same list each time that the game
    // scene is built.
    Scenes::Register(kGameSceneName,
                     [levels = std::move(levels)](Scene& scene) { BuildGameScene(scene, levels); });
    Scenes::Register(kTestSceneName, BuildTestScene);
    Scenes::Register(kAdSceneName, BuildAdScene);
    // The map is this function's own copy, so its builders can be moved out. That needs a
    // reference that is not const.
    for (auto& [name, build] : levelScenes) Scenes::Register(name, std::move(build));
}

}  // namespace content
