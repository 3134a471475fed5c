#pragma once
// The frame of a TX2 text: one instruction word, or one label=value pair split at the first
// "=", per line. Labels and words are matched without regard to case by the converters; the
// reader keeps them as written so messages quote them as the caller sent them.

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace talvo::fiscalkit {

struct Tx2Line {
    int number = 0;       // 1-based line of the text
    bool pair = false;    // label=value, else a word alone
    std::string label;    // the word, or the label, trimmed
    std::string lower;    // label in lower case, for look-ups
    std::string value;    // trimmed value of a pair
};

// Caps: a TX2 comes from the program's own builders, but a broken or hostile text must not
// exhaust the process.
struct Tx2Limits {
    std::size_t maxBytes = 16u * 1024u * 1024u;
    std::size_t maxLineBytes = 16u * 1024u;
};

// Splits the text into lines (CR LF, LF or CR), skipping blank ones. Throws KitError past a
// cap, naming the line.
std::vector<Tx2Line> readTx2(const QString& text, const Tx2Limits& limits = {});

std::string lowerAscii(std::string_view text);

} // namespace talvo::fiscalkit
