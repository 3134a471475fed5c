/*
 * Makes the calls of the trip-monitoring service and registers the descriptions they rest on. The
 * runtime information for contracts and interfaces is built first, partly from the header's member
 * tables. The proxy methods then share one path: open an Invocation for the operation, add login
 * and password, add the remaining parameters by name in the interface table's order, invoke, and
 * convert the reply. RegistraRavex binds the descriptions to the service namespace and has to run
 * before GetSiviraFullWebServiceSoap, which refuses an unregistered interface. Both start from
 * NamespaceRavex, so one setting moves the namespace and the default addresses together.
 */
#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include <QSettings>

#include <stdexcept>

namespace talvo::integrations::ravex {

// Writes the element out as text and parses that text again. The result is a document with the
// element as its root, which no longer depends on the reply it was read from.
TXMLData TXMLData::fromElement(const xml::Element& element)
{
    xml::Writer w({xml::Encoding::Utf8, false, false});
    w.element(element);
    TXMLData out;
    // The document is const and held by a shared pointer, so copies of the value share it and none
    // can alter it under the others.
    out.m_document = std::make_shared<const xml::Document>(xml::Document::parse(w.finish()));
    return out;
}

// Wraps the markup in a schema element so that the value has the same shape as one read from a
// reply: a member element at the root and the fragment below it.
TXMLData TXMLData::fromXml(std::string_view markup)
{
    TXMLData out;
    // The markup "<a/><b/>" becomes "<schema><a/><b/></schema>", so a fragment with several top
    // elements still has the single root XML demands. The markup must not begin with an XML
    // declaration, which is allowed only at the start of a document. Empty markup still yields a
    // document, so isEmpty() is then false.
    out.m_document = std::make_shared<const xml::Document>(
        xml::Document::parse("<schema>" + std::string(markup) + "</schema>"));
    return out;
}

// Has three outcomes: an empty string for an empty value, the plain text when the member element
// has no child elements, and otherwise the markup of the children joined in document order.
std::string TXMLData::XML() const
{
    std::string out;
    const xml::Element* e = element();
    if (!e)
        return out;
    // A member element holding nothing but text, or nothing at all, ends here; the loop below
    // would give an empty string for it and lose the text.
    if (e->children().empty())
        return e->text();
    for (const xml::Element* c : e->children()) {
        // A new writer for each child makes finish() hand back the markup of that child alone,
        // ready to be appended.
        xml::Writer w({xml::Encoding::Utf8, false, false});
        w.element(*c);
        out += w.finish();
    }
    return out;
}

// Follows the same three cases as XML(), but sends the content straight to the caller's writer
// instead of building a string. The member element's own tag is left to the caller; writing it
// here as well would nest it twice.
void TXMLData::writeContent(xml::Writer& writer) const
{
    const xml::Element* e = element();
    if (!e)
        return;
    // Text has to go through text() and not element(), since there is no child element to pass on.
    if (e->children().empty()) {
        writer.text(e->text());
        return;
    }
    for (const xml::Element* c : e->children())
        writer.element(*c);
}

// Builds a class's runtime information from the same member table the header declares the class
// with, so a member added to the table appears in both and the order stays the same.
#define RAVEX_CONTRACT_INFO(C, MEMBERS) TALVO_REMOTABLE_CLASS(C, ::talvo::soap::TRemotable, MEMBERS(TALVO_TABLE_PROP))

// Each contract class of the header has its row here: TALVO_REMOTABLE_ELEMENT for a class that
// only derives from a suffixed one, RAVEX_CONTRACT_INFO for the others. ReturnDataset and
// ReturnDataset2 are separate classes built from one table. A contract added to the header needs a
// row here and a call in RegistraRavex.
RAVEX_CONTRACT_INFO(Retorno2, RAVEX_RETORNO)
TALVO_REMOTABLE_ELEMENT(Retorno, Retorno2)
RAVEX_CONTRACT_INFO(StatusVeiculo2, RAVEX_STATUSVEICULO)
TALVO_REMOTABLE_ELEMENT(StatusVeiculo, StatusVeiculo2)
RAVEX_CONTRACT_INFO(sgrCancelaProgramacaoResult2, RAVEX_SGRCANCELAPROGRAMACAORESULT)
TALVO_REMOTABLE_ELEMENT(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)
RAVEX_CONTRACT_INFO(ReturnDataset, RAVEX_RETURNDATASET)
RAVEX_CONTRACT_INFO(ReturnDataset2, RAVEX_RETURNDATASET)
RAVEX_CONTRACT_INFO(sgrAdicionarProgramacaoResult, RAVEX_SGRADICIONARPROGRAMACAORESULT)
RAVEX_CONTRACT_INFO(sgrEditarProgramacaoResult, RAVEX_SGREDITARPROGRAMACAORESULT)
RAVEX_CONTRACT_INFO(Table1, RAVEX_TABLE1)
RAVEX_CONTRACT_INFO(sgrRetornaReservasCliente, RAVEX_SGRRETORNARESERVASCLIENTE)
RAVEX_CONTRACT_INFO(sgrRetornaReservasClienteResult2, RAVEX_SGRRETORNARESERVASCLIENTERESULT)
TALVO_REMOTABLE_ELEMENT(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2)
RAVEX_CONTRACT_INFO(Item, RAVEX_ITEM)
RAVEX_CONTRACT_INFO(NotaFiscal, RAVEX_NOTAFISCAL)
RAVEX_CONTRACT_INFO(Entrega, RAVEX_ENTREGA)
RAVEX_CONTRACT_INFO(Viagem, RAVEX_VIAGEM)
RAVEX_CONTRACT_INFO(EntregaPlanejada, RAVEX_ENTREGAPLANEJADA)
RAVEX_CONTRACT_INFO(ViagemPlanejada, RAVEX_VIAGEMPLANEJADA)
RAVEX_CONTRACT_INFO(CoordenadaRoteiro, RAVEX_COORDENADAROTEIRO)
RAVEX_CONTRACT_INFO(RoteiroViagem, RAVEX_ROTEIROVIAGEM)
RAVEX_CONTRACT_INFO(DestinatarioProgramacao, RAVEX_DESTINATARIOPROGRAMACAO)
RAVEX_CONTRACT_INFO(programacao, RAVEX_PROGRAMACAO)
RAVEX_CONTRACT_INFO(Pessoa, RAVEX_PESSOA)
RAVEX_CONTRACT_INFO(Motorista, RAVEX_MOTORISTA)
RAVEX_CONTRACT_INFO(Cliente, RAVEX_CLIENTE)
RAVEX_CONTRACT_INFO(Transportadora, RAVEX_TRANSPORTADORA)
RAVEX_CONTRACT_INFO(Produto, RAVEX_PRODUTO)
RAVEX_CONTRACT_INFO(ItemAnomalia, RAVEX_ITEMANOMALIA)
RAVEX_CONTRACT_INFO(Anomalia, RAVEX_ANOMALIA)
RAVEX_CONTRACT_INFO(ItemDevolucao, RAVEX_ITEMDEVOLUCAO)
RAVEX_CONTRACT_INFO(RetornoDevolucao, RAVEX_RETORNODEVOLUCAO)
RAVEX_CONTRACT_INFO(NotaEntregue, RAVEX_NOTAENTREGUE)
RAVEX_CONTRACT_INFO(Indicadores, RAVEX_INDICADORES)

TALVO_SOAP_ARRAY_INFO(ArrayOfEntrega)
TALVO_SOAP_ARRAY_INFO(ArrayOfTable1)
TALVO_SOAP_ARRAY_INFO(ArrayOfDestinatarioProgramacao)
TALVO_SOAP_ARRAY_INFO(ArrayOfAnomalia2)
TALVO_SOAP_ARRAY_INFO(ArrayOfAnomalia)
TALVO_SOAP_ARRAY_INFO(ArrayOfItemAnomalia)
TALVO_SOAP_ARRAY_INFO(ArrayOfCoordenadaRoteiro)
TALVO_SOAP_ARRAY_INFO(ArrayOfEntregaPlanejada)
TALVO_SOAP_ARRAY_INFO(ArrayOfNotaEntregue2)
TALVO_SOAP_ARRAY_INFO(ArrayOfNotaEntregue)
TALVO_SOAP_ARRAY_INFO(ArrayOfIndicadores)
TALVO_SOAP_ARRAY_INFO(ArrayOfNotaFiscal)
TALVO_SOAP_ARRAY_INFO(ArrayOfItem)
TALVO_SOAP_ARRAY_INFO(ArrayOfItemDevolucao)
TALVO_SOAP_ARRAY_INFO(ArrayOfRetornoDevolucao2)
TALVO_SOAP_ARRAY_INFO(ArrayOfRetornoDevolucao)

const soap::InterfaceInfo SiviraFullWebServiceSoap_Info{
    "SiviraFullWebServiceSoap",
    "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}",
    {
        {"sgrImportarProgramacao", {"Login", "Senha", "CNPJUnidade", "IdUnidade", "programacao"}},
        {"sgrAdicionarProgramacao", {"Login", "Senha", "CNPJUnidade", "IdUnidade", "programacao"}},
        {"sgrCancelaProgramacao",
         {"Login", "Senha", "CNPJUnidade", "IdUnidade", "cdProgramacao", "cdMotivoCancelaProg", "dsDetalhamentoCancela",
          "dsEmail"}},
        {"sgrEditarProgramacao", {"Login", "Senha", "CNPJUnidade", "IdUnidade", "programacao"}},
        {"sgrRetornaReservasCliente", {"Login", "Senha", "CNPJUnidade", "IdUnidade", "dtInicial", "dtFinal"}},
        {"Autenticar", {"Login", "Senha"}},
        {"ImportarViagem", {"Login", "Senha", "Viagem"}},
        {"ImportarVendedor", {"Login", "Senha", "Vendedor"}},
        {"ImportarGerente", {"Login", "Senha", "Gerente"}},
        {"ImportarSupervisor", {"Login", "Senha", "Supervisor"}},
        {"ImportarPromotor", {"Login", "Senha", "Promotor"}},
        {"ImportarMotorista", {"Login", "Senha", "Motorista"}},
        {"GravarLog", {"Login", "Senha", "Texto", "Arquivo"}},
        {"ImportarCliente", {"Login", "Senha", "Cliente"}},
        {"ImportarTransportadora", {"Login", "Senha", "Transportadora"}},
        {"ImportarProduto", {"Login", "Senha", "Produto"}},
        {"RetornarViagemDevolucao",
         {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas", "periodoHoras"}},
        {"CancelarViagem", {"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"}},
        {"ConsultaIndicadores",
         {"Login", "Senha", "IdUnidade", "TipoRetorno", "CNPJTransportadora", "InicioPeriodo", "FimPeriodo"}},
        {"ImportarRoteiroViagem", {"Login", "Senha", "Roteiro"}},
        {"RetornarAnomalias", {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas", "periodoHoras"}},
        {"RetornarNFsEntregues", {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "periodoHoras"}},
        {"RetornarStatusVeiculo", {"Login", "Senha", "Placa"}},
        {"ConsultarPlacaDisponivel", {"Login", "Senha", "Placa"}},
        {"ImportarViagemFaturada", {"Login", "Senha", "Viagem"}},
        {"ImportarViagemPlanejada", {"Login", "Senha", "ViagemPlanejada"}},
        {"CancelarViagemPlanejada", {"Login", "Senha", "IdViagem", "Identificador", "Anomalia"}},
    }};

namespace {

// The eleven operations of the two HTTP bindings, every parameter text.
std::vector<soap::InterfaceInfo::Method> operacoesHttp()
{
    // Names and parameters repeat the entries of SiviraFullWebServiceSoap_Info, so a change to one
    // of these operations has to be made in both lists. None of them takes a contract object.
    return {
        {"sgrCancelaProgramacao",
         {"Login", "Senha", "CNPJUnidade", "IdUnidade", "cdProgramacao", "cdMotivoCancelaProg", "dsDetalhamentoCancela",
          "dsEmail"}},
        {"sgrRetornaReservasCliente", {"Login", "Senha", "CNPJUnidade", "IdUnidade", "dtInicial", "dtFinal"}},
        {"Autenticar", {"Login", "Senha"}},
        {"GravarLog", {"Login", "Senha", "Texto", "Arquivo"}},
        {"RetornarViagemDevolucao",
         {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas", "periodoHoras"}},
        {"CancelarViagem", {"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"}},
        {"RetornarAnomalias", {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas", "periodoHoras"}},
        {"RetornarNFsEntregues", {"Login", "Senha", "CNPJEmissor", "viagemFechadas", "periodoHoras"}},
        {"RetornarStatusVeiculo", {"Login", "Senha", "Placa"}},
        {"ConsultarPlacaDisponivel", {"Login", "Senha", "Placa"}},
        {"CancelarViagemPlanejada", {"Login", "Senha", "IdViagem", "Identificador", "Anomalia"}},
    };
}

} // namespace

// Each HTTP binding calls operacoesHttp() for itself: both list the same operations, but they
// differ in name and GUID. The header's extern declaration gives these constants external linkage,
// which a const at namespace scope would otherwise lack.
const soap::InterfaceInfo SiviraFullWebServiceHttpGet_Info{
    "SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", operacoesHttp()};
const soap::InterfaceInfo SiviraFullWebServiceHttpPost_Info{
    "SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", operacoesHttp()};

// Reads the setting on each call and keeps no copy. RegistraRavex takes the value once, so a later
// change of the setting reaches the default addresses but not the namespace already registered.
QString NamespaceRavex()
{
    // The default applies only when the key is absent; a key stored with an empty value comes back
    // empty. A QSettings made without arguments depends on the application's organisation and
    // application names, so those decide which store is read.
    return QSettings()
        .value(QStringLiteral("integracoes/ravex_namespace"), QStringLiteral("http://www.ravex.com.br/sivirafull/Service.asmx"))
        .toString();
}

// Derived from the namespace, so changing the setting moves this address too: a namespace N gives
// N followed by "?WSDL".
QString EnderecoDescricaoRavex()
{
    return NamespaceRavex() + QStringLiteral("?WSDL");
}

// The pointer must not be null, because rio() and the calls dereference it.
// GetSiviraFullWebServiceSoap meets this by creating a remote object when none is given.
SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(std::shared_ptr<soap::THTTPRIO> rio) : m_rio(std::move(rio)) {}

namespace {

using soap::Invocation;

// Adds the two parameters that come first in every entry of the SOAP interface's table, and
// returns the same call so that the caller can chain the operation's own parameters behind them.
Invocation& credenciais(Invocation& call, const QString& Login, const QString& Senha)
{
    return call.arg("Login", Login).arg("Senha", Senha);
}

} // namespace

// Expands to two statements: the declaration of a local named call, and an expression left without
// its semicolon so that .arg(...) can follow the macro directly. It needs Login, Senha and m_rio
// in scope under those names and can stand only once in a block. #op turns the method name into
// the operation name, so the spelling has to match the interface table.
#define RAVEX_CALL(op) \
    Invocation call(*m_rio, SiviraFullWebServiceSoap_Info, #op); \
    credenciais(call, Login, Senha)

// Differs from sgrAdicionarProgramacao only in the operation named; parameters and result class
// are the same, so the reply is read with the same contract.
std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrImportarProgramacao(
    const QString& Login, const QString& Senha, const QString& CNPJUnidade, std::int32_t IdUnidade, programacao* programacao)
{
    // The quoted name is the one used on the wire. The bare programacao is the pointer parameter,
    // which hides the contract class of that name inside this method.
    RAVEX_CALL(sgrImportarProgramacao).arg("CNPJUnidade", CNPJUnidade).arg("IdUnidade", IdUnidade).arg("programacao", programacao);
    return call.invokeObject<sgrAdicionarProgramacaoResult>();
}

// The contract object goes in last, after the two values that identify the unit, as the interface
// table lists it.
std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrAdicionarProgramacao(
    const QString& Login, const QString& Senha, const QString& CNPJUnidade, std::int32_t IdUnidade, programacao* programacao)
{
    RAVEX_CALL(sgrAdicionarProgramacao).arg("CNPJUnidade", CNPJUnidade).arg("IdUnidade", IdUnidade).arg("programacao", programacao);
    return call.invokeObject<sgrAdicionarProgramacaoResult>();
}

// Identifies the entry by the text cdProgramacao, so no programacao object is needed to cancel
// one.
std::unique_ptr<sgrCancelaProgramacaoResult2> SiviraFullWebServiceSoap::sgrCancelaProgramacao(
    const QString& Login, const QString& Senha, const QString& CNPJUnidade, std::int32_t IdUnidade,
    const QString& cdProgramacao, const QString& cdMotivoCancelaProg, const QString& dsDetalhamentoCancela,
    const QString& dsEmail)
{
    // Six parameters follow the credentials. They are added by name, so a misspelt name would
    // still compile; compare with the operation's entry in SiviraFullWebServiceSoap_Info when
    // changing this list.
    RAVEX_CALL(sgrCancelaProgramacao)
        .arg("CNPJUnidade", CNPJUnidade)
        .arg("IdUnidade", IdUnidade)
        .arg("cdProgramacao", cdProgramacao)
        .arg("cdMotivoCancelaProg", cdMotivoCancelaProg)
        .arg("dsDetalhamentoCancela", dsDetalhamentoCancela)
        .arg("dsEmail", dsEmail);
    // Asks for the suffixed class because that one declares Codigo and Mensagem; the unsuffixed
    // class only derives from it.
    return call.invokeObject<sgrCancelaProgramacaoResult2>();
}

// Reads into its own result class and not the one used for adding, since the nested data set is a
// ReturnDataset2 here.
std::unique_ptr<sgrEditarProgramacaoResult> SiviraFullWebServiceSoap::sgrEditarProgramacao(
    const QString& Login, const QString& Senha, const QString& CNPJUnidade, std::int32_t IdUnidade, programacao* programacao)
{
    RAVEX_CALL(sgrEditarProgramacao).arg("CNPJUnidade", CNPJUnidade).arg("IdUnidade", IdUnidade).arg("programacao", programacao);
    return call.invokeObject<sgrEditarProgramacaoResult>();
}

// The two dates are passed on as the caller's pointers and have to stay alive until the call
// returns.
std::unique_ptr<sgrRetornaReservasClienteResult2> SiviraFullWebServiceSoap::sgrRetornaReservasCliente(
    const QString& Login, const QString& Senha, const QString& CNPJUnidade, std::int32_t IdUnidade, TXSDateTime* dtInicial,
    TXSDateTime* dtFinal)
{
    RAVEX_CALL(sgrRetornaReservasCliente)
        .arg("CNPJUnidade", CNPJUnidade)
        .arg("IdUnidade", IdUnidade)
        .arg("dtInicial", dtInicial)
        .arg("dtFinal", dtFinal);
    // The result is a wrapper: the rows lie two levels down, in the Table array of its
    // sgrRetornaReservasCliente member.
    return call.invokeObject<sgrRetornaReservasClienteResult2>();
}

// Has no parameters of its own, so the macro stands alone and its open expression ends at the
// semicolon. Nothing from the reply is kept in the binding.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::Autenticar(const QString& Login, const QString& Senha)
{
    RAVEX_CALL(Autenticar);
    return call.invokeObject<Retorno2>();
}

// Defines a whole method for the operations that send one contract object and answer with
// Retorno2. With (ImportarVendedor, Pessoa, Vendedor) the method takes a Pessoa* named Vendedor
// and sends it as the argument "Vendedor". Param therefore gives both the C++ name and the wire
// name, and renaming it changes the request.
#define RAVEX_RETORNO_CALL(op, Tipo, Param)                                                                \
    std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::op(const QString& Login, const QString& Senha, Tipo* Param) \
    {                                                                                                      \
        RAVEX_CALL(op).arg(#Param, Param);                                                                 \
        return call.invokeObject<Retorno2>();                                                              \
    }

// Twelve methods come from these rows. Where type and parameter share a name, as in Viagem*
// Viagem, the name means the pointer inside the method body. An operation with further parameters
// or another result class cannot use this macro.
RAVEX_RETORNO_CALL(ImportarViagem, Viagem, Viagem)
RAVEX_RETORNO_CALL(ImportarVendedor, Pessoa, Vendedor)
RAVEX_RETORNO_CALL(ImportarGerente, Pessoa, Gerente)
RAVEX_RETORNO_CALL(ImportarSupervisor, Pessoa, Supervisor)
RAVEX_RETORNO_CALL(ImportarPromotor, Pessoa, Promotor)
RAVEX_RETORNO_CALL(ImportarMotorista, Motorista, Motorista)
RAVEX_RETORNO_CALL(ImportarCliente, Cliente, Cliente)
RAVEX_RETORNO_CALL(ImportarTransportadora, Transportadora, Transportadora)
RAVEX_RETORNO_CALL(ImportarProduto, Produto, Produto)
RAVEX_RETORNO_CALL(ImportarRoteiroViagem, RoteiroViagem, Roteiro)
RAVEX_RETORNO_CALL(ImportarViagemFaturada, Viagem, Viagem)
RAVEX_RETORNO_CALL(ImportarViagemPlanejada, ViagemPlanejada, ViagemPlanejada)

void SiviraFullWebServiceSoap::GravarLog(const QString& Login, const QString& Senha, const QString& Texto,
                                         const QString& Arquivo)
{
    // Arquivo is sent as the text given; no file is opened here.
    RAVEX_CALL(GravarLog).arg("Texto", Texto).arg("Arquivo", Arquivo);
    // No reply object is read, so a failure can reach the caller only as an exception.
    call.invokeVoid();
}

// Gives back an array by value where most other calls give a pointer, so the caller has no null
// result to test for.
ArrayOfRetornoDevolucao2 SiviraFullWebServiceSoap::RetornarViagemDevolucao(const QString& Login, const QString& Senha,
                                                                           const QString& CNPJEmissor, bool viagemFechadas,
                                                                           bool viagensCanceladas, std::int32_t periodoHoras)
{
    // The two flags go out as bool and the period as a 32-bit integer, without being turned into
    // text here.
    RAVEX_CALL(RetornarViagemDevolucao)
        .arg("CNPJEmissor", CNPJEmissor)
        .arg("viagemFechadas", viagemFechadas)
        .arg("viagensCanceladas", viagensCanceladas)
        .arg("periodoHoras", periodoHoras);
    return call.invokeValue<ArrayOfRetornoDevolucao2>();
}

// Anomalia is a free text in this call and has nothing to do with the contract class Anomalia that
// RetornarAnomalias delivers.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::CancelarViagem(const QString& Login, const QString& Senha,
                                                                   std::int32_t IdViagem, const QString& Identificador,
                                                                   const QString& Cnpj, const QString& Anomalia)
{
    RAVEX_CALL(CancelarViagem)
        .arg("IdViagem", IdViagem)
        .arg("Identificador", Identificador)
        .arg("Cnpj", Cnpj)
        .arg("Anomalia", Anomalia);
    return call.invokeObject<Retorno2>();
}

// InicioPeriodo and FimPeriodo remain the caller's objects. They are handed over as pointers, so
// they are needed until invokeValue has returned.
ArrayOfIndicadores SiviraFullWebServiceSoap::ConsultaIndicadores(const QString& Login, const QString& Senha,
                                                                 std::int32_t IdUnidade, const QString& TipoRetorno,
                                                                 const QString& CNPJTransportadora,
                                                                 TXSDateTime* InicioPeriodo, TXSDateTime* FimPeriodo)
{
    RAVEX_CALL(ConsultaIndicadores)
        .arg("IdUnidade", IdUnidade)
        .arg("TipoRetorno", TipoRetorno)
        .arg("CNPJTransportadora", CNPJTransportadora)
        .arg("InicioPeriodo", InicioPeriodo)
        .arg("FimPeriodo", FimPeriodo);
    return call.invokeValue<ArrayOfIndicadores>();
}

// Sends the same parameters as RetornarViagemDevolucao, but names another operation and reads
// entries of class Anomalia.
ArrayOfAnomalia2 SiviraFullWebServiceSoap::RetornarAnomalias(const QString& Login, const QString& Senha,
                                                             const QString& CNPJEmissor, bool viagemFechadas,
                                                             bool viagensCanceladas, std::int32_t periodoHoras)
{
    RAVEX_CALL(RetornarAnomalias)
        .arg("CNPJEmissor", CNPJEmissor)
        .arg("viagemFechadas", viagemFechadas)
        .arg("viagensCanceladas", viagensCanceladas)
        .arg("periodoHoras", periodoHoras);
    // ArrayOfAnomalia2 is the type RegistraRavex ties to the external name ArrayOfAnomalia; the
    // unsuffixed array is a type of its own.
    return call.invokeValue<ArrayOfAnomalia2>();
}

// Has no viagensCanceladas parameter, unlike the two similar queries; adding one here would send a
// name the interface table does not list for this operation.
ArrayOfNotaEntregue2 SiviraFullWebServiceSoap::RetornarNFsEntregues(const QString& Login, const QString& Senha,
                                                                    const QString& CNPJEmissor, bool viagemFechadas,
                                                                    std::int32_t periodoHoras)
{
    RAVEX_CALL(RetornarNFsEntregues)
        .arg("CNPJEmissor", CNPJEmissor)
        .arg("viagemFechadas", viagemFechadas)
        .arg("periodoHoras", periodoHoras);
    return call.invokeValue<ArrayOfNotaEntregue2>();
}

// Shares parameter and result class with ConsultarPlacaDisponivel; the operation name is what
// separates them.
std::unique_ptr<StatusVeiculo2> SiviraFullWebServiceSoap::RetornarStatusVeiculo(const QString& Login, const QString& Senha,
                                                                                const QString& Placa)
{
    RAVEX_CALL(RetornarStatusVeiculo).arg("Placa", Placa);
    return call.invokeObject<StatusVeiculo2>();
}

// The answer has to be read from the members of the StatusVeiculo2, as the method itself turns
// nothing into a yes or no.
std::unique_ptr<StatusVeiculo2> SiviraFullWebServiceSoap::ConsultarPlacaDisponivel(const QString& Login,
                                                                                   const QString& Senha,
                                                                                   const QString& Placa)
{
    RAVEX_CALL(ConsultarPlacaDisponivel).arg("Placa", Placa);
    return call.invokeObject<StatusVeiculo2>();
}

// Lists one parameter fewer than CancelarViagem: Cnpj is absent, both here and in the interface
// table.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::CancelarViagemPlanejada(const QString& Login, const QString& Senha,
                                                                            std::int32_t IdViagem,
                                                                            const QString& Identificador,
                                                                            const QString& Anomalia)
{
    RAVEX_CALL(CancelarViagemPlanejada)
        .arg("IdViagem", IdViagem)
        .arg("Identificador", Identificador)
        .arg("Anomalia", Anomalia);
    return call.invokeObject<Retorno2>();
}

// Builds a binding in three steps: settle the address, obtain a remote object, and check the
// registration before the binding is made. The mode then decides whether the address goes to the
// description fields or to the remote object.
std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL, const QString& Addr,
                                                                      std::shared_ptr<soap::THTTPRIO> HTTPRIO)
{
    QString endereco = Addr;
    // Addr is taken as a description address with UseWSDL and as the service address without it,
    // so the fallback has to follow the same choice.
    if (endereco.isEmpty())
        endereco = UseWSDL ? EnderecoDescricaoRavex() : NamespaceRavex();
    // A remote object of our own is freed with the last reference to the binding (or here,
    // when the binding cannot be had); one handed in stays the caller's to share.
    auto rio = HTTPRIO ? std::move(HTTPRIO) : std::make_shared<soap::THTTPRIO>();
    // Without this check a binding could be handed out for an interface that has no entry in the
    // registry. RegistraRavex makes that entry.
    if (!soap::invRegistry().entry(SiviraFullWebServiceSoap_Info))
        throw soap::SoapError("Interface not supported: SiviraFullWebServiceSoap");
    auto servico = std::make_shared<SiviraFullWebServiceSoap>(std::move(rio));
    if (UseWSDL) {
        // In this mode the address is kept on the binding together with the service and port
        // names; the remote object's URL is not set here.
        servico->WSDLLocation = endereco;
        servico->Service = QStringLiteral("SiviraFullWebService");
        servico->Port = QStringLiteral("SiviraFullWebServiceSoap12");
    } else {
        // This changes the remote object itself. If the caller passed one in, its previous URL is
        // replaced for everyone who shares it.
        servico->rio().URL = endereco;
    }
    return servico;
}

// Fills two registries: the interfaces with their call settings, then the contract classes and
// arrays with their XML names. The namespace is read once at the top, so all entries agree on it
// even if the setting changes later.
void RegistraRavex()
{
    const std::string ns = NamespaceRavex().toStdString();
    soap::TInvokableClassRegistry& interfaces = soap::invRegistry();
    interfaces.RegisterInterface(SiviraFullWebServiceSoap_Info, ns, "utf-8");
    // The operation name takes the place of the marker, so Autenticar in a namespace N gives
    // N/Autenticar. The slash is added here, so the setting should not end with one.
    interfaces.RegisterDefaultSOAPAction(SiviraFullWebServiceSoap_Info, ns + "/%operationName%");
    interfaces.RegisterInvokeOptions(SiviraFullWebServiceSoap_Info, soap::ioDocument);
    // The HTTP bindings share the namespace and encoding but get an empty SOAPAction and no
    // document option, as both of those belong to SOAP calls.
    for (const soap::InterfaceInfo* http : {&SiviraFullWebServiceHttpGet_Info, &SiviraFullWebServiceHttpPost_Info}) {
        interfaces.RegisterInterface(*http, ns, "utf-8");
        interfaces.RegisterDefaultSOAPAction(*http, "");
    }

    soap::TRemotableTypeRegistry& tipos = soap::remTypeRegistry();
    // Registers a class under its C++ name. The second argument is needed only where the XML name
    // differs, as with Retorno2, whose external name is Retorno.
    auto classe = [&](const soap::ClassInfo& info, std::string_view externo = {}) {
        tipos.RegisterXSClass(info, ns, info.name, externo);
    };
    // Does the same for array types, which are described by an ArrayInfo instead of a ClassInfo.
    auto lista = [&](const soap::ArrayInfo& info, std::string_view externo = {}) {
        tipos.RegisterXSInfo(info, ns, info.name, externo);
    };
    // Records the element name of an array member's entries. For member Table and name Table1 the
    // stored text is [ArrayItemName="Table1"]. The member has to be spelled as in the class's
    // member table, and in the calls below the class itself is registered first.
    auto item = [&](const soap::ClassInfo& info, std::string_view membro, const char* nome) {
        tipos.RegisterExternalPropName(info, membro, std::string("[ArrayItemName=\"") + nome + "\"]");
    };
    classe(sgrRetornaReservasClienteResult2::staticClassInfo(), "sgrRetornaReservasClienteResult");
    classe(ReturnDataset::staticClassInfo());
    // Both data set classes stand for the same XML type ReturnDataset, so only the suffixed one
    // needs an external name.
    classe(ReturnDataset2::staticClassInfo(), "ReturnDataset");
    // The null pointer only carries the array type to talvoTypeInfo; there is no array object
    // behind it.
    lista(talvoTypeInfo(static_cast<const ArrayOfEntrega*>(nullptr)));
    lista(talvoTypeInfo(static_cast<const ArrayOfTable1*>(nullptr)));
    classe(sgrRetornaReservasCliente::staticClassInfo());
    item(sgrRetornaReservasCliente::staticClassInfo(), "Table", "Table1");
    classe(sgrRetornaReservasClienteResult::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfDestinatarioProgramacao*>(nullptr)));
    classe(sgrAdicionarProgramacaoResult::staticClassInfo());
    // The suffixed class with the members takes the external name Retorno, and the element class
    // that follows is entered under that same name as its own. The other suffixed pairs below work
    // alike.
    classe(Retorno2::staticClassInfo(), "Retorno");
    classe(Retorno::staticClassInfo());
    classe(Table1::staticClassInfo());
    classe(sgrCancelaProgramacaoResult2::staticClassInfo(), "sgrCancelaProgramacaoResult");
    classe(sgrCancelaProgramacaoResult::staticClassInfo());
    classe(sgrEditarProgramacaoResult::staticClassInfo());
    classe(programacao::staticClassInfo());
    // Entries of destinatarios are named after their class, DestinatarioProgramacao, not after the
    // member.
    item(programacao::staticClassInfo(), "destinatarios", "DestinatarioProgramacao");
    classe(DestinatarioProgramacao::staticClassInfo());
    classe(Viagem::staticClassInfo());
    // Two distinct array types over the same entry class share the XML name ArrayOfAnomalia. The
    // suffixed one is the result type of RetornarAnomalias.
    lista(talvoTypeInfo(static_cast<const ArrayOfAnomalia2*>(nullptr)), "ArrayOfAnomalia");
    lista(talvoTypeInfo(static_cast<const ArrayOfAnomalia*>(nullptr)));
    lista(talvoTypeInfo(static_cast<const ArrayOfItemAnomalia*>(nullptr)));
    classe(Anomalia::staticClassInfo());
    item(Anomalia::staticClassInfo(), "ItensDevolvidos", "ItemAnomalia");
    classe(CoordenadaRoteiro::staticClassInfo());
    classe(Indicadores::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfCoordenadaRoteiro*>(nullptr)));
    classe(RoteiroViagem::staticClassInfo());
    item(RoteiroViagem::staticClassInfo(), "Coordenadas", "CoordenadaRoteiro");
    lista(talvoTypeInfo(static_cast<const ArrayOfEntregaPlanejada*>(nullptr)));
    classe(ViagemPlanejada::staticClassInfo());
    // Concerns the Entregas of ViagemPlanejada, whose entries are EntregaPlanejada; Viagem has a
    // member of the same name with entries of class Entrega.
    item(ViagemPlanejada::staticClassInfo(), "Entregas", "EntregaPlanejada");
    classe(EntregaPlanejada::staticClassInfo());
    classe(StatusVeiculo2::staticClassInfo(), "StatusVeiculo");
    classe(StatusVeiculo::staticClassInfo());
    classe(ItemAnomalia::staticClassInfo());
    // Follows the pattern of the anomaly arrays: RetornarNFsEntregues returns the suffixed type,
    // so that one has to lead to the unsuffixed XML name.
    lista(talvoTypeInfo(static_cast<const ArrayOfNotaEntregue2*>(nullptr)), "ArrayOfNotaEntregue");
    lista(talvoTypeInfo(static_cast<const ArrayOfNotaEntregue*>(nullptr)));
    classe(NotaEntregue::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfIndicadores*>(nullptr)));
    classe(Pessoa::staticClassInfo());
    classe(Motorista::staticClassInfo());
    classe(Item::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfNotaFiscal*>(nullptr)));
    classe(Entrega::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfItem*>(nullptr)));
    classe(NotaFiscal::staticClassInfo());
    lista(talvoTypeInfo(static_cast<const ArrayOfItemDevolucao*>(nullptr)));
    classe(RetornoDevolucao::staticClassInfo());
    // Anomalia has a member of the same name, but its entries are ItemAnomalia; the pair of class
    // and member keeps the two item names apart.
    item(RetornoDevolucao::staticClassInfo(), "ItensDevolvidos", "ItemDevolucao");
    classe(ItemDevolucao::staticClassInfo());
    // The result type of RetornarViagemDevolucao, mapped to the XML name without the suffix.
    lista(talvoTypeInfo(static_cast<const ArrayOfRetornoDevolucao2*>(nullptr)), "ArrayOfRetornoDevolucao");
    lista(talvoTypeInfo(static_cast<const ArrayOfRetornoDevolucao*>(nullptr)));
    classe(Cliente::staticClassInfo());
    classe(Transportadora::staticClassInfo());
    classe(Produto::staticClassInfo());
}

} // namespace talvo::integrations::ravex
