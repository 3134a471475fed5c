/*
 * Asks a person for the database password, in the terminal or in a Qt dialog, with one wording for
 * both; std::nullopt means that no answer was given, while an empty string is an answer.
 */
#include "host/LoginPrompt.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace talvo::host {

namespace {

std::string question(const std::string& connection, bool again)
{
    return (again ? "The server refused the login. " : "") + std::string("Password for ") + connection + ": ";
}

} // namespace

std::optional<std::string> terminalPassword(const std::string& connection, bool again)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    const std::string ask = question(connection, again);
    (void)!::write(tty, ask.data(), ask.size());
    termios before{};
    const bool canHide = ::tcgetattr(tty, &before) == 0;
    if (canHide) {
        termios hidden = before;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still shows the line break of the Enter key while ECHO is off, so later output
        // starts on a new line.
        hidden.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &hidden);
    }
    std::string typed;
    bool ended = false;
    char ch = 0;
    while (::read(tty, &ch, 1) == 1) {
        if (ch == '\n' || ch == '\r') {
            ended = true;
            break;
        }
        typed += ch;
    }
    if (canHide)
        ::tcsetattr(tty, TCSAFLUSH, &before);
    ::close(tty);
    // Enter alone gives an empty password. Input that ends before any character gives no answer,
    // but characters read before the end still count.
    if (!ended && typed.empty())
        return std::nullopt;
    return typed;
}

std::optional<std::string> dialogPassword(const std::string& connection, bool again)
{
    bool ok = false;
    QString typed = QInputDialog::getText(nullptr, QStringLiteral("Database server"),
                                          QString::fromStdString(question(connection, again)), QLineEdit::Password,
                                          QString(), &ok);
    if (!ok)
        return std::nullopt;
    // The copy has to come first, since the next step overwrites the dialog's text.
    std::string out = typed.toStdString();
    typed.fill(QChar(0));
    return out;
}

} // namespace talvo::host
