#include "engine/platform/preferences.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/platform/data_file.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/file_notices.h"
#include "engine/platform/open_file.h"
#include "engine/platform/rewritten_numbers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kSecondsBetweenRetries = 5;

// What reading one of the store's files found.
enum class Found { Nothing, Values, Damage, NoAccess };

struct Reading {
    fs::path file;
    Found found = Found::Nothing;
    Json values = Json::object();
    // The keys of the numbers that a save would write in other text.
    std::set<std::string> rewrittenNumbers;
    // Why the file cannot be read, when it cannot.
    std::error_code failure;
};

// What a value holds, as the getters read it: a value of another kind reads as absent.
enum class Kind { Int, String, Other };

Kind KindOf(const Json& value) {
    if (value.is_string()) return Kind::String;
    const bool isInt = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                       value.get<double>() <= std::numeric_limits<int>::max();
    return isInt ? Kind::Int : Kind::Other;
}

Reading ReadStore(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        if (error) return {.file = file, .found = Found::NoAccess, .failure = error};
        return {.file = file};
    }
    std::optional<std::string> text;
    try {
        text = ReadPlainFile(file);
    } catch (const std::system_error& failure) {
        return {.file = file, .found = Found::NoAccess, .failure = failure.code()};
    }
    // A file too large to be a store is not read, and so is damaged like any other that does not parse.
    if (!text) return {.file = file, .found = Found::Damage};
    // The store is flat. Dropping whatever is nested also keeps a hostile depth from ever being walked.
    const auto keepFlat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    Json values = Json::parse(*text, keepFlat, false);
    if (!values.is_object()) return {.file = file, .found = Found::Damage};
    return {.file = file,
            .found = Found::Values,
            .values = std::move(values),
            .rewrittenNumbers = RewrittenNumbers(*text)};
}

class Store : public Trackable {
public:
    Store() {
        if (Application::DataFolder().empty()) return;
        file = Application::DataFolder() / "prefs.json";
        // Without the lock, another copy may be saving here, or repairing the same files.
        mayRepair = DataFolderLock::HoldIfCan() != nullptr;
        Load();
        Application::OnPhase(FramePhase::Save).Add(*this, &Store::SaveIfDue);
    }

    ~Store() override {
        if (isChanged && !file.empty()) Save();
    }

    const Json* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, Json value) {
        const Json* present = Find(key);
        if (present && present->is_number_float() == value.is_number_float() && *present == value) return;
        if (present && KindOf(*present) != KindOf(value)) KeepFileHolding(key);
        values[std::string(key)] = std::move(value);
        isChanged = true;
    }

    void Clear() {
        values.clear();
        isChanged = true;
    }

    std::string Text(int indent) const {
        return values.dump(indent, ' ', false, Json::error_handler_t::replace);
    }

