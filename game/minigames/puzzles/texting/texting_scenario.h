#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

// One conversation: a tree that is walked from its root to a Success or a Fail.
struct TextingScenario {
    enum class Type {
        IncomingMessage = 0,
        IncomingImage = 1,
        SendingMessage = 2,
        SendingImage = 3,
        // Shows nothing, which makes it a second's pause.
        InputWithThree = 4,
        InputWithTwo = 5,
        InputWithImages = 6,
        Success = 7,
        Fail = 8,
    };

    struct State {
        bool OffersReplies() const { return type == Type::InputWithTwo || type == Type::InputWithImages; }
        bool IsEnding() const { return type == Type::Success || type == Type::Fail; }

        Type type = Type::IncomingMessage;
        std::string incomingMessage;
        engine::Sprite incomingImage;
        std::string sendingMessage;
        engine::Sprite sendingImage;
        std::vector<std::string> inputMessages;
        std::vector<engine::Sprite> inputImages;
        // The next node, or one node for each reply.
        std::vector<State> states;
    };

    static constexpr int kReplyCount = 2;

    State scenario;
};

// A file holds a branch: a list of nodes, each with a "type", in which every node leads to the next. A bubble
// has a "text", which for a picture is one emoji. A branch ends in Success, in Fail, or in a node with two
// "options" and a branch for each of them in "branches".
// Throws std::runtime_error, naming the file and the node, if it is faulty.
TextingScenario LoadTextingScenario(const std::filesystem::path& file);

// Every JSON file of the folder, in the order of their names. Throws as above, and if there is none or no
// folder.
std::vector<TextingScenario> LoadTextingScenarios(const std::filesystem::path& folder);
