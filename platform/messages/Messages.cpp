/*
 * Holds the platform's own messages in three languages and the shared record of which language is
 * current. A caller takes the number from a Voice and passes it to text(), which looks up the row
 * and returns that language's wording with its places unfilled.
 */
#include "platform/messages/Messages.h"

#include <array>

namespace talvo::messages {

namespace {

// The three texts of a row must use the same %1 and %2, since callers fill them without knowing
// the language. The literals are read as UTF-8.
struct Row {
    Message message;
    const char* portuguese;
    const char* spanish;
    const char* english;
};

// The English keeps the old run-time's wording and adds what it left out, so a text read
// in English still says what it always said.
constexpr std::array kTable{
    Row{Message::NotAFloatInField, "'%1' não é um valor numérico válido para o campo \"%2\".",
        "'%1' no es un valor numérico válido para el campo \"%2\".",
        "'%1' is not a valid floating point value for the field \"%2\"."},
    Row{Message::NotAnIntegerInField, "'%1' não é um número inteiro válido para o campo \"%2\".",
        "'%1' no es un número entero válido para el campo \"%2\".",
        "'%1' is not a valid integer value for the field \"%2\"."},
    Row{Message::NotADate, "'%1' não é uma data válida.", "'%1' no es una fecha válida.", "'%1' is not a valid date."},
    Row{Message::ConnectionRefused, "Conexão recusada pelo servidor %1.", "Conexión rechazada por el servidor %1.",
        "Connection refused by the host %1."},
    Row{Message::ConnectTimedOut, "Tempo esgotado ao conectar ao servidor %1.",
        "Tiempo agotado al conectar con el servidor %1.", "Connection to the host %1 timed out."},
    Row{Message::HostNotFound, "Servidor não encontrado: %1.", "Servidor no encontrado: %1.", "Host not found: %1."},
    Row{Message::NoRouteToHost, "Sem rota para o servidor %1.", "Sin ruta hacia el servidor %1.",
        "No route to the host %1."},
    Row{Message::NetworkUnreachable, "Rede inacessível para o servidor %1.", "Red inalcanzable para el servidor %1.",
        "Network is unreachable for the host %1."},
    Row{Message::ConnectionReset, "Conexão interrompida pelo servidor %1.", "Conexión interrumpida por el servidor %1.",
        "Connection reset by the host %1."},
};

} // namespace

void Voice::setLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    // Relaxed order is enough: the number stands alone and no other data is published with it.
    language_.store(language, std::memory_order_relaxed);
}

Voice& processVoice()
{
    // Made on the first call, once even when threads race for it.
    static Voice voice;
    return voice;
}

Voice& ownVoice()
{
    // Here both functions return one object, so a change through either is seen through the other.
    return processVoice();
}

QString text(Message message, int language)
{
    for (const Row& row : kTable) {
        if (row.message != message)
            continue;
        switch (language) {
        case Spanish:
            return QString::fromUtf8(row.spanish);
        case English:
            return QString::fromUtf8(row.english);
        // Any number other than 2 or 3 lands here, so text() needs no checked language.
        default:
            return QString::fromUtf8(row.portuguese);
        }
    }
    // Reached only for a message without a row; a new Message value needs its Row in kTable or its
    // text is empty.
    return {};
}

} // namespace talvo::messages
