/*
 * Keeps named values in a list searched by name, and palette colours by slot. Floats and colours
 * are stored as vectors, so a name has one value however it was set.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kUntinted{1, 1, 1, 1};

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, Vec4(value, 0, 0, 0));
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, value.Rgba());
}

void Material::SetVector(std::string_view name, Vec4 value) {
    const auto found = std::ranges::find(values, name, &MaterialValue::name);
    if (found != values.end()) {
        found->value = value;
    } else {
        values.push_back({std::string(name), value});
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    // Reads the first part, so a colour read as a float gives its red.
    return GetVector(name, Vec4(fallback)).x;
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    const auto found = std::ranges::find(values, name, &MaterialValue::name);
    return found != values.end() ? found->value : fallback;
}

void Material::SetPaletteColor(int slot, Color value) {
    // Setting slot 3 of an empty palette makes four entries, the first three white. A negative
    // slot gets past this check and makes `at` throw.
    if (slot >= std::ssize(palette)) palette.resize(slot + 1, kUntinted);
    palette.at(slot) = value;
}

Color Material::PaletteColor(int slot) const {
    return slot < std::ssize(palette) ? palette.at(slot) : kUntinted;
}

}  // namespace engine
