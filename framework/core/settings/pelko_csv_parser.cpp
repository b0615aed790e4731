/*
 * Turns a comma-separated sheet into rows of service keys. CreateCsvMatrix splits the text into a
 * grid as wide as its header, and Parse reads the rows below the header by column position, so the
 * header's names are never checked.
 */
#include "framework/core/settings/pelko_csv_parser.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/core/common/text.h"

namespace framework {
namespace {

// The order is that of the sheet's columns; kColumnCount must stay last, as it is the width that
// Parse requires.
enum Column { kType, kData, kPlatform, kValue, kColumnCount };

[[noreturn]] void FailShortRow(const TextAsset& csv, size_t row, size_t found, size_t needed) {
    throw CsvError(fmt::format("{}: line {}: expected {} cells, found {}", csv.name, row + 1, needed, found));
}

}  // namespace

TextAssetExtension::Matrix TextAssetExtension::CreateCsvMatrix(const TextAsset* csv) {
    if (!csv) {
        engine::Log::Error("CSV File is null.");
        return {};
    }
    std::vector<std::string> lines = Split(csv->text, '\n');
    // The newline that ends the last row does not begin another.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();

    const size_t width = Split(lines.front(), ',').size();
    Matrix matrix;
    for (const std::string& line : lines) {
        std::vector<std::string> cells = Split(line, ',');
        // One row is added per line, so matrix.size() is the current line's index from 0. With a
        // header of 4 cells, a line of 3 throws, while a line of 5 loses its last cell below.
        if (cells.size() < width) FailShortRow(*csv, matrix.size(), cells.size(), width);
        cells.resize(width);
        matrix.push_back(std::move(cells));
    }
    return matrix;
}

std::vector<GameKeysData> PelkoCsvParser::Parse(const TextAsset* asset) const {
    const TextAssetExtension::Matrix matrix = TextAssetExtension::CreateCsvMatrix(asset);
    std::vector<GameKeysData> rows;
    for (size_t row = 1; row < matrix.size(); ++row) {
        const std::vector<std::string>& cells = matrix[row];
        // Every row has the header's width, so the header is the line at fault.
        if (cells.size() < kColumnCount) FailShortRow(*asset, 0, cells.size(), kColumnCount);
        // Any text without "Android" in it, even an empty cell, counts as iPhone.
        const bool isAndroid = Contains(cells[kPlatform], "Android");
        rows.push_back({.Type = cells[kType],
                        .Data = cells[kData],
                        .Platform = isAndroid ? engine::Platform::Android : engine::Platform::IPhone,
                        .Value = Trim(cells[kValue], "\r")});
    }
    return rows;
}

}  // namespace framework
