/*
 * Runs the utility as a small state machine: each stage does its work, waits for a key if it shows
 * a screen of its own, and returns the stage to go to next. A write test comes first; then an
 * existing library goes straight to the editor, while a missing one leads through the creation
 * screen, where Enter saves a blank library. The stages share one console, and channel 1 serves
 * both for the write test and for the look at the library, so it has to be closed between them.
 */
#include "create_utility/creation_utility.h"

#include "console/message_screen.h"
#include "console/terminal/palette.h"
#include "create_utility/utility_screens.h"
#include "devices/files/file_names.h"
#include "library/library_editor.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"

namespace create_utility {

namespace {

using console::Black;
using console::LightGrey;
using console::Yellow;
using devices::Direction;
namespace keys = console::keys;

enum class Stage { StartUp, WriteProtection, CreationScreen, Creation, Editor, End };

class CreationUtility {
  public:
    CreationUtility(console::Console& con, devices::Channels& channels)
        : con_(con), channels_(channels) {}

    void run() {
        // End is tested before each step, so the loop stops without running it as a stage.
        for (Stage stage = Stage::StartUp; stage != Stage::End;) stage = runStage(stage);
        // Only the editor's Esc has removed it; every other way out ends here.
        if (channels_.scratchFileMade()) channels_.removeScratchFile();
    }

  private:
    Stage runStage(Stage stage) {
        switch (stage) {
            case Stage::StartUp:
                return startUp();
            case Stage::WriteProtection:
                return writeProtection();
            case Stage::CreationScreen:
                return creationScreen();
            case Stage::Creation:
                return creation();
            case Stage::Editor:
                return editor();
            case Stage::End:
                break;
        }
        return Stage::End;
    }

    Stage startUp() {
        try {
            // Making the scratch file is the write test: a failure to open or close it means the
            // directory cannot be written.
            channels_.makeScratchFile();
            con_.clearScreen();
            con_.setColour(Yellow, Black);
        } catch (const console::Failure&) {
            return Stage::WriteProtection;
        }
        try {
            // Opened only to learn whether the file is there; nothing is read from it here.
            channels_.openChannel(1, devices::CreatedLibraryFileName, Direction::Input);
        } catch (const console::Failure&) {
            // A missing file is the usual case; any other leads there too.
            return Stage::CreationScreen;
        }
        // Opening a channel that is still open throws std::logic_error, so it is freed before the
        // editor runs.
        channels_.closeChannel(1);
        return Stage::Editor;
    }

    Stage writeProtection() {
        drawWriteProtectionScreen(con_);
        for (;;) {
            const console::Key key = con_.readKey();
            // Goes back to the write test itself, so a disk that is still protected brings this
            // screen up again. Keys other than Enter and Esc are ignored.
            if (key == keys::Enter) return Stage::StartUp;
            if (key == keys::Esc) {
                con_.setCursor(1, 1);
                con_.clearScreen();
                con_.setColour(LightGrey, Black);
                return Stage::End;
            }
        }
    }

    Stage creationScreen() {
        drawCreationScreen(con_);
        for (;;) {
            const console::Key key = con_.readKey();
            if (key == keys::Enter) return Stage::Creation;
            if (key == keys::Esc) {
                con_.setColour(LightGrey, Black);
                con_.setCursor(1, 1);
                con_.clearScreen();
                return Stage::End;
            }
        }
    }

    Stage creation() {
        try {
            // A failed creation leaves the disk as it was; Enter tries again.
            library::saveLibrary(channels_, library::WaypointTable{},
                                 devices::CreatedLibraryFileName);
        } catch (const console::Failure&) {
            return Stage::CreationScreen;
        }
        return Stage::Editor;
    }

    Stage editor() {
        try {
            // creation() saves a temporary table, so table_ is still as constructed when the
            // editor receives it.
            library::EditWaypointLibrary(con_, channels_, table_, library::CreationEditor);
        } catch (const console::Failure& failure) {
            // Unsaved changes are lost; GPSBAK.DAT keeps its last save.
            drawFailureScreen(con_, failure);
            // Holds the message until Esc, since the screen is cleared right after. A failure in
            // the editor ends the program and does not lead back to an earlier stage.
            console::waitForEsc(con_);
            con_.setCursor(1, 1);
            con_.clearScreen();
            con_.setColour(LightGrey, Black);
        }
        return Stage::End;
    }

    console::Console& con_;
    devices::Channels& channels_;
    library::WaypointTable table_;
};

}  // namespace

void runCreationUtility(console::Console& con, devices::Channels& channels) {
    // The temporary lives until run() returns; it only borrows the console and channels.
    CreationUtility(con, channels).run();
}

}  // namespace create_utility
