#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace framework {

struct TextAsset {
    std::string name;
    std::string text;
};

// Its message names the sheet and the line.
struct CsvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One row of the spreadsheet of service keys.
struct GameKeysData {
    std::string Type;
    std::string Data;
    engine::Platform Platform = engine::Platform::Android;
    std::string Value;
};

class TextAssetExtension {
public:
    using Matrix = std::vector<std::vector<std::string>>;

    // One row for each line, as wide as the first line; there is no quoting. A missing asset is logged
    // and gives no rows. Throws CsvError for a line that is too short.
    static Matrix CreateCsvMatrix(const TextAsset* csv);
};

template <class T>
class PelkoParser {
public:
    virtual ~PelkoParser() = default;
    virtual T Parse(const TextAsset* asset) const = 0;
};

class PelkoCsvParser : public PelkoParser<std::vector<GameKeysData>> {
public:
    // The rows below the header. Throws CsvError.
    std::vector<GameKeysData> Parse(const TextAsset* asset) const override;
};

}  // namespace framework
