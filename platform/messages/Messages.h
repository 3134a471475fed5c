#pragma once
// The framework's own message table: the texts the platform raises itself (a typed number
// or date it cannot read, a host it cannot reach) in the three interface languages, for the
// layers below the windows (format, net) that cannot see the windows' language dispatcher.

#include <QString>

#include <atomic>

namespace talvo::messages {

enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };

// One library's interface language as this table reads it. Each library's language
// dispatcher (platform/ui) holds one and writes every change of language into it.
class Voice {
public:
    int language() const { return language_.load(std::memory_order_relaxed); }
    // A value other than 1, 2 or 3 is Portuguese, the language the windows are designed in.
    void setLanguage(int language);

private:
    std::atomic<int> language_{Portuguese};
};

// The process's voice: the host program, tests, and the platform's own calls.
Voice& processVoice();

// The voice of the calling code's library. Each copy of the frame (each plug-in) defines its
// own, hidden in that copy, beside ui::ownLibrary(); the platform's answers the process's.
// The format and net calls take it as a default argument, so it is asked in the caller's code.
Voice& ownVoice();

enum class Message {
    NotAFloatInField,   // %1 the text typed, %2 the field
    NotAnIntegerInField,
    NotADate,           // %1 the text typed
    ConnectionRefused,  // %1 host:port
    ConnectTimedOut,
    HostNotFound,
    NoRouteToHost,
    NetworkUnreachable,
    ConnectionReset,
};

// The message's text in the language, with its %1, %2 places still open.
QString text(Message message, int language);

} // namespace talvo::messages
