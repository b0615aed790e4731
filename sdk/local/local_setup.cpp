/*
 * Turns services.json into the run's LocalSetup, which holds how the local services behave and
 * what the remote server has. Load parses the text, ReadSetup and its helpers check it through
 * JsonPlace, and the result replaces the current setup in one move. ModeOf, IsWorking and
 * AnswerFrom look that setup up afresh, so a change during the run reaches the next question.
 */
#include "sdk/local/local_setup.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/platform/open_file.h"
#include "sdk/json.h"

namespace sdk {
namespace {

using engine::Reachability;

ServiceCondition ReadCondition(const JsonPlace& place) {
    const auto modeAt = [](const JsonPlace& name) {
        // The choice is cast straight to the enum, so kServiceModeNames must keep the order of
        // ServiceMode.
        return static_cast<ServiceMode>(name.Choice(kServiceModeNames));
    };
    // A bare name is the short form: "slow" means the same as {"mode": "slow"}, with the default
    // delay of 3 seconds.
    if (!place.Raw().is_object()) return {modeAt(place)};

    place.AllowOnly({"mode", "delay"});
    ServiceCondition condition{modeAt(place["mode"])};
    if (const JsonPlace delay = place["delay"]; !delay.IsNull()) {
        condition.delay = delay.Float();
        if (condition.delay < 0) delay.Fail("expected zero or more seconds");
    }
    return condition;
}

Reachability ReadReachability(const JsonPlace& place) {
    const std::array names{ToString(Reachability::NotReachable),
                           ToString(Reachability::ReachableViaCarrierDataNetwork),
                           ToString(Reachability::ReachableViaLocalAreaNetwork)};
    return static_cast<Reachability>(place.Choice(names));
}

LocalSetup ReadSetup(const JsonPlace& root) {
    root.AllowOnly({"reachability", "remote", "services"});
    LocalSetup setup;
    if (const JsonPlace remote = root["remote"]; !remote.IsNull()) {
        for (const std::string& key : remote.MemberNames()) {
            const Json& value = remote.Raw().at(key);
            // A string is kept without its quotes and other values as JSON text, so 5 and "5" both
            // end as 5. A null leaves the key undefined.
            if (!value.is_null())
                setup.remote[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
        }
    }
    if (const JsonPlace services = root["services"]; !services.IsNull()) {
        services.AllowOnly(kServiceNames);
        for (size_t index = 0; index < kServiceNames.size(); ++index) {
            // The index is also the ServiceId: "remote", third in the names, fills conditions[2].
            // An absent service keeps its defaults.
            const JsonPlace service = services[kServiceNames[index]];
            if (!service.IsNull()) setup.conditions[index] = ReadCondition(service);
        }
    }
    return setup;
}

void IgnoreMalformed(std::string_view fault) {
    engine::Log::Notice("{}. The file is ignored until that is mended.", fault);
}

}  // namespace

LocalSetup& LocalSetup::Current() {
    return engine::RunState<LocalSetup>();
}

void LocalSetup::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        // A missing file is no fault, but a folder, a dangling link or a huge file in its place is.
        std::error_code ignored;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored)))
            IgnoreMalformed(file.string() + ": not a file that can be read");
        return;
    }
    try {
        const Json document = ParseJson(*text, file.string());
        const JsonPlace root(document, file.string());
        // Both readers can throw, so they finish before the device or this setup is changed; a bad
        // reachability discards the services as well.
        LocalSetup loaded = ReadSetup(root);
        if (const JsonPlace reachability = root["reachability"]; !reachability.IsNull()) {
            engine::Device::Info().reachability = ReadReachability(reachability);
        }
        *this = std::move(loaded);
    } catch (const JsonError& error) {
        IgnoreMalformed(error.what());
    }
}

ServiceMode ModeOf(ServiceId service) {
    return LocalSetup::Current()[service].mode;
}

bool IsWorking(ServiceId service) {
    return ModeOf(service) == ServiceMode::Normal || ModeOf(service) == ServiceMode::Slow;
}

engine::Task<bool> AnswerFrom(ServiceId service) {
    // The delay is the one in force at the request, but the mode is read again later: a service
    // that turns Failing during the wait gives false.
    const ServiceCondition condition = LocalSetup::Current()[service];
    co_await engine::RealSeconds(condition.mode == ServiceMode::Slow ? condition.delay : 0);
    co_await engine::Until([service] { return ModeOf(service) != ServiceMode::Silent; });
    co_return ModeOf(service) != ServiceMode::Failing;
}

}  // namespace sdk
