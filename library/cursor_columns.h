// The editor's cursor on the edit row: the columns it may stand on, the keys
// each column accepts, and where typing and the move keys take it.
#pragma once

#include <string_view>

#include "console/terminal/key.h"

namespace library {

inline constexpr int LatitudeColumn = 24;   // latitude position 1
inline constexpr int LongitudeColumn = 36;  // longitude position 1
inline constexpr int NameColumn = 49;       // name position 1
inline constexpr int LastNameColumn = 66;   // name position 18
inline constexpr int PastNameColumn = 67;   // position 19, where nothing is typed

enum class Field { Latitude, Longitude, Name };

// The field of a cursor column (column 67 counts as the name's).
Field fieldOf(int column);
// The character position of a cursor column inside its field.
int fieldPosition(int column);

// Whether the rule of `column` takes the key; at column 37 it depends on
// the hundreds digit of the longitude in force. `latitude` and `longitude`
// are the coordinates as the entry holds them: a digit that would leave the
// degrees above 89 (latitude) or 179 (longitude), or the minutes at 60 or
// more, is refused, whatever order the digits are typed in. Only the part
// the digit belongs to is tested, so that a coordinate read out of range
// from a file can still be mended digit by digit.
bool accepts(int column, console::Key key, char hundredsDigit, std::string_view latitude,
             std::string_view longitude);
// The column after a key stored at `column`: over the points, from the
// latitude to the longitude, from the longitude to the name.
int columnAfterStoring(int column);
// The Right arrow (and Space outside the name).
int columnRightOf(int column);
// The Left arrow and Backspace.
int columnLeftOf(int column);

}  // namespace library
