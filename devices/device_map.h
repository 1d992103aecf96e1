// Where the DOS device names lead on this machine. The screens keep saying
// COM1 and LPT1; the environment says which path they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "devices/ports.h"

namespace devices {

// How an upload writes its sentences. Classic: the bytes older receivers
// rely on ("$GPWPL" without a checksum, the number field as the ID, the
// port's own line end, the route once per waypoint). Nmea: standard NMEA
// 0183, as today's receivers and programs read it.
enum class UploadForm { Classic, Nmea };

struct UploadFormName {
    UploadForm form;
    std::string_view name;  // the value of TERNO_UPLOAD
};

inline constexpr UploadFormName UploadFormNames[] = {
    {UploadForm::Classic, "classic"},
    {UploadForm::Nmea, "nmea"},
};

struct DeviceMap {
    std::string com1 = "/dev/ttyS0";
    std::string com2 = "/dev/ttyS1";
    std::string lpt1 = "/dev/lp0";
    std::string lpt2 = "/dev/lp1";
    // The speed a serial value named after its path ("/dev/ttyUSB0@9600"),
    // as written; empty keeps the open string's.
    std::string com1Speed;
    std::string com2Speed;
    // false skips the DSR wait at open and the CTS/DSR waits before writes
    // (TERNO_MODEM_LINES=ignore): receivers wired with data and ground only.
    bool modemLines = true;
    // TERNO_RECORD: the file what the ports read is appended to; empty
    // records nothing.
    std::string record;
    // TERNO_UPLOAD: unset or empty is classic.
    UploadForm upload = UploadForm::Classic;
    // The directory of the library, scratch and capture files.
    std::filesystem::path directory = ".";

    // TERNO_COM1, TERNO_COM2, TERNO_LPT1, TERNO_LPT2, TERNO_MODEM_LINES,
    // TERNO_RECORD, TERNO_UPLOAD. Throws std::invalid_argument, naming the
    // values it takes, for a TERNO_UPLOAD it does not know.
    static DeviceMap fromEnvironment();
    // The value a port leads to.
    const std::string& pathOf(Port port) const;
    // The speed the environment gave a serial port, if any. Throws
    // console::Failure for one the serial line cannot run at.
    std::optional<int> speedOf(Port port) const;
};

// The speed a value's text after its "@" names ("9600"); none when it is no
// number or one the serial line cannot run at.
std::optional<int> serialSpeed(const std::string& text);

// A serial device value cut into its path and the speed after its last "@"
// ("" when none); a value naming a scheme ("tcp://...") is all path.
std::pair<std::string, std::string> splitSpeed(const std::string& value);

}  // namespace devices
