#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/event.h"

namespace engine {

// Assets by name. Each is loaded on first use and shared until ReleaseUnused finds it unheld.
class Resources {
public:
    template <class T>
    static void Register(std::string name, std::function<T()> load) {
        Register(typeid(T), std::move(name), [load = std::move(load)]() -> std::shared_ptr<const void> {
            return std::make_shared<T>(load());
        });
    }

    // Null if no T of that name is registered. A loader's exception passes through.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(Load(typeid(T), name));
    }

    static void ReleaseUnused();
    // For other caches to follow suit.
    static Event<>& OnReleaseUnused();

private:
    using Loader = std::function<std::shared_ptr<const void>()>;

    static void Register(std::type_index type, std::string name, Loader load);
    static std::shared_ptr<const void> Load(std::type_index type, std::string_view name);
};

}  // namespace engine
