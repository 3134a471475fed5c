/*
 * Turns plain C++ calls into requests to the insurer provider's SOAP service and hands back the
 * answer text uninterpreted. One table holds the operations with their parameter names in order;
 * it is registered with the SOAP client while the library loads, and later calls are checked
 * against it. The public operations differ just in the name and argument list they pass to chama,
 * which sends through the remote object the proxy was built on.
 */
#include "edoc/U_AverbacaoSeguroATM.h"

#include <QSettings>

namespace talvo::edoc {

namespace {

// Parameter order matters here: chama pairs the names with the caller's arguments by position, so
// moving a name sends a value under the wrong one. A new operation needs both its entry in this
// table and a method that passes the same name.
soap::InterfaceInfo declara()
{
    soap::InterfaceInfo info{"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", {}};
    info.methods.push_back({"averbaCTe", {"usuario", "senha", "codatm", "xmlCTe"}});
    info.methods.push_back({"averbaCTe20", {"usuario", "senha", "codatm", "xmlCTe"}});
    info.methods.push_back({"averbaNFe", {"usuario", "senha", "codatm", "xmlNFe"}});
    info.methods.push_back({"averbaNFe20", {"usuario", "senha", "codatm", "xmlNFe"}});
    info.methods.push_back({"averbaATM",
                            {"usuario", "senha", "codatm", "Serie", "Numero", "UFOrigem", "UFDestino", "Urbano",
                             "TipoMercadoria", "ValorMercadoria", "Placa", "CodigoLiberacao", "CPFMotorista",
                             "CNPJEmissor", "OCD", "IC", "RI", "TranspProprio", "DataEmissao", "TipoDocto",
                             "TipoTransporte", "TipoMovimento", "TaxaRCFDC", "PercursoComplementar",
                             "PercursoComplementarTransporte", "PercursoComplementarUFOrigem",
                             "PercursoComplementarUFDestino", "RGMotorista", "Ramo", "Filial", "Rastreado", "Escolta",
                             "Observacoes", "ValorContainner", "ValorAcessorios", "MeiosProprios", "DataEmbarque",
                             "ValorFrete", "ValorDespesas", "ValorImpostos", "ValorLucrosEsperados", "ValorAvarias",
                             "CodigoDaMercadoria", "HoraEmbarque", "CEPOrigem", "CEPDestino", "CNPJDDR",
                             "MercadoriaNova", "TipoDeViagem"}});
    info.methods.push_back({"listaErros", {"usuario", "senha", "codatm"}});
    info.methods.push_back({"AddBackMail",
                            {"usuario", "senha", "codatm", "aplicacao", "assunto", "remetentes", "destinatarios",
                             "corpo", "chave", "chaveresp"}});
    return info;
}

} // namespace

// Has to stay above registrado: objects of one source file are initialised from top to bottom, and
// the registration reads this table. The extern declaration in the header gives the constant
// external linkage.
const soap::InterfaceInfo ATMWebSvrPortType_Info = declara();

namespace {

// The library registers its interfaces while it loads (after the declaration above).
const bool registrado = [] {
    RegistraU_AverbacaoSeguroATM();
    return true;
}();

} // namespace

// When owned is set, rio must refer to the object it holds, so that the reference lives as long as
// the proxy. With an empty owned, the caller keeps rio alive for as long as the proxy is used.
ATMWebSvrPortType::ATMWebSvrPortType(soap::THTTPRIO& rio, std::unique_ptr<soap::THTTPRIO> owned)
    : rio_(rio), owned_(std::move(owned))
{
    (void)registrado;
}

// Finds the operation in the table by exact name, checks the arguments, then fills the request
// pair by pair and returns the result as text.
QString ATMWebSvrPortType::chama(const char* operacao, const QStringList& argumentos)
{
    const soap::InterfaceInfo::Method* metodo = nullptr;
    for (const auto& m : ATMWebSvrPortType_Info.methods)
        if (std::string_view(m.name) == operacao)
            metodo = &m;
    // An unknown name and a wrong count end in the same exception, before a request is built. The
    // loop below relies on the equal sizes to index both lists.
    if (!metodo || metodo->params.size() != std::size_t(argumentos.size()))
        throw soap::SoapError(std::string("Argumentos inválidos para ") + operacao);
    soap::Invocation call(rio_, ATMWebSvrPortType_Info, operacao);
    for (std::size_t i = 0; i < metodo->params.size(); ++i)
        call.arg(metodo->params[i], argumentos[qsizetype(i)]);
    return call.invokeValue<QString>();
}

QString ATMWebSvrPortType::averbaCTe(const QString& usuario, const QString& senha, const QString& codatm,
                                     const QString& xmlCTe)
{
    return chama("averbaCTe", {usuario, senha, codatm, xmlCTe});
}

QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& xmlCTe)
{
    return chama("averbaCTe20", {usuario, senha, codatm, xmlCTe});
}

QString ATMWebSvrPortType::averbaNFe(const QString& usuario, const QString& senha, const QString& codatm,
                                     const QString& xmlNFe)
{
    return chama("averbaNFe", {usuario, senha, codatm, xmlNFe});
}

QString ATMWebSvrPortType::averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& xmlNFe)
{
    return chama("averbaNFe20", {usuario, senha, codatm, xmlNFe});
}

// The list is passed on whole, credentials first. It needs 49 entries, 3 credentials and 46
// fields; with 48, chama throws.
QString ATMWebSvrPortType::averbaATM(const QStringList& argumentos)
{
    return chama("averbaATM", argumentos);
}

QString ATMWebSvrPortType::listaErros(const QString& usuario, const QString& senha, const QString& codatm)
{
    return chama("listaErros", {usuario, senha, codatm});
}

QString ATMWebSvrPortType::AddBackMail(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& aplicacao, const QString& assunto, const QString& remetentes,
                                       const QString& destinatarios, const QString& corpo, const QString& chave,
                                       const QString& chaveresp)
{
    return chama("AddBackMail",
                 {usuario, senha, codatm, aplicacao, assunto, remetentes, destinatarios, corpo, chave, chaveresp});
}

// Trailing slashes go so that the service path can be added with its own: "host//" becomes "host".
// An unset address stays empty and skips the loop.
QString EnderecoServidorATM()
{
    QString servidor = soap::soapEndpoint(QStringLiteral("ATMWebSvr"), QString());
    while (servidor.endsWith(u'/'))
        servidor.chop(1);
    return servidor;
}

// The placeholder in the action stands for the operation called, so averbaCTe gets
// "urn:ATMWebSvr#averbaCTe".
void RegistraU_AverbacaoSeguroATM()
{
    soap::TInvokableClassRegistry& reg = soap::invRegistry();
    reg.RegisterInterface(ATMWebSvrPortType_Info, "urn:ATMWebSvr", "ISO-8859-1");
    reg.RegisterDefaultSOAPAction(ATMWebSvrPortType_Info, "urn:ATMWebSvr#%operationName%");
}

} // namespace talvo::edoc
