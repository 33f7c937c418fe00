#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/log.h"

namespace dravelin {

/// Collects what is logged while it exists.
class LogCapture : private Owner {
public:
    LogCapture() {
        OnLogLine().Subscribe(*this, [this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }

    /// How many lines contain `text`.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    /// Of every level.
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

}  // namespace dravelin
