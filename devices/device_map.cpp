#include "devices/device_map.h"

#include <cstdlib>
#include <stdexcept>

namespace devices {

namespace {

// An unset or empty variable keeps the default.
void take(const char* variable, std::string& value) {
    const char* set = std::getenv(variable);
    if (set && *set) value = set;
}

}  // namespace

DeviceMap DeviceMap::fromEnvironment() {
    DeviceMap map;
    take("TERNO_COM1", map.com1);
    take("TERNO_COM2", map.com2);
    take("TERNO_LPT1", map.lpt1);
    take("TERNO_LPT2", map.lpt2);
    take("TERNO_RECORD", map.record);
    std::string modem;
    take("TERNO_MODEM_LINES", modem);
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

}  // namespace devices
