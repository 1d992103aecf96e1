// The turn hook of a wait that keeps no keys of its own: Esc gives it up,
// any other key is passed over.
#include "console/give_up_at_esc.h"

#include <gtest/gtest.h>

#include "console/terminal/headless.h"

namespace console {
namespace {

struct GiveUpAtEscTest : ::testing::Test {
    HeadlessDisplay display;
    ScriptedKeys keys;
    Console con{display, keys};
    std::function<void()> turn = giveUpAtEsc(con, "open COM1");
};

TEST_F(GiveUpAtEscTest, EscFailsTheWaitWithItsOperation) {
    keys.press(keys::Esc);
    try {
        turn();
        ADD_FAILURE() << "the turn went on";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.operation(), "open COM1");
        EXPECT_EQ(failure.reason(), "given up at Esc");
    }
}

TEST_F(GiveUpAtEscTest, OtherKeysAndNoKeyLetTheWaitGoOn) {
    keys.type("a").press(keys::Enter).idle().press(keys::Esc);
    EXPECT_NO_THROW(turn());
    EXPECT_NO_THROW(turn());
    EXPECT_NO_THROW(turn());
    EXPECT_THROW(turn(), Failure);
}

}  // namespace
}  // namespace console
