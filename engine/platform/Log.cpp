/*
 * Sends each logged line first to the live captures, then to one coloured stderr logger. The
 * capture list and the logger are function-local statics, built on first use. A capture enters the
 * list when constructed and leaves it when destroyed, and in between Write appends straight to its
 * lines.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("grillguard", sink);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Until SetLevel is called, Trace and Debug lines are not printed.
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Captures are filled ahead of the logger's level filter, so they also hold lines that are
    // never printed.
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
    // The text is passed as an argument, because braces inside it would otherwise be parsed as
    // format fields.
    Logger().log(ToSpd(level), "{}", text);
}

void Log::SetLevel(LogLevel level) {
    Logger().set_level(ToSpd(level));
}

// Names match in lower case only: "Info" gives the fallback.
LogLevel Log::ParseLevel(std::string_view name, LogLevel fallback) {
    if (name == "trace") return LogLevel::Trace;
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warn" || name == "warning") return LogLevel::Warn;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return fallback;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view needle, LogLevel level) const {
    return Count(needle, level) > 0;
}

int LogCapture::Count(std::string_view needle, LogLevel level) const {
    int n = 0;
    // Counts lines, not hits: the text "aa" with needle "a" adds one.
    for (const auto& l : lines_)
        if (l.level >= level && l.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
