// Our own "DLLSafeTrace" for this platform: envioXML posts the XML to the service's address
// over HTTP(S) with HTTP Basic (the server's certificate verified, the user and password
// never logged) and answers the service's reply, or a text with "FALHA" when no reply came.

#include "platform/format/Windows1252.h"
#include "platform/net/HttpClient.h"

#include <string>

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* endereco, const char* xml,
                                                                       const char* usuario, const char* senha)
{
    static thread_local std::string resposta;
    using namespace talvo;
    const auto texto = [](const char* s) { return format::fromWindows1252(QByteArray(s ? s : "")); };
    try {
        net::HttpClient cliente;
        net::HttpRequest pedido;
        pedido.method = QStringLiteral("POST");
        pedido.url = texto(endereco);
        pedido.body = QByteArray(xml ? xml : "");
        pedido.contentType = QStringLiteral("text/xml; charset=windows-1252");
        pedido.auth = net::HttpAuth::basic(texto(usuario), texto(senha));
        const net::HttpResponse r = cliente.send(pedido);
        QString saida;
        if (!r.transportOk())
            saida = QStringLiteral("FALHA na comunicação: ") + r.error.message;
        else if (r.status >= 400)
            saida = QStringLiteral("FALHA HTTP %1: ").arg(r.status) + r.text();
        else
            saida = r.text();
        resposta = format::toWindows1252(saida).toStdString();
    } catch (const std::exception& e) {
        resposta = "FALHA: " + std::string(e.what());
    }
    return resposta.c_str();
}
