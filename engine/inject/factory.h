#pragma once

#include <functional>
#include <utility>

namespace engine {

// Makes products on request. Derive a type of your own, so that it can be bound and asked for.
template <class Product, class... Arguments>
class Factory {
public:
    explicit Factory(std::function<Product&(Arguments...)> create) : create(std::move(create)) {}

    Product& Create(Arguments... arguments) const { return create(arguments...); }

private:
    std::function<Product&(Arguments...)> create;
};

}  // namespace engine
