/*
 * Registers a CT-e, or its cancellation, with the insurer's web service and turns the reply into a
 * result record. AverbarSeguroCTe drives the path: it loads the insurer's settings and the stored
 * XML, stops early when no web service applies, then creates the service, sends the XML and has
 * the reply parsed. Nothing is written to the database here, so storing the outcome is left to the
 * caller. Configuration, transport and unreadable-reply errors leave as exceptions, while a
 * refusal by the insurer comes back as a normal result.
 */
#include "edoc/U_AverbacaoSeguro.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/xml/Xml.h"

#include <QRegularExpression>

#include <stdexcept>

namespace talvo::edoc {

namespace {

// Text of the first direct child with that name, deeper levels not searched. A null parent or a
// missing child gives an empty string, so optional parts of the reply can be read without checks.
QString filho(const xml::Element* pai, std::string_view nome)
{
    if (!pai)
        return {};
    for (const xml::Element* e : pai->children())
        if (e->name() == nome)
            return e->qtext();
    return {};
}

// Same search, but returns the element itself or null. The pointer leads into the parsed document
// and is valid only while that document lives.
const xml::Element* elemento(const xml::Element* pai, std::string_view nome)
{
    if (!pai)
        return nullptr;
    for (const xml::Element* e : pai->children())
        if (e->name() == nome)
            return e;
    return nullptr;
}

} // namespace

// Reads the insurer's access data and both XML texts of one CT-e. When the filters leave no row,
// the record comes back as constructed.
TEnvioAverbacao CarregaDadosAverbacao(double idCte, db::Database* banco)
{
    db::Query q;
    // A null `banco` means the application's shared connection.
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    // The NVL keeps rows whose situation was never set: in SQL a null compared with 'C' is unknown
    // and the row would be dropped.
    q.SQL().setLines({
        QStringLiteral("select cte.arquivo_cte, cte.xml_cancelamento, seg.utiliza_web_service, seg.codigo_atm,"),
        QStringLiteral("       seg.usuario_web_service, seg.senha_web_service"),
        QStringLiteral("  from TALVO_FIS.CTE cte, TALVO_FIS.CTE_SEGURO cte_s, TALVO_FIS.SEGURADORA seg"),
        QStringLiteral(" where cte.id_cte = cte_s.id_cte"),
        QStringLiteral("   and cte_s.id_seguradora = seg.id_seguradora"),
        QStringLiteral("   and cte.tipo_cte = 0"),
        QStringLiteral("   and cte_s.responsavel_seguro = 4"),
        QStringLiteral("   and NVL(cte_s.situacao_averbacao, 'P') <> 'C'"),
        QStringLiteral("   and cte.id_cte = :id_cte"),
    });
    q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    q.Open();
    TEnvioAverbacao r;
    if (q.IsEmpty())
        return r;
    q.First();
    // Only the exact text '1' turns the service on; null or anything else counts as off.
    r.utilizaWebService = q.FieldByName(QStringLiteral("UTILIZA_WEB_SERVICE"))->AsString() == QLatin1String("1");
    r.usuario = q.FieldByName(QStringLiteral("USUARIO_WEB_SERVICE"))->AsString();
    r.senha = q.FieldByName(QStringLiteral("SENHA_WEB_SERVICE"))->AsString();
    r.codAtm = q.FieldByName(QStringLiteral("CODIGO_ATM"))->AsString();
    r.xmlCte = q.FieldByName(QStringLiteral("ARQUIVO_CTE"))->AsString();
    r.xmlCteCancel = q.FieldByName(QStringLiteral("XML_CANCELAMENTO"))->AsString();
    r.retorno = r.utilizaWebService ? 1 : 0;
    return r;
}

// `operacao` 1 sends the cancellation XML and any other value the CT-e itself, both through the
// same service method.
TXMLAverbacao AverbarSeguroCTe(int operacao, double idCte, db::Database* banco)
{
    const TEnvioAverbacao envio = CarregaDadosAverbacao(idCte, banco);
    // Leaving before the service is created means a company whose insurer has no web service needs
    // no service address configured. A `retorno` of -1 tells the missing insurer from the one
    // without a web service.
    if (!envio.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
        return r;
    }
    std::unique_ptr<ATMWebSvrPortType> servico = CriaServicoATM(false, QString(), nullptr);
    const QString resposta = servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                  operacao == 1 ? envio.xmlCteCancel : envio.xmlCte);
    return LeRetornoAverbacao(resposta);
}

