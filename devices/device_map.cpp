/*
 * Lays environment variables over a DeviceMap's defaults and answers which path and speed a port
 * has. A serial value is cut into path and speed while the map is filled, but the speed stays as
 * text and is checked only when speedOf is asked, so a bad one goes unnoticed until then. An
 * unknown upload form, by contrast, throws while the map is being filled.
 */
#include "devices/device_map.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "console/flow/failure.h"
#include "devices/receivers/serial_line.h"

namespace devices {

namespace {

// An unset or empty variable keeps the default.
void take(const char* variable, std::string& value) {
    const char* set = std::getenv(variable);
    if (set && *set) value = set;
}

// A serial variable's path, with its speed set apart.
void takeSerial(const char* variable, std::string& path, std::string& speed) {
    take(variable, path);
    // The default path goes through the cut too. splitSpeed returns strings of its own, so path
    // can be both what it reads and what is written here.
    std::tie(path, speed) = splitSpeed(path);
}

// The form TERNO_UPLOAD names; a value outside the table stops the start.
UploadForm takeUploadForm() {
    std::string value;
    take("TERNO_UPLOAD", value);
    if (value.empty()) return UploadForm::Classic;
    std::string known;
    for (const UploadFormName& row : UploadFormNames) {
        if (value == row.name) return row.form;
        known.append(known.empty() ? "" : " or ").append(row.name);
    }
    // Shown on the terminal: a byte that is not printable ASCII shows as "?".
    for (char& c : value)
        if (c < ' ' || c > '~') c = '?';
    throw std::invalid_argument("TERNO_UPLOAD is \"" + value + "\": it takes " + known);
}

}  // namespace

std::pair<std::string, std::string> splitSpeed(const std::string& value) {
    const std::size_t at = value.rfind('@');
    // "/dev/ttyUSB0@9600" gives "/dev/ttyUSB0" and "9600"; a value ending in "@" gives an empty
    // speed, which speedOf takes as none.
    if (value.find("://") != std::string::npos || at == std::string::npos) return {value, ""};
    return {value.substr(0, at), value.substr(at + 1)};
}

DeviceMap DeviceMap::fromEnvironment() {
    DeviceMap map;
    takeSerial(portRow(Port::Com1).variable.data(), map.com1, map.com1Speed);
    takeSerial(portRow(Port::Com2).variable.data(), map.com2, map.com2Speed);
    take(portRow(Port::Lpt1).variable.data(), map.lpt1);
    take(portRow(Port::Lpt2).variable.data(), map.lpt2);
    take("TERNO_RECORD", map.record);
    std::string modem;
    take("TERNO_MODEM_LINES", modem);
    map.modemLines = modem != "ignore";
    map.upload = takeUploadForm();
    return map;
}

const std::string& DeviceMap::pathOf(Port port) const {
    switch (port) {
        case Port::Com1:
            return com1;
        case Port::Com2:
            return com2;
        case Port::Lpt1:
            return lpt1;
        case Port::Lpt2:
            break;
    }
    return lpt2;
}

std::optional<int> serialSpeed(const std::string& text) {
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    // from_chars stops at the first character that is no digit, so the end is compared too:
    // "9600x" parses as 9600 and is still turned down. Empty text and a number too big for an int
    // come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || !supportedSpeed(speed))
        return std::nullopt;
    return speed;
}

std::optional<int> DeviceMap::speedOf(Port port) const {
    const std::string& text = port == Port::Com2 ? com2Speed : com1Speed;
    if (text.empty()) return std::nullopt;
    const std::optional<int> speed = serialSpeed(text);
    if (!speed)
        throw console::Failure(
            "open " + std::string(portRow(port).name),
            "unsupported speed " + text + " in " + std::string(portRow(port).variable));
    return speed;
}

}  // namespace devices
