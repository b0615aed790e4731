/*
 * Turns JSON files into scenario trees and refuses faulty ones while loading, so that a walk
 * cannot run out of nodes before an ending. ReadBranch links a list of nodes into a chain,
 * ReadNode fills one node, and ReadReplies goes back to ReadBranch for each reply, so the nesting
 * of the file becomes the nesting of the tree. Faults are raised through JsonPlace at the place
 * where they are found.
 */
#include "game/minigames/puzzles/texting/texting_scenario.h"

#include <set>

#include "sdk/json.h"

namespace {

using engine::Sprite;
using sdk::JsonPlace;
using State = TextingScenario::State;
using Type = TextingScenario::Type;

// In the order of Type.
constexpr std::string_view kTypeNames[] = {"IncomingMessage", "IncomingImage",  "SendingMessage",
                                           "SendingImage",    "InputWithThree", "InputWithTwo",
                                           "InputWithImages", "Success",        "Fail"};

State ReadBranch(const JsonPlace& branch);

bool HasOneForEachReply(const JsonPlace& list) {
    return list.Raw().is_array() && list.Raw().size() == TextingScenario::kReplyCount;
}

// Replies and branches are matched by position, so both lists must have exactly kReplyCount
// entries.
void ReadReplies(const JsonPlace& node, State& state) {
    if (!HasOneForEachReply(node["options"])) node.Fail("give it two \"options\"");
    if (!HasOneForEachReply(node["branches"])) node.Fail("give each option its branch in \"branches\"");
    for (const JsonPlace& option : node["options"].Elements()) {
        if (state.type == Type::InputWithImages) {
            state.inputImages.push_back(Sprite::Emoji(option.String()));
        } else {
            state.inputMessages.push_back(option.String());
        }
    }
    for (const JsonPlace& branch : node["branches"].Elements()) state.states.push_back(ReadBranch(branch));
}

State ReadNode(const JsonPlace& node) {
    node.AllowOnly({"type", "text", "options", "branches"});
    State state;
    // The name's position is cast straight to Type: "Success" is the eighth name, which gives 7.
    state.type = static_cast<Type>(node["type"].Choice(kTypeNames));
    switch (state.type) {
        case Type::IncomingMessage: state.incomingMessage = node["text"].String(); break;
        case Type::IncomingImage: state.incomingImage = Sprite::Emoji(node["text"].String()); break;
        case Type::SendingMessage: state.sendingMessage = node["text"].String(); break;
        case Type::SendingImage: state.sendingImage = Sprite::Emoji(node["text"].String()); break;
        case Type::InputWithTwo:
        case Type::InputWithImages: ReadReplies(node, state); break;
        case Type::InputWithThree:
        case Type::Success:
        case Type::Fail: break;
    }
    return state;
}

// A node with replies ends its list too, because each reply's own branch carries on from there.
bool EndsItsBranch(const State& state) {
    return state.IsEnding() || state.OffersReplies();
}

// Builds the chain from the back, so that each node can take in the finished remainder. For A, B,
// Success, B first receives Success, then A receives B, and A is returned.
State ReadBranch(const JsonPlace& branch) {
    const std::vector<JsonPlace> nodes = branch.Elements();
    if (nodes.empty()) branch.Fail("the branch is empty; end it in Success or Fail");
    State rest = ReadNode(nodes.back());
    if (!EndsItsBranch(rest)) nodes.back().Fail("the branch stops here; end it in Success or Fail");
    for (auto node = nodes.rbegin() + 1; node != nodes.rend(); ++node) {
        State state = ReadNode(*node);
        // The push below would otherwise give an ending a child, or add a third state beside the
        // two branches.
        if (EndsItsBranch(state)) node->Fail("what follows this node is never read; move or remove it");
        // Moved, since a copy would duplicate the whole tail at each step.
        state.states.push_back(std::move(rest));
        rest = std::move(state);
    }
    return rest;
}

}  // namespace

TextingScenario LoadTextingScenario(const std::filesystem::path& file) {
    const sdk::Json json = sdk::LoadJson(file);
    return {ReadBranch(JsonPlace(json, file.string()))};
}

std::vector<TextingScenario> LoadTextingScenarios(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error(folder.string() + ": the folder is missing; restore it");
    // A directory is listed in no fixed order; the sorted set gives each scenario a steady index.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The match is exact, so a file ending in ".JSON" is passed over.
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    if (files.empty()) throw std::runtime_error(folder.string() + ": there is no conversation; add one");
    std::vector<TextingScenario> scenarios;
    // One faulty file throws, and the whole load fails with it.
    for (const std::filesystem::path& file : files) scenarios.push_back(LoadTextingScenario(file));
    return scenarios;
}
