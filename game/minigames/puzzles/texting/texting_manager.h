#pragma once

#include <vector>

#include "game/minigames/puzzles/texting/phone.h"
#include "game/minigames/puzzles/texting/texting_scenario.h"

// A conversation plays on a phone, a bubble each second, and follows the replies that the player picks.
namespace MiniGames::Texting {

class TextingManager : public Behaviour {
public:
    static constexpr float kTagScale = 7;

    // In rotation order. They must not change once the conversation has begun.
    std::vector<TextingScenario> scenarios;
    Ref<Phone> phone;
    // The options of its first child shrink away after a pick.
    Ref<Object> allInputs;
    // Each child of these is an option's button. Its first child is the box, whose first child is the face:
    // a label or a picture.
    Ref<Object> textInputs;
    Ref<Object> imageInputs;
    Ref<Object> task;
    Ref<Object> wifesTag;
    Ref<Object> husbandsTag;

    // The node read last; null before the start.
    const TextingScenario::State* CurrentState() const { return currentState; }

    void StartGame(Object& button);
    // Does nothing unless that option is on offer.
    void Option(Object& selectedButton);
    void PickOption(Object& selectedButton) const;

private:
    using State = TextingScenario::State;

    void Awake() override;
    void Read(const State& node);
    void ShowOptions() const;
    void HideOptions() const;
    void ReportSoon(GameState result) const;
    Routine ReadSoon(const State* node);
    Routine CloseOptions(const State* next);
    Routine PostMessage(std::string text, bool incoming);
    Routine PostImage(Sprite image, bool incoming);

    const State* currentState = nullptr;
    bool clicked = false;
};

}  // namespace MiniGames::Texting
