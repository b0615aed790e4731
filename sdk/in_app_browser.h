#pragma once

#include <string>

namespace sdk {

// Shows a web page without leaving the game.
class InAppBrowser {
public:
    struct DisplayOptions {
        std::string pageTitle;
    };

    virtual ~InAppBrowser() = default;

    virtual void OpenUrl(const std::string& url, const DisplayOptions& options) = 0;
};

}  // namespace sdk
