#pragma once
// The insurer provider's cargo-registration service ATMWebSvrPortType (SOAP 1.1, RPC/encoded,
// ISO-8859-1), its proxy getter and its registration, done once when the library loads.
//
// Every argument and every result is a text; a result is the service's XML answer as sent.
// Transport errors, HTTP errors and faults come out as exceptions of the SOAP client.

#include "platform/soap/Client.h"

#include <QString>

#include <memory>

namespace talvo::edoc {

extern const soap::InterfaceInfo ATMWebSvrPortType_Info;

class ATMWebSvrPortType {
public:
    // rio is the remote object the calls go through; owned is set when the getter made it.
    ATMWebSvrPortType(soap::THTTPRIO& rio, std::unique_ptr<soap::THTTPRIO> owned);

    QString averbaCTe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);
    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);
    QString averbaNFe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe);
    QString averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe);
    // The loose-field registration: usuario, senha, codatm and the 46 fields in the order of
    // the service's contract (see the interface's declaration).
    QString averbaATM(const QStringList& argumentos);
    QString listaErros(const QString& usuario, const QString& senha, const QString& codatm);
    QString AddBackMail(const QString& usuario, const QString& senha, const QString& codatm, const QString& aplicacao,
                        const QString& assunto, const QString& remetentes, const QString& destinatarios,
                        const QString& corpo, const QString& chave, const QString& chaveresp);

    soap::THTTPRIO& HTTPRIO() const { return rio_; }
    // Set when the getter was asked for the service description.
    QString WSDLLocation, Service, Port;

private:
    QString chama(const char* operacao, const QStringList& argumentos);

    soap::THTTPRIO& rio_;
    std::unique_ptr<soap::THTTPRIO> owned_;
};

// The service address: the setting "soap/ATMWebSvr/url" (the server, scheme and host, to
// which the service path is added); empty when it is not set.
QString EnderecoServidorATM();

// Registers ATMWebSvrPortType: namespace "urn:ATMWebSvr", encoding ISO-8859-1, action
// "urn:ATMWebSvr#<operation>". A second call changes nothing.
void RegistraU_AverbacaoSeguroATM();

} // namespace talvo::edoc
