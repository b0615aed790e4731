#pragma once

namespace MiniGames {

// Where the partner's eyes are in a prank that is played while nobody looks.
enum class Look { Away, Turning, Watching };

// The partner's look, which her look cycle moves on. The rules catch a held prank while she watches; the
// banners warn from the moment that she starts to turn.
class LookState {
public:
    constexpr LookState() = default;
    constexpr explicit LookState(Look start) : look(start) {}

    void Set(Look now) { look = now; }

    bool IsWatching() const { return look == Look::Watching; }
    // From the warning that she is about to look until she has stopped.
    bool IsWatchful() const { return look != Look::Away; }

private:
    Look look = Look::Away;
};

}  // namespace MiniGames
