#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/browser.h"

namespace dravelin {

/// Stands in for the system's browser while it lives: keeps each page that the game asks it to
/// open, and opens it only when `opens` says so (by default, every time).
class BrowserStub {
public:
    explicit BrowserStub(bool opens = true)
        : BrowserStub([opens](const std::vector<std::string>&) { return opens; }) {}
    /// `opens` is asked with the pages asked for so far, the latest last.
    explicit BrowserStub(std::function<bool(const std::vector<std::string>&)> opens)
        : before_(std::exchange(Engine::Get<Browser>().launch,
                                [this, opens = std::move(opens)](const std::string& url) {
                                    opened.push_back(url);
                                    return opens(opened);
                                })) {}
    ~BrowserStub() { Engine::Get<Browser>().launch = std::move(before_); }
    BrowserStub(const BrowserStub&) = delete;
    BrowserStub& operator=(const BrowserStub&) = delete;

    std::vector<std::string> opened;

private:
    std::function<bool(const std::string&)> before_;
};

}  // namespace dravelin
