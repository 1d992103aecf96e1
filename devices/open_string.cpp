/*
 * Turns an open string into the serial, printer or file target it names, or throws
 * console::Failure. parseOpenString upper-cases a copy to choose the kind: COM and a digit goes on
 * to SerialParser, LPT and a digit to a printer port, and what is left is taken as a file name.
 * SerialParser splits the settings at commas, reads the first four by position and the rest as
 * named options, and fills one SerialSettings on the way. Numbers go through parseNumber, so one
 * range holds for them all.
 */
#include "devices/open_string.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "console/flow/failure.h"
#include "devices/files/file_names.h"
#include "devices/letter_case.h"

namespace devices {

namespace {

constexpr std::array SupportedSpeeds{110,  150,  300,   600,   1200,  1800,  2400,
                                     4800, 9600, 19200, 38400, 57600, 115200};
// Time-outs and buffer sizes are 16-bit quantities on the ports' own terms.
constexpr int LargestNumber = 65535;

// Empty fields are kept: "4800,,8" gives three, and an empty text gives one. The views point into
// `text`, which must outlive them.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

// Parses one port's settings; a parser is good for one string, since `s_` and `seen_` keep what
// was read.
class SerialParser {
  public:
    explicit SerialParser(Port port) : operation_("open " + std::string(portRow(port).name)) {
        s_.port = port;
    }

    SerialSettings parse(std::string_view settings) {
        auto fields = splitFields(settings);
        if (fields.size() < 4) fail("speed, parity, data bits and stop bits are required");
        s_.speed = positional(fields[0], "speed");
        if (std::find(SupportedSpeeds.begin(), SupportedSpeeds.end(), s_.speed) ==
            SupportedSpeeds.end())
            fail("unsupported speed " + std::string(fields[0]));
        parity(fields[1]);
        s_.dataBits = positional(fields[2], "data bits");
        if (s_.dataBits < 5 || s_.dataBits > 8) fail("data bits must be 5 to 8");
        s_.stopBits = positional(fields[3], "stop bits");
        if (s_.stopBits < 1 || s_.stopBits > 2) fail("stop bits must be 1 or 2");
        // Options may come in any order; those left out keep the defaults of SerialSettings.
        for (std::size_t i = 4; i < fields.size(); ++i) option(fields[i]);
        return s_;
    }

  private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw console::Failure(operation_, reason);
    }

    int positional(std::string_view field, const char* what) const {
        auto value = parseNumber(field);
        if (!value) fail(std::string("bad ") + what + " \"" + std::string(field) + "\"");
        return *value;
    }

    void parity(std::string_view field) {
        std::string p = upperCase(field);
        if (p != "N" && p != "E" && p != "O") fail("bad parity \"" + std::string(field) + "\"");
        s_.parity = p[0];
    }

    void option(std::string_view field) {
        const std::string text = upperCase(field);
        // "CS250" splits at 2 into "CS" and "250". Without a digit the npos is cut to the length,
        // so the value below is empty and refused, where substr would throw on npos.
        const auto digits = std::min(text.find_first_of("0123456789"), text.size());
        const std::string name = text.substr(0, digits);
        if (name != "CS" && name != "DS" && name != "CD" && name != "RB" && name != "TB")
            fail("unknown option \"" + std::string(field) + "\"");
        if (std::find(seen_.begin(), seen_.end(), name) != seen_.end())
            fail("option " + name + " given twice");
        seen_.push_back(name);
        const auto value = parseNumber(std::string_view(text).substr(digits));
        if (!value) fail("bad value in option \"" + std::string(field) + "\"");
        if (name == "CS") {
            s_.ctsTimeoutMs = *value;
        } else if (name == "DS") {
            s_.dsrTimeoutMs = *value;
        } else if (name == "CD") {
            s_.cdTimeoutMs = *value;
        } else {
            // Zero is refused for the buffers only; as a time-out it is a setting of its own.
            if (*value == 0) fail(name + " needs a size of at least 1");
            auto& size = name == "RB" ? s_.receiveBufferSize : s_.transmitBufferSize;
            size = static_cast<std::size_t>(*value);
        }
    }

    std::string operation_;
    SerialSettings s_;
    std::vector<std::string> seen_;
};

bool isPortName(const std::string& name, const char* prefix) {
    return name.size() == 4 && name.compare(0, 3, prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[3]));
}

}  // namespace

std::optional<int> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" is caught by `end`, and a
    // number too large for an int by `error`.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > LargestNumber)
        return std::nullopt;
    return value;
}

TargetDescription parseOpenString(std::string_view openString) {
    const std::string text = upperCase(openString);
    const auto colon = text.find(':');
    // Without a colon this is the whole text, since substr takes npos as "to the end".
    const std::string device = text.substr(0, colon);

    // A name that starts like a device is one, as COM1.DAT names COM1 in DOS.
    if (text.compare(0, 3, "COM") == 0 && text.size() > 3 &&
        std::isdigit(static_cast<unsigned char>(text[3]))) {
        const auto port = portNamed(device);
        if (!isPortName(device, "COM") || !port || !isSerial(*port))
            throw console::Failure("open " + device, "no such serial port");
        if (colon == std::string::npos)
            throw console::Failure("open " + device, "settings missing after the port name");
        // The offset found in the upper-case copy fits the original too, as upperCase keeps the
        // length. The original is passed on so that messages quote fields as they were typed.
        return SerialParser(*port).parse(openString.substr(colon + 1));
    }
    if (text.compare(0, 3, "LPT") == 0 && text.size() > 3 &&
        std::isdigit(static_cast<unsigned char>(text[3]))) {
        const auto port = portNamed(device);
        if (!port || isSerial(*port))
            throw console::Failure("open " + device, "no such printer port");
        // A lone colon at the end is accepted: "LPT1:" opens as "LPT1" does.
        if (colon != std::string::npos && colon + 1 != text.size())
            throw console::Failure("open " + device, "a printer port takes no options");
        return PrinterTarget{*port};
    }
    // The length 3 keeps the NUL among the characters looked for; without it the set would end at
    // "/".
    if (text.empty() || text == "." || text == ".." ||
        text.find_first_of(std::string_view("/\0:", 3)) != std::string::npos)
        throw console::Failure("open " + text, "not a file name");
    return FileTarget{lowerCase(openString)};
}

std::string displayName(const TargetDescription& target) {
    if (auto* serial = std::get_if<SerialSettings>(&target))
        return std::string(portRow(serial->port).name);
    if (auto* printer = std::get_if<PrinterTarget>(&target))
        return std::string(portRow(printer->port).name);
    return shownFileName(std::get<FileTarget>(target).name);
}

}  // namespace devices
