// A display that shows nothing and a keyboard that types a script: the
// screen tests read the Screen itself.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <variant>

#include "console/terminal/display.h"

namespace console {

class HeadlessDisplay : public Display {
  public:
    void present(Screen& screen) override {
        ++presentations_;
        screen.markPresented();
    }
    int presentations() const { return presentations_; }

  private:
    int presentations_ = 0;
};

// Thrown when the program reads a key after the script's last one: the end
// of a screen test's run.
struct ScriptEnded {};

class ScriptedKeys : public KeySource {
  public:
    ScriptedKeys& press(Key key);
    // Each character as an ordinary key.
    ScriptedKeys& type(std::string_view characters);
    // Key reads that find nothing.
    ScriptedKeys& idle(int reads = 1);
    // Runs an action when the program reaches this point of the script (the
    // read itself finds nothing): data arriving, a file vanishing.
    ScriptedKeys& then(std::function<void()> action);

    std::optional<Key> nextKey() override;
    int waitDescriptor() const override { return -1; }
    bool finished() const { return script_.empty(); }

  private:
    using Step = std::variant<Key, std::function<void()>>;
    std::deque<Step> script_;
};

}  // namespace console
