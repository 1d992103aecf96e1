// The editor's cursor on the edit row: the columns it may stand on, the keys
// each column accepts, and where typing and the move keys take it.
#pragma once

#include "console/key.h"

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
// the hundreds digit of the longitude in force.
bool accepts(int column, console::Key key, char hundredsDigit);
// The column after a key stored at `column`: over the points, from the
// latitude to the longitude, from the longitude to the name.
int columnAfterStoring(int column);
// The Right arrow (and Space outside the name).
int columnRightOf(int column);
// The Left arrow and Backspace.
int columnLeftOf(int column);

}  // namespace library
