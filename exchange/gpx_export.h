// The library as a GPX 1.1 document: a waypoint for every record in use,
// in record order.
#pragma once

#include <string>

#include "library/waypoint_table.h"

namespace exchange {

// Each waypoint carries its record number in
// <extensions><terno:record>N</terno:record></extensions>, which gpsbabel
// keeps when it rewrites the file (it drops the <extensions> around it, and
// the import finds the element either way), so that an import puts the
// point back in its own record; <cmt> and <desc> stay free, as gpsbabel's
// CSV would take them for the name. A field that the position or the number
// would not give back travels as terno:number, terno:latitude or
// terno:longitude; a waypoint without a name says so in <terno:blank-name/>,
// for gpsbabel gives it a name of its own making.
std::string gpxOfLibrary(const library::WaypointTable& table);

}  // namespace exchange
