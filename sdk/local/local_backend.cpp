/*
 * Answers the backend calls locally and moves the remote values through stages. Fetch takes them
 * from the LocalSetup into `fetched` and the cache file, Activate copies them to `active`, and the
 * getters look in `active` before `defaults`. The constructor restores the last fetch but does not
 * activate it, so its values stay unseen until Activate is called.
 */
#include "sdk/local/local_backend.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/open_file.h"
#include "sdk/json.h"
#include "sdk/timestamp.h"

namespace sdk {

engine::Task<DependencyStatus> LocalBackendApp::CheckDependencies() {
    const bool isAvailable = co_await AnswerFrom(ServiceId::App);
    co_return isAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

engine::Task<std::optional<std::string>> LocalBackendApp::GetInstallationToken(bool /*forceRefresh*/) {
    const bool isAvailable = co_await AnswerFrom(ServiceId::App);
    if (!isAvailable) co_return std::nullopt;
    // Built from the device's id alone, so a forced refresh gives the same token while that id
    // stays the same.
    co_return "installation-of-" + engine::Device::Info().uniqueId;
}

LocalRemoteValues::LocalRemoteValues() : cacheFile("remote_cache.json", "the remote values are not cached") {
    if (!cacheFile.Path().empty()) LoadCache();
}

engine::Task<> LocalRemoteValues::SetDefaults(Parameters newDefaults) {
    // The new defaults replace the old as a whole: a key that is missing from them loses its
    // default.
    defaults.clear();
    for (const auto& [key, value] : newDefaults) defaults[key] = ToText(value);
    co_return;
}

engine::Task<> LocalRemoteValues::Fetch(std::chrono::seconds cacheExpiry) {
    // Comes before the online check, so a fresh cache lets the fetch succeed without a network.
    if (IsCacheFresh(cacheExpiry)) co_return;
    if (!engine::Device::IsOnline()) throw BackendError("The network is not reachable.");
    const bool succeeded = co_await AnswerFrom(ServiceId::Remote);
    if (!succeeded) throw BackendError("The server refused the fetch.");
    // Reached only after a good answer, so a failed fetch leaves the earlier values and their time
    // as they were.
    fetched = {LocalSetup::Current().remote, static_cast<double>(SecondsSince1970()),
               ModeOf(ServiceId::Remote)};
    SaveCache();
}

engine::Task<bool> LocalRemoteValues::Activate() {
    // False means that nothing changed: either there is no fetch to activate, or its values are
    // already the active ones.
    if (!fetched || fetched->values == active) co_return false;
    active = fetched->values;
    co_return true;
}

std::string LocalRemoteValues::GetValue(const std::string& key) const {
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

RemoteValues::Values LocalRemoteValues::AllValues() const {
    Values all = active;
    // `insert` skips keys that are present, so active values win, as in GetValue: active {a: 1}
    // with defaults {a: 0, b: 2} gives {a: 1, b: 2}.
    all.insert(defaults.begin(), defaults.end());
    return all;
}

bool LocalRemoteValues::IsCacheFresh(std::chrono::seconds expiry) const {
    if (!fetched || fetched->values != LocalSetup::Current().remote ||
        fetched->mode != ModeOf(ServiceId::Remote)) {
        return false;
    }
    const double age = static_cast<double>(SecondsSince1970()) - fetched->time;
    // A negative age means that the clock was set back, and counts as stale. With an expiry of
    // 3600, an age of 3599 is fresh and 3600 is not; an expiry of 0 always fetches.
    return age >= 0 && age < static_cast<double>(expiry.count());
}

void LocalRemoteValues::LoadCache() {
    const std::string name = cacheFile.Path().string();
    const std::optional<std::string> text = engine::ReadFile(cacheFile.Path());
    if (!text) return;
    try {
        const Json cache = ParseJson(*text, name);
        // All three fields are read before `fetched` is assigned, so an exception from any of them
        // leaves it unset.
        fetched = {cache.at("values").get<Values>(), cache.at("time").get<double>(),
                   static_cast<ServiceMode>(JsonPlace(cache, name)["mode"].Choice(kServiceModeNames))};
    } catch (const std::exception&) {
        engine::Log::Warning("{} is damaged; the next fetch replaces it.", name);
    }
}

void LocalRemoteValues::SaveCache() {
    // Without a path there is nowhere to write, and the fetch lasts for this run only.
    if (cacheFile.Path().empty()) return;
    // The mode is written by its name and read back through the same list, so renaming a mode
    // breaks the match with files already written.
    cacheFile.Replace(WriteJson({{"time", fetched->time},
                                 {"mode", kServiceModeNames.at(static_cast<size_t>(fetched->mode))},
                                 {"values", fetched->values}}));
}

}  // namespace sdk
