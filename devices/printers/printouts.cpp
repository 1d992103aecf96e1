/*
 * Keeps a queue of printouts per port and sends it to CUPS from the front, so older unsent ones go
 * before newer. A printout handed in joins the port's hold if one is open, and otherwise goes to
 * the back of the queue and starts a send. What a failed send leaves stays queued with the reason,
 * until a later send succeeds or saveUnsent() moves it to a file.
 */
#include "devices/printers/printouts.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "console/flow/failure.h"
#include "devices/files/disk_file.h"
#include "devices/files/file_names.h"
#include "devices/unique_fd.h"
#include "devices/write_all.h"

namespace devices {

namespace {

constexpr const char* CutShort = "the send was cut short";

}  // namespace

void Printouts::hand(const std::string& port, const std::string& value, const CupsQueue& queue,
                     const std::string& title, std::string bytes) {
    Port& kept = ports_[port];
    // The latest value and queue replace the old ones even during a hold, so printouts kept from
    // before go to the new queue too.
    kept.value = value;
    kept.queue = queue;
    if (kept.held) {
        // The gathered printout keeps the title given to hold(); this one's title is dropped.
        kept.held->bytes += bytes;
        return;
    }
    kept.unsent.push_back({title, std::move(bytes)});
    sendUnsent(kept);
}

void Printouts::hold(const std::string& port, const std::string& title) {
    ports_[port].held = Printout{title, {}};
}

void Printouts::sendHeld(const std::string& port) {
    const auto found = ports_.find(port);
    if (found == ports_.end() || !found->second.held) return;
    Port& kept = found->second;
    // The hold ends before the send, so when the send throws the text is in the queue, and later
    // printouts are no longer gathered.
    Printout held = std::move(*kept.held);
    kept.held.reset();
    // An empty hold makes no job, and older kept printouts are not tried again here.
    if (held.bytes.empty()) return;
    kept.unsent.push_back(std::move(held));
    sendUnsent(kept);
}

void Printouts::releaseHeld(const std::string& port) noexcept {
    try {
        const CupsServer::WayOut wayOut(cups_);
        sendHeld(port);
    } catch (...) {
        // Kept, with its reason, for the next print or the file at the end.
    }
}

void Printouts::sendUnsent(Port& port) {
    while (!port.unsent.empty()) {
        const Printout& next = port.unsent.front();
        try {
            cups_.sendJob(port.queue, next.title, next.bytes, "print");
        } catch (const console::Failure& failure) {
            port.reason = failure.reason();
            throw failure.about(port.value);
        } catch (...) {
            // A signal or a place elsewhere ended the wait.
            port.reason = CutShort;
            throw;
        }
        // Removed only once sendJob() has returned: if the second of three fails, the second and
        // third stay, in order.
        port.unsent.pop_front();
    }
}

std::vector<std::string> Printouts::saveUnsent() {
    std::vector<std::string> told;
    for (auto& [name, port] : ports_)
        if (!port.unsent.empty()) told.push_back(save(name, port));
    return told;
}

namespace {

// A free file for printouts whose own file's name is held by something
// else: "LPT1-1.PRN", "LPT1-2.PRN"... beside it, made new.
UniqueFd openBeside(const std::filesystem::path& directory, const std::string& port,
                    std::filesystem::path& path) {
    for (int n = 1; n < 1000; ++n) {
        path = directory / (port + "-" + std::to_string(n) + ".PRN");
        // O_EXCL fails with EEXIST on a taken name, so no existing file is written to; any other
        // error ends the search.
        UniqueFd fd = UniqueFd::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd.valid() || errno != EEXIST) {
            if (!fd.valid()) throw console::Failure::fromErrno("save", errno);
            return fd;
        }
    }
    throw console::Failure::fromErrno("save", EEXIST);
}

}  // namespace

std::string Printouts::save(const std::string& name, Port& port) {
    const std::string fileName = shownFileName(name + ".PRN");
    std::error_code ignored;
    const auto spellings = filesNamed(directory_, fileName, ignored);
    std::filesystem::path path = spellings.empty() ? directory_ / fileName : spellings.front();
    const std::size_t count = port.unsent.size();
    std::string told = std::to_string(count) + (count == 1 ? " printout" : " printouts") + " for " +
                       name + " (" + port.value + ") could not be sent: " + port.reason;
    try {
        // A FIFO or a device under the name would hold the program's end
        // until a peer came: the printouts go to a file of their own.
        std::string instead;
        UniqueFd fd;
        struct stat st {};
        // A missing file fails stat() and takes the other branch, which creates it.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            instead = path.filename().string() + " is not a regular file, so ";
            // This changes path, so the line told to the user names the file really used.
            fd = openBeside(directory_, name, path);
        } else {
            fd = openRegular(path, O_WRONLY | O_APPEND | O_CREAT, "save", fileName, "");
        }
        for (const Printout& printout : port.unsent) writeAll(fd.get(), printout.bytes, "save");
        // A write error may show only at close, so it is checked before the printouts are called
        // saved.
        if (fd.close() != 0) throw console::Failure::fromErrno("save", errno);
        told +=
            "; " + instead + (count == 1 ? "it is in " : "they are in ") + path.filename().string();
    } catch (const console::Failure& failure) {
        told += (count == 1 ? "; nor could it be saved in " : "; nor could they be saved in ") +
                path.filename().string() + ": " + failure.reason();
    }
    // Emptied after a failed save too, so the returned line is the last word on these printouts.
    port.unsent.clear();
    return told;
}

}  // namespace devices
