#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace sdk {

// One line of the debug options panel.
struct DebugOption {
    template <class T>
    struct Property {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Action = std::function<void()>;
    using Flag = Property<bool>;
    using Number = Property<int>;
    using Text = Property<std::string>;
    // Its value is a position in `names`.
    struct Choice {
        std::vector<std::string> names;
        std::function<int()> get;
        std::function<void(int)> set;
    };

    std::string category;
    std::string name;
    std::variant<Action, Flag, Number, Text, Choice> control;
};

// A group of options for testers. The panel lists a page from its registration for as long as it lives.
class DebugPage : public engine::Trackable {
public:
    virtual std::vector<DebugOption> Options() = 0;

    // Raised by the page, with the option's name, to make the panel read that option again.
    engine::Event<std::string> PropertyChanged;
};

// Registering a page twice lists it once.
void RegisterDebugPage(DebugPage& page);
std::vector<DebugPage*> RegisteredDebugPages();

}  // namespace sdk
