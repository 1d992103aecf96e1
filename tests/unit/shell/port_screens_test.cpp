/*
 * Runs the screens that choose a serial or printer port and checks what is drawn, which port is
 * taken and what state remains afterwards. The monitor, upload and printer screens share one
 * layout and differ in their texts and in where Esc leads. A test starts at the main menu or
 * directly at a screen, and can pass a function that sets up the program's state before the run.
 * Ports lead to the paths in map, so a pseudo terminal serves as a port that opens and a missing
 * path as one that fails. State is read from the program after the run, or inside the script while
 * a screen or an open channel still lasts.
 */
#include <gtest/gtest.h>

#include "shell/screens.h"
#include "support/program_fixture.h"
#include "support/pseudo_terminal.h"

namespace {

using console::Colour;
using console::EventSource;
using console::EventState;
using console::Place;
namespace keys = console::keys;
using testing_support::ProgramFixture;

using testing_support::Highlighted;
using testing_support::Normal;

// The texts in which the port screens differ. Their positions are the same on all three, so one
// test covers them.
struct Layout {
    Place place;
    const char* prompt;
    const char* choice1;
    const char* choice2;
    const char* footer;
};

// The test reads fixed widths, 48 cells for a prompt and 6 for a choice, so a new text must have
// exactly that length, blanks included.
constexpr Layout Layouts[] = {
    {Place::MonitorPortScreen, "Choose the com port that is connected to the GPS", " COM1 ",
     " COM2 ", "Esc to Main Menu"},
    {Place::UploadPortScreen, "Choose the com port that is connected to the GPS", " COM1 ",
     " COM2 ", "Esc to Previous Screen"},
    {Place::PrinterPortScreen, "Choose the LPT port that is connected to printer", " LPT1 ",
     " LPT2 ", "Esc to Previous Screen"},
};

using PortScreens = ProgramFixture;

TEST_F(PortScreens, LayoutAndHighlight) {
    for (const Layout& l : Layouts) {
        SCOPED_TRACE(l.footer);
        const std::string footer = l.footer;
        keys = console::ScriptedKeys();
        run(l.place);
        EXPECT_EQ(textAt(8, 18, 48), l.prompt);
        EXPECT_EQ(textAt(11, 38, 6), l.choice1);
        EXPECT_EQ(textAt(14, 38, 6), l.choice2);
        EXPECT_EQ(colourAt(11, 38), Highlighted);
        EXPECT_EQ(colourAt(14, 38), Normal);
        EXPECT_EQ(textAt(17, 18, 47), "Use arrow keys to select port, then press Enter");
        EXPECT_EQ(textAt(5, 18, footer.size()), footer);
        // One cell more than the footer is read, to show that the underline stops where the text
        // does.
        EXPECT_EQ(textAt(6, 18, footer.size() + 1), std::string(footer.size(), '\xFE') + " ");
        EXPECT_EQ(colourAt(6, 18), (Colour{7, 9}));
        EXPECT_EQ(textAt(6, 11, 1), "\xDB");

        // A new run highlights choice 1 again, and with two choices Up wraps to the second.
        keys.press(keys::Up);
        run(l.place);
        EXPECT_EQ(colourAt(11, 38), Normal);
        EXPECT_EQ(colourAt(14, 38), Highlighted);
        // Up and Down cancel out from choice 1. The Up of the run before is used up and is not
        // played again.
        keys.press(keys::Up).press(keys::Down);
        run(l.place);
        EXPECT_EQ(colourAt(11, 38), Highlighted);
        // Column 43 is the last cell of the second choice, which covers columns 38 to 43.
        EXPECT_EQ(colourAt(14, 43), Normal);
    }
}

TEST_F(PortScreens, EscOnTheMonitorPortScreenDisablesF10) {
    // Either key moves to the second port, so Esc is tried with the highlight away from its
    // starting place.
    for (auto key : {keys::Up, keys::Down}) {
        keys = console::ScriptedKeys();
        keys.press(keys::Enter).press(key).press(keys::Esc);
        run();
        EXPECT_EQ(program->con.events().state(EventSource::FunctionKey10), EventState::Off);
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
        // With its event off, F10 on the main menu must not lead into the monitor.
        keys.press(keys::Enter).press(key).press(keys::Esc).press(keys::F10);
        run();
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    }
}

TEST_F(PortScreens, AFailedOpenNamesThePortAndEscReturnsToTheSameScreen) {
    struct Case {
        Place screen;
        // Decides both whether Down is pressed first and which missing device the message has to
        // name.
        bool com2;
        const char* port;
        const char* footerAfterEsc;
    };
    const Case cases[] = {
        {Place::MonitorPortScreen, false, "COM1", "Esc to Main Menu"},
        {Place::MonitorPortScreen, true, "COM2", "Esc to Main Menu"},
        {Place::UploadPortScreen, true, "COM2", "Esc to Previous Screen"},
        {Place::UploadPortScreen, false, "COM1", "Esc to Previous Screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        keys = console::ScriptedKeys();
        if (c.com2) keys.press(keys::Down);
        // The letter and Enter are pressed on the error screen and must not close it or try the
        // port again.
        keys.press(keys::Enter).type("a").press(keys::Enter).then([&] {
            EXPECT_EQ(textAt(11, 21, 32),
                      std::string("The attempt to open ") + c.port + " failed.");
            EXPECT_EQ(textAt(12, 21, 34), "Make sure the correct COM port was");
            EXPECT_EQ(textAt(13, 21, 43), "selected and the serial cable is connected.");
            // The device the port leads to and the system's reason under the advice.
            const std::string row15 = textAt(15, 21, 50);
            const std::string device = c.com2 ? "/no-com2" : "/no-com1";
            // Searched for within the row, since the directory in front of the device's name
            // changes from run to run.
            EXPECT_NE(row15.find(device + ": No such file or directory."), std::string::npos)
                << row15;
            EXPECT_EQ(textAt(5, 18, 22), "Esc to Previous Screen");
            EXPECT_EQ(textAt(6, 18, 22), std::string(22, '\xFE'));
        });
        keys.press(keys::Esc);
        run(c.screen);
        const std::string footer = c.footerAfterEsc;
        EXPECT_EQ(textAt(5, 18, footer.size()), footer);
        // The port screen is drawn afresh, so the highlight is back on the first choice even when
        // COM2 was the one that failed.
        EXPECT_EQ(colourAt(11, 38), Highlighted);
        EXPECT_EQ(colourAt(14, 38), Normal);
    }
}

TEST_F(PortScreens, AReceiverOnAPseudoTerminalOpensAndTheMonitorStarts) {
    testing_support::PseudoTerminal receiver;
    map.com1 = receiver.slavePath();
    // The first Enter takes the menu item and the second COM1. The checks have to run here,
    // because Esc closes the channel again.
    keys.press(keys::Enter).press(keys::Enter).idle().then([&] {
        EXPECT_EQ(program->monitor.port, devices::Port::Com1);
        EXPECT_TRUE(program->channels.isOpen(1));
    });
    keys.press(keys::Esc);
    run();
    EXPECT_FALSE(program->channels.isOpen(1));
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    // Leaving the monitor must turn F10 off as leaving the port screen does, or it would still act
    // on the main menu.
    EXPECT_EQ(program->con.events().state(EventSource::FunctionKey10), EventState::Off);
}

TEST_F(PortScreens, F10OnTheMonitorPortScreenEntersTheMonitorWithoutAPort) {
    // F10 skips the choice of a port, so no channel is opened although the monitor's mode is set.
    keys.press(keys::Enter).press(keys::F10).idle(10);
    run();
    EXPECT_FALSE(program->channels.isOpen(1));
    EXPECT_EQ(program->monitor.monitorMode, monitor::MonitorMode::Gps);
    // No port chosen: the first loop head leaves for the main menu.
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    EXPECT_EQ(program->con.events().state(EventSource::FunctionKey10), EventState::Off);
}

TEST_F(PortScreens, UploadPortChoice) {
    testing_support::PseudoTerminal receiver;
    map.com2 = receiver.slavePath();
    keys.press(keys::Down).press(keys::Enter);
    run(Place::UploadPortScreen);
    EXPECT_EQ(program->transfer.port, devices::Port::Com2);
}

TEST_F(PortScreens, EscOnTheUploadScreenDropsAPendingRouteAndThePrinterScreenKeepsIt) {
    // Puts a confirmed route and a port in place before the run, so that a change afterwards can
    // only come from the screen.
    const auto pendingRoute = [](shell::Program& p) {
        p.transfer.routeState = transfer::RouteState::Confirmed;
        p.transfer.port = devices::Port::Com2;
    };
    keys.press(keys::Esc);
    run(Place::UploadPortScreen, pendingRoute);
    EXPECT_EQ(program->transfer.routeState, transfer::RouteState::None);
    // Esc drops the route but leaves the port as it was.
    EXPECT_EQ(program->transfer.port, devices::Port::Com2);
    keys.press(keys::Esc);
    run(Place::PrinterPortScreen, pendingRoute);
    EXPECT_EQ(program->transfer.routeState, transfer::RouteState::Confirmed);
    EXPECT_EQ(program->transfer.port, devices::Port::Com2);
}

TEST_F(PortScreens, APrinterThatDoesNotOpenShowsThePrinterScreen) {
    // The directory is missing too, so the file cannot be created in its place and the open has to
    // fail.
    map.lpt2 = (dir / "missing-directory" / "printer").string();
    keys.press(keys::Down).press(keys::Enter).type("x").then([&] {
        EXPECT_EQ(textAt(11, 21, 32), "The attempt to open LPT2 failed.");
        EXPECT_EQ(textAt(12, 21, 35), "Make sure the printer is turned on.");
        EXPECT_EQ(textAt(13, 21, 35), "Also, insure it is on line and not ");
        EXPECT_EQ(textAt(14, 21, 13), "out of paper.");
    });
    keys.press(keys::Esc);
    run(Place::PrinterPortScreen);
    // The request to print outlasts the failed open, so another port can be tried from the screen
    // Esc returns to.
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::PrintRequested);
    EXPECT_EQ(textAt(8, 18, 48), "Choose the LPT port that is connected to printer");
    EXPECT_EQ(colourAt(11, 38), Highlighted);
}

TEST_F(PortScreens, APrinterOnDevFullOpens) {
    // This device can be opened, but every write to it fails for lack of space. It serves here
    // because nothing is marked and so nothing is printed.
    map.lpt1 = "/dev/full";
    keys.press(keys::Enter).idle(3);
    run(Place::PrinterPortScreen, [](shell::Program& p) {
        p.transfer.transferState = transfer::TransferState::PrintRequested;
    });
    EXPECT_EQ(program->transfer.port, devices::Port::Lpt1);
    // The printer opened; with nothing marked there is nothing to print.
    EXPECT_EQ(textAt(20, 20, 24), "No waypoints selected...");
}

TEST_F(PortScreens, AFailureNoRecoveryCatchesNamesWhatFailedAndEscLeadsToTheMainMenu) {
    keys.type("q").press(keys::Esc);
    // The failure screen is called directly and not reached through run(), so the program it draws
    // on has to be made first.
    newProgram();
    EXPECT_EQ(shell::showUnrecoveredFailure(*program,
                                            console::Failure("write COM1", "Input/output error")),
              Place::MainMenu);
    // The operation given to the failure is set into the sentence, and its reason gets a full stop
    // on the row below.
    EXPECT_EQ(textAt(11, 21, 33), "The attempt to write COM1 failed.");
    EXPECT_EQ(textAt(12, 21, 19), "Input/output error.");
    EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
}

}  // namespace
