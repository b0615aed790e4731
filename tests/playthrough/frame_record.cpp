#include "tests/playthrough/frame_record.h"

#include <fmt/format.h>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/ui_manager.h"
#include "tests/playthrough/playthrough.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

void WriteLine(std::ofstream& out, const Json& line) {
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// The fields of the shell that a player's next press depends on; null before the shell is up.
Json ShellFields() {
    const GameManager* game = GameManager::ExistingInstance();
    const LevelManager* levels = LevelManager::ExistingInstance();
    if (!game || !levels) return nullptr;
    return {{"canClick", levels->canClick},
            {"fastLoad", levels->fastLoad},
            {"checkForLoad", levels->checkForLoad},
            {"isBetting", game->isBetting},
            {"betName", game->betName},
            {"hasWonLevel", game->HasWonLevel()}};
}

// A button that scales in after a result or an offer: how large it stands and whether it is on.
Json ButtonPose(const engine::Ref<engine::Object>& button) {
    if (!button) return nullptr;
    return {{"scale", button->LocalScale().x}, {"active", button->IsActiveInHierarchy()}};
}

Json ResultButtons() {
    const UIManager* ui = UIManager::ExistingInstance();
    const VipScene* vip = VipScene::ExistingInstance();
    if (!ui || !vip) return nullptr;
    return {{"next", ButtonPose(ui->winNoThxButton)},
            {"skip", ButtonPose(ui->failSkipButton)},
            {"reward", ButtonPose(ui->winReward)},
            {"noThanks", ButtonPose(vip->noThxButton)},
            {"shineTurn", vip->shine ? vip->shine->LocalEulerAngles().z : 0.0f}};
}

Json PressableNames() {
    Json names = Json::array();
    for (const engine::Control* control : engine::PressableControls())
        names.push_back(control->GetObject().name);
    return names;
}

// FNV-1a, so that equal trees give equal digests on every run and every build.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) AddByte(static_cast<unsigned char>(byte));
    }
    // Bit for bit, so that the least move of a pose shows.
    void Add(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) AddByte((bits >> shift) & 0xff);
    }
    std::string Hex() const { return fmt::format("{:016x}", hash); }

private:
    void AddByte(std::uint32_t byte) { hash = (hash ^ byte) * kPrime; }

    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
};

// The mini-games keep their states in types of their own, so a level is seen through what it shows: the
// names and local poses of the active objects of its scene, as a digest and a count.
Json LevelTree(const std::string& level) {
    engine::Scene* scene = level.empty() ? nullptr : engine::Scenes::Find(level);
    if (!scene) return nullptr;
    Digest digest;
    int activeObjects = 0;
    scene->Root().ForEachInTree([&](engine::Object& object) {
        if (!object.IsActiveInHierarchy()) return;
        ++activeObjects;
        digest.Add(object.name);
        for (const engine::Vec3& part : {object.LocalPosition(), object.LocalScale()})
            for (int axis = 0; axis < 3; ++axis) digest.Add(part[axis]);
        const engine::Quat& rotation = object.LocalRotation();
        for (int axis = 0; axis < 4; ++axis) digest.Add(rotation[axis]);
    });
    return {{"activeObjects", activeObjects}, {"digest", digest.Hex()}};
}

}  // namespace

FrameRecord::FrameRecord(const std::filesystem::path& file) : out(file, std::ios::app) {
    if (!out) throw std::runtime_error("Cannot write the record " + file.string() + ".");
    WriteLine(out, {{"run", "start"}});
}

void FrameRecord::WriteFrame() {
    const GameState state = Playthrough::State();
    const std::string level = Playthrough::Level();
    WriteLine(out, {{"frame", frame++},
                    {"time", Playthrough::Now()},
                    {"state", ToString(state)},
                    {"result", Playthrough::HasResult() ? ToString(state) : ""},
                    {"level", level},
                    {"levelTree", LevelTree(level)},
                    {"shell", ShellFields()},
                    {"buttons", ResultButtons()},
                    {"pressable", PressableNames()},
                    {"texts", VisibleTexts()},
                    {"stored", Json::parse(Preferences::ToJson())}});
}

}  // namespace playtest
