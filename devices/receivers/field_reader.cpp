#include "devices/receivers/field_reader.h"

#include <string>

#include "console/flow/failure.h"

namespace devices {

namespace {

constexpr int Nul = 0;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int CtrlZ = 26;
constexpr int Space = 32;
constexpr int Quote = 34;
constexpr int Comma = 44;

// A field or a line (`what`) that ran past the longest one taken.
console::Failure tooLong(ByteSource& source, const char* what) {
    return console::Failure(
        source.readOperation(),
        std::string(what) + " longer than " + std::to_string(MaxFieldLength) + " characters");
}

class Reader {
  public:
    Reader(ByteSource& source, FieldRules rules)
        : source_(source), file_(rules == FieldRules::File) {}

    std::string field() {
        skipSpaces();
        const int first = source_.peek();
        if (atEnd(first)) throw InputPastEnd(source_.readOperation());
        if (first == Quote) {
            source_.take();
            return quoted();
        }
        return trimmed(unquoted());
    }

  private:
    bool atEnd(int c) const { return c == EndOfData || (file_ && c == CtrlZ); }

    // Blanks count like the field's other characters: a line of nothing
    // but blanks must not hold one read forever either.
    void skipSpaces() {
        while (source_.peek() == Space) {
            source_.take();
            count();
        }
    }

    // Every character of a field counts against its limit, the dropped ones
    // too: a line that delivers only NULs must not hold one read forever.
    void count() {
        if (++consumed_ > MaxFieldLength) throw tooLong(source_, "field");
    }

    void append(std::string& text, int c) {
        count();
        text.push_back(static_cast<char>(c));
    }

    // A serial read returns as soon as the carriage return is there; a file
    // also takes the line feed of its CR LF line end.
    void afterCarriageReturn() {
        if (file_ && source_.peek() == LineFeed) source_.take();
    }

    std::string quoted() {
        std::string text;
        for (;;) {
            const int c = source_.peek();
            if (atEnd(c)) return text;
            source_.take();
            if (c == Quote) break;
            append(text, c);
        }
        skipSpaces();
        const int next = source_.peek();
        if (next == Comma) {
            source_.take();
        } else if (next == CarriageReturn) {
            source_.take();
            afterCarriageReturn();
        } else if (file_ && next == LineFeed) {
            // A file line written with a bare line feed ends here too.
            source_.take();
        }
        return text;
    }

    std::string unquoted() {
        std::string text;
        bool afterLineFeed = false;
        for (;;) {
            const int c = source_.peek();
            if (atEnd(c)) return text;
            source_.take();
            if (c == Comma) return text;
            if (c == CarriageReturn) {
                // A CR behind line feeds belongs to a line end already seen.
                if (afterLineFeed) {
                    count();
                    afterLineFeed = false;
                    continue;
                }
                afterCarriageReturn();
                return text;
            }
            if (c == LineFeed) {
                // Files written on Linux end their lines with a bare line
                // feed; on a serial port it is the tail of the last CR LF.
                if (file_) return text;
                count();
                afterLineFeed = true;
                continue;
            }
            afterLineFeed = false;
            if (c == Nul)
                count();
            else
                append(text, c);
        }
    }

    static std::string trimmed(std::string text) {
        const auto first = text.find_first_not_of("\t\n ");
        if (first == std::string::npos) return {};
        const auto last = text.find_last_not_of(' ');
        return text.substr(first, last + 1 - first);
    }

    ByteSource& source_;
    const bool file_;
    std::size_t consumed_ = 0;
};

}  // namespace

std::string readField(ByteSource& source, FieldRules rules) {
    return Reader(source, rules).field();
}

std::string readLine(ByteSource& source) {
    std::string line;
    for (;;) {
        const int c = source.peek();
        if (c == EndOfData) {
            if (line.empty()) throw InputPastEnd(source.readOperation());
            return line;
        }
        source.take();
        if (c == CarriageReturn || c == LineFeed) {
            if (!line.empty()) return line;
            continue;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() > MaxFieldLength) throw tooLong(source, "line");
    }
}

}  // namespace devices
