#include "library/cursor_columns.h"

#include <string>

namespace library {

namespace {

bool between(int code, char low, char high) {
    return code >= static_cast<unsigned char>(low) && code <= static_cast<unsigned char>(high);
}

bool oneOf(int code, const char* letters) {
    for (const char* c = letters; *c != '\0'; ++c)
        if (code == *c) return true;
    return false;
}

// The keys of the column's rule, its characters alone; at column 37 the
// hundreds digit in force decides.
bool fitsTheColumn(int column, int c, char hundredsDigit) {
    switch (column) {
        case 24:
            return between(c, '0', '8');
        case 26:
        case 39:
            return between(c, '0', '5');
        case 25:
        case 27:
        case 29:
        case 30:
        case 31:
        case 38:
        case 40:
        case 42:
        case 43:
        case 44:
            return between(c, '0', '9');
        case 32:
            return oneOf(c, "NSns");
        case 36:
            return oneOf(c, "01");
        case 37:
            if (hundredsDigit == '0') return between(c, '0', '9');
            if (hundredsDigit == '1') return between(c, '0', '7');
            return false;
        case 45:
            return oneOf(c, "EWew");
        default:
            break;
    }
    // A comma or a double quote would split or swallow the fields of the
    // file, which has no quoting.
    return column >= NameColumn && column <= LastNameColumn && c >= 32 && c != ',' && c != '"';
}

// Whether the digits of `part` are at most `most`, compared as text, as the
// program compares numbers; a character that is not a digit counts as "0".
bool notAbove(std::string_view part, std::string_view most) {
    std::string digits(part);
    for (char& c : digits)
        if (c < '0' || c > '9') c = '0';
    return digits <= most;
}

// Whether `typed` stored at `column` leaves the degrees or the minutes it
// belongs to within their range. Decimals and hemispheres have none.
bool keepsInRange(int column, char typed, std::string_view latitude, std::string_view longitude) {
    const bool isLatitude = fieldOf(column) == Field::Latitude;
    std::string coordinate(isLatitude ? latitude : longitude);
    const std::size_t at = static_cast<std::size_t>(fieldPosition(column) - 1);
    if (at >= coordinate.size()) return true;
    coordinate[at] = typed;
    // Degrees first, then two digits of minutes: DDMM.MMMH and DDDMM.MMMH.
    const std::size_t degrees = isLatitude ? 2 : 3;
    if (at < degrees) return notAbove(coordinate.substr(0, degrees), isLatitude ? "89" : "179");
    if (at < degrees + 2) return notAbove(coordinate.substr(degrees, 2), "59");
    return true;
}

}  // namespace

Field fieldOf(int column) {
    if (column < LongitudeColumn) return Field::Latitude;
    if (column < NameColumn) return Field::Longitude;
    return Field::Name;
}

int fieldPosition(int column) {
    switch (fieldOf(column)) {
        case Field::Latitude:
            return column - LatitudeColumn + 1;
        case Field::Longitude:
            return column - LongitudeColumn + 1;
        case Field::Name:
            break;
    }
    return column - NameColumn + 1;
}

bool accepts(int column, console::Key key, char hundredsDigit, std::string_view latitude,
             std::string_view longitude) {
    if (!key.isCharacter() || !fitsTheColumn(column, key.code(), hundredsDigit)) return false;
    return column >= NameColumn ||
           keepsInRange(column, static_cast<char>(key.code()), latitude, longitude);
}

int columnAfterStoring(int column) {
    switch (column) {
        case 27:
            return 29;
        case 32:
            return LongitudeColumn;
        case 40:
            return 42;
        case 45:
            return NameColumn;
        default:
            return column + 1;
    }
}

int columnRightOf(int column) {
    if (column == PastNameColumn) return column;
    return columnAfterStoring(column);
}

int columnLeftOf(int column) {
    switch (column) {
        case LatitudeColumn:
            return column;
        case 29:
            return 27;
        case LongitudeColumn:
            return 32;
        case 42:
            return 40;
        case NameColumn:
            return 45;
        default:
            return column - 1;
    }
}

}  // namespace library
