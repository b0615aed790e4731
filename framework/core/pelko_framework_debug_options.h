#pragma once

#include <string>

#include "engine/core/task.h"
#include "sdk/debug_page.h"

namespace framework {

// The framework's page of the debug options panel.
class PelkoFrameworkDebugOptions : public sdk::DebugPage {
public:
    static PelkoFrameworkDebugOptions& Instance();

    std::vector<sdk::DebugOption> Options() override;

    // Reads as the current alternate icon, of which there is none, and forgets the name that was written.
    std::string IconName();
    void SetIconName(std::string name) { iconName = std::move(name); }
    void SetIcon() const;
    // Copies the id to the clipboard.
    engine::Task<> GetFirebaseInstanceId();

private:
    std::string iconName;
};

}  // namespace framework
