/*
 * Lays the TERNO_ environment variables over the map's defaults and answers which path and speed
 * belong to a port name. Speeds stay text while the map is built; speedOf parses them, so a bad
 * one fails when it is asked for, not at start-up.
 */
#include "devices/device_map.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "console/flow/failure.h"
#include "devices/serial_line.h"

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
    // A default path is split too, and a value without a speed sets speed to "".
    std::tie(path, speed) = splitSpeed(path);
}

}  // namespace

std::pair<std::string, std::string> splitSpeed(const std::string& value) {
    const std::size_t at = value.rfind('@');
    // The last @ divides: "/dev/ttyS0@9600" gives "/dev/ttyS0" and "9600". A value with "://"
    // stays whole, as an @ there can be part of the address.
    if (value.find("://") != std::string::npos || at == std::string::npos) return {value, ""};
    return {value.substr(0, at), value.substr(at + 1)};
}

DeviceMap DeviceMap::fromEnvironment() {
    DeviceMap map;
    takeSerial("TERNO_COM1", map.com1, map.com1Speed);
    takeSerial("TERNO_COM2", map.com2, map.com2Speed);
    take("TERNO_LPT1", map.lpt1);
    take("TERNO_LPT2", map.lpt2);
    take("TERNO_RECORD", map.record);
    std::string modem;
    take("TERNO_MODEM_LINES", modem);
    // Only the exact word counts: unset, empty or "Ignore" leaves modemLines true.
    map.modemLines = modem != "ignore";
    return map;
}

const std::string& DeviceMap::pathOf(const std::string& portName) const {
    if (portName == "COM1") return com1;
    if (portName == "COM2") return com2;
    if (portName == "LPT1") return lpt1;
    if (portName == "LPT2") return lpt2;
    throw std::invalid_argument("no such port: " + portName);
}

std::optional<int> DeviceMap::speedOf(const std::string& portName) const {
    const std::string& text = portName == "COM1" ? com1Speed : com2Speed;
    if (text.empty()) return std::nullopt;
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    // The number must fill the whole text: "9600x" stops at the x and is refused.
    if (error != std::errc() || end != text.data() + text.size() || !supportedSpeed(speed))
        throw console::Failure("open " + portName,
                               "unsupported speed " + text + " in TERNO_" + portName);
    return speed;
}

}  // namespace devices
