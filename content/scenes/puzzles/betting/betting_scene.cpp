/*
 * Turns the bets listed in bets.json into one scene: each entry gets a stage, whose handler joins
 * the level's list in file order, and one interface then serves them all. The list is loaded when
 * the builder is made, not when it runs, and the builder keeps it for the whole of its life.
 */
#include "content/scenes/puzzles/betting/stages.h"
#include "engine/platform/folders.h"

namespace content {

using namespace betting;

namespace {

BetStage Stage(Scene& scene, BetType type, const LevelController& level) {
    switch (type) {
        case BetType::GenderReveal: return StageGenderReveal(Variant(scene, "GenderReveal"));
        case BetType::WomanRun: return StageRace(Variant(scene, "WomanRun"));
        case BetType::WhosPopular: return StagePopularity(Variant(scene, "WhosPopular"));
        case BetType::WhosSmart: return StageQuiz(Variant(scene, "WhosSmart"));
        case BetType::WhosRich: return StageRiches(Variant(scene, "WhosRich"));
        case BetType::ChooseKiss: return StageKiss(Variant(scene, "ChooseKiss"), level);
        case BetType::ManFight: break;
    }
    // ManFight comes here through its break, so a value outside the listed ones also ends in a
    // return.
    return StageFight(Variant(scene, "ManFight"));
}

// Both names show until the choice, and the chosen one until the bet is placed.
void AddNameTags(const BetStage& stage, const LevelController& level) {
    constexpr Vec3 kOverHair{0, 0.27f, 0};
    Object& first = art::NameTag(stage.first, stage.handler.data.option1, art::Tone::Pink, kOverHair).root;
    Object& second = art::NameTag(stage.second, stage.handler.data.option2, art::Tone::Blue, kOverHair).root;
    EachFrame(stage.handler.GetObject(), [&] {
        first.SetActive(level.State() < BetState::BetPlay && level.choice != 2);
        second.SetActive(level.State() < BetState::BetPlay && level.choice != 1);
    });
}

void BuildBetting(Scene& scene, std::span<const BetData> bets) {
    auto& level = scene.Create("Level").Add<LevelController>();
    for (const BetData& data : bets) {
        const BetStage stage = Stage(scene, data.type, level);
        stage.handler.type = data.type;
        // The name tags read both option names from the handler's data, so it has to be filled
        // before they are added.
        stage.handler.data = data;
        AddNameTags(stage, level);
        level.betHandlers.emplace_back(stage.handler);
    }
    AddInterface(scene, level);
}

}  // namespace

Scenes::Builder ReadBettingData() {
    return [bets = LoadBets(AssetFolder() / "bets.json")](Scene& scene) { BuildBetting(scene, bets); };
}

}  // namespace content
