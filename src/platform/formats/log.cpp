/*
 * Sends a line to a coloured logger on standard error, made at first use, and then raises it on an
 * event that the level filter does not touch.
 */
#include "platform/formats/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace dravelin {
namespace {

spdlog::logger& Logger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("game");
        made->set_pattern("%T.%e %^%L%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSinkLevel(LogLevel level) {
    // Indexed by `LogLevel`, so the order must stay that of its members: Info, Warning, Error.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // Passed as a plain message and not as a format string, so braces in the line are printed as
    // they stand.
    Logger().log(ToSinkLevel(level), spdlog::string_view_t(line.data(), line.size()));
    OnLogLine().Raise(level, line);
}

void SetLogLevel(LogLevel lowest) { Logger().set_level(ToSinkLevel(lowest)); }

Event<LogLevel, std::string_view>& OnLogLine() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

}  // namespace dravelin
