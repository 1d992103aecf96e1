#include "devices/channels.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "console/flow/failure.h"
#include "devices/files/disk_file.h"
#include "devices/files/file_names.h"
#include "devices/open_string.h"
#include "devices/printers/cups_printer.h"
#include "devices/printers/printer_address.h"
#include "devices/printers/printer_port.h"
#include "devices/receivers/network_port.h"
#include "devices/receivers/receive_intake.h"
#include "devices/receivers/receiver_address.h"
#include "devices/receivers/recording.h"
#include "devices/receivers/serial_port.h"
#include "devices/target.h"

namespace devices {

Channels::Channels(console::Console& con, DeviceMap map)
    : con_(con), map_(std::move(map)), cups_(con_), printouts_(map_.directory, cups_) {}

Channels::~Channels() {
    closeAtEnd();
    if (scratchFileMade_) unlinkScratchFile();
    // Nobody is left to tell; the file still holds what was printed.
    printouts_.saveUnsent();
}

std::unique_ptr<Target>& Channels::slot(int channel) {
    if (channel < 1 || channel > Count)
        throw std::out_of_range("no channel #" + std::to_string(channel));
    return targets_[channel - 1];
}

std::unique_ptr<Target>& Channels::closedSlot(int channel) {
    auto& bound = slot(channel);
    // Every user closes a channel before opening it; forgetting to is a bug
    // in the caller, not a state of the device.
    if (bound) throw std::logic_error("channel #" + std::to_string(channel) + " is already open");
    return bound;
}

void Channels::openChannel(int channel, std::string_view target, Direction direction,
                           std::string_view printoutTitle) {
    auto& bound = closedSlot(channel);
    const TargetDescription description = parseOpenString(target);
    if (direction == Direction::Replace && !std::holds_alternative<FileTarget>(description))
        throw std::logic_error("only a file can be replaced");
    if (auto* serial = std::get_if<SerialSettings>(&description)) {
        const std::string& value = map_.pathOf(serial->port);
        const std::string operation = "open " + std::string(portRow(serial->port).name);
        const auto address = parseReceiverAddress(value, operation);
        // Only what a port reads for the monitor is recorded, and only until
        // the recording first fails.
        const bool records = direction == Direction::Input && !recordingFailure_;
        Recording recording = Recording::open(records ? map_.record : "", operation);
        recording.failed = [this](const console::Failure& failure) { recordingFailure_ = failure; };
        if (address) {
            try {
                bound = std::make_unique<NetworkPort>(con_, *serial, *address, direction,
                                                      readWaitHook_, std::move(recording),
                                                      lastConnect_[portIndex(serial->port)]);
            } catch (const console::Failure& failure) {
                // The screens name the receiver by the value that leads to it.
                throw failure.about(value);
            }
        } else {
            SerialSettings settings = *serial;
            settings.speed = map_.speedOf(serial->port).value_or(serial->speed);
            bound = std::make_unique<SerialPort>(con_, settings, value, direction, map_.modemLines,
                                                 readWaitHook_, std::move(recording));
        }
    } else if (auto* printer = std::get_if<PrinterTarget>(&description)) {
        const std::string name(portRow(printer->port).name);
        if (direction == Direction::Input)
            throw console::Failure("open " + name, "a printer is output only");
        const std::string& value = map_.pathOf(printer->port);
        if (auto queue = parsePrinterAddress(value, "open " + name))
            bound = std::make_unique<CupsPrinter>(cups_, printouts_, name, value, std::move(*queue),
                                                  std::string(printoutTitle));
        else
            bound = std::make_unique<PrinterPort>(con_, name, value);
    } else {
        bound = std::make_unique<DiskFile>(map_.directory, std::get<FileTarget>(description).name,
                                           direction);
    }
    con_.pollEvents();
}

void Channels::openGuardedReplacement(int channel, std::string_view target, SaveGuard& guard) {
    auto& bound = closedSlot(channel);
    const TargetDescription description = parseOpenString(target);
    const auto* file = std::get_if<FileTarget>(&description);
    if (!file) throw std::logic_error("only a file can be replaced");
    bound = std::make_unique<DiskFile>(map_.directory, file->name, Direction::Replace, &guard);
    con_.pollEvents();
}

void Channels::reopenChannel(int channel, std::string_view target, Direction direction) {
    if (auto& bound = slot(channel); bound && bound->restart()) {
        con_.pollEvents();
        return;
    }
    closeChannel(channel);
    openChannel(channel, target, direction);
}

void Channels::closeChannel(int channel) {
    // The channel is closed whatever the close reports.
    if (std::unique_ptr<Target> target = std::move(slot(channel))) target->close();
    con_.pollEvents();
}

void Channels::closeAllChannels() {
    std::optional<console::Failure> first;
    for (int channel = 1; channel <= Count; ++channel) {
        try {
            if (std::unique_ptr<Target> target = std::move(slot(channel))) target->close();
        } catch (const console::Failure& failure) {
            if (!first) first = failure;
        }
    }
    if (first) throw *first;
    con_.pollEvents();
}

void Channels::abandonChannel(int channel) {
    slot(channel).reset();
}

bool Channels::isOpen(int channel) const {
    if (channel < 1 || channel > Count) return false;
    return targets_[channel - 1] != nullptr;
}

bool Channels::receiving(int channel) const {
    return isOpen(channel) && !targets_[channel - 1]->disconnected();
}

void Channels::checkLink(int channel) {
    if (auto& bound = slot(channel)) bound->checkLink();
}

Target& Channels::open(int channel, Direction direction, const char* operation) {
    auto& bound = slot(channel);
    if (!bound)
        throw console::Failure(std::string(operation) + " #" + std::to_string(channel),
                               "channel not open");
    const bool reads = bound->direction() == Direction::Input;
    if (reads != (direction == Direction::Input))
        throw console::Failure(std::string(operation) + " " + bound->name(),
                               reads ? "channel open for input" : "channel open for output");
    return *bound;
}

// Data moved: a loop that reads keys between these calls is not idle.
std::string Channels::readField(int channel) {
    std::string field = open(channel, Direction::Input, "read").readField();
    con_.noteActivity();
    con_.pollEvents();
    return field;
}

std::string Channels::readLine(int channel) {
    std::string line = open(channel, Direction::Input, "read").readLine();
    con_.noteActivity();
    con_.pollEvents();
    return line;
}

void Channels::writeText(int channel, std::string_view text) {
    open(channel, Direction::Output, "write").write(text);
    con_.noteActivity();
    con_.pollEvents();
}

void Channels::writeSpaces(int channel, int count) {
    open(channel, Direction::Output, "write").write(std::string(std::max(count, 0), ' '));
    con_.noteActivity();
    con_.pollEvents();
}

void Channels::writeLine(int channel, std::string_view text) {
    Target& target = open(channel, Direction::Output, "write");
    std::string line(text);
    line += target.lineEnd();
    target.write(line);
    con_.noteActivity();
    con_.pollEvents();
}

std::vector<std::string> Channels::keepUnsentPrintouts() {
    closeAtEnd();
    return printouts_.saveUnsent();
}

void Channels::closeAtEnd() noexcept {
    const CupsServer::WayOut wayOut(cups_);
    for (auto& target : targets_) {
        if (!target) continue;
        // A replacement left open was never finished: the old file stays.
        if (target->direction() != Direction::Replace) {
            try {
                target->close();
            } catch (...) {
                // The program is ending: a printout CUPS refused is kept for
                // its file; anything else that could not be written is lost.
            }
        }
        target.reset();
    }
}

std::uint64_t Channels::charactersTaken() {
    return ReceiveIntake::charactersTaken();
}

void Channels::setReadWaitHook(std::function<void()> hook) {
    // Every holder keeps a copy of its own: one a port took at its open is
    // replaced too, so none outlives what it calls.
    readWaitHook_ = std::move(hook);
    cups_.setWaitHook(readWaitHook_);
    for (auto& target : targets_)
        if (target) target->setWaitHook(readWaitHook_);
}

void Channels::makeScratchFile() {
    openChannel(1, ScratchFileName, Direction::Output);
    // Ours from here on, even should the close fail.
    scratchFileMade_ = true;
    closeChannel(1);
}

void Channels::removeScratchFile() {
    unlinkScratchFile();
    con_.pollEvents();
}

void Channels::unlinkScratchFile() {
    // Every spelling of the name is the scratch file; a missing one, or one
    // that cannot go, is left as it is, as the DOS "del" would.
    std::error_code ignored;
    for (const auto& path : filesNamed(map_.directory, ScratchFileName, ignored))
        ::unlink(path.c_str());
    scratchFileMade_ = false;
}

}  // namespace devices
