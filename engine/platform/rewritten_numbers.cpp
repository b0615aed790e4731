/*
 * Walks JSON text with a parser that reports events instead of building a tree, using the depth
 * and the last top-level key to name each real number that would be dumped in other text.
 */
#include "engine/platform/rewritten_numbers.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

// The parser hands each number over with the text it was read from.
struct NumberFinder : nlohmann::detail::json_sax_acceptor<Json> {
    static constexpr int kTop = 1;

    std::set<std::string> rewritten;
    std::string lastKey;
    int depth = 0;

    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }

    bool Enter() {
        ++depth;
        return true;
    }

    bool Leave() {
        --depth;
        return true;
    }

    bool key(std::string& name) {
        if (depth == kTop) lastKey = name;
        return true;
    }

    bool number_float(double number, const std::string& text) {
        if (depth != kTop) return true;
        // As the save writes it.
        if (Json(number).dump() != text) {
            // So 1.50, which dumps as 1.5, puts its key in, while 1.5 does not.
            rewritten.insert(lastKey);
        } else {
            rewritten.erase(lastKey);
        }
        return true;
    }
};

}  // namespace

std::set<std::string> RewrittenNumbers(std::string_view text) {
    NumberFinder finder;
    // A syntax error ends the walk, and the keys found before it are still returned.
    Json::sax_parse(text, &finder);
    return std::move(finder.rewritten);
}

}  // namespace engine
