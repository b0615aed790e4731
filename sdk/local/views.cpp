#include "sdk/local/views.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/scene.h"

namespace sdk {

void FullScreenAdView::Awake() {
    timeHold.emplace();
    ShowCountdown();
}

void FullScreenAdView::Update() {
    if (elapsed >= duration || engine::Application::IsPaused()) return;
    elapsed += engine::Time::UnscaledDelta();
    ShowCountdown();
    if (elapsed >= duration) onCountdownOver.Raise();
}

void FullScreenAdView::ShowCountdown() {
    const bool isOver = elapsed >= duration;
    whilePlaying->SetActive(!isOver);
    onceOver->SetActive(isOver);
    secondsLeft->text = std::to_string(static_cast<int>(std::ceil(duration - elapsed)));
    progress->SetFillAmount(elapsed / duration);
}

void FullScreenAdView::Close() {
    const engine::Event<> closed = onClosed;
    GetObject().DestroyNow();
    closed.Raise();
}

engine::Object& OpenView(const engine::Template& recipe) {
    return engine::Instantiate(recipe, engine::Scenes::Persistent());
}

PageView& OpenPage(const engine::Template& recipe, const std::string& title, const std::string& body) {
    auto& page = OpenView(recipe).Get<PageView>();
    page.title->text = title;
    page.body->text = body;
    return page;
}

}  // namespace sdk