private:
    fs::path BackupFile() const { return file.string() + ".bak"; }

    // The value there reads as absent, and the next save would write over the only bytes of it: the file that
    // holds it is set aside first, as a damaged one is, where the player can find it.
    void KeepFileHolding(std::string_view key) {
        if (file.empty()) return;
        Log::Notice("{} holds a value of {} that cannot be read; it is set aside at the next save.",
                    valuesFile.string(), key);
        if (std::ranges::find(awaitingSetAside, valuesFile) == awaitingSetAside.end())
            awaitingSetAside.push_back(valuesFile);
    }

    void Load() {
        LoadValues();
        PassOverWhatASaveWouldChange();
    }

    // Loading keeps nothing of a nested value but its kind, and a save writes a number as the shortest text
    // of its double, which for one beyond 64 bits or too small for a double is another number: the first
    // save, whatever it saves, would write over the only bytes of either. The file that holds it is set aside
    // before then, and the value, which no getter reads, is dropped, so that setting its key sets nothing
    // aside again.
    void PassOverWhatASaveWouldChange() {
        for (auto entry = values.begin(); entry != values.end();) {
            const bool isRewritten = entry->is_number_float() && rewrittenNumbers.contains(entry.key());
            if (!entry->is_structured() && !isRewritten) {
                ++entry;
                continue;
            }
            KeepFileHolding(entry.key());
            entry = values.erase(entry);
        }
    }

    void LoadValues() {
        Reading stored = ReadStore(file);
        if (stored.found == Found::Values) {
            values = std::move(stored.values);
            rewrittenNumbers = std::move(stored.rewrittenNumbers);
            valuesFile = file;
            return;
        }
        Reading backup = ReadStore(BackupFile());
        const bool hasBackup = backup.found == Found::Values;
        const char* remedy = hasBackup ? "using the last good copy" : "starting afresh";
        values = std::move(backup.values);
        rewrittenNumbers = std::move(backup.rewrittenNumbers);
        valuesFile = BackupFile();
        // A file that cannot be read is not damaged, and may hold the only copy of the progress: neither file
        // is touched, and nothing is saved over them.
        for (const Reading* reading : {&stored, &backup}) {
            if (reading->found != Found::NoAccess) continue;
            Log::Notice("{} cannot be read ({}); {}, and saving nothing: {}, then start again.",
                        reading->file.string(), reading->failure.message(), remedy,
                        RemedyFor(reading->failure, Access::Read));
            file.clear();
            return;
        }
        // A damaged backup may still be read by hand; the next save would write over it.
        if (backup.found == Found::Damage && !SetAside(BackupFile(), remedy)) return;
        if (stored.found == Found::Nothing) {
            if (hasBackup) RestoreMissingFile();
            return;
        }
        isChanged = true;
        if (!SetAside(file, remedy) || !mayRepair) return;
        // This needs no room on the disk, so even a run that cannot save leaves the next its store in place,
        // and not a missing file to restore.
        std::error_code error;
        if (hasBackup) MoveInDataFolder(BackupFile(), file, error);
        if (hasBackup && !error) valuesFile = file;
    }

    // Moves a damaged file to an unused name beside it, or saves nothing if it cannot, which would write over
    // it. Without the lock, another copy may be repairing the same file: the first save that takes the lock
    // moves it then.
    bool SetAside(const fs::path& damaged, std::string_view remedy) {
        if (mayRepair) return MoveAside(damaged, remedy);
        Log::Notice("{} is damaged; {}, and it is set aside at the first save.", damaged.string(), remedy);
        awaitingSetAside.push_back(damaged);
        return true;
    }

    bool MoveAside(const fs::path& damaged, std::string_view remedy) {
        const fs::path aside = UnusedName(damaged.string() + ".damaged");
        std::error_code error;
        MoveInDataFolder(damaged, aside, error);
        // Removed by the player, alone or with the folder, since loading found it: nothing is left to keep.
        if (error == std::errc::no_such_file_or_directory) return true;
        if (error) {
            Log::Notice(
                "{} is damaged and cannot be moved ({}); {}, and saving nothing. To mend it, {}, then "
                "start again.",
                damaged.string(), error.message(), remedy, RemedyFor(error, Access::Write));
            file.clear();
            return false;
        }
        Log::Notice("{} was damaged and is now {}; {}.", damaged.string(), aside.filename().string(), remedy);
        return true;
    }

    // A kill between the two renames of a repair leaves the last good copy alone.
    void RestoreMissingFile() {
        // Without the lock, the first save that takes it puts the last good copy back instead.
        std::error_code error;
        if (mayRepair) MoveInDataFolder(BackupFile(), file, error);
        if (mayRepair && !error) valuesFile = file;
        // The rename leaves no backup: the next save writes one again.
        isChanged = true;
        Log::Notice("{} was missing; using the last good copy.", file.string());
    }

    static fs::path UnusedName(const std::string& stem) {
        std::error_code ignored;
        fs::path name = stem;
        for (int number = 2; fs::exists(name, ignored); ++number) name = fmt::format("{}-{}", stem, number);
        return name;
    }

    void SaveIfDue() {
        const bool mayTry = !lastFailure || Time::Now(Clock::Real) >= *lastFailure + kSecondsBetweenRetries;
        if (isChanged && !file.empty() && mayTry) Save();
    }

    // Answers the text to save. Loading refuses a file larger than any store, which would cost the next run
    // all of its progress: the largest values are left out until the rest fits. They are dropped from this
    // run too, which so goes on as the next will start.
    std::string LeaveOutWhatWouldNotFit() {
        std::string text = Text(2) + '\n';
        while (text.size() > kLargestFileBytes) {
            const std::string key = LargestEntry();
            values.erase(key);
            Log::Notice("The value of {} is too large to save; it is left out of {}.", key, file.string());
            text = Text(2) + '\n';
        }
        return text;
    }

    // The key whose entry takes the most room in the file.
    std::string LargestEntry() const {
        std::string largest;
        std::size_t mostBytes = 0;
        for (const auto& [key, value] : values.items()) {
            const std::size_t bytes =
                key.size() + value.dump(-1, ' ', false, Json::error_handler_t::replace).size();
            if (bytes >= mostBytes) {
                largest = key;
                mostBytes = bytes;
            }
        }
        return largest;
    }

    void Save() {
        if (!awaitingSetAside.empty() && !Went(storeWriter.HoldLock())) return;
        for (const fs::path& damaged : std::exchange(awaitingSetAside, {})) {
            if (!MoveAside(damaged, "keeping what has been played since")) return;
        }
        const std::string text = LeaveOutWhatWouldNotFit();
        if (!Went(storeWriter.Replace(text))) return;
        // The progress is saved: a backup that cannot be written costs its own notice, and is written again
        // at the next save.
        backupWriter.Replace(text);
        isChanged = false;
        valuesFile = file;
    }

    // Whether the save may go on after that step. A failure is tried again after a while; a folder that
    // another copy has is given up.
    bool Went(DataFile::Outcome outcome) {
        switch (outcome) {
            case DataFile::Outcome::Done: lastFailure.reset(); return true;
            case DataFile::Outcome::Failed: lastFailure = Time::Now(Clock::Real); return false;
            case DataFile::Outcome::NotOurs: file.clear(); return false;
        }
        return false;
    }

    fs::path file;
    DataFile storeWriter{"prefs.json", "progress cannot be saved"};
    DataFile backupWriter{"prefs.json.bak", "the last good copy is not kept"};
    // The run holds the lock, so loading may set files aside and restore them.
    bool mayRepair = false;
    // The file that holds the values as loaded, or as last saved.
    fs::path valuesFile;
    // Files to keep before the next save writes over them: damaged ones that loading found without the lock,
    // and those holding values that cannot be read.
    std::vector<fs::path> awaitingSetAside;
    Json values = Json::object();
    // As loaded: the keys of the numbers that a save would write in other text.
    std::set<std::string> rewrittenNumbers;
    bool isChanged = false;
    std::optional<double> lastFailure;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = RunState<Store>().Find(key);
    return value && KindOf(*value) == Kind::Int ? value->get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = RunState<Store>().Find(key);
    return value && KindOf(*value) == Kind::String ? value->get<std::string>() : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) {
    const Json* value = RunState<Store>().Find(key);
    return value && KindOf(*value) != Kind::Other;
}

void Preferences::SetInt(std::string_view key, int value) {
    RunState<Store>().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    RunState<Store>().Set(key, value);
}

void Preferences::DeleteAll() {
    RunState<Store>().Clear();
}

std::string Preferences::ToJson() {
    return RunState<Store>().Text(-1);
}

}  // namespace engine
