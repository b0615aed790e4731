/*
 * Runs the views that the templates build. A full-screen ad counts down in Update, raises
 * onCountdownOver at the end and is destroyed by Close; OpenPage fills a page that it opens
 * through OpenView.
 */
#include "sdk/local/views.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/scene.h"

namespace sdk {

void FullScreenAdView::Update() {
    if (elapsed >= duration || engine::Application::IsPaused()) return;
    elapsed += engine::Time::UnscaledDelta();
    ShowCountdown();
    // Raised once: from the next frame on, the test at the top returns.
    if (elapsed >= duration) onCountdownOver.Raise();
}

void FullScreenAdView::ShowCountdown() {
    const bool isOver = elapsed >= duration;
    whilePlaying->SetActive(!isOver);
    onceOver->SetActive(isOver);
    // Rounded up: 1.2 seconds left shows as 2, and 0 does not appear before the end.
    secondsLeft->text = std::to_string(static_cast<int>(std::ceil(duration - elapsed)));
    progress->SetFillAmount(elapsed / duration);
}

void FullScreenAdView::Close() {
    // Copied first, because DestroyNow destroys this view and its onClosed with it.
    const engine::Event<> closed = onClosed;
    GetObject().DestroyNow();
    closed.Raise();
}

engine::Routine NoticeView::CloseSoon() {
    constexpr float kReadingSeconds = 1.5f;
    co_await engine::RealSeconds(kReadingSeconds);
    GetObject().Destroy();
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
