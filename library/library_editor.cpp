#include "library/library_editor.h"

#include <cctype>
#include <chrono>
#include <optional>
#include <string>

#include "console/message_screen.h"
#include "devices/files/file_names.h"
#include "devices/files/file_version.h"
#include "library/changed_library_notice.h"
#include "library/cursor_columns.h"
#include "library/editor_screen.h"
#include "library/library_file.h"
#include "library/library_lock.h"

namespace library {

namespace {

namespace keys = console::keys;

// Taken when the cursor crosses between the longitude's hemisphere and the
// name with a move key, so that the jump can be followed by eye.
constexpr auto CrossingPause = std::chrono::milliseconds(100);

std::optional<int> waypointAfter(console::Key key, int current) {
    constexpr int size = WaypointTable::Size;
    if (key == keys::Down) return current == size ? 1 : current + 1;
    if (key == keys::Up) return current == 1 ? size : current - 1;
    if (key == keys::PgUp) return current - 10 < 1 ? current - 10 + size : current - 10;
    if (key == keys::PgDn) return current + 10 > size ? current + 10 - size : current + 10;
    if (key == keys::Home) return 1;
    return std::nullopt;
}

char upper(char typed) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
}

class Editor {
  public:
    Editor(console::Console& con, devices::Channels& channels, WaypointTable& table,
           const EditorStyle& style)
        : con_(con),
          channels_(channels),
          table_(table),
          style_(style),
          lock_(channels, style.fileName),
          savingTo_(style.fileName) {}

    void run() {
        drawEditorScreen(con_, style_);
        guard_.known = libraryVersion(channels_, style_.fileName);
        loadLibrary(channels_, table_, style_.fileName);
        saved_ = table_;
        for (;;) {
            drawEditRow(con_, style_, entry());
            eraseMarker(con_, style_, cursorColumn_ - 1);
            drawMarker(con_, style_, cursorColumn_);
            if (pausePending_) {
                con_.pause(CrossingPause);
                pausePending_ = false;
            }
            console::Key key;
            do key = con_.readKey();
            while (key.isEmpty());
            if (!handle(key)) return;
        }
    }

  private:
    WaypointEntry& entry() { return table_[currentWaypoint_]; }

    // False once Esc has left the editor.
    bool handle(console::Key key) {
        // F1 and F2 are also offered to the later groups, which ignore them.
        if (key == keys::F1) toggleHelp();
        if (key == keys::F2 && save(false)) redraw();
        if (auto next = waypointAfter(key, currentWaypoint_)) {
            currentWaypoint_ = *next;
            moveTo(LatitudeColumn);
            pausePending_ = false;
            return true;
        }
        if (cursorColumn_ < PastNameColumn && applyPositionRule(key)) return true;
        if (key == keys::Right || (key == keys::Space && fieldOf(cursorColumn_) != Field::Name)) {
            if (cursorColumn_ == 45) pausePending_ = true;
            moveTo(columnRightOf(cursorColumn_));
            return true;
        }
        if (key == keys::Left || key == keys::Backspace) {
            if (cursorColumn_ == NameColumn) con_.pause(CrossingPause);
            moveTo(columnLeftOf(cursorColumn_));
            return true;
        }
        if (key == keys::Esc) {
            leave();
            return false;
        }
        return true;
    }

    // True when the column's rule took the key.
    bool applyPositionRule(console::Key key) {
        const int column = cursorColumn_;
        const bool taken =
            accepts(column, key, hundredsDigit_, entry().latitude.text(), entry().longitude.text());
        // Every key that gets this far at the hundreds of degrees decides
        // the digit that the tens of degrees are checked against.
        if (column == LongitudeColumn)
            hundredsDigit_ = taken ? static_cast<char>(key.code()) : entry().longitude.at(1);
        if (!taken) return fieldOf(column) == Field::Name && editName(key);
        const char typed = static_cast<char>(key.code());
        const int position = fieldPosition(column);
        switch (fieldOf(column)) {
            case Field::Latitude:
                entry().latitude.set(position, upper(typed));
                break;
            case Field::Longitude:
                entry().longitude.set(position, upper(typed));
                break;
            case Field::Name:
                entry().name.set(position, typed);
                break;
        }
        moveTo(columnAfterStoring(column));
        return true;
    }

    // Ins and Del in the name; the cursor stays.
    bool editName(console::Key key) {
        auto& name = entry().name;
        const int position = fieldPosition(cursorColumn_);
        if (key == keys::Ins) {
            for (int p = name.width; p > position; --p) name.set(p, name.at(p - 1));
            name.set(position, ' ');
            return true;
        }
        if (key == keys::Del) {
            for (int p = position; p < name.width; ++p) name.set(p, name.at(p + 1));
            // A zero byte, not a blank: it shows as blank and is written as it is.
            name.set(name.width, '\0');
            return true;
        }
        return false;
    }

    void moveTo(int column) {
        eraseMarker(con_, style_, cursorColumn_);
        cursorColumn_ = column;
    }

    void toggleHelp() {
        if (editorHelpHidden_)
            drawHelp(con_, style_);
        else
            hideHelp(con_, style_);
        editorHelpHidden_ = !editorHelpHidden_;
    }

    // What was loaded or last saved is on disk already: writing it again
    // could only put it back over a change made meanwhile by another tool.
    // A library that such a tool has changed is left as it is: the table
    // goes beside it, the notice says where, and later saves go there.
    // True when the notice was shown.
    bool save(bool leaving) {
        if (table_ == saved_) return false;
        saveLibrary(channels_, table_, savingTo_, guard_);
        saved_ = table_;
        if (guard_.keptBeside.empty()) return false;
        drawChangedLibraryNotice(con_, style_, devices::shownFileName(savingTo_), guard_.keptBeside,
                                 leaving);
        savingTo_ = devices::foldedFileName(guard_.keptBeside);
        console::waitForEsc(con_);
        return true;
    }

    // The editor as it was before a notice took the screen; the loop puts
    // back the edit row and the marker.
    void redraw() {
        drawEditorScreen(con_, style_);
        if (editorHelpHidden_) hideHelp(con_, style_);
    }

    void prepareLeaving() {
        con_.setColour(style_.leavingForeground, style_.background);
        con_.setCursor(style_.leavingRow, style_.leavingColumn);
    }

    void leave() {
        prepareLeaving();
        if (save(true)) prepareLeaving();
        channels_.closeAllChannels();
        if (style_.clearOnLeaving) con_.clearScreen();
        channels_.removeScratchFile();
    }

    console::Console& con_;
    devices::Channels& channels_;
    WaypointTable& table_;
    const EditorStyle& style_;
    LibraryLock lock_;
    // The file the saves go to, as it is opened: the library, or the file
    // beside it that took the table when another program had changed the
    // library; and what that file is known to hold.
    std::string savingTo_;
    devices::SaveGuard guard_;
    // The table as the file saved to holds it.
    WaypointTable saved_;
    int currentWaypoint_ = 1;
    int cursorColumn_ = LatitudeColumn;
    bool editorHelpHidden_ = false;
    bool pausePending_ = false;
    // Set at column 36 before the cursor can reach column 37.
    char hundredsDigit_ = '0';
};

}  // namespace

void EditWaypointLibrary(console::Console& con, devices::Channels& channels, WaypointTable& table,
                         const EditorStyle& style) {
    Editor(con, channels, table, style).run();
}

}  // namespace library
