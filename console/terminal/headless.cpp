/*
 * Plays back a scripted keyboard: the building methods append steps and return the object for
 * chaining, and nextKey uses up one step per read.
 */
#include "console/terminal/headless.h"

namespace console {

ScriptedKeys& ScriptedKeys::press(Key key) {
    script_.emplace_back(key);
    return *this;
}

ScriptedKeys& ScriptedKeys::type(std::string_view characters) {
    for (char c : characters) press(Key::character(static_cast<std::uint8_t>(c)));
    return *this;
}

ScriptedKeys& ScriptedKeys::idle(int reads) {
    for (int i = 0; i < reads; ++i) press(keys::None);
    return *this;
}

ScriptedKeys& ScriptedKeys::then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
}

std::optional<Key> ScriptedKeys::nextKey() {
    // The exception breaks out of loops that would otherwise wait for a key forever.
    if (script_.empty()) throw ScriptEnded{};
    // The step leaves the queue before its action runs, so an action may itself add steps.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* action = std::get_if<std::function<void()>>(&step)) {
        (*action)();
        return std::nullopt;
    }
    Key key = std::get<Key>(step);
    if (key.isEmpty()) return std::nullopt;
    return key;
}

}  // namespace console
