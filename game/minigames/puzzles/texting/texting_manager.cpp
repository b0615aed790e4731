/*
 * Plays a scenario by walking its tree one node at a time. Read posts a node's bubble and
 * schedules the next node through ReadSoon, until it meets a node with replies or an ending.
 * Replies halt the walk: ShowOptions fills the buttons, and Option resumes it through
 * CloseOptions, down the branch with the pressed button's index. An ending reports its result and
 * schedules nothing more. The waits between nodes and before bubbles run on real time.
 */
#include "game/minigames/puzzles/texting/texting_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace MiniGames::Texting {

namespace {

using Type = TextingScenario::Type;

constexpr StoredCounter kNextScenario{"textingScenario"};
constexpr float kBubbleDelay = 0.25f;

Object& FaceOf(const Object& option) {
    return option.Child(0).Child(0);
}

}  // namespace

void TextingManager::Awake() {
    HideOptions();
    wifesTag->SetLocalScale(0);
    husbandsTag->SetLocalScale(0);
}

void TextingManager::StartGame(Object& button) {
    Report(GameState::GamePlay);
    button.SetActive(false);
    // Picked before the count goes up, so a first run gets the first scenario. With 3 scenarios, a
    // stored 4 picks index 1.
    Read(scenarios.at(kNextScenario.Cycle(static_cast<int>(scenarios.size()))).scenario);
    kNextScenario.Increase();
    TweenScale(*task, 0, 0.5f);
    for (const Ref<Object>& tag : {wifesTag, husbandsTag}) {
        TweenScale(*tag, kTagScale, 0.5f);
        // The wait counts from now, so the tag stands at full size for about 4.5 seconds.
        TweenScale(*tag, 0, 0.5f).Delay(5);
    }
}

void TextingManager::Read(const State& node) {
    currentState = &node;
    switch (node.type) {
        case Type::IncomingMessage: StartRoutine(PostMessage(node.incomingMessage, true)); break;
        case Type::IncomingImage: StartRoutine(PostImage(node.incomingImage, true)); break;
        case Type::SendingMessage: StartRoutine(PostMessage(node.sendingMessage, false)); break;
        case Type::SendingImage: StartRoutine(PostImage(node.sendingImage, false)); break;
        case Type::InputWithThree: break;
        case Type::InputWithTwo:
        // Returns, because only a pick may choose among the child nodes; the line after the switch
        // would take the first.
        case Type::InputWithImages: ShowOptions(); return;
        case Type::Success: ReportSoon(GameState::Complete); return;
        case Type::Fail: ReportSoon(GameState::Fail); return;
    }
    // The bubble comes after 0.25 seconds and the next node after 1, which keeps the bubbles in
    // order.
    if (!node.states.empty()) StartRoutine(ReadSoon(&node.states.front()));
}

void TextingManager::ShowOptions() const {
    const State& node = *currentState;
    const bool arePictures = node.type == Type::InputWithImages;
    const std::size_t replies = arePictures ? node.inputImages.size() : node.inputMessages.size();
    Object& container = arePictures ? *imageInputs : *textInputs;
    container.SetActive(true);
    for (Object* option : container.Children()) {
        const auto index = static_cast<std::size_t>(option->SiblingIndex());
        // Keeps both index lookups in range, here and in Option. With two replies, a third button
        // is hidden.
        option->SetActive(index < replies && index < node.states.size());
        if (!option->IsActive()) continue;
        if (arePictures) {
            FaceOf(*option).Get<Image>().sprite = node.inputImages[index];
        } else {
            FaceOf(*option).Get<Text>().text = node.inputMessages[index];
        }
        // An earlier press has left it enlarged.
        option->SetLocalScale(1);
        phone->PopScaleUp(option->Child(0), true);
    }
}

void TextingManager::HideOptions() const {
    textInputs->SetActive(false);
    imageInputs->SetActive(false);
}

void TextingManager::PickOption(Object& selectedButton) const {
    TweenScale(selectedButton, 1.1f, 0.3f).Id(selectedButton);
}

void TextingManager::Option(Object& selectedButton) {
    // The flag stops a second pick while the options shrink, and the other test stops one after
    // they are hidden.
    if (clicked || !selectedButton.IsActiveInHierarchy()) return;
    clicked = true;
    StartRoutine(CloseOptions(&currentState->states.at(selectedButton.SiblingIndex())));
    const Object& face = FaceOf(selectedButton);
    if (const Text* label = face.Find<Text>()) {
        StartRoutine(PostMessage(label->text, false));
    } else {
        StartRoutine(PostImage(face.Get<Image>().sprite, false));
    }
}

void TextingManager::ReportSoon(GameState result) const {
    Sequence(*this).AppendInterval(1.5f).AppendCallback([result] { Report(result); }).OnClock(Clock::Real);
}

Routine TextingManager::ReadSoon(const State* node) {
    co_await RealSeconds(1);
    Read(*node);
}

Routine TextingManager::CloseOptions(const State* next) {
    for (const Object* option : allInputs->Child(0).Children()) phone->PopScaleDown(option->Child(0));
    // Outlasts the 0.3 seconds of PopScaleDown, so the options are not cut off while shrinking.
    co_await RealSeconds(0.35f);
    HideOptions();
    // Cleared only once the buttons are hidden; any earlier, a shrinking one could be picked.
    clicked = false;
    co_await ReadSoon(next);
}

// The text is taken by value, so the routine owns a copy that lasts through the wait, even if the
// label it came from changes.
Routine TextingManager::PostMessage(std::string text, bool incoming) {
    co_await RealSeconds(kBubbleDelay);
    phone->Message(text, incoming);
}

Routine TextingManager::PostImage(Sprite image, bool incoming) {
    co_await RealSeconds(kBubbleDelay);
    phone->Image(image, incoming);
}

}  // namespace MiniGames::Texting
