/*
 * Turns a ShaderUse into a line of words and back. ToText writes just what differs from a plain
 * use, and ParseShaderUse starts from a default one and applies each word, in any order. Both
 * directions share the same table and prefixes, so a word cannot be changed for one alone. No word
 * turns depth testing on, so the round trip needs it on by default.
 */
#include "engine/render/gl/shader_use.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/render/surface_shaders.h"

namespace engine::gl {
namespace {

struct Flag {
    std::string_view word;
    bool MeshFeatures::*field;
};

// A new bool feature needs a row here, or it is lost when written as text.
constexpr Flag kFlags[] = {
    {"depth-only", &MeshFeatures::depthOnly},     {"skinned", &MeshFeatures::skinned},
    {"scaled-bones", &MeshFeatures::scaledBones}, {"palette", &MeshFeatures::palette},
    {"textured", &MeshFeatures::textured},        {"see-through", &MeshFeatures::seeThrough},
    {"two-sided", &MeshFeatures::twoSided},       {"fog", &MeshFeatures::fog},
    {"per-pixel", &MeshFeatures::lightEachPixel},
};
constexpr std::string_view kNoDepthTest = "no-depth-test";
constexpr std::string_view kTaps = "taps=";
constexpr std::string_view kPattern = "pattern=";
constexpr std::string_view kSurface = "surface=";

std::optional<int> NumberAfter(std::string_view word, std::string_view prefix) {
    int number = 0;
    const std::string_view digits = word.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number has to fill the rest of the word: "taps=", "taps=4x" and a value too big for an
    // int all fail. A minus sign gets through, so callers check the range.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

bool Apply(std::string_view word, ShaderUse& use) {
    MeshFeatures& features = use.features;
    for (const Flag& flag : kFlags) {
        if (word != flag.word) continue;
        features.*flag.field = true;
        return true;
    }
    if (word == kNoDepthTest) {
        use.depthTested = false;
        return true;
    }
    if (word.starts_with(kSurface)) {
        features.surface = FindSurfaceShader(word.substr(kSurface.size()));
        return features.surface != nullptr;
    }
    if (word.starts_with(kTaps)) {
        const std::optional<int> taps = NumberAfter(word, kTaps);
        features.shadowTaps = taps.value_or(0);
        // An empty optional compares as less than any number, so a bad number is refused along
        // with 0 and below.
        return taps > 0;
    }
    if (word.starts_with(kPattern)) {
        const std::optional<int> pattern = NumberAfter(word, kPattern);
        // Checked before the cast, so that no number beyond Dots becomes a PatternKind.
        if (!pattern || *pattern <= 0 || *pattern > static_cast<int>(PatternKind::Dots)) return false;
        features.pattern = static_cast<PatternKind>(*pattern);
        return true;
    }
    return false;
}

}  // namespace

// Skinned with fog and 4 shadow taps, depth tested, gives "skinned fog taps=4". Words are parted
// by spaces, so a surface name must not contain one.
std::string ToText(const ShaderUse& use) {
    const MeshFeatures& features = use.features;
    std::string text;
    const auto add = [&text](std::string_view word) { text.append(text.empty() ? "" : " ").append(word); };
    for (const Flag& flag : kFlags) {
        if (features.*flag.field) add(flag.word);
    }
    if (!use.depthTested) add(kNoDepthTest);
    if (features.shadowTaps > 0) add(fmt::format("{}{}", kTaps, features.shadowTaps));
    if (features.pattern != PatternKind::None) {
        add(fmt::format("{}{}", kPattern, static_cast<int>(features.pattern)));
    }
    if (features.surface) add(fmt::format("{}{}", kSurface, features.surface->name));
    return text;
}

std::optional<ShaderUse> ParseShaderUse(std::string_view text) {
    ShaderUse use;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // Repeated spaces make empty words, which are skipped. One word that is not understood
        // rejects the whole text.
        if (!word.empty() && !Apply(word, use)) return std::nullopt;
        // Without the check for npos, adding 1 would wrap to 0 and the last word would be read for
        // ever.
        text = space == text.npos ? std::string_view() : text.substr(space + 1);
    }
    return use;
}

}  // namespace engine::gl
