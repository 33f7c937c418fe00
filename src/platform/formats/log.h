#pragma once

#include <string_view>

#include <fmt/core.h>

#include "platform/scene/event.h"

namespace dravelin {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the standard error stream. Main thread only.
void WriteLog(LogLevel level, std::string_view line);

/// Lines below this level are not written, though `OnLogLine` still hears them.
void SetLogLevel(LogLevel lowest);

Event<LogLevel, std::string_view>& OnLogLine();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dravelin
