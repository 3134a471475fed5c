#pragma once
// Cargo-insurance registration of a CT-e with its insurer's provider: the data to send, the
// call of the provider's service and the reading of its answer. Widget-free: both document
// windows call AverbarSeguroCTe for each CT-e of a batch and log from its result.

#include "edoc/U_AverbacaoSeguroATM.h"

#include <QString>

#include <memory>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    // -1 no insurer data, 1 an insurer on the service, 0 one that is not
    int retorno = -1;
};

struct TXMLAverbacao {
    QString XML;
    QString NumDoc;
    QString SerieDoc;
    QString FilialDoc;
    QString CNPJEmissor;
    QString DataAverbacao;
    QString HoraAverbacao;
    QString ProtocoloAverbacao;
    QString CodigoErro;
    QString ValorEnviado;
    QString ValorEsperado;
    QString Limite;
    QString DescCompletaErro;
    TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

// The CT-e's XML and its insurer's credentials: a normal CT-e whose insurance is the
// issuer's own and whose registration is not cancelled. On `banco`, else Data_Base.
TEnvioAverbacao CarregaDadosAverbacao(double idCte, db::Database* banco = nullptr);

// Operation 0 registers the CT-e, 1 cancels its registration (with the cancellation XML).
// Nothing is sent for a CT-e without insurer data or whose insurer is not on the service.
// Transport errors, faults and unreadable answers are raised.
TXMLAverbacao AverbarSeguroCTe(int operacao, double idCte, db::Database* banco = nullptr);

// The service on HTTPRIO (or on a remote object of its own). An empty address takes the
// server of the setting "soap/ATMWebSvr/url": with UseWSDL its description, else the
// service endpoint. Our SOAP client reads no description, so a WSDL-located proxy keeps an
// empty URL. Raises when no address is known.
std::unique_ptr<ATMWebSvrPortType> CriaServicoATM(bool UseWSDL = false, const QString& Addr = {},
                                                  soap::THTTPRIO* HTTPRIO = nullptr);

// The provider's answer: AVERBADO, TESTE or ERRO (an ERRO of code "001", already
// registered, reads as registered with the earlier protocol). Raises when the answer
// lacks the element its kind names.
TXMLAverbacao LeRetornoAverbacao(const QString& retorno);

} // namespace talvo::edoc