// Gives a service ready to call. A transport passed in stays the caller's and must outlive the
// service; without one, a new transport is made and handed to the service.
std::unique_ptr<ATMWebSvrPortType> CriaServicoATM(bool UseWSDL, const QString& Addr, soap::THTTPRIO* HTTPRIO)
{
    // A given address is used whole; only the configured server gets the path appended.
    QString endereco = Addr;
    if (endereco.isEmpty()) {
        const QString servidor = EnderecoServidorATM();
        if (servidor.isEmpty())
            throw soap::SoapError("Endereço do serviço de averbação não configurado (soap/ATMWebSvr/url).");
        endereco = servidor + (UseWSDL ? QStringLiteral("/index.soap?wsdl/averbaCTeRequest") : QStringLiteral("/index.soap"));
    }
    std::unique_ptr<soap::THTTPRIO> proprio;
    if (!HTTPRIO) {
        proprio = std::make_unique<soap::THTTPRIO>();
        HTTPRIO = proprio.get();
    }
    // a remote object made here goes with the error
    if (!soap::invRegistry().entry(ATMWebSvrPortType_Info))
        throw soap::SoapError("Interface não registrada: ATMWebSvrPortType");
    // HTTPRIO already points at the transport, so moving the owning pointer in the same call does
    // not disturb the reference. With the caller's transport `proprio` is null and the service
    // owns nothing.
    auto servico = std::make_unique<ATMWebSvrPortType>(*HTTPRIO, std::move(proprio));
    if (UseWSDL) {
        servico->WSDLLocation = endereco;
        servico->Service = QStringLiteral("ATMWebSvr");
        servico->Port = QStringLiteral("ATMWebSvrPort");
    } else {
        HTTPRIO->URL = endereco;
    }
    return servico;
}

// The kind of reply is found by text search first, then the matching element is read from the
// parsed document. XML keeps the raw reply in each case.
TXMLAverbacao LeRetornoAverbacao(const QString& retorno)
{
    TXMLAverbacao r;
    r.XML = retorno;
    const QString maiusculo = retorno.toUpper();
    // A reply with neither tag is read as an error reply, so one that also lacks ERRO ends in the
    // exception below.
    TTipoRetorno tipo = trErroAverbacao;
    std::string_view nome = "ERRO";
    if (maiusculo.contains(QStringLiteral("<AVERBADO>"))) {
        tipo = trAverbado;
        nome = "AVERBADO";
    } else if (maiusculo.contains(QStringLiteral("<TESTE>"))) {
        tipo = trTeste;
        nome = "TESTE";
    }
    // the text is already decoded: its declaration's encoding no longer applies
    QString corpo = retorno;
    corpo.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^?]*\\?>")));
    // The parser gets a view, not a copy, so the bytes need a named variable that outlives the
    // call.
    const QByteArray bytes = corpo.toUtf8();
    xml::Document doc;
    try {
        doc = xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Retorno da averbação ilegível: ") + e.what());
    }
    const xml::Element* no = elemento(doc.root(), nome);
    if (!no)
        throw std::runtime_error("Retorno da averbação sem o elemento " + std::string(nome) + ".");
    // These four fields sit at the same level in all three kinds of reply.
    r.NumDoc = filho(no, "NUMDOC");
    r.SerieDoc = filho(no, "SERIEDOC");
    r.FilialDoc = filho(no, "FILIALDOC");
    r.CNPJEmissor = filho(no, "CNPJEMISSOR");
    if (tipo != trErroAverbacao) {
        const xml::Element* protocolo = elemento(no, "PROTOCOLO");
        r.DataAverbacao = filho(protocolo, "DATA");
        r.HoraAverbacao = filho(protocolo, "HORA");
        r.ProtocoloAverbacao = filho(protocolo, "PROTOCOLONUMERO");
        r.tipoRetorno = tipo;
        return r;
    }
    const xml::Element* detalhe = elemento(no, "ERRODETALHE");
    r.CodigoErro = filho(detalhe, "CODIGO");
    r.ValorEnviado = filho(detalhe, "VALORENVIADO");
    r.ValorEsperado = filho(detalhe, "VALORESPERADO");
    r.Limite = filho(detalhe, "LIMITE");
    r.DescCompletaErro = filho(detalhe, "DESCCOMPLETA");
    r.tipoRetorno = trErroAverbacao;
    // Code 001 carries a protocol inside the error detail and counts as registered. The error
    // fields stay filled, so callers should judge by tipoRetorno, not by an empty CodigoErro.
    if (r.CodigoErro == QLatin1String("001")) {
        const xml::Element* protocolo = elemento(detalhe, "PROTOCOLO");
        r.DataAverbacao = filho(protocolo, "DATA");
        r.HoraAverbacao = filho(protocolo, "HORA");
        r.ProtocoloAverbacao = filho(protocolo, "PROTOCOLONUMERO");
        r.tipoRetorno = trAverbado;
    }
    return r;
}

} // namespace talvo::edoc
