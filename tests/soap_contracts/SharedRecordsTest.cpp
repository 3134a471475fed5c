// The shared records of the fiscal units (loads, ships and ports, drivers, parties, fleet,
// freight values and taxes, manifests, occurrences), the CT-e unit's freight bills with
// what they hold and what the service does around them, the NF-e unit's invoices, products
// and orders, and the envelopes and pages the services answer with: every class each unit
// declares, its registration, and a round trip of an instance with every member written,
// checked against the member tables of the service rather than against the classes' own tables.

#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCTe/Cadastros.h"
#include "soap_contracts/WSCargas/Servico.h"
#include "soap_contracts/WSCTe/Conhecimentos.h"
#include "soap_contracts/WSCTe/Retornos.h"
#include "soap_contracts/WSMDFe/Cadastros.h"
#include "soap_contracts/WSMDFe/Retornos.h"
#include "soap_contracts/WSNFe/Cadastros.h"
#include "soap_contracts/WSNFe/NotasFiscais.h"
#include "soap_contracts/WSNFe/Retornos.h"
#include "soap_contracts/WSCTe/WSCTe.h"
#include "soap_contracts/WSMDFe/WSMDFe.h"
#include "soap_contracts/WSNFe/WSNFe.h"

#include "platform/soap/Converter.h"
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace talvo::soap;
namespace xml = talvo::xml;

// Objects allocated and not yet freed while a fixture is counted: destroying a deep record
// must bring it back to where it was, nothing lost and nothing freed twice.
namespace {
// Checks SOAP contract classes against two tables kept here: tiposXml() lists the members of each
// XML type, and classes() ties a unit's contract and element class to one of those types. The
// registration tests and the general round trip walk classes(), fetching member lists through
// tipoXml() where they need them. The other tests build records by hand or start from literal XML,
// then compare exact text and the classes read. The fixture fills the program's registry before
// the first test, and escreve() always writes with that registry. The replaced new and delete keep
// a per-thread balance that a single test switches on.
thread_local bool contandoAlocacoes = false;
// A balance rather than a total: each counted new adds one and each counted delete takes one away.
// Being thread_local, it ignores what other threads allocate meanwhile. It can go below zero if
// memory obtained before counting began is released while counting is on.
thread_local long alocacoesVivas = 0;
} // namespace

// Replaces the global allocation function for the whole test program, so containers, strings and
// records allocated through plain new all pass here. The default array form of new calls this one
// too, which brings arrays into the same balance. It must stay paired with the deletes below,
// since they release with free.
void* operator new(std::size_t n)
{
    // malloc may answer a request for zero bytes with null, which the next check would take for
    // exhausted memory. Asking for one byte instead keeps the rule that new returns a usable,
    // non-null pointer even for size 0.
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    // Counted only once the memory has been obtained. An allocation that throws bad_alloc
    // therefore leaves the balance as it was, with no delete needed to even it out.
    if (contandoAlocacoes)
        ++alocacoesVivas;
    return p;
}
// Counterpart of the replaced new. The memory came from malloc, so it has to go back through free;
// leaving the library's own delete in place would mix two allocators.
void operator delete(void* p) noexcept
{
    // Deleting a null pointer is legal and matches no counted allocation, so it must not lower the
    // balance. Without the test on p, a destructor that deletes an empty member would push the
    // count to -1 with nothing wrong.
    if (p && contandoAlocacoes)
        --alocacoesVivas;
    // Runs whether or not counting is on, because memory allocated while the flag was up may be
    // released after it went down and the reverse. free accepts null, so no second check is
    // needed.
    std::free(p);
}
// The sized form, which compilers may call when they know the size of the object. It only forwards
// to the unsized delete, so the balance moves once per release whichever form is chosen.
void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

namespace {

// These strings live at namespace scope for the whole run, because the tables below keep their
// addresses and references instead of copies. The tables are local statics filled on first call,
// which happens inside a test, after these have been built. For the root namespace no type is
// listed in tiposXml(), so members that point here are written as empty elements by preenche().
const std::string Raiz = dataContractNamespace("Dominio.ObjetosDeValor");
// Used as the namespace of the type Endereco. tiposXml() has no entry under it, so tipoXml()
// answers null for an address and the general round trip carries the address element without any
// content.
const std::string Localidade = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
const std::string Carga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
const std::string Pessoas = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
const std::string Frota = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
const std::string Frete = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
const std::string Icms = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ICMS");
const std::string Iss = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ISS");
// Financeiro and Contabil both define a type called CentroResultado, the first with Codigo and
// Descricao, the second with CodigoIntegracao and Valor. That is why types are looked up by
// namespace and name together, never by name alone.
const std::string Financeiro = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Financeiro");
const std::string Contabil = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
const std::string Escrituracao = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
const std::string MDFe = dataContractNamespace("Dominio.ObjetosDeValor.MDFe");
const std::string WebService = dataContractNamespace("Dominio.ObjetosDeValor.WebService");
const std::string WebServiceMDFe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.MDFe");
const std::string Ocorrencia = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Ocorrencia");
// Three namespaces serve the freight bills and share type names: Observacao exists here and in
// EmbarcadorCTe with different members, while CTe and CTeComplementar exist in both EmbarcadorCTe
// and WebServiceCTe. Swapping one constant for another still compiles but picks another member
// list.
const std::string CTeNs = dataContractNamespace("Dominio.ObjetosDeValor.CTe");
const std::string EmbarcadorCTe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
const std::string WebServiceCTe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe");
// NotaFiscal is defined under this namespace, under EmbarcadorCTe and under WebServiceCarga, each
// time with its own members. The entry in tiposXml() must therefore name the right constant for
// the class it is checked against.
const std::string EmbarcadorNFe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
const std::string WebServiceNFe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.NFe");
const std::string WebServiceCarga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
const std::string PedidoNs = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pedido");
const std::string Produtos = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Produtos");
const std::string FilialNs = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Filial");
const std::string WebServicePedido = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Pedido");
// Namespace of the answer envelopes and the pages inside them. The records they carry keep their
// own namespaces, so in the expected texts a page needs no prefix inside its envelope while its
// items do.
const std::string ZevWebService = dataContractNamespace("ZEV.WebService");
// Namespace of the items in lists of plain values. The helpers LS and LI combine it with the item
// names "string" and "int", so such a list is written as a member of its own type holding items of
// this namespace.
const std::string Arrays(SerializationArraysNamespace);

// A member as the service's member tables give it: name, kind, flags; for an enumeration a
// value of it, for a contract or a list of contracts the XML type of the element, for a
// list its item name.
enum class Tipo {
    // The last four kinds hold other elements, and preenche() treats them apart from the plain
    // ones. A kind added here falls into the default of tipoNoFio(), which expects an array, and
    // into the default of valorDe(), which gives an empty text, so both switches need a case of
    // their own for it.
    Texto, Inteiro, Longo, Real, Logico, Decimal, DataHora, Enumeracao, Contrato, ListaTexto, ListaInteiro, ListaContratos
};
// An aggregate that the one-letter helpers below fill by position, so the order of the fields is
// part of their contract. Fields a kind doesn't use keep their defaults, and the tests read those
// defaults as "not applicable".
struct Membro {
    // Serves both as the element name written into the input XML and as the property name expected
    // in the class, compared character by character. Odd spellings in the table are therefore
    // deliberate data and must match the class exactly.
    const char* nome;
    Tipo tipo;
    // Decides which flag the registration test expects on the property: OptNil when true, Opt when
    // false. It doesn't influence the XML that preenche() builds, where a nillable member gets a
    // value like any other.
    bool nillable;
    // Filled for enumerations only, with one value name that the enumeration knows. The round trip
    // sends it as text, so a name unknown to the enumeration of any unit using the type would make
    // that unit's read fail.
    const char* valor = "";
    // A pointer so that plain members can go without one. preenche() dereferences it for contracts
    // and lists only, which the helpers C, LS, LI and LC always supply with the address of a
    // namespace constant.
    const std::string* ns = nullptr;
    // Together with ns this is the key given to tipoXml() for the nested record. It stays empty
    // for lists of texts and integers, whose items have no member table.
    const char* xmlTipo = "";
    // Empty for anything but a list. The registration test uses its first character as the switch:
    // a non-empty name must be registered as the item name of the member, an empty one requires
    // that none is registered.
    const char* item = "";
    // Returns a changed copy, which lets a table row mark a single member as nillable in place:
    // I("Coluna").nil() starts as an integer with nillable false and ends in the table with true,
    // so OptNil is expected instead of Opt. The object it is called on stays untouched.
    Membro nil() const
    {
        Membro m = *this;
        m.nillable = true;
        return m;
    }
};
// Text members are nillable in these contracts, so the flag is already true here and no row needs
// to add nil() to one.
Membro S(const char* n) { return {n, Tipo::Texto, true}; }
// Plain numbers start as not nillable; the few that may arrive as nil say so in the table with
// nil(). The same default holds for the helpers of the other value kinds below.
Membro I(const char* n) { return {n, Tipo::Inteiro, false}; }
Membro L(const char* n) { return {n, Tipo::Longo, false}; }
// A floating-point number, expected as Kind::Double and not as a decimal. The tables use it for
// Emitente of CTeSubstituicao and Ferrovia of ModalFerroviarioFerrovia.
Membro R(const char* n) { return {n, Tipo::Real, false}; }
Membro B(const char* n) { return {n, Tipo::Logico, false}; }
// In the classes a decimal member holds a pointer to a TXSDecimal, yet its flag is the plain one
// unless the row adds nil(). Holding a pointer and being nillable are separate matters here.
Membro D(const char* n) { return {n, Tipo::Decimal, false}; }
// For members carried as a date-time value. Many dates of these contracts travel as text and are
// declared with S instead, such as DataEmissao of the CTe in WebServiceCTe, so a date-like name
// alone doesn't tell which helper applies.
Membro T(const char* n) { return {n, Tipo::DataHora, false}; }
// The value has to be known to the enumeration in each unit that has the type, because one table
// entry feeds all of them. Example: E("Unidade", "KG") puts the text KG into the element and
// expects it back unchanged.
Membro E(const char* n, const char* valor) { return {n, Tipo::Enumeracao, false, valor}; }
// Stores the address of the namespace argument, so callers must pass one of the constants above; a
// temporary string would leave the table pointing at freed memory. A contract member is nillable
// by default.
Membro C(const char* n, const std::string& ns, const char* xmlTipo) { return {n, Tipo::Contrato, true, "", &ns, xmlTipo}; }
// A list of texts: the member element belongs to the declaring type, its items are called "string"
// and lie in the Arrays namespace. No XML type is given, which is why preenche() writes the item's
// text directly.
Membro LS(const char* n) { return {n, Tipo::ListaTexto, true, "", &Arrays, "", "string"}; }
// Same shape as the text list with items called "int". In the classes such a list holds the
// numbers themselves and no records, so nothing in it has to be freed item by item.
Membro LI(const char* n) { return {n, Tipo::ListaInteiro, true, "", &Arrays, "", "int"}; }
// A list of records needs two names: xmlTipo finds the members of the item through tipoXml(),
// while item is the element name each entry bears on the wire and the name the registry must know.
// As with C, the address of ns is kept.
Membro LC(const char* n, const std::string& ns, const char* xmlTipo, const char* item)
{
    return {n, Tipo::ListaContratos, true, "", &ns, xmlTipo, item};
}

// One entry per pair of namespace and name. The reference member keeps the struct copyable, as the
// vector's initialiser list needs, but not assignable, so entries are set once and not replaced
// afterwards.
struct TipoXml {
    // Refers to a namespace constant of this file and doesn't own it. Comparisons go by string
    // content, so equality doesn't depend on which constant object was used.
    const std::string& ns;
    const char* nome;
    // The order is checked, not just the names: the registration test compares position i here
    // with property i of the class, and preenche() writes the elements in this sequence.
    std::vector<Membro> membros;
};

// Every XML type of these records, members in wire order.
const std::vector<TipoXml>& tiposXml()
{
    // Filled on the first call and kept until the program ends. Nested types are given by name and
    // found on demand, so types may refer to themselves, as Veiculo does through Reboques. Wire
    // order goes by character code, as in Motorista: CPF stands before CategoriaCNH because P
    // sorts before a, and tipoMotorista comes last because small letters follow capitals.
    static const std::vector<TipoXml> tipos = {
    {Carga, "TipoOperacao",
     {B("Atualizar"),
      B("BloquearEmissaoDeEntidadeSemCadastro"),
      B("BloquearEmissaoDosDestinatario"),
      LS("CNPJsDaOperacao"),
      LS("CNPJsDestinatariosNaoAutorizados"),
      S("CodigoIntegracao"),
      S("Descricao"),
      E("ModalPropostaMultimodal", "PortoPorta"),
      E("TipoCobrancaMultimodal", "BLLongoCurso"),
      E("TipoPropostaMultimodal", "CargaFechada"),
      E("TipoServicoMultimodal", "Normal")}},
    {Carga, "TipoCargaEmbarcador",
     {LS("CNPJsDoTipoCargaNoEmbarcador"),
      S("ClasseONU"),
      S("CodigoIntegracao"),
      S("CodigoPSNONU"),
      S("Descricao"),
      S("ObservacaoONU"),
      S("SequenciaONU")}},
    {Carga, "ModeloVeicular",
     {S("CodigoAgrupamentoCarga"),
      S("CodigoIntegracao"),
      I("CodigoInterno"),
      S("Descricao"),
      LC("DivisaoCapacidade", Carga, "DivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular"),
      D("QuantidadeExtraExcedenteTolerado"),
      E("TipoModeloVeicular", "Todos")}},
    {Carga, "DivisaoCapacidadeModeloVeicular",
     {D("Capacidade"),
      I("Codigo"),
      I("Coluna").nil(),
      S("Descricao"),
      I("Piso").nil(),
      C("UnidadeDeMedida", Carga, "UnidadeDeMedida")}},
    {Carga, "UnidadeDeMedida",
     {I("Codigo"),
      S("Descricao"),
      E("UnidadeMedida", "KG")}},
    {Carga, "CargaPedidoProduto",
     {S("NumeroLotePedidoProdutoLote"),
      D("PesoTotalEmbalagem"),
      D("PesoUnitario"),
      S("Produto"),
      D("Quantidade"),
      D("QuantidadePlanejada"),
      D("Valor"),
      D("ValorUnitario")}},
    {Carga, "CentroCusto",
     {S("CodigoIntegracao"),
      S("Descricao")}},
    {Carga, "PropostaComercial",
     {I("CodigoIntegracao"),
      S("Descricao")}},
    {Carga, "Averbacao",
     {S("CNPJResponsavel"),
      S("CNPJSeguradora"),
      S("NomeSeguradora"),
      S("NumeroApolice"),
      S("NumeroAverbacao")}},
    {Carga, "Anexo",
     {S("Arquivo"),
      S("Extensao"),
      S("Nome")}},
    {Carga, "Navio",
     {B("Atualizar"),
      I("Codigo"),
      S("CodigoDocumento"),
      S("CodigoEmbarcacao"),
      S("CodigoIMO"),
      S("CodigoIRIN"),
      I("CodigoIntegracao"),
      S("Descricao"),
      B("InativarCadastro"),
      E("TipoEmbarcacao", "Alvarenga")}},
    {Carga, "Porto",
     {B("AtivarDespachanteComoConsignatario"),
      B("Atualizar"),
      I("Codigo"),
      S("CodigoDocumento"),
      S("CodigoIATA"),
      I("CodigoIntegracao"),
      S("CodigoMercante"),
      S("Descricao"),
      I("DiasAntesDoPodParaEnvioDaDocumentacao").nil(),
      C("Empresa", Pessoas, "Empresa"),
      B("InativarCadastro"),
      C("Localidade", Localidade, "Endereco"),
      I("QuantidadeHorasFaturamentoAutomatico")}},
    {Carga, "TerminalPorto",
     {B("Atualizar"),
      I("Codigo"),
      S("CodigoDocumento"),
      I("CodigoIntegracao"),
      S("CodigoMercante"),
      S("CodigoObservacaoContribuinte"),
      S("CodigoTerminal"),
      S("Descricao"),
      B("InativarCadastro"),
      C("Porto", Carga, "Porto"),
      I("QuantidadeDiasEnvioDocumentacao"),
      C("Terminal", Pessoas, "Pessoa")}},
    {Carga, "Viagem",
     {B("Atualizar"),
      I("Codigo"),
      I("CodigoIntegracao"),
      S("DataDeadLine"),
      S("DataPrevisaoChegadaNavio"),
      S("DataPrevisaoSaidaNavio"),
      S("Descricao"),
      E("Direcao", "Norte"),
      B("ETAConfirmado"),
      B("ETSConfirmado"),
      B("InativarCadastro"),
      C("Navio", Carga, "Navio"),
      I("NumeroViagem"),
      C("PortoAtracacao", Carga, "Porto"),
      LC("Schedules", Carga, "Schedule", "Schedule"),
      C("TerminalAtracacao", Carga, "TerminalPorto")}},
    {Carga, "Schedule",
     {B("Atualizar"),
      S("DataDeadLine"),
      S("DataPrevisaoChegadaNavio"),
      S("DataPrevisaoSaidaNavio"),
      B("ETAConfirmado"),
      B("ETSConfirmado"),
      B("InativarCadastro"),
      C("PortoAtracacao", Carga, "Porto"),
      C("TerminalAtracacao", Carga, "TerminalPorto")}},
    {Carga, "Transbordo",
     {I("CodigoIntegracao"),
      C("Navio", Carga, "Navio"),
      C("Porto", Carga, "Porto"),
      I("Sequencia"),
      C("Terminal", Carga, "TerminalPorto"),
      C("Viagem", Carga, "Viagem")}},
    {Carga, "Container",
     {B("Atualizar"),
      I("Codigo"),
      I("CodigoIntegracao"),
      D("DencidadeProduto"),
      S("Descricao"),
      B("InativarCadastro"),
      S("Lacre1"),
      S("Lacre2"),
      S("Lacre3"),
      S("Numero"),
      D("PesoLiquido"),
      I("Tara"),
      C("TipoContainer", Carga, "TipoContainer"),
      E("TipoPropriedade", "Proprio"),
      D("Volume")}},
    {Carga, "TipoContainer",
     {B("Atualizar"),
      I("Codigo"),
      S("CodigoDocumento"),
      I("CodigoIntegracao"),
      S("Descricao"),
      S("FFE"),
      B("InativarCadastro"),
      D("MetrosCubicos"),
      D("PesoLiquido"),
      D("PesoMaximo"),
      S("TEU"),
      D("Tara"),
      D("Valor")}},
    {Carga, "Motorista",
     {B("Ativo").nil(),
      S("CPF"),
      S("CategoriaCNH"),
      I("Codigo"),
      S("CodigoIntegracao"),
      C("DadosBancarios", Pessoas, "DadosBancarios"),
      S("DataAdmissao"),
      S("DataEmissaoRG"),
      S("DataHabilitacao"),
      S("DataNascimento"),
      S("DataSuspensaoFim"),
      S("DataSuspensaoInicio"),
      S("DataValidadeGR"),
      S("DataVencimentoHabilitacao"),
      S("Email"),
      C("Endereco", Localidade, "Endereco"),
      E("Escolaridade", "EnsinoFundamental").nil(),
      E("EstadoCivil", "Solteiro").nil(),
      S("EstadoRG"),
      LC("ListaContatos", Carga, "MotoristaContato", "MotoristaContato"),
      LC("ListaDadosBancarios", Pessoas, "DadosBancarios", "DadosBancarios"),
      S("MotivoBloqueio"),
      S("Nome"),
      S("NumeroCartao"),
      S("NumeroHabilitacao"),
      S("NumeroPISPASEP"),
      E("OrgaoEmissorRG", "SSP").nil(),
      S("RG"),
      C("Transportador", Pessoas, "Empresa"),
      E("tipoMotorista", "Proprio")}},
    {Carga, "MotoristaContato",
     {S("CPF"),
      S("DataNascimento"),
      S("Email"),
      S("Nome"),
      S("Telefone"),
      E("TipoParentesco", "Outro")}},
    {Pessoas, "Pessoa",
     {B("AdicionarComoOutroEndereco"),
      B("AtualizarEnderecoPessoa"),
      S("CNAE"),
      S("CPFCNPJ"),
      B("Cliente"),
      B("ClienteExterior"),
      S("Codigo"),
      I("CodigoAtividade"),
      S("CodigoCategoria"),
      S("CodigoDocumento"),
      S("CodigoDocumentoFornecedor"),
      S("CodigoIntegracao"),
      C("DadosBancarios", Pessoas, "DadosBancarios"),
      S("Email"),
      S("EmailFatura"),
      C("Endereco", Localidade, "Endereco"),
      B("ExigeAgendamento").nil(),
      B("ExigirNumeroControleCliente"),
      B("ExigirNumeroNumeroReferenciaCliente"),
      B("Fornecedor"),
      B("GerarCIOT").nil(),
      C("GrupoPessoa", Pessoas, "GrupoPessoa"),
      S("IM"),
      B("InativarCliente"),
      E("IndicadorIE", "ContribuinteIsento").nil(),
      C("MesoRegiao", WebService, "MesoRegiao"),
      B("NaoEObrigatorioInformarNfeNaColeta").nil(),
      B("NaoEnviarParaDocsys"),
      B("NaoExigePreenchimentoDeChecklistEntrega").nil(),
      S("NomeFantasia"),
      S("NumeroCUITRUIT"),
      S("NumeroCartaoCIOT"),
      S("Observacao"),
      E("ParametroRateioFormulaExclusivo", "peso"),
      S("RGIE"),
      S("RNTRC"),
      I("RaioEmMetros"),
      S("RazaoSocial"),
      E("RegimeTributario", "SimplesNacional"),
      E("TipoEmissaoCTeDocumentosExclusivo", "EmitePorPedidoAgrupado"),
      E("TipoFavorecidoCIOT", "Motorista").nil(),
      E("TipoPagamentoCIOT", "Cartao").nil(),
      E("TipoPessoa", "Juridica")}},
    {Pessoas, "Empresa",
     {I("Atividade"),
      B("Ativo").nil(),
      S("CNPJ"),
      C("Certificado", Pessoas, "Certificado"),
      S("CodigoDocumento"),
      S("CodigoIntegracao"),
      C("DadosBancarios", Pessoas, "DadosBancarios"),
      S("Emails"),
      B("EmissaoDocumentosForaDoSistema"),
      C("Endereco", Localidade, "Endereco"),
      S("IE"),
      S("InscricaoMunicipal"),
      S("InscricaoST"),
      B("LiberacaoParaPagamentoAutomatico"),
      S("NomeFantasia"),
      S("RNTRC"),
      S("RazaoSocial"),
      E("RegimeTributario", "SimplesNacional"),
      B("SimplesNacional")}},
    {Pessoas, "Certificado",
     {B("CertificadoAtivo"),
      T("DataFim"),
      T("DataInicio")}},
    {Pessoas, "DadosBancarios",
     {S("Agencia"),
      C("Banco", Pessoas, "Banco"),
      S("DigitoAgencia"),
      S("NumeroConta"),
      C("PortadorConta", Pessoas, "Pessoa"),
      E("TipoContaBanco", "Corrente")}},
    {Pessoas, "Banco",
     {S("CodigoBanco"),
      S("NomeBanco")}},
    {Pessoas, "GrupoPessoa",
     {S("CodigoIntegracao"),
      S("Descricao"),
      LC("ModelosVeiculares", Carga, "ModeloVeicular", "ModeloVeicular"),
      LC("TiposOperacaoes", Carga, "TipoOperacao", "TipoOperacao")}},
    {Frota, "Veiculo",
     {LC("Anexos", Carga, "Anexo", "Anexo"),
      I("AnoFabricacao"),
      I("AnoModelo"),
      B("Ativo"),
      I("CapacidadeKG"),
      I("CapacidadeM3"),
      D("CapacidadeMaximaTanque"),
      C("CentroResultado", Financeiro, "CentroResultado"),
      I("Codigo"),
      S("Cor"),
      S("DataAquisicao"),
      S("DataRetiradaCtrn"),
      S("DataSuspensaoFim"),
      S("DataSuspensaoInicio"),
      S("DataValidadeGR"),
      S("DescricaoMarcaVeiculo"),
      S("DescricaoModeloVeiculo"),
      LC("Equipamentos", Frota, "Equipamento", "Equipamento"),
      C("GrupoPessoaSegmento", Pessoas, "GrupoPessoa"),
      I("KilometragemAtual"),
      I("MaxGross"),
      C("Modelo", Frota, "Modelo"),
      C("ModeloVeicular", Carga, "ModeloVeicular"),
      S("MotivoBloqueio"),
      LC("Motoristas", Carga, "Motorista", "Motorista"),
      S("NumeroCartaoValePedagio"),
      S("NumeroChassi"),
      S("NumeroContainer"),
      S("NumeroEquipamentoRastreador"),
      S("NumeroFrota"),
      S("NumeroMotor"),
      I("OrdemReboque"),
      S("Placa"),
      B("PossuiRastreador"),
      B("PossuiTagValePedagio").nil(),
      C("Proprietario", Frota, "Proprietario"),
      S("RNTC"),
      LC("Reboques", Frota, "Veiculo", "Veiculo"),
      S("Renavam"),
      C("SegmentoVeiculo", Frota, "SegmentoVeiculo"),
      I("Tara"),
      I("TaraContainer"),
      C("TecnologiaRastreador", Frota, "TecnologiaRastreador"),
      E("TipoCarroceria", "Aberta"),
      C("TipoComunicacaoRastreador", Frota, "TipoComunicacaoRastreador"),
      E("TipoPropriedadeVeiculo", "Terceiros"),
      E("TipoRodado", "Truck"),
      E("TipoTagValePedagio", "PedagioTagViaFacil").nil(),
      E("TipoVeiculo", "Reboque"),
      C("Transportador", Pessoas, "Empresa"),
      S("UF"),
      D("ValorContainerAverbacao"),
      S("XCampo"),
      S("XTexto")}},
    {Frota, "Proprietario",
     {S("CIOT"),
      C("FornecedorValePedagio", Pessoas, "Pessoa"),
      S("NumeroCompraValePedagio"),
      C("ResponsavelValePedagio", Pessoas, "Pessoa"),
      E("TipoTACVeiculo", "TACIndependente"),
      C("TransportadorTerceiro", Pessoas, "Empresa"),
      D("ValorValePedagio")}},
    {Frota, "Modelo",
     {B("Ativo"),
      S("CodigoFIPE"),
      S("CodigoIntegracao"),
      S("Descricao"),
      C("Marca", Frota, "Marca"),
      I("NumeroEixos"),
      B("PossuiArla32")}},
    {Frota, "Marca",
     {B("Ativo"),
      S("CodigoIntegracao"),
      S("Descricao"),
      E("TipoVeiculo", "Reboque")}},
    {Frota, "Equipamento",
     {I("AnoFabricacao"),
      I("AnoModelo"),
      B("Ativo"),
      D("CapacidadeTanque"),
      C("CentroResultado", Financeiro, "CentroResultado"),
      S("Chassi"),
      I("Codigo"),
      S("Cor"),
      S("DataAquisicao"),
      S("Descricao"),
      D("Hodometro"),
      D("Horimetro"),
      S("Marca"),
      S("Modelo"),
      S("Numero"),
      S("Renavan"),
      S("Segmento")}},
    {Frota, "SegmentoVeiculo",
     {I("Codigo"),
      S("Descricao")}},
    {Frota, "TecnologiaRastreador",
     {S("CodigoIntegracao"),
      I("CodigoInterno"),
      S("Descricao")}},
    {Frota, "TipoComunicacaoRastreador",
     {S("CodigoIntegracao"),
      S("Descricao")}},
    {Frete, "FreteValor",
     {LC("ComponentesAdicionais", Frete, "ComponenteAdicional", "ComponenteAdicional"),
      D("FreteFilialEmissora"),
      D("FreteProprio"),
      C("ICMS", Icms, "ICMS"),
      C("ISS", Iss, "ISS"),
      D("ValorAReceberSemImpostoIncluso"),
      D("ValorPrestacaoServico"),
      D("ValorTotalAReceber")}},
    {Frete, "ComponenteAdicional",
     {C("Componente", Frete, "Componente"),
      B("DescontarValorTotalAReceber"),
      B("IncluirBaseCalculoICMS"),
      D("ValorComponente")}},
    {Frete, "Componente",
     {S("CodigoIntegracao"),
      S("Descricao"),
      E("TipoComponenteFrete", "ICMS")}},
    {Icms, "ICMS",
     {D("Aliquota"),
      S("CST"),
      B("ExibirNaDacte"),
      B("IncluirICMSBC"),
      S("ObservacaoCTe"),
      D("PercentualInclusaoBC"),
      D("PercentualReducaoBC"),
      B("SimplesNacional"),
      D("ValorBaseCalculoICMS"),
      D("ValorCreditoPresumido"),
      D("ValorICMS"),
      D("ValorTotalTributos")}},
    {Iss, "ISS",
     {D("Aliquota"),
      B("IncluirISSBaseCalculo"),
      D("PercentualRetencao"),
      D("ValorBaseCalculoISS"),
      D("ValorISS"),
      D("ValorRetencaoISS")}},
    {Financeiro, "CentroResultado",
     {I("Codigo"),
      S("Descricao")}},
    {Financeiro, "PlanoDeConta",
     {I("Codigo"),
      S("CodigoIntegracao"),
      S("Descricao"),
      S("Plano")}},
    {Contabil, "CentroResultado",
     {S("CodigoIntegracao"),
      D("Valor")}},
    {Contabil, "ContaContabil",
     {S("CodigoIntegracao")}},
    {Escrituracao, "RetornoIntegracaoPagamento",
     {S("MensagemRetorno"),
      B("ProcessadoSucesso"),
      I("ProtolocoIntegracao")}},
    {WebServiceMDFe, "MDFe",
     {S("Chave"),
      LS("ChavesDeCTe"),
      T("DataAutorizacao"),
      S("DataEmissao"),
      I("Numero"),
      S("PDF"),
      I("Protocolo"),
      S("ProtocoloAutorizacao"),
      LI("ProtocolosDeCTe"),
      I("Serie"),
      E("StatusMDFe", "EmDigitacao"),
      C("TransportadoraEmitente", Pessoas, "Empresa"),
      S("UFDestino"),
      S("UFOrigem"),
      S("XML"),
      S("XMLAutorizacao")}},
    {WebServiceMDFe, "MDFeManual",
     {LC("ListaCIOT", MDFe, "CIOT", "CIOT"),
      LC("ListaValePedagio", MDFe, "ValePedagio", "ValePedagio"),
      LC("Motoristas", Carga, "Motorista", "Motorista"),
      LI("ProtocolosDasCargas"),
      C("Veiculo", Frota, "Veiculo")}},
    {WebServiceMDFe, "MDFeAquaviario",
     {C("Destino", Raiz, "Localidade"),
      C("MDFe", WebServiceMDFe, "MDFe"),
      C("Origem", Raiz, "Localidade"),
      C("PortoDesembarque", Carga, "Porto"),
      C("PortoEmbarque", Carga, "Porto"),
      LC("TerminaisDestino", Carga, "TerminalPorto", "TerminalPorto"),
      LC("TerminaisOrigem", Carga, "TerminalPorto", "TerminalPorto"),
      E("TipoModalMDFe", "Rodoviario"),
      C("TransportadoraEmitente", Raiz, "Empresa"),
      B("UsarDadosCTe"),
      B("UsarSeguroCTe"),
      C("Viagem", Carga, "Viagem")}},
    {WebServiceMDFe, "ProtocoloMDFeManual",
     {I("protocoloMDFeManual")}},
    {MDFe, "CIOT",
     {S("CNPJCPFResponsavel"),
      S("Numero")}},
    {MDFe, "ValePedagio",
     {S("CNPJFornecedor"),
      S("CNPJResponsavel"),
      S("CodigoAgendamentoPorto"),
      S("NumeroComprovante"),
      I("QuantidadeEixos"),
      E("TipoCompra", "Cartao").nil(),
      D("ValorValePedagio")}},
    {Ocorrencia, "Ocorrencia",
     {S("CPFResponsavel"),
      S("CodigoIntegracao"),
      S("Descricao"),
      S("NomeResponsavel"),
      S("NumeroCargaEmbarcador"),
      I("NumeroOcorrencia"),
      LC("Pedidos", Ocorrencia, "Pedido", "Pedido"),
      I("Protocolo"),
      I("ProtocoloCarga")}},
    {Ocorrencia, "Pedido",
     {S("NumeroEmbarcador"),
      I("Protocolo")}},
    {WebService, "MesoRegiao",
     {S("CodigoIntegracao"),
      S("Descricao")}},
    {EmbarcadorCTe, "CTe",
     {I("CFOP"),
      C("CTeAnulacao", EmbarcadorCTe, "CTeAnulacao"),
      C("CTeComplementar", EmbarcadorCTe, "CTeComplementar"),
      C("CTeSubstituicao", EmbarcadorCTe, "CTeSubstituicao"),
      S("Chave"),
      S("ChaveCTEReferenciado"),
      S("ChaveCTeComplementado"),
      I("Codigo"),
      I("CodigoDuplicado"),
      LC("Containers", EmbarcadorCTe, "ModalAquaviarioContainer", "ModalAquaviarioContainer"),
      T("DataCancelamento").nil(),
      T("DataEmissao"),
      C("Destinatario", Pessoas, "Pessoa"),
      S("DetalhesRetira"),
      LC("DocumentosAnteriores", EmbarcadorCTe, "DocumentoAnterior", "DocumentoAnterior"),
      LC("DocumentosAnterioresDePapel", EmbarcadorCTe, "DocumentoAnteriorPapel", "DocumentoAnteriorPapel"),
      C("Duplicata", EmbarcadorCTe, "Duplicata"),
      C("Emitente", Pessoas, "Empresa"),
      C("Expedidor", Pessoas, "Pessoa"),
      E("IndicadorGlobalizado", "Sim"),
      E("IndicadorIETomador", "ContribuinteIsento").nil(),
      S("InformacaoAdicionalContribuinte"),
      S("InformacaoAdicionalFisco"),
      C("InformacaoCarga", EmbarcadorCTe, "InformacaoCarga"),
      C("InformacaoModal", EmbarcadorCTe, "InformacaoModal"),
      C("LocalidadeFimPrestacao", Raiz, "Localidade"),
      C("LocalidadeInicioPrestacao", Raiz, "Localidade"),
      S("MensagemRetornoSefaz"),
      C("ModalAereo", EmbarcadorCTe, "ModalAereo"),
      C("ModalAquaviario", EmbarcadorCTe, "ModalAquaviario"),
      C("ModalDutoviario", EmbarcadorCTe, "ModalDutoviario"),
      C("ModalFerroviario", EmbarcadorCTe, "ModalFerroviario"),
      C("ModalMultimodal", EmbarcadorCTe, "ModalMultimodal"),
      C("ModalRodoviario", EmbarcadorCTe, "ModalRodoviario"),
      LC("NFEs", EmbarcadorCTe, "NFe", "NFe"),
      S("NaturezaOP"),
      LC("NotasFiscais", EmbarcadorCTe, "NotaFiscal", "NotaFiscal"),
      I("Numero"),
      S("NumeroPedido"),
      S("NumeroRomaneio"),
      S("NumeroViagem"),
      LC("ObservacoesContribuinte", EmbarcadorCTe, "Observacao", "Observacao"),
      LC("ObservacoesFisco", EmbarcadorCTe, "Observacao", "Observacao"),
      C("ObservacoesGeral", EmbarcadorCTe, "Observacao"),
      LC("OutrosDocumentos", EmbarcadorCTe, "OutroDocumento", "OutroDocumento"),
      D("PesoTotal"),
      LC("ProdutosPerigosos", EmbarcadorCTe, "ProdutoPerigoso", "ProdutoPerigoso"),
      S("Protocolo"),
      S("ProtocoloCancelamentoInutilizacao"),
      LC("QuantidadesCarga", EmbarcadorCTe, "QuantidadeCarga", "QuantidadeCarga"),
      C("Recebedor", Pessoas, "Pessoa"),
      C("Remetente", Pessoas, "Pessoa"),
      B("Retira"),
      LC("Seguros", EmbarcadorCTe, "Seguro", "Seguro"),
      S("Serie"),
      E("SituacaoCTeSefaz", "Cancelada"),
      E("TipoAmbiente", "Producao"),
      E("TipoCTE", "Normal"),
      E("TipoImpressao", "Paisagem"),
      E("TipoModal", "Rodoviario"),
      E("TipoPagamento", "A_Pagar"),
      E("TipoServico", "SubContratacao"),
      E("TipoTomador", "Remetente"),
      C("Tomador", Pessoas, "Pessoa"),
      C("ValorFrete", Frete, "FreteValor"),
      S("Versao"),
      S("Xml")}},
    {EmbarcadorCTe, "CTeAnulacao",
     {S("ChaveCTeAnulado"),
      T("DataAnulacao")}},
    {EmbarcadorCTe, "CTeComplementar",
     {S("ChaveCTeComplementado")}},
    {EmbarcadorCTe, "CTeSubstituicao",
     {S("Chave"),
      S("ChaveCTeSubstituido"),
      E("ContribuinteICMS", "Sim"),
      T("DataEmissao"),
      R("Emitente"),
      I("ModeloDocumentoFiscal"),
      S("Numero"),
      S("Serie"),
      S("Subserie"),
      E("Tipo", "CTe"),
      D("Valor")}},
    {EmbarcadorCTe, "Duplicata",
     {T("DataDuplicata"),
      I("Parcela"),
      D("ValorDuplicata")}},
    {EmbarcadorCTe, "InformacaoCarga",
     {S("CaracteristicaServico"),
      S("CaracteristicaTransporte"),
      S("Container"),
      T("DataEntregaContainer"),
      S("NumeroLacreContainer"),
      S("OutrasCaracteristicas"),
      S("ProdutoPredominante"),
      D("ValorCargaAverbacao"),
      D("ValorTotalCarga")}},
    {EmbarcadorCTe, "QuantidadeCarga",
     {S("Medida"),
      D("Quantidade"),
      E("Unidade", "KG"),
      C("UnidadeMedida", EmbarcadorCTe, "UnidadeMedida")}},
    {EmbarcadorCTe, "UnidadeMedida",
     {I("Codigo"),
      S("Descricao")}},
    {EmbarcadorCTe, "ProdutoPerigoso",
     {S("ClasseRisco"),
      S("Grupo"),
      S("NomeApropriado"),
      I("NumeroONU"),
      S("PontoFulgor"),
      S("Quantidade"),
      D("QuantidadeTotal").nil(),
      E("UnidadeDeMedida", "QuilogramaBruto").nil(),
      S("Volumes")}},
    {EmbarcadorCTe, "Observacao",
     {S("Campo"),
      S("Texto")}},
    {EmbarcadorCTe, "TokenCte",
     {S("Token")}},
    {WebServiceCTe, "DadosCTes",
     {LC("ListaCte", EmbarcadorCTe, "CTe", "CTe"),
      I("ProtocoloDaCarga")}},
    {WebServiceCTe, "CTe",
     {B("Afretamento"),
      D("AliquotaCofins"),
      D("AliquotaISS"),
      D("AliquotaIcmsDestinatario"),
      D("AliquotaIcmsPobreza"),
      D("AliquotaIcmsRemetente"),
      D("AliquotaPis"),
      I("CFOP"),
      B("CTeFaturadoExclusivamente"),
      C("CentroResultado", Contabil, "CentroResultado"),
      C("CentroResultadoDestinatario", Contabil, "CentroResultado"),
      C("CentroResultadoEscrituracao", Contabil, "CentroResultado"),
      S("Chave"),
      S("ChaveCTeVinculado"),
      LC("Containeres", Carga, "Container", "Container"),
      LC("ContasContabeis", Contabil, "ContaContabil", "ContaContabil"),
      S("DataAnulacao"),
      S("DataAutorizacao"),
      S("DataCancelamento"),
      S("DataColeta"),
      S("DataETA"),
      S("DataEmbarque"),
      S("DataEmissao"),
      S("DataEmissaoBoleto"),
      S("DataEmissaoFatura"),
      S("DataEmissaoMDFeVinculado"),
      S("DataEntrega"),
      S("DataPreviaVencimento"),
      S("DataPrevisaoEntrega"),
      C("Destinatario", Pessoas, "Pessoa"),
      B("DocumentoGlobalizado"),
      LC("Documentos", WebServiceCTe, "DocumentosCTe", "DocumentosCTe"),
      LC("DocumentosAnterior", WebServiceCTe, "CTeAnterior", "CTeAnterior"),
      C("Expedidor", Pessoas, "Pessoa"),
      B("FlagDebitoIcms"),
      B("FlagDebitoPisCofins"),
      B("FlagIsendoContribuicoes"),
      B("FlagIsentoIcms"),
      B("FlagIsentoPisCofins"),
      B("InticativoRetencaoIss"),
      S("ItemServico"),
      C("LocalidadeFimPrestacao", Raiz, "Localidade"),
      C("LocalidadeInicioPrestacao", Raiz, "Localidade"),
      B("Lotacao"),
      S("MensagemRetornoSefaz"),
      S("Modelo"),
      S("MotivoCancelamento"),
      LC("Motoristas", Carga, "Motorista", "Motorista"),
      S("MunicipioColeta"),
      S("MunicipioEntrega"),
      S("MunicipioRemetente"),
      S("NaturezaOperacao"),
      S("NaturezaServico"),
      I("Numero"),
      S("NumeroBoleto"),
      S("NumeroCEFEEDER"),
      S("NumeroCEMercante"),
      S("NumeroCTeAnulacao"),
      S("NumeroCTeComplementar"),
      S("NumeroCTeDuplicado"),
      S("NumeroCTeOriginal"),
      S("NumeroCTeSubstituto"),
      S("NumeroCarga"),
      S("NumeroControle"),
      S("NumeroControleCTeAnulacao"),
      S("NumeroControleCTeComplementar"),
      S("NumeroControleCTeDuplicado"),
      S("NumeroControleCTeOriginal"),
      S("NumeroControleCTeSubstituto"),
      S("NumeroMDFeVinculado"),
      S("NumeroManifesto"),
      S("NumeroManifestoFEEDER"),
      S("NumeroManifestoTransbordo"),
      S("NumeroNFSePrefeitura"),
      S("NumeroProtocoloANTAQ"),
      I("NumeroTitulo"),
      LC("ObservacoesContribuinte", CTeNs, "Observacao", "Observacao"),
      B("OcorreuSinistroAvaria"),
      S("PDF"),
      S("PDFBoleto"),
      D("PercentualIcmsDestinatario"),
      D("PercentualIcmsRemetente"),
      D("Peso"),
      D("PesoCubado"),
      D("PesoFaturado"),
      B("PossuiCTeComplementar"),
      S("PrazoPgtoCliente"),
      S("PrazoPgtoSacado"),
      S("ProdutoPredominante"),
      I("Protocolo"),
      S("ProtocoloAutorizacao"),
      S("ProtocoloCancelamentoInutilizacao"),
      I("ProtocoloCarga"),
      LI("ProtocolosDePedidos"),
      C("Recebedor", Pessoas, "Pessoa"),
      C("Remetente", Pessoas, "Pessoa"),
      S("SFCSacado"),
      I("Serie"),
      E("SituacaoCTeSefaz", "Cancelada"),
      E("StatusMDFeVinculado", "EmDigitacao"),
      E("TipoCTE", "Normal"),
      S("TipoDocumentoFiscal"),
      S("TipoIcms"),
      E("TipoModal", "Rodoviario"),
      C("TipoOperacao", Carga, "TipoOperacao"),
      E("TipoServico", "SubContratacao"),
      E("TipoTomador", "Remetente"),
      C("Tomador", Pessoas, "Pessoa"),
      C("TransportadoraEmitente", Pessoas, "Empresa"),
      D("ValorBaseIcms"),
      D("ValorBaseIcmsDestinatario"),
      D("ValorBaseIcmsPobreza"),
      D("ValorBaseIcmsRemetente"),
      C("ValorFrete", Frete, "FreteValor"),
      D("ValorIcmsDestinatario"),
      D("ValorIcmsPobreza"),
      D("ValorIcmsReduzido"),
      D("ValorIcmsRemetente"),
      D("ValorIss"),
      D("ValorReducao"),
      D("ValorTaxaFeeder"),
      D("ValorTotalMercadoria"),
      C("Veiculo", Frota, "Veiculo"),
      S("VersaoCTE"),
      S("XML"),
      S("XMLAutorizacao"),
      S("XMLCancelamento")}},
    {WebServiceCTe, "CTeAnterior",
     {S("CNPJCPF"),
      S("ChaveCTe"),
      S("DataHoraEmissao"),
      S("IERG"),
      LC("Notas", WebServiceCTe, "CTeAnteriorNota", "CTeAnteriorNota"),
      I("Numero"),
      D("PesoTotal"),
      S("Serie"),
      S("TipoDocumento"),
      D("ValorMercadoria"),
      D("ValorTotal")}},
    {WebServiceCTe, "CTeAnteriorNota",
     {S("ChaveNFe"),
      S("CodigoProduto"),
      S("NCMPredominante"),
      S("Numero"),
      S("PINSuframa"),
      S("ReferenciaEDI"),
      S("Serie")}},
    {WebServiceCTe, "DocumentosCTe",
     {S("ChaveNFe"),
      S("CodigoProduto"),
      S("Descricao"),
      S("NCMPredominante"),
      S("Numero"),
      S("NumeroCanhoto"),
      S("NumeroControleCliente"),
      S("NumeroReferenciaEDI"),
      S("PINSuframa"),
      S("Serie"),
      S("XML")}},
    {CTeNs, "Observacao",
     {S("Descricao"),
      S("Identificador")}},
    {WebServiceCTe, "CTeComplementar",
     {C("CTe", WebServiceCTe, "CTe"),
      C("Ocorrencia", Ocorrencia, "Ocorrencia"),
      I("ProtocoloCTeComplementado")}},
    {WebServiceCTe, "SituacaoCTe",
     {S("ChaveCTe"),
      I("ProtocoloCTe"),
      E("SituacaoDocumento", "Aprovado")}},
    {EmbarcadorCTe, "InformacaoModal",
     {S("CodigoDocumentacaoPortoDestino"),
      S("CodigoDocumentacaoPortoOrigem"),
      S("CodigoDocumentacaoPortoPassagemCinco"),
      S("CodigoDocumentacaoPortoPassagemDois"),
      S("CodigoDocumentacaoPortoPassagemQuatro"),
      S("CodigoDocumentacaoPortoPassagemTres"),
      S("CodigoDocumentacaoPortoPassagemUm"),
      S("CodigoDocumentacaoTerminalDestino"),
      S("CodigoDocumentacaoTerminalOrigem"),
      S("DescricaoCarrier"),
      S("DescricaoViagem"),
      S("NumeroBooking"),
      S("NumeroControle"),
      B("OcorreuSinistroAvaria"),
      I("PortoDestino"),
      I("PortoOrigem"),
      I("PortoPassagemCinco"),
      I("PortoPassagemDois"),
      I("PortoPassagemQuatro"),
      I("PortoPassagemTres"),
      I("PortoPassagemUm"),
      I("TerminalDestino"),
      I("TerminalOrigem"),
      E("TipoPropostaFeeder", "Alianca"),
      I("Viagem")}},
    {EmbarcadorCTe, "ModalRodoviario",
     {S("CIOT"),
      S("DataEntrega"),
      B("Lotacao"),
      LC("Motoristas", Raiz, "Motorista", "Motorista"),
      S("RNTRC"),
      LC("Veiculos", Frota, "Veiculo", "Veiculo")}},
    {EmbarcadorCTe, "ModalAereo",
     {S("ClasseTarifa"),
      S("CodigoTarifa"),
      T("DataPrevistaEntrega"),
      S("Dimensao"),
      LC("Manuseios", EmbarcadorCTe, "ModalAereoManuseio", "ModalAereoManuseio"),
      L("NumeroMinuta").nil(),
      L("NumeroOperacionalConhecimentoAereo").nil(),
      D("ValorTarifa").nil()}},
    {EmbarcadorCTe, "ModalAereoManuseio",
     {E("InformacaoManuseio", "Im02")}},
    {EmbarcadorCTe, "ModalAquaviario",
     {LC("Balsas", EmbarcadorCTe, "ModalAquaviarioBalsa", "ModalAquaviarioBalsa"),
      S("Direcao"),
      I("Navio"),
      S("NumeroViagem"),
      D("ValorAdicionalAfrmm").nil(),
      D("ValorPrestacaoAfrmm").nil()}},
    {EmbarcadorCTe, "ModalAquaviarioBalsa",
     {S("Balsa")}},
    {EmbarcadorCTe, "ModalAquaviarioContainer",
     {I("Container"),
      LC("Documentos", EmbarcadorCTe, "ModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento"),
      S("Lacre1"),
      S("Lacre2"),
      S("Lacre3"),
      S("NumeroContainer")}},
    {EmbarcadorCTe, "ModalAquaviarioContainerDocumento",
     {S("Chave"),
      S("Numero"),
      S("Serie"),
      E("TipoDocumento", "NF"),
      D("UnidadeMedidaRateada")}},
    {EmbarcadorCTe, "ModalFerroviario",
     {S("ChaveCTeFerroviaOrigem"),
      E("FerroviaEmitente", "FerroviaDestino").nil(),
      LC("Ferrovias", EmbarcadorCTe, "ModalFerroviarioFerrovia", "ModalFerroviarioFerrovia"),
      S("NumeroFluxoFerroviario"),
      E("ResponsavelFaturamento", "FerroviaDestino").nil(),
      E("TipoTrafego", "Mutuo"),
      D("ValorFrete")}},
    {EmbarcadorCTe, "ModalFerroviarioFerrovia",
     {R("Ferrovia")}},
    {EmbarcadorCTe, "ModalDutoviario",
     {T("DataFimPrestacaoServico").nil(),
      T("DataInicioPrestacaoServico").nil(),
      D("ValorTarifa").nil()}},
    {EmbarcadorCTe, "ModalMultimodal",
     {LC("Containers", EmbarcadorCTe, "ModalMultimodalContainer", "ModalMultimodalContainer"),
      E("IndicadorNegociavel", "Sim").nil(),
      S("NumeroCOTM")}},
    {EmbarcadorCTe, "ModalMultimodalContainer",
     {I("Container"),
      LC("Documentos", EmbarcadorCTe, "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento"),
      S("Lacre1"),
      S("Lacre2"),
      S("Lacre3")}},
    {EmbarcadorCTe, "ModalMultimodalContainerDocumento",
     {S("Chave"),
      S("Numero"),
      S("Serie"),
      E("TipoDocumento", "NF"),
      D("UnidadeMedidaRateada")}},
    {EmbarcadorCTe, "NFe",
     {S("CFOP"),
      S("Chave"),
      T("DataEmissao"),
      S("NCMPredominante"),
      I("Numero"),
      S("NumeroControleCliente"),
      S("NumeroPedido"),
      S("NumeroReferenciaEDI"),
      S("NumeroRomaneio"),
      S("PINSuframa"),
      D("Peso"),
      D("PesoCubado"),
      S("Protocolo"),
      C("Transportador", Pessoas, "Empresa"),
      D("Valor"),
      D("Volumes")}},
    {EmbarcadorCTe, "NotaFiscal",
     {D("BaseCalculoICMS"),
      D("BaseCalculoICMSST"),
      S("CFOP"),
      T("DataEmissao"),
      E("ModeloNotaFiscal", "Produtor"),
      S("NCMPredominante"),
      S("Numero"),
      S("NumeroControleCliente"),
      S("NumeroReferenciaEDI"),
      S("PIN"),
      S("PINSuframa"),
      D("Peso"),
      S("Serie"),
      D("Valor"),
      D("ValorICMS"),
      D("ValorICMSST"),
      D("ValorProdutos")}},
    {EmbarcadorCTe, "OutroDocumento",
     {S("CFOP"),
      T("DataEmissao"),
      S("Descricao"),
      S("NCMPredominante"),
      S("Numero"),
      S("NumeroControleCliente"),
      S("NumeroReferenciaEDI"),
      S("PINSuframa"),
      D("Peso"),
      E("Tipo", "Dutoviario"),
      D("Valor")}},
    {EmbarcadorCTe, "DocumentoAnterior",
     {S("ChaveAcesso"),
      C("Emitente", Pessoas, "Pessoa")}},
    {EmbarcadorCTe, "DocumentoAnteriorPapel",
     {T("DataEmissao"),
      C("Emitente", Pessoas, "Pessoa"),
      S("Numero"),
      S("Serie"),
      S("TipoDocumentoTransportaAnteriorPapel")}},
    {EmbarcadorCTe, "Seguro",
     {S("Apolice"),
      S("Averbacao"),
      S("CNPJSeguradora"),
      E("ResponsavelSeguro", "Expedidor"),
      S("Seguradora"),
      D("Valor")}},
    {EmbarcadorCTe, "ApoliceSeguro",
     {T("DataUltimoAlerta").nil(),
      C("Empresa", Pessoas, "Empresa"),
      T("FimVigencia"),
      C("GrupoPessoa", Pessoas, "GrupoPessoa"),
      T("InicioVigencia"),
      S("NumeroApolice"),
      S("NumeroAverbacao"),
      S("Observacao"),
      C("Pessoa", Pessoas, "Pessoa"),
      E("Responsavel", "Embarcador"),
      C("Seguradora", EmbarcadorCTe, "Seguradora"),
      E("SeguradoraAverbacao", "ATM"),
      D("ValorLimiteApolice")}},
    {EmbarcadorCTe, "Seguradora",
     {C("ClienteSeguradora", Pessoas, "Pessoa"),
      S("Nome"),
      S("Observacao")}},
    {EmbarcadorCTe, "DadosAverbacao",
     {D("Adicional"),
      C("ApoliceSeguroAverbacao", EmbarcadorCTe, "ApoliceSeguro"),
      S("Averbacao"),
      C("CTe", EmbarcadorCTe, "CTe"),
      S("ChaveCTe"),
      S("ChaveNFe"),
      I("CodigoIntegracao"),
      S("CodigoRetorno"),
      T("DataRetorno").nil(),
      D("Desconto"),
      E("Forma", "Provisoria"),
      D("IOF"),
      S("MensagemRetorno"),
      S("NumeroCarga"),
      S("NumeroOS"),
      S("NummeroBooking"),
      D("Percentual").nil(),
      S("Protocolo"),
      E("SeguradoraAverbacao", "ATM"),
      E("SituacaoFechamento", "EmAberto"),
      E("Status", "Sucesso"),
      E("Tipo", "Cancelamento"),
      I("tentativasIntegracao")}},
    {WebServiceCTe, "CTeAverbacao",
     {S("Chave"),
      I("Numero"),
      S("NumeroControle"),
      I("Protocolo"),
      S("XMLAverbacaoDefinitiva"),
      S("XMLAverbacaoProvisoria")}},
    {WebServiceCTe, "CCe",
     {LC("CampoCCe", WebServiceCTe, "CampoCCe", "CampoCCe"),
      S("ChaveCTe"),
      I("CodigoErroSefaz"),
      I("CodigoIntegrador"),
      T("DataEmissao").nil(),
      T("DataRetornoSefaz").nil(),
      S("Log"),
      S("MensagemRetornoSefaz"),
      I("NumeroSequencialEvento"),
      S("Protocolo"),
      E("Status", "Pendente")}},
    {WebServiceCTe, "CampoCCe",
     {S("Descricao"),
      S("GrupoCampo"),
      B("IndicadorRepeticao"),
      S("NomeCampo"),
      I("NumeroItemAlterado"),
      I("QuantidadeCaracteres"),
      I("QuantidadeDecimais"),
      I("QuantidadeInteiros"),
      E("TipoCampo", "Inteiro"),
      S("ValorAlterado")}},
    {WebServiceCTe, "CamposCCe",
     {LC("CampoCCe", WebServiceCTe, "CampoCCe", "CampoCCe")}},
    {WebServiceCTe, "CTeFatura",
     {S("Banco"),
      S("Chave"),
      S("DataEmissao"),
      T("DataEmissaoFatura").nil(),
      S("DataEmissaoFaturaFormatado"),
      S("DataEmissaoFormatado"),
      S("DataVencimento"),
      S("DataVencimentoFormatado"),
      D("Desconto"),
      C("Empresa", Pessoas, "Empresa"),
      C("Favorecido", Pessoas, "Pessoa"),
      I("Numero"),
      S("NumeroBoleto"),
      S("NumeroControle"),
      I("NumeroFaturaAgrupado"),
      I("NumeroFaturaIndividual"),
      S("PDFBoleto"),
      S("PDFCTe"),
      S("PDFFatura"),
      I("Protocolo"),
      E("SituacaoFatura", "Fechado").nil(),
      D("ValorAgrupado"),
      D("ValorIndividual"),
      D("ValorTotal"),
      C("Viagem", Carga, "Viagem")}},
    {WebServiceCTe, "Faturas",
     {T("DataEmissaoFatura").nil(),
      S("DataEmissaoFaturaFormatado"),
      I("NumeroFaturaAgrupado"),
      S("PDFFatura"),
      E("SituacaoFatura", "Fechado").nil(),
      D("ValorAgrupado")}},
    {WebServiceCTe, "FaturasCTe",
     {S("Banco"),
      S("Chave"),
      S("DataEmissao"),
      S("DataEmissaoFormatado"),
      S("DataVencimento"),
      S("DataVencimentoFormatado"),
      D("Desconto"),
      C("Empresa", Pessoas, "Empresa"),
      LC("Faturas", WebServiceCTe, "Faturas", "Faturas"),
      C("Favorecido", Pessoas, "Pessoa"),
      I("Numero"),
      S("NumeroBoleto"),
      S("NumeroControle"),
      I("NumeroFaturaIndividual"),
      S("PDFBoleto"),
      S("PDFCTe"),
      I("Protocolo"),
      D("ValorIndividual"),
      D("ValorTotal"),
      C("Viagem", Carga, "Viagem")}},
    {WebServiceCTe, "Titulo",
     {C("CTe", WebServiceCTe, "CTe"),
      S("DataPagamento"),
      S("DataVencimento"),
      E("StatusPagamento", "EmAberto"),
      D("ValorTitulo")}},
    {WebServiceCTe, "DadosDoMercante",
     {S("ChaveCte"),
      S("NumeroCe"),
      S("NumeroManifesto"),
      S("NumeroManifestoTransbordo")}},
    {WebServiceCTe, "RequestAnulacaoGerencial",
     {S("ChaveCte"),
      S("Motivo"),
      I("ProtocoloCarga")}},
    {EmbarcadorNFe, "NotaFiscal",
     {D("AliquotaICMS"),
      D("BaseCalculoICMS"),
      D("BaseCalculoST"),
      S("CFOPPredominante"),
      C("Canhoto", EmbarcadorNFe, "Canhoto"),
      S("Chave"),
      S("ChaveCTe"),
      E("ClassificacaoNFe", "Revenda").nil(),
      S("CodigoIntegracaoCliente"),
      S("CodigoProduto"),
      C("Contabilizacao", EmbarcadorNFe, "NotaFiscalContabilizacao"),
      LC("Containeres", Carga, "Container", "Container"),
      D("Cubagem"),
      S("DataEmissao"),
      S("DataEmissaoDT"),
      S("DataHoraCriacaoEmbrcador"),
      S("DataPrevisao"),
      S("DescricaoMercadoria"),
      C("Destinatario", Pessoas, "Pessoa"),
      B("DocumentoRecebidoViaNOTFIS"),
      C("Emitente", Pessoas, "Pessoa"),
      C("Expedidor", Pessoas, "Pessoa"),
      S("GrauRisco"),
      S("IBGEInicioPrestacao"),
      S("InformacoesComplementares"),
      D("KMRota"),
      S("MasterBL"),
      D("MetroCubico"),
      E("ModalidadeFrete", "Outros"),
      S("Modelo"),
      S("ModeloVeicular"),
      S("NCMPredominante"),
      S("NaturezaOP"),
      I("Numero"),
      S("NumeroCanhoto"),
      S("NumeroCarregamento"),
      S("NumeroControleCliente"),
      S("NumeroDT"),
      S("NumeroDocumentoEmbarcador"),
      S("NumeroOutroDocumento"),
      S("NumeroPedido"),
      S("NumeroReferenciaEDI"),
      S("NumeroRomaneio"),
      S("NumeroSolicitacao"),
      S("NumeroTransporte"),
      S("ObsPlaca"),
      S("ObsTransporte"),
      S("Observacao"),
      S("PINSuframa"),
      D("PesoAferido"),
      D("PesoBruto"),
      D("PesoLiquido"),
      S("PesoMiligrama"),
      LC("Produtos", PedidoNs, "Produto", "Produto"),
      I("Protocolo"),
      D("QuantidadePallets"),
      C("Recebedor", Pessoas, "Pessoa"),
      S("Rota"),
      S("Serie"),
      E("SituacaoNFeSefaz", "Denegada"),
      S("SubRota"),
      C("TipoCarga", Carga, "TipoCargaEmbarcador"),
      S("TipoDeCarga"),
      S("TipoDocumento"),
      S("TipoOperacao"),
      E("TipoOperacaoNotaFiscal", "Saida"),
      C("Tomador", Pessoas, "Pessoa"),
      C("Transportador", Pessoas, "Empresa"),
      S("Ultimos7DigitosNumeroPedido"),
      D("Valor"),
      D("ValorCOFINS"),
      D("ValorComponenteAdValorem"),
      D("ValorComponenteAdicionalEntrega"),
      D("ValorComponenteDescarga"),
      D("ValorComponenteFreteCrossDocking"),
      D("ValorComponentePedagio"),
      D("ValorDesconto"),
      D("ValorFrete"),
      D("ValorFreteLiquido"),
      D("ValorICMS"),
      D("ValorIPI"),
      D("ValorImpostoImportacao"),
      D("ValorOutros"),
      D("ValorPIS"),
      D("ValorST"),
      D("ValorSeguro"),
      D("ValorTotalProdutos"),
      C("Veiculo", Frota, "Veiculo"),
      LC("Volumes", EmbarcadorNFe, "Volume", "Volume"),
      D("VolumesTotal")}},
    {EmbarcadorNFe, "NotaFiscalContabilizacao",
     {S("CFOPEntrada"),
      B("CalcularPisCofins"),
      I("CodigoEmpresa"),
      S("CodigoTransacaoRecebimento"),
      S("CodigoUnicoNF"),
      S("ContaTransacao"),
      S("DataContabilizacao"),
      S("DataOrdemVenda"),
      S("DataRecebimentoFisico"),
      S("Especie"),
      S("EstruturaVenda"),
      S("ItemFrete"),
      S("NomeEmpresa"),
      I("NumeroRecebimento"),
      S("OrdemVenda"),
      B("ReversaoRecebimento"),
      S("TransacaoRecebimento"),
      S("UC")}},
    {EmbarcadorNFe, "Volume",
     {S("Especie"),
      S("MarcaVolume"),
      S("Numeracao"),
      S("NumeroLacre"),
      D("PesoBruto"),
      D("PesoLiquido"),
      I("Quantidade")}},
    {EmbarcadorNFe, "Lote",
     {T("DataFabricacao"),
      T("DataValidade"),
      S("NumeroLote"),
      D("QuantidadeLote")}},
    {EmbarcadorNFe, "NotaFiscalChave",
     {S("ChaveNFe"),
      S("NumeroFatura"),
      E("Status", "Cancelado"),
      E("TipoNotaFiscalIntegrada", "RemessaPallet")}},
    {EmbarcadorNFe, "TokenNF",
     {C("AverbacaoNF", Carga, "Averbacao"),
      E("TipoNotaFiscalIntegrada", "RemessaPallet"),
      S("Token")}},
    {EmbarcadorNFe, "Canhoto",
     {S("ChaveAcesso"),
      S("DataEntregaNota"),
      S("DataEnvioCanhoto"),
      S("ImagemCanhotoBase64"),
      S("Latitude"),
      S("Longitude"),
      S("NomeImagemCanhoto"),
      S("Observacao"),
      I("Protocolo"),
      E("SituacaoCanhoto", "Justificado"),
      E("SituacaoDigitalizacaoCanhoto", "AgAprovocao"),
      E("TipoCanhoto", "Avulso")}},
    {EmbarcadorNFe, "CanhotoAvulso",
     {S("DataEmissao"),
      C("Destinatario", Pessoas, "Pessoa"),
      I("Numero"),
      S("PDF"),
      E("SituacaoCanhoto", "Justificado")}},
    {EmbarcadorNFe, "CanhotoNotaFiscal",
     {S("Arquivo"),
      S("Extensao")}},
    {WebServiceNFe, "DadosNotaFiscal",
     {S("Chave"),
      S("CodigoIntegracaoDestinatario"),
      S("CodigoIntegracaoEmitente"),
      I("Numero"),
      S("NumeroCarga"),
      S("Serie")}},
    {PedidoNs, "Produto",
     {D("Altura"),
      D("AlturaCM"),
      B("Atualizar"),
      S("CSTICMS"),
      D("Camada"),
      S("Canal"),
      S("CanalDistribuicao"),
      S("ClasseLogistica"),
      I("Codigo"),
      S("CodigoDocumentacao"),
      S("CodigoEAN"),
      S("CodigoGrupoProduto"),
      S("CodigoNCM"),
      S("CodigoNFCI"),
      S("CodigoOrganizacao"),
      S("CodigoProduto"),
      S("CodigocEAN"),
      D("Comprimento"),
      D("ComprimentoCM"),
      S("DescricaoGrupoProduto"),
      S("DescricaoProduto"),
      C("EnderecoProduto", Produtos, "EnderecoProduto"),
      LC("Filiais", WebServicePedido, "Filiais", "Filiais"),
      C("FinalidadeProduto", PedidoNs, "FinalidadeProduto"),
      S("IdDemanda"),
      I("Imuno").nil(),
      B("InativarCadastro"),
      D("Largura"),
      D("LarguraCM"),
      D("Lastro"),
      C("LinhaSeparacao", PedidoNs, "LinhaSeparacao"),
      C("MarcaProduto", PedidoNs, "MarcaProduto"),
      D("MetroCubito"),
      S("Observacao"),
      S("ObservacaoCarga"),
      LC("Organizacao", WebServicePedido, "Organizacao", "Organizacao"),
      S("OrigemMercadoria"),
      B("PalletFechado"),
      D("PesoLiquidoUnitario"),
      D("PesoTotalEmbalagem"),
      D("PesoUnitario"),
      LC("ProdutoDivisoesCapacidade", PedidoNs, "ProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade"),
      LC("ProdutoLotes", EmbarcadorNFe, "Lote", "Lote"),
      D("QtdPalet"),
      D("Quantidade"),
      I("QuantidadeCaixa"),
      I("QuantidadeCaixaPorPallet"),
      I("QuantidadeCaixasVazias"),
      I("QuantidadeCaixasVaziasPlanejadas"),
      D("QuantidadeEmbalagem"),
      D("QuantidadePallet"),
      D("QuantidadePlanejada"),
      I("QuantidadePorCaixa"),
      S("Setor"),
      S("SetorLogistica"),
      S("SiglaModalidade"),
      S("SiglaUnidade"),
      S("TemperaturaTransporte"),
      C("TipoEmbalagem", PedidoNs, "TipoEmbalagem"),
      S("UnidadeMedida"),
      D("ValorDesconto"),
      D("ValorTotal"),
      D("ValorUnitario")}},
    {PedidoNs, "MarcaProduto",
     {S("CodigoIntegracao"),
      S("Descricao")}},
    {PedidoNs, "TipoEmbalagem",
     {S("CodigoIntegracao"),
      S("Descricao")}},
    {PedidoNs, "LinhaSeparacao",
     {S("CodigoIntegracao"),
      S("Descricao"),
      C("Filial", FilialNs, "Filial"),
      I("NivelPrioridade"),
      B("Roteiriza")}},
    {PedidoNs, "FinalidadeProduto",
     {S("CodigoIntegracao"),
      S("Descricao"),
      C("PlanoContaCredito", Financeiro, "PlanoDeConta"),
      C("PlanoContaDebito", Financeiro, "PlanoDeConta")}},
    {PedidoNs, "ProdutoDivisaoCapacidade",
     {D("Capacidade"),
      I("Coluna").nil(),
      S("Descricao"),
      I("Piso").nil(),
      D("Quantidade"),
      D("QuantidadePlanejada"),
      C("UnidadeDeMedida", Carga, "UnidadeDeMedida")}},
    {Produtos, "EnderecoProduto",
     {S("CodigoIntegracao"),
      S("Descricao"),
      C("Filial", FilialNs, "Filial"),
      I("NivelPrioridade")}},
    {FilialNs, "Filial",
     {B("Ativo"),
      S("CNPJ"),
      I("CodigoAtividade"),
      S("CodigoIntegracao"),
      S("Descricao"),
      C("Endereco", Localidade, "Endereco"),
      E("TipoFilial", "Agencia")}},
    {WebServicePedido, "Filiais",
     {S("CodigoIntegracao"),
      S("NCM"),
      E("Situacao", "RequisitoDeCompra"),
      E("UsoMaterial", "Consumo")}},
    {WebServicePedido, "Organizacao",
     {S("Canal"),
      S("CodigoIntegracao"),
      S("DescricaoHierarquia"),
      S("Hierarquia"),
      S("Nivel"),
      S("Setor")}},
    {WebServiceCarga, "Protocolos",
     {C("Destinatario", Pessoas, "Pessoa"),
      S("ParametroIdentificacaoCliente"),
      S("RastreamentoPedido"),
      C("Remetente", Pessoas, "Pessoa"),
      I("protocoloIntegracaoCarga"),
      I("protocoloIntegracaoPedido")}},
    {ZevWebService, "RetornoOfboolean",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      B("Objeto"),
      B("Status")}},
    {ZevWebService, "RetornoOfstring",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      S("Objeto"),
      B("Status")}},
    {ZevWebService, "RetornoOfint",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      I("Objeto"),
      B("Status")}},
    {ZevWebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      E("Objeto", "EmCancelamento"),
      B("Status")}},
    {ZevWebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", EmbarcadorNFe, "CanhotoNotaFiscal"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfNotaFiscal6G1AQy_Sx",
     {LC("Itens", EmbarcadorNFe, "NotaFiscal", "NotaFiscal"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfNotaFiscal6G1AQy_Sx"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCanhoto6G1AQy_Sx",
     {LC("Itens", EmbarcadorNFe, "Canhoto", "Canhoto"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCanhoto6G1AQy_Sx"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx",
     {LC("Itens", EmbarcadorNFe, "CanhotoAvulso", "CanhotoAvulso"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD",
     {LC("Itens", WebServiceNFe, "DadosNotaFiscal", "DadosNotaFiscal"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfProtocolosVQbIXuKl",
     {LC("Itens", WebServiceCarga, "Protocolos", "Protocolos"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfProtocolosVQbIXuKl"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCTepIzbOyUQ",
     {LC("Itens", WebServiceCTe, "CTe", "CTe"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCTepIzbOyUQ"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCTeComplementarpIzbOyUQ",
     {LC("Itens", WebServiceCTe, "CTeComplementar", "CTeComplementar"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCTeComplementarpIzbOyUQ"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCTeAverbacaopIzbOyUQ",
     {LC("Itens", WebServiceCTe, "CTeAverbacao", "CTeAverbacao"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCTeAverbacaopIzbOyUQ"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfCTeFaturapIzbOyUQ",
     {LC("Itens", WebServiceCTe, "CTeFatura", "CTeFatura"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfCTeFaturapIzbOyUQ"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfTitulopIzbOyUQ",
     {LC("Itens", WebServiceCTe, "Titulo", "Titulo"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfTitulopIzbOyUQ"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfint",
     {LI("Itens"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfint51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfint"),
      B("Status")}},
    {ZevWebService, "PaginacaoOfMDFeUBGeyIFJ",
     {LC("Itens", WebServiceMDFe, "MDFe", "MDFe"),
      I("NumeroTotalDeRegistro")}},
    {ZevWebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", ZevWebService, "PaginacaoOfMDFeUBGeyIFJ"),
      B("Status")}},
    {ZevWebService, "RetornoOfCTepIzbOyUQ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", WebServiceCTe, "CTe"),
      B("Status")}},
    {ZevWebService, "RetornoOfCTe_S2VakUsz",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", EmbarcadorCTe, "CTe"),
      B("Status")}},
    {ZevWebService, "RetornoOfDocumentosCTepIzbOyUQ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", WebServiceCTe, "DocumentosCTe"),
      B("Status")}},
    {ZevWebService, "RetornoOfFaturasCTepIzbOyUQ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", WebServiceCTe, "FaturasCTe"),
      B("Status")}},
    {ZevWebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      LC("Objeto", WebServiceCTe, "SituacaoCTe", "SituacaoCTe"),
      B("Status")}},
    {ZevWebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      LC("Objeto", EmbarcadorCTe, "DadosAverbacao", "DadosAverbacao"),
      B("Status")}},
    {ZevWebService, "RetornoOfMDFeUBGeyIFJ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", WebServiceMDFe, "MDFe"),
      B("Status")}},
    {ZevWebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      C("Objeto", WebServiceMDFe, "ProtocoloMDFeManual"),
      B("Status")}},
    {ZevWebService, "RetornoOfStatusMDFeCgwIm_SdB",
     {I("CodigoMensagem"),
      S("DataRetorno"),
      S("Mensagem"),
      E("Objeto", "Encerrado"),
      B("Status")}},
    {WebServiceCarga, "NotaFiscal",
     {S("Chave"),
      T("DataEmissao"),
      C("Destinatario", Pessoas, "Pessoa"),
      C("Emitente", Pessoas, "Pessoa"),
      I("Numero"),
      D("Peso"),
      B("PossuiCTe"),
      B("PossuiNFS"),
      B("PossuiNFSManual"),
      LC("Produtos", PedidoNs, "Produto", "Produto"),
      S("Serie"),
      E("TipoOperacaoNotaFiscal", "Saida"),
      D("Valor"),
      D("ValorFrete"),
      I("Volumes")}},
    {WebServiceCarga, "Pedido",
     {LS("CNPJsDestinatariosNaoAutorizados"),
      B("CargaRefrigeradaPrecisaEnergia"),
      C("CentroCusto", Carga, "CentroCusto"),
      I("CodigoBooking"),
      I("CodigoOrdemServico"),
      C("Container", Carga, "Container"),
      B("ContainerADefinir"),
      B("ContemCargaPerigosa"),
      B("ContemCargaRefrigerada"),
      D("CubagemTotal"),
      S("DataFinalCarregamento"),
      S("DataInicioCarregamento"),
      S("DataPrevisaoEntrega"),
      S("DescricaoCarrierNavioViagem"),
      S("DescricaoTipoPropostaFeeder"),
      C("Destinatario", Pessoas, "Pessoa"),
      C("Destino", Localidade, "Endereco"),
      C("Embarcador", Pessoas, "Pessoa"),
      C("EmpresaResponsavel", Raiz, "Empresa"),
      B("ExecaoCap").nil(),
      C("Expedidor", Pessoas, "Pessoa"),
      E("FormaAverbacaoCTE", "Provisoria"),
      B("NecessitaAverbacao"),
      LC("NotasFiscais", WebServiceCarga, "NotaFiscal", "NotaFiscal"),
      S("NumeroBL"),
      S("NumeroBooking"),
      S("NumeroLacre1"),
      S("NumeroLacre2"),
      S("NumeroLacre3"),
      S("NumeroOrdemServico"),
      S("NumeroPedido"),
      S("NumeroPedidoEmbarcador"),
      S("Observacao"),
      S("ObservacaoLocalEntrega"),
      S("ObservacaoProposta"),
      S("Ordem"),
      C("Origem", Localidade, "Endereco"),
      S("PalletAgrupamento"),
      B("PedidoCancelado"),
      D("PercentualADValorem"),
      D("PesoBruto"),
      C("PortoDestino", Carga, "Porto"),
      C("PortoOrigem", Carga, "Porto"),
      B("PossuiCTe"),
      B("PossuiNFS"),
      B("PossuiNFSManual"),
      LC("Produtos", Carga, "CargaPedidoProduto", "CargaPedidoProduto"),
      LC("ProdutosPedido", PedidoNs, "Produto", "Produto"),
      C("PropostaComercial", Carga, "PropostaComercial"),
      I("Protocolo"),
      C("ProvedorOS", Pessoas, "Pessoa"),
      I("QuantidadeConhecimentosTaxaDocumentacao"),
      I("QuantidadeContainerBooking"),
      I("QuantidadeTipoContainerReserva"),
      I("QuantidadeVolumes"),
      B("RealizarCobrancaTaxaDocumentacao"),
      C("Recebedor", Pessoas, "Pessoa"),
      C("Remetente", Pessoas, "Pessoa"),
      I("TaraContainer"),
      S("Temperatura"),
      S("TemperaturaObservacao"),
      C("TerminalPortoDestino", Carga, "TerminalPorto"),
      C("TerminalPortoOrigem", Carga, "TerminalPorto"),
      C("TipoCargaEmbarcador", Carga, "TipoCargaEmbarcador"),
      C("TipoContainerReserva", Carga, "TipoContainer"),
      E("TipoDocumentoAverbacao", "OrdemServico"),
      C("TipoOperacao", Carga, "TipoOperacao"),
      E("TipoPagamento", "Outros"),
      E("TipoPropostaFeeder", "HSBR"),
      E("TipoRateio", "EmitePorNotaFiscalAgrupada"),
      E("TipoServicoCarga", "NormalESubContratada").nil(),
      E("TipoTomador", "Expedidor"),
      C("Tomador", Pessoas, "Pessoa"),
      LC("Transbordo", Carga, "Transbordo", "Transbordo"),
      C("TransportadoraEmitente", Raiz, "Empresa"),
      C("TransportadoraEmitentePedido", Pessoas, "Empresa"),
      B("UsarOutroEnderecoDestino"),
      B("UsarOutroEnderecoOrigem"),
      B("ValidarNumeroContainer"),
      D("ValorDescarga"),
      C("ValorFrete", Frete, "FreteValor"),
      B("ValorFreteCalculado"),
      D("ValorPedagio"),
      D("ValorTaxaDocumento"),
      D("ValorTotalPaletes"),
      C("Viagem", Carga, "Viagem"),
      B("ViagemJaFoiFinalizada"),
      C("ViagemLongoCurso", Carga, "Viagem")}},
    };
    // The reference stays valid for the whole run, so pointers into the vector handed out by
    // tipoXml() may be kept by callers without copying the member lists.
    return tipos;
}

// Finds a type by namespace and name, both of which are needed because names such as CTe,
// NotaFiscal and CentroResultado repeat across namespaces. Null means the table doesn't list the
// type; the tests stop on that for a class of classes(), whereas preenche() accepts it for a
// nested record.
const TipoXml* tipoXml(const std::string& ns, std::string_view nome)
{
    // A plain scan in table order, where the first match wins. A second entry with the same key
    // would never be seen, so a type must be corrected in its existing row rather than listed
    // again.
    for (const TipoXml& t : tiposXml())
        if (t.ns == ns && t.nome == nome)
            return &t;
    // A normal answer for nested types whose members aren't listed, such as Endereco of Localidade
    // or Empresa of Raiz. The element is then written empty, and its content isn't part of the
    // general round trip.
    return nullptr;
}

// The classes of each unit: contract class, element class, their names, XML type.
struct Classe {
    // Name of the unit's C++ namespace. It groups the rows for the count per unit, selects the
    // registry in the test of single units and appears in the failure traces.
    const char* unidade;
    // The class that declares the properties. It is compared by address, since each class has one
    // ClassInfo object returned by staticClassInfo().
    const ClassInfo* contrato;
    // A class derived from the contract class that adds no properties of its own. It is registered
    // under the same XML type, so both have to read and write the same text.
    const ClassInfo* elemento;
    // The C++ name under which the contract class is registered. It usually ends in a number and
    // so differs from the XML type, which is why the registry must also hold the type as external
    // name.
    const char* nomeContrato;
    // Whether this equals xmlTipo decides what the registry should hold: an equal name needs no
    // external name, a different one does.
    const char* nomeElemento;
    // Must be one of the constants above, as only the reference is kept. With xmlTipo it leads to
    // the row in tiposXml() that describes both classes.
    const std::string& ns;
    // Type name on the wire, shared by the rows of several units. Anexo, for instance, appears in
    // a row for each of the four units and all of them are checked against the same member list.
    const char* xmlTipo;
};

// Supplies the rows for the registration and round-trip tests. Rows of one unit needn't stand
// together, because the tests count by unit name and look classes up by ClassInfo. A new row
// changes the totals expected in the first test, so both have to be edited together.
const std::vector<Classe>& classes()
{
    // The number at the end of a name can't be derived by a rule, so it is spelled out. In the
    // CT-e unit the Motorista of Carga is Motorista4 with the element class Motorista2, while in
    // the NF-e unit the same XML type is Motorista2 with Motorista.
    static const std::vector<Classe> lista = {
    {"WSNFe", &WSNFe::Anexo2::staticClassInfo(), &WSNFe::Anexo::staticClassInfo(),
     "Anexo2", "Anexo", Carga, "Anexo"},
    {"WSNFe", &WSNFe::Averbacao2::staticClassInfo(), &WSNFe::Averbacao::staticClassInfo(),
     "Averbacao2", "Averbacao", Carga, "Averbacao"},
    {"WSNFe", &WSNFe::CargaPedidoProduto2::staticClassInfo(), &WSNFe::CargaPedidoProduto::staticClassInfo(),
     "CargaPedidoProduto2", "CargaPedidoProduto", Carga, "CargaPedidoProduto"},
    {"WSNFe", &WSNFe::CentroCusto2::staticClassInfo(), &WSNFe::CentroCusto::staticClassInfo(),
     "CentroCusto2", "CentroCusto", Carga, "CentroCusto"},
    {"WSNFe", &WSNFe::Container2::staticClassInfo(), &WSNFe::Container::staticClassInfo(),
     "Container2", "Container", Carga, "Container"},
    {"WSNFe", &WSNFe::DivisaoCapacidadeModeloVeicular2::staticClassInfo(), &WSNFe::DivisaoCapacidadeModeloVeicular::staticClassInfo(),
     "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", Carga, "DivisaoCapacidadeModeloVeicular"},
    {"WSNFe", &WSNFe::ModeloVeicular2::staticClassInfo(), &WSNFe::ModeloVeicular::staticClassInfo(),
     "ModeloVeicular2", "ModeloVeicular", Carga, "ModeloVeicular"},
    {"WSNFe", &WSNFe::Motorista2::staticClassInfo(), &WSNFe::Motorista::staticClassInfo(),
     "Motorista2", "Motorista", Carga, "Motorista"},
    {"WSNFe", &WSNFe::MotoristaContato2::staticClassInfo(), &WSNFe::MotoristaContato::staticClassInfo(),
     "MotoristaContato2", "MotoristaContato", Carga, "MotoristaContato"},
    {"WSNFe", &WSNFe::Navio2::staticClassInfo(), &WSNFe::Navio::staticClassInfo(),
     "Navio2", "Navio", Carga, "Navio"},
    {"WSNFe", &WSNFe::Porto2::staticClassInfo(), &WSNFe::Porto::staticClassInfo(),
     "Porto2", "Porto", Carga, "Porto"},
    {"WSNFe", &WSNFe::PropostaComercial2::staticClassInfo(), &WSNFe::PropostaComercial::staticClassInfo(),
     "PropostaComercial2", "PropostaComercial", Carga, "PropostaComercial"},
    {"WSNFe", &WSNFe::Schedule2::staticClassInfo(), &WSNFe::Schedule::staticClassInfo(),
     "Schedule2", "Schedule", Carga, "Schedule"},
    {"WSNFe", &WSNFe::TerminalPorto2::staticClassInfo(), &WSNFe::TerminalPorto::staticClassInfo(),
     "TerminalPorto2", "TerminalPorto", Carga, "TerminalPorto"},
    {"WSNFe", &WSNFe::TipoCargaEmbarcador2::staticClassInfo(), &WSNFe::TipoCargaEmbarcador::staticClassInfo(),
     "TipoCargaEmbarcador2", "TipoCargaEmbarcador", Carga, "TipoCargaEmbarcador"},
    {"WSNFe", &WSNFe::TipoContainer2::staticClassInfo(), &WSNFe::TipoContainer::staticClassInfo(),
     "TipoContainer2", "TipoContainer", Carga, "TipoContainer"},
    {"WSNFe", &WSNFe::TipoOperacao2::staticClassInfo(), &WSNFe::TipoOperacao::staticClassInfo(),
     "TipoOperacao2", "TipoOperacao", Carga, "TipoOperacao"},
    {"WSNFe", &WSNFe::Transbordo2::staticClassInfo(), &WSNFe::Transbordo::staticClassInfo(),
     "Transbordo2", "Transbordo", Carga, "Transbordo"},
    {"WSNFe", &WSNFe::UnidadeDeMedida2::staticClassInfo(), &WSNFe::UnidadeDeMedida::staticClassInfo(),
     "UnidadeDeMedida2", "UnidadeDeMedida", Carga, "UnidadeDeMedida"},
    {"WSNFe", &WSNFe::Viagem2::staticClassInfo(), &WSNFe::Viagem::staticClassInfo(),
     "Viagem2", "Viagem", Carga, "Viagem"},
    {"WSNFe", &WSNFe::CentroResultado2::staticClassInfo(), &WSNFe::CentroResultado::staticClassInfo(),
     "CentroResultado2", "CentroResultado", Financeiro, "CentroResultado"},
    {"WSNFe", &WSNFe::PlanoDeConta2::staticClassInfo(), &WSNFe::PlanoDeConta::staticClassInfo(),
     "PlanoDeConta2", "PlanoDeConta", Financeiro, "PlanoDeConta"},
    {"WSNFe", &WSNFe::Componente2::staticClassInfo(), &WSNFe::Componente::staticClassInfo(),
     "Componente2", "Componente", Frete, "Componente"},
    {"WSNFe", &WSNFe::ComponenteAdicional2::staticClassInfo(), &WSNFe::ComponenteAdicional::staticClassInfo(),
     "ComponenteAdicional2", "ComponenteAdicional", Frete, "ComponenteAdicional"},
    {"WSNFe", &WSNFe::FreteValor2::staticClassInfo(), &WSNFe::FreteValor::staticClassInfo(),
     "FreteValor2", "FreteValor", Frete, "FreteValor"},
    {"WSNFe", &WSNFe::Equipamento2::staticClassInfo(), &WSNFe::Equipamento::staticClassInfo(),
     "Equipamento2", "Equipamento", Frota, "Equipamento"},
    {"WSNFe", &WSNFe::Marca2::staticClassInfo(), &WSNFe::Marca::staticClassInfo(),
     "Marca2", "Marca", Frota, "Marca"},
    {"WSNFe", &WSNFe::Modelo2::staticClassInfo(), &WSNFe::Modelo::staticClassInfo(),
     "Modelo2", "Modelo", Frota, "Modelo"},
    {"WSNFe", &WSNFe::Proprietario2::staticClassInfo(), &WSNFe::Proprietario::staticClassInfo(),
     "Proprietario2", "Proprietario", Frota, "Proprietario"},
    {"WSNFe", &WSNFe::SegmentoVeiculo2::staticClassInfo(), &WSNFe::SegmentoVeiculo::staticClassInfo(),
     "SegmentoVeiculo2", "SegmentoVeiculo", Frota, "SegmentoVeiculo"},
    {"WSNFe", &WSNFe::TecnologiaRastreador2::staticClassInfo(), &WSNFe::TecnologiaRastreador::staticClassInfo(),
     "TecnologiaRastreador2", "TecnologiaRastreador", Frota, "TecnologiaRastreador"},
    {"WSNFe", &WSNFe::TipoComunicacaoRastreador2::staticClassInfo(), &WSNFe::TipoComunicacaoRastreador::staticClassInfo(),
     "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", Frota, "TipoComunicacaoRastreador"},
    {"WSNFe", &WSNFe::Veiculo2::staticClassInfo(), &WSNFe::Veiculo::staticClassInfo(),
     "Veiculo2", "Veiculo", Frota, "Veiculo"},
    {"WSNFe", &WSNFe::ICMS2::staticClassInfo(), &WSNFe::ICMS::staticClassInfo(),
     "ICMS2", "ICMS", Icms, "ICMS"},
    {"WSNFe", &WSNFe::ISS2::staticClassInfo(), &WSNFe::ISS::staticClassInfo(),
     "ISS2", "ISS", Iss, "ISS"},
    {"WSNFe", &WSNFe::Banco2::staticClassInfo(), &WSNFe::Banco::staticClassInfo(),
     "Banco2", "Banco", Pessoas, "Banco"},
    {"WSNFe", &WSNFe::Certificado2::staticClassInfo(), &WSNFe::Certificado::staticClassInfo(),
     "Certificado2", "Certificado", Pessoas, "Certificado"},
    {"WSNFe", &WSNFe::DadosBancarios2::staticClassInfo(), &WSNFe::DadosBancarios::staticClassInfo(),
     "DadosBancarios2", "DadosBancarios", Pessoas, "DadosBancarios"},
    {"WSNFe", &WSNFe::Empresa3::staticClassInfo(), &WSNFe::Empresa::staticClassInfo(),
     "Empresa3", "Empresa", Pessoas, "Empresa"},
    {"WSNFe", &WSNFe::GrupoPessoa2::staticClassInfo(), &WSNFe::GrupoPessoa::staticClassInfo(),
     "GrupoPessoa2", "GrupoPessoa", Pessoas, "GrupoPessoa"},
    {"WSNFe", &WSNFe::Pessoa2::staticClassInfo(), &WSNFe::Pessoa::staticClassInfo(),
     "Pessoa2", "Pessoa", Pessoas, "Pessoa"},
    {"WSNFe", &WSNFe::ValePedagio2::staticClassInfo(), &WSNFe::ValePedagio::staticClassInfo(),
     "ValePedagio2", "ValePedagio", MDFe, "ValePedagio"},
    {"WSNFe", &WSNFe::MesoRegiao2::staticClassInfo(), &WSNFe::MesoRegiao::staticClassInfo(),
     "MesoRegiao2", "MesoRegiao", WebService, "MesoRegiao"},
    {"WSCTe", &WSCTe::Anexo2::staticClassInfo(), &WSCTe::Anexo::staticClassInfo(),
     "Anexo2", "Anexo", Carga, "Anexo"},
    {"WSCTe", &WSCTe::Container2::staticClassInfo(), &WSCTe::Container::staticClassInfo(),
     "Container2", "Container", Carga, "Container"},
    {"WSCTe", &WSCTe::DivisaoCapacidadeModeloVeicular2::staticClassInfo(), &WSCTe::DivisaoCapacidadeModeloVeicular::staticClassInfo(),
     "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", Carga, "DivisaoCapacidadeModeloVeicular"},
    {"WSCTe", &WSCTe::ModeloVeicular2::staticClassInfo(), &WSCTe::ModeloVeicular::staticClassInfo(),
     "ModeloVeicular2", "ModeloVeicular", Carga, "ModeloVeicular"},
    {"WSCTe", &WSCTe::Motorista4::staticClassInfo(), &WSCTe::Motorista2::staticClassInfo(),
     "Motorista4", "Motorista2", Carga, "Motorista"},
    {"WSCTe", &WSCTe::MotoristaContato2::staticClassInfo(), &WSCTe::MotoristaContato::staticClassInfo(),
     "MotoristaContato2", "MotoristaContato", Carga, "MotoristaContato"},
    {"WSCTe", &WSCTe::Navio2::staticClassInfo(), &WSCTe::Navio::staticClassInfo(),
     "Navio2", "Navio", Carga, "Navio"},
    {"WSCTe", &WSCTe::Porto2::staticClassInfo(), &WSCTe::Porto::staticClassInfo(),
     "Porto2", "Porto", Carga, "Porto"},
    {"WSCTe", &WSCTe::Schedule2::staticClassInfo(), &WSCTe::Schedule::staticClassInfo(),
     "Schedule2", "Schedule", Carga, "Schedule"},
    {"WSCTe", &WSCTe::TerminalPorto2::staticClassInfo(), &WSCTe::TerminalPorto::staticClassInfo(),
     "TerminalPorto2", "TerminalPorto", Carga, "TerminalPorto"},
    {"WSCTe", &WSCTe::TipoContainer2::staticClassInfo(), &WSCTe::TipoContainer::staticClassInfo(),
     "TipoContainer2", "TipoContainer", Carga, "TipoContainer"},
    {"WSCTe", &WSCTe::TipoOperacao2::staticClassInfo(), &WSCTe::TipoOperacao::staticClassInfo(),
     "TipoOperacao2", "TipoOperacao", Carga, "TipoOperacao"},
    {"WSCTe", &WSCTe::UnidadeDeMedida2::staticClassInfo(), &WSCTe::UnidadeDeMedida::staticClassInfo(),
     "UnidadeDeMedida2", "UnidadeDeMedida", Carga, "UnidadeDeMedida"},
    {"WSCTe", &WSCTe::Viagem2::staticClassInfo(), &WSCTe::Viagem::staticClassInfo(),
     "Viagem2", "Viagem", Carga, "Viagem"},
    {"WSCTe", &WSCTe::CentroResultado3::staticClassInfo(), &WSCTe::CentroResultado::staticClassInfo(),
     "CentroResultado3", "CentroResultado", Contabil, "CentroResultado"},
    {"WSCTe", &WSCTe::ContaContabil2::staticClassInfo(), &WSCTe::ContaContabil::staticClassInfo(),
     "ContaContabil2", "ContaContabil", Contabil, "ContaContabil"},
    {"WSCTe", &WSCTe::RetornoIntegracaoPagamento2::staticClassInfo(), &WSCTe::RetornoIntegracaoPagamento::staticClassInfo(),
     "RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", Escrituracao, "RetornoIntegracaoPagamento"},
    {"WSCTe", &WSCTe::CentroResultado4::staticClassInfo(), &WSCTe::CentroResultado2::staticClassInfo(),
     "CentroResultado4", "CentroResultado2", Financeiro, "CentroResultado"},
    {"WSCTe", &WSCTe::Componente2::staticClassInfo(), &WSCTe::Componente::staticClassInfo(),
     "Componente2", "Componente", Frete, "Componente"},
    {"WSCTe", &WSCTe::ComponenteAdicional2::staticClassInfo(), &WSCTe::ComponenteAdicional::staticClassInfo(),
     "ComponenteAdicional2", "ComponenteAdicional", Frete, "ComponenteAdicional"},
    {"WSCTe", &WSCTe::FreteValor2::staticClassInfo(), &WSCTe::FreteValor::staticClassInfo(),
     "FreteValor2", "FreteValor", Frete, "FreteValor"},
    {"WSCTe", &WSCTe::Equipamento2::staticClassInfo(), &WSCTe::Equipamento::staticClassInfo(),
     "Equipamento2", "Equipamento", Frota, "Equipamento"},
    {"WSCTe", &WSCTe::Marca2::staticClassInfo(), &WSCTe::Marca::staticClassInfo(),
     "Marca2", "Marca", Frota, "Marca"},
    {"WSCTe", &WSCTe::Modelo2::staticClassInfo(), &WSCTe::Modelo::staticClassInfo(),
     "Modelo2", "Modelo", Frota, "Modelo"},
    {"WSCTe", &WSCTe::Proprietario2::staticClassInfo(), &WSCTe::Proprietario::staticClassInfo(),
     "Proprietario2", "Proprietario", Frota, "Proprietario"},
    {"WSCTe", &WSCTe::SegmentoVeiculo2::staticClassInfo(), &WSCTe::SegmentoVeiculo::staticClassInfo(),
     "SegmentoVeiculo2", "SegmentoVeiculo", Frota, "SegmentoVeiculo"},
    {"WSCTe", &WSCTe::TecnologiaRastreador2::staticClassInfo(), &WSCTe::TecnologiaRastreador::staticClassInfo(),
     "TecnologiaRastreador2", "TecnologiaRastreador", Frota, "TecnologiaRastreador"},
    {"WSCTe", &WSCTe::TipoComunicacaoRastreador2::staticClassInfo(), &WSCTe::TipoComunicacaoRastreador::staticClassInfo(),
     "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", Frota, "TipoComunicacaoRastreador"},
    {"WSCTe", &WSCTe::Veiculo2::staticClassInfo(), &WSCTe::Veiculo::staticClassInfo(),
     "Veiculo2", "Veiculo", Frota, "Veiculo"},
    {"WSCTe", &WSCTe::ICMS2::staticClassInfo(), &WSCTe::ICMS::staticClassInfo(),
     "ICMS2", "ICMS", Icms, "ICMS"},
    {"WSCTe", &WSCTe::ISS2::staticClassInfo(), &WSCTe::ISS::staticClassInfo(),
     "ISS2", "ISS", Iss, "ISS"},
    {"WSCTe", &WSCTe::Banco2::staticClassInfo(), &WSCTe::Banco::staticClassInfo(),
     "Banco2", "Banco", Pessoas, "Banco"},
    {"WSCTe", &WSCTe::Certificado2::staticClassInfo(), &WSCTe::Certificado::staticClassInfo(),
     "Certificado2", "Certificado", Pessoas, "Certificado"},
    {"WSCTe", &WSCTe::DadosBancarios2::staticClassInfo(), &WSCTe::DadosBancarios::staticClassInfo(),
     "DadosBancarios2", "DadosBancarios", Pessoas, "DadosBancarios"},
    {"WSCTe", &WSCTe::Empresa2::staticClassInfo(), &WSCTe::Empresa::staticClassInfo(),
     "Empresa2", "Empresa", Pessoas, "Empresa"},
    {"WSCTe", &WSCTe::GrupoPessoa2::staticClassInfo(), &WSCTe::GrupoPessoa::staticClassInfo(),
     "GrupoPessoa2", "GrupoPessoa", Pessoas, "GrupoPessoa"},
    {"WSCTe", &WSCTe::Pessoa2::staticClassInfo(), &WSCTe::Pessoa::staticClassInfo(),
     "Pessoa2", "Pessoa", Pessoas, "Pessoa"},
    {"WSCTe", &WSCTe::MesoRegiao2::staticClassInfo(), &WSCTe::MesoRegiao::staticClassInfo(),
     "MesoRegiao2", "MesoRegiao", WebService, "MesoRegiao"},
    {"WSCTe", &WSCTe::Ocorrencia2::staticClassInfo(), &WSCTe::Ocorrencia::staticClassInfo(),
     "Ocorrencia2", "Ocorrencia", Ocorrencia, "Ocorrencia"},
    {"WSCTe", &WSCTe::Pedido2::staticClassInfo(), &WSCTe::Pedido::staticClassInfo(),
     "Pedido2", "Pedido", Ocorrencia, "Pedido"},
    {"WSCTe", &WSCTe::Observacao4::staticClassInfo(), &WSCTe::Observacao2::staticClassInfo(),
     "Observacao4", "Observacao2", CTeNs, "Observacao"},
    {"WSCTe", &WSCTe::ApoliceSeguro2::staticClassInfo(), &WSCTe::ApoliceSeguro::staticClassInfo(),
     "ApoliceSeguro2", "ApoliceSeguro", EmbarcadorCTe, "ApoliceSeguro"},
    {"WSCTe", &WSCTe::CTe3::staticClassInfo(), &WSCTe::CTe::staticClassInfo(),
     "CTe3", "CTe", EmbarcadorCTe, "CTe"},
    {"WSCTe", &WSCTe::CTeAnulacao2::staticClassInfo(), &WSCTe::CTeAnulacao::staticClassInfo(),
     "CTeAnulacao2", "CTeAnulacao", EmbarcadorCTe, "CTeAnulacao"},
    {"WSCTe", &WSCTe::CTeComplementar4::staticClassInfo(), &WSCTe::CTeComplementar2::staticClassInfo(),
     "CTeComplementar4", "CTeComplementar2", EmbarcadorCTe, "CTeComplementar"},
    {"WSCTe", &WSCTe::CTeSubstituicao2::staticClassInfo(), &WSCTe::CTeSubstituicao::staticClassInfo(),
     "CTeSubstituicao2", "CTeSubstituicao", EmbarcadorCTe, "CTeSubstituicao"},
    {"WSCTe", &WSCTe::DadosAverbacao2::staticClassInfo(), &WSCTe::DadosAverbacao::staticClassInfo(),
     "DadosAverbacao2", "DadosAverbacao", EmbarcadorCTe, "DadosAverbacao"},
    {"WSCTe", &WSCTe::DocumentoAnterior2::staticClassInfo(), &WSCTe::DocumentoAnterior::staticClassInfo(),
     "DocumentoAnterior2", "DocumentoAnterior", EmbarcadorCTe, "DocumentoAnterior"},
    {"WSCTe", &WSCTe::DocumentoAnteriorPapel2::staticClassInfo(), &WSCTe::DocumentoAnteriorPapel::staticClassInfo(),
     "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", EmbarcadorCTe, "DocumentoAnteriorPapel"},
    {"WSCTe", &WSCTe::Duplicata2::staticClassInfo(), &WSCTe::Duplicata::staticClassInfo(),
     "Duplicata2", "Duplicata", EmbarcadorCTe, "Duplicata"},
    {"WSCTe", &WSCTe::InformacaoCarga2::staticClassInfo(), &WSCTe::InformacaoCarga::staticClassInfo(),
     "InformacaoCarga2", "InformacaoCarga", EmbarcadorCTe, "InformacaoCarga"},
    {"WSCTe", &WSCTe::InformacaoModal2::staticClassInfo(), &WSCTe::InformacaoModal::staticClassInfo(),
     "InformacaoModal2", "InformacaoModal", EmbarcadorCTe, "InformacaoModal"},
    {"WSCTe", &WSCTe::ModalAereo2::staticClassInfo(), &WSCTe::ModalAereo::staticClassInfo(),
     "ModalAereo2", "ModalAereo", EmbarcadorCTe, "ModalAereo"},
    {"WSCTe", &WSCTe::ModalAereoManuseio2::staticClassInfo(), &WSCTe::ModalAereoManuseio::staticClassInfo(),
     "ModalAereoManuseio2", "ModalAereoManuseio", EmbarcadorCTe, "ModalAereoManuseio"},
    {"WSCTe", &WSCTe::ModalAquaviario2::staticClassInfo(), &WSCTe::ModalAquaviario::staticClassInfo(),
     "ModalAquaviario2", "ModalAquaviario", EmbarcadorCTe, "ModalAquaviario"},
    {"WSCTe", &WSCTe::ModalAquaviarioBalsa2::staticClassInfo(), &WSCTe::ModalAquaviarioBalsa::staticClassInfo(),
     "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", EmbarcadorCTe, "ModalAquaviarioBalsa"},
    {"WSCTe", &WSCTe::ModalAquaviarioContainer2::staticClassInfo(), &WSCTe::ModalAquaviarioContainer::staticClassInfo(),
     "ModalAquaviarioContainer2", "ModalAquaviarioContainer", EmbarcadorCTe, "ModalAquaviarioContainer"},
    {"WSCTe", &WSCTe::ModalAquaviarioContainerDocumento2::staticClassInfo(), &WSCTe::ModalAquaviarioContainerDocumento::staticClassInfo(),
     "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", EmbarcadorCTe, "ModalAquaviarioContainerDocumento"},
    {"WSCTe", &WSCTe::ModalDutoviario2::staticClassInfo(), &WSCTe::ModalDutoviario::staticClassInfo(),
     "ModalDutoviario2", "ModalDutoviario", EmbarcadorCTe, "ModalDutoviario"},
    {"WSCTe", &WSCTe::ModalFerroviario2::staticClassInfo(), &WSCTe::ModalFerroviario::staticClassInfo(),
     "ModalFerroviario2", "ModalFerroviario", EmbarcadorCTe, "ModalFerroviario"},
    {"WSCTe", &WSCTe::ModalFerroviarioFerrovia2::staticClassInfo(), &WSCTe::ModalFerroviarioFerrovia::staticClassInfo(),
     "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", EmbarcadorCTe, "ModalFerroviarioFerrovia"},
    {"WSCTe", &WSCTe::ModalMultimodal2::staticClassInfo(), &WSCTe::ModalMultimodal::staticClassInfo(),
     "ModalMultimodal2", "ModalMultimodal", EmbarcadorCTe, "ModalMultimodal"},
    {"WSCTe", &WSCTe::ModalMultimodalContainer2::staticClassInfo(), &WSCTe::ModalMultimodalContainer::staticClassInfo(),
     "ModalMultimodalContainer2", "ModalMultimodalContainer", EmbarcadorCTe, "ModalMultimodalContainer"},
    {"WSCTe", &WSCTe::ModalMultimodalContainerDocumento2::staticClassInfo(), &WSCTe::ModalMultimodalContainerDocumento::staticClassInfo(),
     "ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", EmbarcadorCTe, "ModalMultimodalContainerDocumento"},
    {"WSCTe", &WSCTe::ModalRodoviario2::staticClassInfo(), &WSCTe::ModalRodoviario::staticClassInfo(),
     "ModalRodoviario2", "ModalRodoviario", EmbarcadorCTe, "ModalRodoviario"},
    {"WSCTe", &WSCTe::NFe2::staticClassInfo(), &WSCTe::NFe::staticClassInfo(),
     "NFe2", "NFe", EmbarcadorCTe, "NFe"},
    {"WSCTe", &WSCTe::NotaFiscal2::staticClassInfo(), &WSCTe::NotaFiscal::staticClassInfo(),
     "NotaFiscal2", "NotaFiscal", EmbarcadorCTe, "NotaFiscal"},
    {"WSCTe", &WSCTe::Observacao3::staticClassInfo(), &WSCTe::Observacao::staticClassInfo(),
     "Observacao3", "Observacao", EmbarcadorCTe, "Observacao"},
    {"WSCTe", &WSCTe::OutroDocumento2::staticClassInfo(), &WSCTe::OutroDocumento::staticClassInfo(),
     "OutroDocumento2", "OutroDocumento", EmbarcadorCTe, "OutroDocumento"},
    {"WSCTe", &WSCTe::ProdutoPerigoso2::staticClassInfo(), &WSCTe::ProdutoPerigoso::staticClassInfo(),
     "ProdutoPerigoso2", "ProdutoPerigoso", EmbarcadorCTe, "ProdutoPerigoso"},
    {"WSCTe", &WSCTe::QuantidadeCarga2::staticClassInfo(), &WSCTe::QuantidadeCarga::staticClassInfo(),
     "QuantidadeCarga2", "QuantidadeCarga", EmbarcadorCTe, "QuantidadeCarga"},
    {"WSCTe", &WSCTe::Seguradora2::staticClassInfo(), &WSCTe::Seguradora::staticClassInfo(),
     "Seguradora2", "Seguradora", EmbarcadorCTe, "Seguradora"},
    {"WSCTe", &WSCTe::Seguro2::staticClassInfo(), &WSCTe::Seguro::staticClassInfo(),
     "Seguro2", "Seguro", EmbarcadorCTe, "Seguro"},
    {"WSCTe", &WSCTe::TokenCte2::staticClassInfo(), &WSCTe::TokenCte::staticClassInfo(),
     "TokenCte2", "TokenCte", EmbarcadorCTe, "TokenCte"},
    {"WSCTe", &WSCTe::UnidadeMedida3::staticClassInfo(), &WSCTe::UnidadeMedida::staticClassInfo(),
     "UnidadeMedida3", "UnidadeMedida", EmbarcadorCTe, "UnidadeMedida"},
    {"WSCTe", &WSCTe::CCe2::staticClassInfo(), &WSCTe::CCe::staticClassInfo(),
     "CCe2", "CCe", WebServiceCTe, "CCe"},
    {"WSCTe", &WSCTe::CTe4::staticClassInfo(), &WSCTe::CTe2::staticClassInfo(),
     "CTe4", "CTe2", WebServiceCTe, "CTe"},
    {"WSCTe", &WSCTe::CTeAnterior2::staticClassInfo(), &WSCTe::CTeAnterior::staticClassInfo(),
     "CTeAnterior2", "CTeAnterior", WebServiceCTe, "CTeAnterior"},
    {"WSCTe", &WSCTe::CTeAnteriorNota2::staticClassInfo(), &WSCTe::CTeAnteriorNota::staticClassInfo(),
     "CTeAnteriorNota2", "CTeAnteriorNota", WebServiceCTe, "CTeAnteriorNota"},
    {"WSCTe", &WSCTe::CTeAverbacao2::staticClassInfo(), &WSCTe::CTeAverbacao::staticClassInfo(),
     "CTeAverbacao2", "CTeAverbacao", WebServiceCTe, "CTeAverbacao"},
    {"WSCTe", &WSCTe::CTeComplementar3::staticClassInfo(), &WSCTe::CTeComplementar::staticClassInfo(),
     "CTeComplementar3", "CTeComplementar", WebServiceCTe, "CTeComplementar"},
    {"WSCTe", &WSCTe::CTeFatura2::staticClassInfo(), &WSCTe::CTeFatura::staticClassInfo(),
     "CTeFatura2", "CTeFatura", WebServiceCTe, "CTeFatura"},
    {"WSCTe", &WSCTe::CampoCCe2::staticClassInfo(), &WSCTe::CampoCCe::staticClassInfo(),
     "CampoCCe2", "CampoCCe", WebServiceCTe, "CampoCCe"},
    {"WSCTe", &WSCTe::CamposCCe2::staticClassInfo(), &WSCTe::CamposCCe::staticClassInfo(),
     "CamposCCe2", "CamposCCe", WebServiceCTe, "CamposCCe"},
    {"WSCTe", &WSCTe::DadosCTes2::staticClassInfo(), &WSCTe::DadosCTes::staticClassInfo(),
     "DadosCTes2", "DadosCTes", WebServiceCTe, "DadosCTes"},
    {"WSCTe", &WSCTe::DadosDoMercante2::staticClassInfo(), &WSCTe::DadosDoMercante::staticClassInfo(),
     "DadosDoMercante2", "DadosDoMercante", WebServiceCTe, "DadosDoMercante"},
    {"WSCTe", &WSCTe::DocumentosCTe2::staticClassInfo(), &WSCTe::DocumentosCTe::staticClassInfo(),
     "DocumentosCTe2", "DocumentosCTe", WebServiceCTe, "DocumentosCTe"},
    {"WSCTe", &WSCTe::Faturas2::staticClassInfo(), &WSCTe::Faturas::staticClassInfo(),
     "Faturas2", "Faturas", WebServiceCTe, "Faturas"},
    {"WSCTe", &WSCTe::FaturasCTe2::staticClassInfo(), &WSCTe::FaturasCTe::staticClassInfo(),
     "FaturasCTe2", "FaturasCTe", WebServiceCTe, "FaturasCTe"},
    {"WSCTe", &WSCTe::RequestAnulacaoGerencial2::staticClassInfo(), &WSCTe::RequestAnulacaoGerencial::staticClassInfo(),
     "RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", WebServiceCTe, "RequestAnulacaoGerencial"},
    {"WSCTe", &WSCTe::SituacaoCTe2::staticClassInfo(), &WSCTe::SituacaoCTe::staticClassInfo(),
     "SituacaoCTe2", "SituacaoCTe", WebServiceCTe, "SituacaoCTe"},
    {"WSCTe", &WSCTe::Titulo2::staticClassInfo(), &WSCTe::Titulo::staticClassInfo(),
     "Titulo2", "Titulo", WebServiceCTe, "Titulo"},
    {"WSMDFe", &WSMDFe::Anexo2::staticClassInfo(), &WSMDFe::Anexo::staticClassInfo(),
     "Anexo2", "Anexo", Carga, "Anexo"},
    {"WSMDFe", &WSMDFe::DivisaoCapacidadeModeloVeicular2::staticClassInfo(), &WSMDFe::DivisaoCapacidadeModeloVeicular::staticClassInfo(),
     "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", Carga, "DivisaoCapacidadeModeloVeicular"},
    {"WSMDFe", &WSMDFe::ModeloVeicular2::staticClassInfo(), &WSMDFe::ModeloVeicular::staticClassInfo(),
     "ModeloVeicular2", "ModeloVeicular", Carga, "ModeloVeicular"},
    {"WSMDFe", &WSMDFe::Motorista2::staticClassInfo(), &WSMDFe::Motorista::staticClassInfo(),
     "Motorista2", "Motorista", Carga, "Motorista"},
    {"WSMDFe", &WSMDFe::MotoristaContato2::staticClassInfo(), &WSMDFe::MotoristaContato::staticClassInfo(),
     "MotoristaContato2", "MotoristaContato", Carga, "MotoristaContato"},
    {"WSMDFe", &WSMDFe::Navio2::staticClassInfo(), &WSMDFe::Navio::staticClassInfo(),
     "Navio2", "Navio", Carga, "Navio"},
    {"WSMDFe", &WSMDFe::Porto2::staticClassInfo(), &WSMDFe::Porto::staticClassInfo(),
     "Porto2", "Porto", Carga, "Porto"},
    {"WSMDFe", &WSMDFe::Schedule2::staticClassInfo(), &WSMDFe::Schedule::staticClassInfo(),
     "Schedule2", "Schedule", Carga, "Schedule"},
    {"WSMDFe", &WSMDFe::TerminalPorto2::staticClassInfo(), &WSMDFe::TerminalPorto::staticClassInfo(),
     "TerminalPorto2", "TerminalPorto", Carga, "TerminalPorto"},
    {"WSMDFe", &WSMDFe::TipoOperacao2::staticClassInfo(), &WSMDFe::TipoOperacao::staticClassInfo(),
     "TipoOperacao2", "TipoOperacao", Carga, "TipoOperacao"},
    {"WSMDFe", &WSMDFe::UnidadeDeMedida2::staticClassInfo(), &WSMDFe::UnidadeDeMedida::staticClassInfo(),
     "UnidadeDeMedida2", "UnidadeDeMedida", Carga, "UnidadeDeMedida"},
    {"WSMDFe", &WSMDFe::Viagem2::staticClassInfo(), &WSMDFe::Viagem::staticClassInfo(),
     "Viagem2", "Viagem", Carga, "Viagem"},
    {"WSMDFe", &WSMDFe::CentroResultado2::staticClassInfo(), &WSMDFe::CentroResultado::staticClassInfo(),
     "CentroResultado2", "CentroResultado", Financeiro, "CentroResultado"},
    {"WSMDFe", &WSMDFe::Equipamento2::staticClassInfo(), &WSMDFe::Equipamento::staticClassInfo(),
     "Equipamento2", "Equipamento", Frota, "Equipamento"},
    {"WSMDFe", &WSMDFe::Marca2::staticClassInfo(), &WSMDFe::Marca::staticClassInfo(),
     "Marca2", "Marca", Frota, "Marca"},
    {"WSMDFe", &WSMDFe::Modelo2::staticClassInfo(), &WSMDFe::Modelo::staticClassInfo(),
     "Modelo2", "Modelo", Frota, "Modelo"},
    {"WSMDFe", &WSMDFe::Proprietario2::staticClassInfo(), &WSMDFe::Proprietario::staticClassInfo(),
     "Proprietario2", "Proprietario", Frota, "Proprietario"},
    {"WSMDFe", &WSMDFe::SegmentoVeiculo2::staticClassInfo(), &WSMDFe::SegmentoVeiculo::staticClassInfo(),
     "SegmentoVeiculo2", "SegmentoVeiculo", Frota, "SegmentoVeiculo"},
    {"WSMDFe", &WSMDFe::TecnologiaRastreador2::staticClassInfo(), &WSMDFe::TecnologiaRastreador::staticClassInfo(),
     "TecnologiaRastreador2", "TecnologiaRastreador", Frota, "TecnologiaRastreador"},
    {"WSMDFe", &WSMDFe::TipoComunicacaoRastreador2::staticClassInfo(), &WSMDFe::TipoComunicacaoRastreador::staticClassInfo(),
     "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", Frota, "TipoComunicacaoRastreador"},
    {"WSMDFe", &WSMDFe::Veiculo2::staticClassInfo(), &WSMDFe::Veiculo::staticClassInfo(),
     "Veiculo2", "Veiculo", Frota, "Veiculo"},
    {"WSMDFe", &WSMDFe::Banco2::staticClassInfo(), &WSMDFe::Banco::staticClassInfo(),
     "Banco2", "Banco", Pessoas, "Banco"},
    {"WSMDFe", &WSMDFe::Certificado2::staticClassInfo(), &WSMDFe::Certificado::staticClassInfo(),
     "Certificado2", "Certificado", Pessoas, "Certificado"},
    {"WSMDFe", &WSMDFe::DadosBancarios2::staticClassInfo(), &WSMDFe::DadosBancarios::staticClassInfo(),
     "DadosBancarios2", "DadosBancarios", Pessoas, "DadosBancarios"},
    {"WSMDFe", &WSMDFe::Empresa4::staticClassInfo(), &WSMDFe::Empresa2::staticClassInfo(),
     "Empresa4", "Empresa2", Pessoas, "Empresa"},
    {"WSMDFe", &WSMDFe::GrupoPessoa2::staticClassInfo(), &WSMDFe::GrupoPessoa::staticClassInfo(),
     "GrupoPessoa2", "GrupoPessoa", Pessoas, "GrupoPessoa"},
    {"WSMDFe", &WSMDFe::Pessoa2::staticClassInfo(), &WSMDFe::Pessoa::staticClassInfo(),
     "Pessoa2", "Pessoa", Pessoas, "Pessoa"},
    {"WSMDFe", &WSMDFe::CIOT2::staticClassInfo(), &WSMDFe::CIOT::staticClassInfo(),
     "CIOT2", "CIOT", MDFe, "CIOT"},
    {"WSMDFe", &WSMDFe::ValePedagio2::staticClassInfo(), &WSMDFe::ValePedagio::staticClassInfo(),
     "ValePedagio2", "ValePedagio", MDFe, "ValePedagio"},
    {"WSMDFe", &WSMDFe::MesoRegiao2::staticClassInfo(), &WSMDFe::MesoRegiao::staticClassInfo(),
     "MesoRegiao2", "MesoRegiao", WebService, "MesoRegiao"},
    {"WSMDFe", &WSMDFe::MDFe2::staticClassInfo(), &WSMDFe::MDFe::staticClassInfo(),
     "MDFe2", "MDFe", WebServiceMDFe, "MDFe"},
    {"WSMDFe", &WSMDFe::MDFeAquaviario2::staticClassInfo(), &WSMDFe::MDFeAquaviario::staticClassInfo(),
     "MDFeAquaviario2", "MDFeAquaviario", WebServiceMDFe, "MDFeAquaviario"},
    {"WSMDFe", &WSMDFe::MDFeManual2::staticClassInfo(), &WSMDFe::MDFeManual::staticClassInfo(),
     "MDFeManual2", "MDFeManual", WebServiceMDFe, "MDFeManual"},
    {"WSMDFe", &WSMDFe::ProtocoloMDFeManual2::staticClassInfo(), &WSMDFe::ProtocoloMDFeManual::staticClassInfo(),
     "ProtocoloMDFeManual2", "ProtocoloMDFeManual", WebServiceMDFe, "ProtocoloMDFeManual"},
    {"WSNFe", &WSNFe::NotaFiscal4::staticClassInfo(), &WSNFe::NotaFiscal2::staticClassInfo(),
     "NotaFiscal4", "NotaFiscal2", EmbarcadorNFe, "NotaFiscal"},
    {"WSNFe", &WSNFe::NotaFiscalContabilizacao2::staticClassInfo(), &WSNFe::NotaFiscalContabilizacao::staticClassInfo(),
     "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", EmbarcadorNFe, "NotaFiscalContabilizacao"},
    {"WSNFe", &WSNFe::Volume2::staticClassInfo(), &WSNFe::Volume::staticClassInfo(),
     "Volume2", "Volume", EmbarcadorNFe, "Volume"},
    {"WSNFe", &WSNFe::Lote2::staticClassInfo(), &WSNFe::Lote::staticClassInfo(),
     "Lote2", "Lote", EmbarcadorNFe, "Lote"},
    {"WSNFe", &WSNFe::NotaFiscalChave2::staticClassInfo(), &WSNFe::NotaFiscalChave::staticClassInfo(),
     "NotaFiscalChave2", "NotaFiscalChave", EmbarcadorNFe, "NotaFiscalChave"},
    {"WSNFe", &WSNFe::TokenNF2::staticClassInfo(), &WSNFe::TokenNF::staticClassInfo(),
     "TokenNF2", "TokenNF", EmbarcadorNFe, "TokenNF"},
    {"WSNFe", &WSNFe::Canhoto2::staticClassInfo(), &WSNFe::Canhoto::staticClassInfo(),
     "Canhoto2", "Canhoto", EmbarcadorNFe, "Canhoto"},
    {"WSNFe", &WSNFe::CanhotoAvulso2::staticClassInfo(), &WSNFe::CanhotoAvulso::staticClassInfo(),
     "CanhotoAvulso2", "CanhotoAvulso", EmbarcadorNFe, "CanhotoAvulso"},
    {"WSNFe", &WSNFe::CanhotoNotaFiscal2::staticClassInfo(), &WSNFe::CanhotoNotaFiscal::staticClassInfo(),
     "CanhotoNotaFiscal2", "CanhotoNotaFiscal", EmbarcadorNFe, "CanhotoNotaFiscal"},
    {"WSNFe", &WSNFe::DadosNotaFiscal2::staticClassInfo(), &WSNFe::DadosNotaFiscal::staticClassInfo(),
     "DadosNotaFiscal2", "DadosNotaFiscal", WebServiceNFe, "DadosNotaFiscal"},
    {"WSNFe", &WSNFe::Produto2::staticClassInfo(), &WSNFe::Produto::staticClassInfo(),
     "Produto2", "Produto", PedidoNs, "Produto"},
    {"WSNFe", &WSNFe::MarcaProduto2::staticClassInfo(), &WSNFe::MarcaProduto::staticClassInfo(),
     "MarcaProduto2", "MarcaProduto", PedidoNs, "MarcaProduto"},
    {"WSNFe", &WSNFe::TipoEmbalagem2::staticClassInfo(), &WSNFe::TipoEmbalagem::staticClassInfo(),
     "TipoEmbalagem2", "TipoEmbalagem", PedidoNs, "TipoEmbalagem"},
    {"WSNFe", &WSNFe::LinhaSeparacao2::staticClassInfo(), &WSNFe::LinhaSeparacao::staticClassInfo(),
     "LinhaSeparacao2", "LinhaSeparacao", PedidoNs, "LinhaSeparacao"},
    {"WSNFe", &WSNFe::FinalidadeProduto2::staticClassInfo(), &WSNFe::FinalidadeProduto::staticClassInfo(),
     "FinalidadeProduto2", "FinalidadeProduto", PedidoNs, "FinalidadeProduto"},
    {"WSNFe", &WSNFe::ProdutoDivisaoCapacidade2::staticClassInfo(), &WSNFe::ProdutoDivisaoCapacidade::staticClassInfo(),
     "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", PedidoNs, "ProdutoDivisaoCapacidade"},
    {"WSNFe", &WSNFe::EnderecoProduto2::staticClassInfo(), &WSNFe::EnderecoProduto::staticClassInfo(),
     "EnderecoProduto2", "EnderecoProduto", Produtos, "EnderecoProduto"},
    {"WSNFe", &WSNFe::Filial2::staticClassInfo(), &WSNFe::Filial::staticClassInfo(),
     "Filial2", "Filial", FilialNs, "Filial"},
    {"WSNFe", &WSNFe::Filiais2::staticClassInfo(), &WSNFe::Filiais::staticClassInfo(),
     "Filiais2", "Filiais", WebServicePedido, "Filiais"},
    {"WSNFe", &WSNFe::Organizacao2::staticClassInfo(), &WSNFe::Organizacao::staticClassInfo(),
     "Organizacao2", "Organizacao", WebServicePedido, "Organizacao"},
    {"WSNFe", &WSNFe::Protocolos4::staticClassInfo(), &WSNFe::Protocolos::staticClassInfo(),
     "Protocolos4", "Protocolos", WebServiceCarga, "Protocolos"},
    {"WSNFe", &WSNFe::NotaFiscal3::staticClassInfo(), &WSNFe::NotaFiscal::staticClassInfo(),
     "NotaFiscal3", "NotaFiscal", WebServiceCarga, "NotaFiscal"},
    {"WSNFe", &WSNFe::Pedido2::staticClassInfo(), &WSNFe::Pedido::staticClassInfo(),
     "Pedido2", "Pedido", WebServiceCarga, "Pedido"},
    {"WSCTe", &WSCTe::Protocolos2::staticClassInfo(), &WSCTe::Protocolos::staticClassInfo(),
     "Protocolos2", "Protocolos", WebServiceCarga, "Protocolos"},
    {"WSNFe", &WSNFe::RetornoOfboolean2::staticClassInfo(), &WSNFe::RetornoOfboolean::staticClassInfo(),
     "RetornoOfboolean2", "RetornoOfboolean", ZevWebService, "RetornoOfboolean"},
    {"WSNFe", &WSNFe::RetornoOfstring2::staticClassInfo(), &WSNFe::RetornoOfstring::staticClassInfo(),
     "RetornoOfstring2", "RetornoOfstring", ZevWebService, "RetornoOfstring"},
    {"WSNFe", &WSNFe::RetornoOfint2::staticClassInfo(), &WSNFe::RetornoOfint::staticClassInfo(),
     "RetornoOfint2", "RetornoOfint", ZevWebService, "RetornoOfint"},
    {"WSNFe", &WSNFe::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::staticClassInfo(), &WSNFe::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::staticClassInfo(),
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", ZevWebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"WSNFe", &WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2::staticClassInfo(), &WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx::staticClassInfo(),
     "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", ZevWebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {"WSNFe", &WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx2::staticClassInfo(), &WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx::staticClassInfo(),
     "PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx", ZevWebService, "PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {"WSNFe", &WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2::staticClassInfo(), &WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {"WSNFe", &WSNFe::PaginacaoOfCanhoto6G1AQy_Sx2::staticClassInfo(), &WSNFe::PaginacaoOfCanhoto6G1AQy_Sx::staticClassInfo(),
     "PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", ZevWebService, "PaginacaoOfCanhoto6G1AQy_Sx"},
    {"WSNFe", &WSNFe::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2::staticClassInfo(), &WSNFe::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"},
    {"WSNFe", &WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx2::staticClassInfo(), &WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx::staticClassInfo(),
     "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", ZevWebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {"WSNFe", &WSNFe::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2::staticClassInfo(), &WSNFe::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"},
    {"WSNFe", &WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD2::staticClassInfo(), &WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD::staticClassInfo(),
     "PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD", ZevWebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {"WSNFe", &WSNFe::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2::staticClassInfo(), &WSNFe::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
    {"WSNFe", &WSNFe::PaginacaoOfProtocolosVQbIXuKl2::staticClassInfo(), &WSNFe::PaginacaoOfProtocolosVQbIXuKl::staticClassInfo(),
     "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", ZevWebService, "PaginacaoOfProtocolosVQbIXuKl"},
    {"WSNFe", &WSNFe::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2::staticClassInfo(), &WSNFe::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"WSCTe", &WSCTe::RetornoOfboolean2::staticClassInfo(), &WSCTe::RetornoOfboolean::staticClassInfo(),
     "RetornoOfboolean2", "RetornoOfboolean", ZevWebService, "RetornoOfboolean"},
    {"WSCTe", &WSCTe::RetornoOfstring2::staticClassInfo(), &WSCTe::RetornoOfstring::staticClassInfo(),
     "RetornoOfstring2", "RetornoOfstring", ZevWebService, "RetornoOfstring"},
    {"WSCTe", &WSCTe::PaginacaoOfCTepIzbOyUQ2::staticClassInfo(), &WSCTe::PaginacaoOfCTepIzbOyUQ::staticClassInfo(),
     "PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", ZevWebService, "PaginacaoOfCTepIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"WSCTe", &WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ2::staticClassInfo(), &WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ::staticClassInfo(),
     "PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", ZevWebService, "PaginacaoOfCTeComplementarpIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"},
    {"WSCTe", &WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ2::staticClassInfo(), &WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ::staticClassInfo(),
     "PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", ZevWebService, "PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"},
    {"WSCTe", &WSCTe::PaginacaoOfCTeFaturapIzbOyUQ2::staticClassInfo(), &WSCTe::PaginacaoOfCTeFaturapIzbOyUQ::staticClassInfo(),
     "PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", ZevWebService, "PaginacaoOfCTeFaturapIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"},
    {"WSCTe", &WSCTe::PaginacaoOfTitulopIzbOyUQ2::staticClassInfo(), &WSCTe::PaginacaoOfTitulopIzbOyUQ::staticClassInfo(),
     "PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", ZevWebService, "PaginacaoOfTitulopIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"},
    {"WSCTe", &WSCTe::PaginacaoOfint2::staticClassInfo(), &WSCTe::PaginacaoOfint::staticClassInfo(),
     "PaginacaoOfint2", "PaginacaoOfint", ZevWebService, "PaginacaoOfint"},
    {"WSCTe", &WSCTe::RetornoOfPaginacaoOfint51p1vPsU2::staticClassInfo(), &WSCTe::RetornoOfPaginacaoOfint51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfint51p1vPsU"},
    {"WSCTe", &WSCTe::RetornoOfCTepIzbOyUQ2::staticClassInfo(), &WSCTe::RetornoOfCTepIzbOyUQ::staticClassInfo(),
     "RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", ZevWebService, "RetornoOfCTepIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfCTe_S2VakUsz2::staticClassInfo(), &WSCTe::RetornoOfCTe_S2VakUsz::staticClassInfo(),
     "RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", ZevWebService, "RetornoOfCTe_S2VakUsz"},
    {"WSCTe", &WSCTe::RetornoOfDocumentosCTepIzbOyUQ2::staticClassInfo(), &WSCTe::RetornoOfDocumentosCTepIzbOyUQ::staticClassInfo(),
     "RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ", ZevWebService, "RetornoOfDocumentosCTepIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfFaturasCTepIzbOyUQ2::staticClassInfo(), &WSCTe::RetornoOfFaturasCTepIzbOyUQ::staticClassInfo(),
     "RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", ZevWebService, "RetornoOfFaturasCTepIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ2::staticClassInfo(), &WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ::staticClassInfo(),
     "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", ZevWebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    {"WSCTe", &WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz2::staticClassInfo(), &WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz::staticClassInfo(),
     "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", ZevWebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
    {"WSMDFe", &WSMDFe::RetornoOfboolean2::staticClassInfo(), &WSMDFe::RetornoOfboolean::staticClassInfo(),
     "RetornoOfboolean2", "RetornoOfboolean", ZevWebService, "RetornoOfboolean"},
    {"WSMDFe", &WSMDFe::RetornoOfstring2::staticClassInfo(), &WSMDFe::RetornoOfstring::staticClassInfo(),
     "RetornoOfstring2", "RetornoOfstring", ZevWebService, "RetornoOfstring"},
    {"WSMDFe", &WSMDFe::PaginacaoOfMDFeUBGeyIFJ2::staticClassInfo(), &WSMDFe::PaginacaoOfMDFeUBGeyIFJ::staticClassInfo(),
     "PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", ZevWebService, "PaginacaoOfMDFeUBGeyIFJ"},
    {"WSMDFe", &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2::staticClassInfo(), &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::staticClassInfo(),
     "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", ZevWebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"},
    {"WSMDFe", &WSMDFe::RetornoOfMDFeUBGeyIFJ2::staticClassInfo(), &WSMDFe::RetornoOfMDFeUBGeyIFJ::staticClassInfo(),
     "RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", ZevWebService, "RetornoOfMDFeUBGeyIFJ"},
    {"WSMDFe", &WSMDFe::RetornoOfProtocoloMDFeManualUBGeyIFJ2::staticClassInfo(), &WSMDFe::RetornoOfProtocoloMDFeManualUBGeyIFJ::staticClassInfo(),
     "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", ZevWebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ"},
    {"WSMDFe", &WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2::staticClassInfo(), &WSMDFe::RetornoOfStatusMDFeCgwIm_SdB::staticClassInfo(),
     "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", ZevWebService, "RetornoOfStatusMDFeCgwIm_SdB"},
    {"WSCargas", &WSCargas::Anexo2::staticClassInfo(), &WSCargas::Anexo::staticClassInfo(),
     "Anexo2", "Anexo", Carga, "Anexo"},
    {"WSCargas", &WSCargas::Averbacao2::staticClassInfo(), &WSCargas::Averbacao::staticClassInfo(),
     "Averbacao2", "Averbacao", Carga, "Averbacao"},
    {"WSCargas", &WSCargas::CargaPedidoProduto2::staticClassInfo(), &WSCargas::CargaPedidoProduto::staticClassInfo(),
     "CargaPedidoProduto2", "CargaPedidoProduto", Carga, "CargaPedidoProduto"},
    {"WSCargas", &WSCargas::CentroCusto2::staticClassInfo(), &WSCargas::CentroCusto::staticClassInfo(),
     "CentroCusto2", "CentroCusto", Carga, "CentroCusto"},
    {"WSCargas", &WSCargas::Container2::staticClassInfo(), &WSCargas::Container::staticClassInfo(),
     "Container2", "Container", Carga, "Container"},
    {"WSCargas", &WSCargas::DivisaoCapacidadeModeloVeicular2::staticClassInfo(), &WSCargas::DivisaoCapacidadeModeloVeicular::staticClassInfo(),
     "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", Carga, "DivisaoCapacidadeModeloVeicular"},
    {"WSCargas", &WSCargas::ModeloVeicular2::staticClassInfo(), &WSCargas::ModeloVeicular::staticClassInfo(),
     "ModeloVeicular2", "ModeloVeicular", Carga, "ModeloVeicular"},
    {"WSCargas", &WSCargas::MotoristaContato2::staticClassInfo(), &WSCargas::MotoristaContato::staticClassInfo(),
     "MotoristaContato2", "MotoristaContato", Carga, "MotoristaContato"},
    {"WSCargas", &WSCargas::Navio2::staticClassInfo(), &WSCargas::Navio::staticClassInfo(),
     "Navio2", "Navio", Carga, "Navio"},
    {"WSCargas", &WSCargas::Porto2::staticClassInfo(), &WSCargas::Porto::staticClassInfo(),
     "Porto2", "Porto", Carga, "Porto"},
    {"WSCargas", &WSCargas::PropostaComercial2::staticClassInfo(), &WSCargas::PropostaComercial::staticClassInfo(),
     "PropostaComercial2", "PropostaComercial", Carga, "PropostaComercial"},
    {"WSCargas", &WSCargas::Schedule2::staticClassInfo(), &WSCargas::Schedule::staticClassInfo(),
     "Schedule2", "Schedule", Carga, "Schedule"},
    {"WSCargas", &WSCargas::TerminalPorto2::staticClassInfo(), &WSCargas::TerminalPorto::staticClassInfo(),
     "TerminalPorto2", "TerminalPorto", Carga, "TerminalPorto"},
    {"WSCargas", &WSCargas::TipoCargaEmbarcador2::staticClassInfo(), &WSCargas::TipoCargaEmbarcador::staticClassInfo(),
     "TipoCargaEmbarcador2", "TipoCargaEmbarcador", Carga, "TipoCargaEmbarcador"},
    {"WSCargas", &WSCargas::TipoContainer2::staticClassInfo(), &WSCargas::TipoContainer::staticClassInfo(),
     "TipoContainer2", "TipoContainer", Carga, "TipoContainer"},
    {"WSCargas", &WSCargas::TipoOperacao2::staticClassInfo(), &WSCargas::TipoOperacao::staticClassInfo(),
     "TipoOperacao2", "TipoOperacao", Carga, "TipoOperacao"},
    {"WSCargas", &WSCargas::Transbordo2::staticClassInfo(), &WSCargas::Transbordo::staticClassInfo(),
     "Transbordo2", "Transbordo", Carga, "Transbordo"},
    {"WSCargas", &WSCargas::UnidadeDeMedida2::staticClassInfo(), &WSCargas::UnidadeDeMedida::staticClassInfo(),
     "UnidadeDeMedida2", "UnidadeDeMedida", Carga, "UnidadeDeMedida"},
    {"WSCargas", &WSCargas::Viagem2::staticClassInfo(), &WSCargas::Viagem::staticClassInfo(),
     "Viagem2", "Viagem", Carga, "Viagem"},
    {"WSCargas", &WSCargas::CentroResultado3::staticClassInfo(), &WSCargas::CentroResultado::staticClassInfo(),
     "CentroResultado3", "CentroResultado", Financeiro, "CentroResultado"},
    {"WSCargas", &WSCargas::Canhoto2::staticClassInfo(), &WSCargas::Canhoto::staticClassInfo(),
     "Canhoto2", "Canhoto", EmbarcadorNFe, "Canhoto"},
    {"WSCargas", &WSCargas::Lote2::staticClassInfo(), &WSCargas::Lote::staticClassInfo(),
     "Lote2", "Lote", EmbarcadorNFe, "Lote"},
    {"WSCargas", &WSCargas::NotaFiscalContabilizacao2::staticClassInfo(), &WSCargas::NotaFiscalContabilizacao::staticClassInfo(),
     "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", EmbarcadorNFe, "NotaFiscalContabilizacao"},
    {"WSCargas", &WSCargas::Volume2::staticClassInfo(), &WSCargas::Volume::staticClassInfo(),
     "Volume2", "Volume", EmbarcadorNFe, "Volume"},
    {"WSCargas", &WSCargas::FinalidadeProduto2::staticClassInfo(), &WSCargas::FinalidadeProduto::staticClassInfo(),
     "FinalidadeProduto2", "FinalidadeProduto", PedidoNs, "FinalidadeProduto"},
    {"WSCargas", &WSCargas::MarcaProduto2::staticClassInfo(), &WSCargas::MarcaProduto::staticClassInfo(),
     "MarcaProduto2", "MarcaProduto", PedidoNs, "MarcaProduto"},
    {"WSCargas", &WSCargas::ProdutoDivisaoCapacidade2::staticClassInfo(), &WSCargas::ProdutoDivisaoCapacidade::staticClassInfo(),
     "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", PedidoNs, "ProdutoDivisaoCapacidade"},
    {"WSCargas", &WSCargas::TipoEmbalagem2::staticClassInfo(), &WSCargas::TipoEmbalagem::staticClassInfo(),
     "TipoEmbalagem2", "TipoEmbalagem", PedidoNs, "TipoEmbalagem"},
    {"WSCargas", &WSCargas::Protocolos4::staticClassInfo(), &WSCargas::Protocolos2::staticClassInfo(),
     "Protocolos4", "Protocolos2", WebServiceCarga, "Protocolos"},
    {"WSCargas", &WSCargas::Filiais2::staticClassInfo(), &WSCargas::Filiais::staticClassInfo(),
     "Filiais2", "Filiais", WebServicePedido, "Filiais"},
    {"WSCargas", &WSCargas::Organizacao2::staticClassInfo(), &WSCargas::Organizacao::staticClassInfo(),
     "Organizacao2", "Organizacao", WebServicePedido, "Organizacao"},
    {"WSCargas", &WSCargas::CentroResultado4::staticClassInfo(), &WSCargas::CentroResultado2::staticClassInfo(),
     "CentroResultado4", "CentroResultado2", Contabil, "CentroResultado"},
    {"WSCargas", &WSCargas::ContaContabil2::staticClassInfo(), &WSCargas::ContaContabil::staticClassInfo(),
     "ContaContabil2", "ContaContabil", Contabil, "ContaContabil"},
    {"WSCargas", &WSCargas::PlanoDeConta2::staticClassInfo(), &WSCargas::PlanoDeConta::staticClassInfo(),
     "PlanoDeConta2", "PlanoDeConta", Financeiro, "PlanoDeConta"},
    {"WSCargas", &WSCargas::Componente2::staticClassInfo(), &WSCargas::Componente::staticClassInfo(),
     "Componente2", "Componente", Frete, "Componente"},
    {"WSCargas", &WSCargas::ComponenteAdicional2::staticClassInfo(), &WSCargas::ComponenteAdicional::staticClassInfo(),
     "ComponenteAdicional2", "ComponenteAdicional", Frete, "ComponenteAdicional"},
    {"WSCargas", &WSCargas::FreteValor2::staticClassInfo(), &WSCargas::FreteValor::staticClassInfo(),
     "FreteValor2", "FreteValor", Frete, "FreteValor"},
    {"WSCargas", &WSCargas::ICMS2::staticClassInfo(), &WSCargas::ICMS::staticClassInfo(),
     "ICMS2", "ICMS", Icms, "ICMS"},
    {"WSCargas", &WSCargas::ISS2::staticClassInfo(), &WSCargas::ISS::staticClassInfo(),
     "ISS2", "ISS", Iss, "ISS"},
    {"WSCargas", &WSCargas::Motorista6::staticClassInfo(), &WSCargas::Motorista3::staticClassInfo(),
     "Motorista6", "Motorista3", Carga, "Motorista"},
    {"WSCargas", &WSCargas::Equipamento2::staticClassInfo(), &WSCargas::Equipamento::staticClassInfo(),
     "Equipamento2", "Equipamento", Frota, "Equipamento"},
    {"WSCargas", &WSCargas::Marca2::staticClassInfo(), &WSCargas::Marca::staticClassInfo(),
     "Marca2", "Marca", Frota, "Marca"},
    {"WSCargas", &WSCargas::Modelo2::staticClassInfo(), &WSCargas::Modelo::staticClassInfo(),
     "Modelo2", "Modelo", Frota, "Modelo"},
    {"WSCargas", &WSCargas::Proprietario2::staticClassInfo(), &WSCargas::Proprietario::staticClassInfo(),
     "Proprietario2", "Proprietario", Frota, "Proprietario"},
    {"WSCargas", &WSCargas::SegmentoVeiculo2::staticClassInfo(), &WSCargas::SegmentoVeiculo::staticClassInfo(),
     "SegmentoVeiculo2", "SegmentoVeiculo", Frota, "SegmentoVeiculo"},
    {"WSCargas", &WSCargas::TecnologiaRastreador2::staticClassInfo(), &WSCargas::TecnologiaRastreador::staticClassInfo(),
     "TecnologiaRastreador2", "TecnologiaRastreador", Frota, "TecnologiaRastreador"},
    {"WSCargas", &WSCargas::TipoComunicacaoRastreador2::staticClassInfo(), &WSCargas::TipoComunicacaoRastreador::staticClassInfo(),
     "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", Frota, "TipoComunicacaoRastreador"},
    {"WSCargas", &WSCargas::Veiculo4::staticClassInfo(), &WSCargas::Veiculo2::staticClassInfo(),
     "Veiculo4", "Veiculo2", Frota, "Veiculo"},
    {"WSCargas", &WSCargas::Banco2::staticClassInfo(), &WSCargas::Banco::staticClassInfo(),
     "Banco2", "Banco", Pessoas, "Banco"},
    {"WSCargas", &WSCargas::Certificado2::staticClassInfo(), &WSCargas::Certificado::staticClassInfo(),
     "Certificado2", "Certificado", Pessoas, "Certificado"},
    {"WSCargas", &WSCargas::DadosBancarios2::staticClassInfo(), &WSCargas::DadosBancarios::staticClassInfo(),
     "DadosBancarios2", "DadosBancarios", Pessoas, "DadosBancarios"},
    {"WSCargas", &WSCargas::Empresa3::staticClassInfo(), &WSCargas::Empresa::staticClassInfo(),
     "Empresa3", "Empresa", Pessoas, "Empresa"},
    {"WSCargas", &WSCargas::GrupoPessoa2::staticClassInfo(), &WSCargas::GrupoPessoa::staticClassInfo(),
     "GrupoPessoa2", "GrupoPessoa", Pessoas, "GrupoPessoa"},
    {"WSCargas", &WSCargas::Pessoa2::staticClassInfo(), &WSCargas::Pessoa::staticClassInfo(),
     "Pessoa2", "Pessoa", Pessoas, "Pessoa"},
    {"WSCargas", &WSCargas::MesoRegiao2::staticClassInfo(), &WSCargas::MesoRegiao::staticClassInfo(),
     "MesoRegiao2", "MesoRegiao", WebService, "MesoRegiao"},
    };
    return lista;
}

// Common fixture of the tests. It holds no data of its own: what the tests share is the program's
// type registry, and they only read from it, using local registries where another order of
// registration is wanted.
class SharedRecords : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each test. Writing with escreve()
    // and reading with the default registry of le() both depend on the registrations made here.
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
};

// The value kind a member of the tables travels as: a text member must not take a number's
// place, nor a 32-bit number a 64-bit one's.
Kind tipoNoFio(Tipo t)
{
    // Turns the table's kind into the one the class must declare. The distinction matters because
    // different kinds can yield the same text: -7 looks alike as text, as a 32-bit and as a 64-bit
    // number, so the round trip alone wouldn't notice a wrong kind.
    switch (t) {
    case Tipo::Texto: return Kind::String;
    case Tipo::Inteiro: return Kind::Integer;
    case Tipo::Longo: return Kind::Int64;
    case Tipo::Real: return Kind::Double;
    case Tipo::Logico: return Kind::Boolean;
    case Tipo::Decimal: return Kind::Decimal;
    case Tipo::DataHora: return Kind::DateTime;
    case Tipo::Enumeracao: return Kind::Enum;
    case Tipo::Contrato: return Kind::Class;
    // Takes in the lists of texts, integers and records alike, since a property that holds a list
    // is declared as an array whatever its items are. What the items are called is checked
    // separately through the registered item name.
    default: return Kind::Array;
    }
}

// Looks at registration and class description without any XML. For each row it compares the
// registry entries of both classes, then the property list of the contract class member by member,
// and lastly the number of rows per unit.
TEST_F(SharedRecords, EveryUnitRegistersItsClassesWithTheirItemNames)
{
    const auto& r = remTypeRegistry();
    // Starts empty and gains a key for each unit name seen. A misspelled unit name would add a
    // fifth key and so fail the comparison at the end, as would a row lost from the table.
    std::map<std::string, int> porUnidade;
    for (const Classe& c : classes()) {
        // Adds the class to each failure message inside this turn of the loop. Without it a
        // failing comparison in the loop wouldn't tell which of the rows it belongs to.
        SCOPED_TRACE(std::string(c.unidade) + "::" + c.nomeContrato);
        ++porUnidade[c.unidade];
        const TipoXml* tipo = tipoXml(c.ns, c.xmlTipo);
        // ASSERT and not EXPECT, because tipo is dereferenced further down. It ends the whole
        // test, so a row without a type entry hides the results of the rows after it until it is
        // corrected.
        ASSERT_NE(tipo, nullptr);
        // Entries are fetched by class and not by XML name. Several units register the same
        // namespace and name, and a lookup by name answers with the one registered first, which
        // could belong to another unit.
        const auto* contrato = r.entry(*c.contrato);
        const auto* elemento = r.entry(*c.elemento);
        // Both entries are dereferenced in the checks that follow, so a class never registered
        // must stop the test here rather than crash it.
        ASSERT_NE(contrato, nullptr);
        ASSERT_NE(elemento, nullptr);
        EXPECT_EQ(contrato->ns, c.ns);
        EXPECT_EQ(contrato->name, c.nomeContrato);
        // The contract class bears a C++ name of its own, such as Anexo2, so its entry must state
        // the XML type Anexo explicitly; otherwise the C++ name would be taken for the type on the
        // wire.
        EXPECT_EQ(contrato->externalName, c.xmlTipo);
        // These are full records with members, not simple values wrapped in a class, and the entry
        // must say so.
        EXPECT_FALSE(contrato->isScalar);
        // No special choice for repeated references was made at registration. The value must
        // remain the default for each contract class in the table.
        EXPECT_EQ(contrato->multiRef, ocDefault);
        EXPECT_EQ(elemento->ns, c.ns);
        EXPECT_EQ(elemento->name, c.nomeElemento);
        // An external name is recorded only where it is needed. Element class Anexo equals its XML
        // type, so the entry stays empty; Motorista2 of the CT-e unit differs from Motorista, so
        // the entry must read Motorista.
        EXPECT_EQ(elemento->externalName, std::string(c.nomeElemento) == c.xmlTipo ? "" : c.xmlTipo);
        // Compares addresses, so the element class must derive directly from this very contract
        // class and not from one of equal name in another unit.
        EXPECT_EQ(c.elemento->base, c.contrato);
        // The element class declares nothing itself; its members come from the base. A property
        // added here would be sent besides those of the contract and wouldn't appear in the member
        // table.
        EXPECT_TRUE(c.elemento->props.empty());

        // Members, order and flags as the table gives them; item names on the lists only.
        ASSERT_EQ(c.contrato->props.size(), tipo->membros.size());
        // One index runs over both lists, which works because the assertion above has made sure
        // they are equally long. Comparing by position means two swapped properties fail even
        // though the same names are present.
        for (std::size_t i = 0; i < tipo->membros.size(); ++i) {
            const Membro& m = tipo->membros[i];
            const PropInfo& p = c.contrato->props[i];
            // Compares the characters. EXPECT_EQ on two char pointers would compare addresses and
            // fail for equal names stored in different places.
            EXPECT_STREQ(p.name, m.nome);
            // The whole flag value has to match, so an extra flag fails as much as a wrong one.
            // Coluna of DivisaoCapacidadeModeloVeicular, marked with nil(), must have OptNil, and
            // Codigo of the same type Opt.
            EXPECT_EQ(p.flags, m.nillable ? unsigned(OptNil) : unsigned(Opt)) << m.nome;
            // Guards against a member declared with a kind whose sample text would survive the
            // round trip unchanged, such as a text property in place of a number.
            EXPECT_EQ(p.kind, tipoNoFio(m.tipo)) << m.nome;
            // Item names are stored per class and member, so the lookup uses the contract class,
            // where the list is declared, and not the element class derived from it.
            const std::string* item = r.itemName(*c.contrato, m.nome);
            // Tests the first character of the name, which is the terminator for anything but a
            // list. Lists then must have exactly the registered name of the table, for example
            // "int" for ProtocolosDasCargas.
            if (*m.item) {
                ASSERT_NE(item, nullptr) << m.nome;
                EXPECT_EQ(*item, m.item) << m.nome;
            } else {
                // An item name on a member that isn't a list would be a registration under a wrong
                // member name, so its absence is checked too and not merely ignored.
                EXPECT_EQ(item, nullptr) << m.nome;
            }
        }
    }
    // Rows per unit: 81 + 113 + 41 + 55 = 290 pairs of classes. The loop can only check the rows
    // it finds, so these totals are what notices a row dropped from the table, and they must be
    // raised with each row added.
    const std::map<std::string, int> esperado = {{"WSNFe", 81}, {"WSCTe", 113}, {"WSMDFe", 41}, {"WSCargas", 55}};
    EXPECT_EQ(porUnidade, esperado);
}

// Each fiscal unit's routines alone, in order, on an empty registry: the first type found
// under a class's XML name is its contract class, so no element class came first, and no
// item name was dropped for coming before its class.
TEST_F(SharedRecords, EachFiscalUnitRegistersContractsBeforeTheirElements)
{
    using Passos = void (*)(TRemotableTypeRegistry&);
    // The routines stand in the order in which they must run, since later parts rely on classes
    // registered by earlier ones. The cargo unit isn't among them, so its rows are passed over
    // below.
    const std::map<std::string, std::vector<Passos>> unidades{
        {"WSNFe", {WSNFe::RegistraTiposWSNFeParte1, WSNFe::RegistraTiposWSNFeParte2, WSNFe::RegistraTiposWSNFeParte3}},
        {"WSCTe", {WSCTe::RegistraTiposWSCTeParte1, WSCTe::RegistraTiposWSCTeParte2, WSCTe::RegistraTiposWSCTeParte3,
                   WSCTe::RegistraTiposWSCTeParte4}},
        {"WSMDFe", {WSMDFe::RegistraTiposWSMDFe}},
    };
    // One registry for each unit, created empty when first named. Keeping them apart means a class
    // missing in one unit can't be made up for by a registration under the same XML name in
    // another.
    std::map<std::string, TRemotableTypeRegistry> sos;
    // Plain function pointers are enough, as each routine takes the registry it should fill. The
    // same sos[nome] is passed to all parts of a unit, so the parts build on each other.
    for (const auto& [nome, passos] : unidades)
        for (Passos passo : passos)
            passo(sos[nome]);
    for (const Classe& c : classes()) {
        // Leaves out rows whose unit has no routines in the map above. Without this the at() call
        // below would throw for WSCargas.
        if (!unidades.count(c.unidade))
            continue;
        SCOPED_TRACE(std::string(c.unidade) + "::" + c.nomeContrato);
        // at() and not the index operator: a unit whose routines didn't run should raise an error
        // here and not be given a fresh, empty registry.
        const auto& so = sos.at(c.unidade);
        // A lookup by XML name returns the type registered first under it. Contract and element
        // class share that name, so getting the contract class proves that it was registered
        // before its element class.
        EXPECT_EQ(so.find(c.ns, c.xmlTipo), c.contrato);
        // The lookup by name above can't show the element class, because the contract class
        // answers for it. Its own entry is therefore sought by class.
        EXPECT_NE(so.entry(*c.elemento), nullptr);
    }
    // Exact numbers of member options held by each registry when its unit is registered alone. An
    // item name given before its class is registered would be dropped and lower the number; a new
    // list in a contract raises it and needs the figure changed.
    EXPECT_EQ(sos.at("WSNFe").propOptionCount(), 32u);
    EXPECT_EQ(sos.at("WSCTe").propOptionCount(), 53u);
    EXPECT_EQ(sos.at("WSMDFe").propOptionCount(), 21u);
}

// An instance with every member written: a value per kind, one item per list, contracts
// one level deep (their plain members written, their own contracts and lists left out).
const char* valorDe(const Membro& m)
{
    // Each text is in the form the writer itself produces, because the round trip compares texts
    // and not values. A value such as 1.50 for a floating-point number could come back as 1.5 and
    // fail although nothing was lost.
    switch (m.tipo) {
    // The letters with accents take two bytes each in UTF-8, so a text read or written in another
    // encoding comes back changed. Plain letters alone wouldn't reveal that.
    case Tipo::Texto:
    case Tipo::ListaTexto: return "texto ção";
    // Negative, so that reading into an unsigned number or losing the sign shows up in the text
    // written back.
    case Tipo::Inteiro:
    case Tipo::ListaInteiro: return "-7";
    // Minus two to the power of 32, which doesn't fit 32 bits. Cut down to its lower 32 bits it
    // would become 0, so a member declared too narrow can't return this text.
    case Tipo::Longo: return "-4294967296";
    // 1.5 has an exact binary form and therefore a short text that comes back the same. A value
    // like 0.1 would bring the writer's rounding into the comparison.
    case Tipo::Real: return "1.5";
    // Equals what a boolean member holds when nothing was sent. Finding it in the output shows
    // that the class remembers that the member was given, instead of leaving out values that equal
    // the default.
    case Tipo::Logico: return "false";
    // The closing zero is part of the check: a decimal has to return the text it was given, and
    // going through a floating-point number would yield 1234.5.
    case Tipo::Decimal: return "1234.50";
    // Each part has a different value, so exchanging day and month or minute and second would
    // change the text. No time zone is given, and none may be added when it is written back.
    case Tipo::DataHora: return "2026-03-04T05:06:07";
    case Tipo::Enumeracao: return m.valor;
    // Left for contracts and lists of contracts, which have no text of their own. preenche() never
    // asks for them here; it fills them from their member table instead.
    default: return "";
    }
}

// Adds one child per member in table order. The flag aninhado limits the depth: the outer call
// writes all members, the call for a nested record only the plain ones. Nothing is cleared first,
// so el should be fresh.
void preenche(xml::Element& el, const TipoXml& tipo, bool aninhado)
{
    for (const Membro& m : tipo.membros) {
        // True for the kinds whose whole content is a single text. The remaining four kinds need
        // an element inside the member or a record's members in its place.
        const bool simples = m.tipo != Tipo::Contrato && m.tipo != Tipo::ListaContratos && m.tipo != Tipo::ListaTexto
                             && m.tipo != Tipo::ListaInteiro;
        // Ends the recursion after one level. Types refer to each other in circles, such as Pessoa
        // to DadosBancarios to PortadorConta, which is a Pessoa again, so going on would never
        // stop.
        if (aninhado && !simples)
            continue;
        // The member element lies in the namespace of the type that declares it, even when its
        // content comes from another. Endereco inside Pessoa is therefore an element of Pessoas,
        // while its own type belongs to Localidade.
        xml::Element& filho = el.addChild(tipo.ns, m.nome);
        if (simples) {
            // Plain members end here. An enumeration gets the value from its row, other kinds the
            // fixed sample of valorDe().
            filho.setText(std::string(valorDe(m)));
            continue;
        }
        // Only records have a member table to look for. For lists of texts and integers the
        // pointer stays null without a search, and for a record it is null when tiposXml() doesn't
        // list the type.
        const TipoXml* interno = m.tipo == Tipo::Contrato || m.tipo == Tipo::ListaContratos ? tipoXml(*m.ns, m.xmlTipo)
                                                                                            : nullptr;
        // The element that will receive the content: the member itself for a contract, or the item
        // added below for a list.
        xml::Element* alvo = &filho;
        // A list gets exactly one item, in the namespace of the item and not of the list.
        // ListaCIOT thus becomes an element of WebServiceMDFe holding a child CIOT of the
        // namespace MDFe.
        if (m.tipo != Tipo::Contrato)
            alvo = &filho.addChild(*m.ns, m.item);
        // The last argument is true from here on, so the nested call writes plain members only.
        // With no table for the type, neither branch applies to a contract and its element stays
        // empty, which the classes must also read and write back.
        if (interno)
            preenche(*alvo, *interno, true);
        else if (m.tipo == Tipo::ListaTexto || m.tipo == Tipo::ListaInteiro)
            alvo->setText(std::string(valorDe(m)));
    }
}

// Compares two parsed trees instead of two texts, since the input and the written XML may choose
// different prefixes for the same namespaces. The order of children still counts, because they are
// paired by position.
void comparaArvore(const xml::Element& esperado, const xml::Element& obtido, const std::string& caminho)
{
    // Path from the root to the current element, such as /Motorista/Transportador/CNPJ. It is
    // attached to each failure, as deep trees repeat many element names.
    const std::string aqui = caminho + "/" + esperado.name();
    // The namespace in full and not the prefix. This catches a member written in the namespace of
    // its own type where that of the declaring type is due.
    EXPECT_EQ(obtido.ns(), esperado.ns()) << aqui;
    EXPECT_EQ(obtido.name(), esperado.name()) << aqui;
    EXPECT_EQ(obtido.text(), esperado.text()) << aqui;
    // Must stop this call, because the loop below steps through both lists together and would run
    // past the end of the shorter one. ASSERT returns from this function only, so the comparison
    // goes on with the sibling elements.
    ASSERT_EQ(obtido.children().size(), esperado.children().size()) << aqui;
    // Second iterator, advanced by hand in step with the range loop over the expected children.
    // The size check above is what makes that valid.
    auto o = obtido.children().begin();
    for (const xml::Element* e : esperado.children())
        comparaArvore(*e, **o++, aqui);
}

// Reads a record of the class given at run time, where objectFromXml() needs it at compile time.
// The registry can be chosen, which the tests with a changed registration order use; left out, the
// program's registry applies.
std::unique_ptr<TRemotable> le(const ClassInfo& cls, const std::string& bytes,
                               const TRemotableTypeRegistry& registro = remTypeRegistry())
{
    // Kept in a variable because the reader and the root pointer refer into it while the object is
    // read. It is gone once the function returns, and callers go on using the record without it.
    const auto doc = xml::Document::parse(bytes);
    SoapReader reader(registro, Style::Document, doc.root());
    // The object is put under a unique_ptr before its members are read. If a value is refused and
    // SOAPToObject throws, the half-filled record and what it already holds are released.
    std::unique_ptr<TRemotable> obj(reader.createObject(*doc.root(), cls));
    // Creation and reading are two steps: the first only yields an empty object of the class, the
    // second fills it from the children of the root element.
    obj->SOAPToObject(*doc.root(), reader);
    return obj;
}

// The root name is passed in since neither the contract name nor, in some units, the element class
// name is the name on the wire. It always uses the program's registry, even for records that le()
// read with another one.
std::string escreve(const TRemotable& obj, const char* elemento)
{
    // The same output options as those used for the input text in the general round trip, so that
    // the expected texts in this file can be compared character by character.
    return objectToXml(obj, elemento, remTypeRegistry(), {xml::Encoding::Utf8, false, false});
}

// For each row one input document is built from the member table and read by both classes of the
// pair. The first comparison goes against that input as a tree, the second against the written
// text itself, so it shows both that nothing is lost and that writing is stable.
TEST_F(SharedRecords, EveryClassRoundTripsWithEveryMemberWritten)
{
    for (const Classe& c : classes()) {
        const TipoXml* tipo = tipoXml(c.ns, c.xmlTipo);
        ASSERT_NE(tipo, nullptr) << c.nomeContrato;
        // The root bears the type's own name and namespace, and so becomes the first element in
        // the paths reported by comparaArvore().
        xml::Document entrada(c.ns, c.xmlTipo);
        // false because this is the outermost record: contracts and lists are written too, each
        // with the plain members of one level below.
        preenche(*entrada.root(), *tipo, false);
        const std::string texto = entrada.toString({xml::Encoding::Utf8, false, false});
        // Contract and element class are given the same text, because they stand for one XML type.
        // The element class has no properties of its own, so this also shows that the inherited
        // ones are read and written.
        for (const ClassInfo* cls : {c.contrato, c.elemento}) {
            SCOPED_TRACE(std::string(c.unidade) + "::" + cls->name);
            const auto obj = le(*cls, texto);
            // Makes sure the reader built exactly the class asked for. If it chose the class
            // registered first under the XML name, another unit's class could pass the comparison
            // of the XML unnoticed.
            ASSERT_EQ(&obj->classInfo(), cls);
            const std::string escrito = escreve(*obj, c.xmlTipo);
            // The parsed document is a temporary that lives until the end of the full expression,
            // so the reference to its root remains valid for the whole comparison, including the
            // recursive calls.
            comparaArvore(*entrada.root(), *xml::Document::parse(escrito).root(), "");
            // A second pass on the program's own output has to give the same text, prefixes
            // included. A tree comparison wouldn't see output that changes its form from one pass
            // to the next.
            EXPECT_EQ(escreve(*le(*cls, escrito), c.xmlTipo), escrito);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Records written by hand, as the service expects them on the wire.

std::string raiz(const char* nome, const std::string& ns)
{
    // Opening tag as the writer produces it: the type's namespace as default and the xsi prefix
    // declared even when nothing uses it. Callers append the content and the closing tag
    // themselves. The order of the two declarations matters, as the texts are compared exactly.
    return "<" + std::string(nome) + " xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
}

// Returns an object that the record member it is assigned to will own, so the result should go
// straight into a member. The digits are kept as given, which is why the texts expected later can
// contain 45.90 with its zero. Latin-1 suffices for digits, sign and point.
TXSDecimal* decimal(const char* texto)
{
    return new TXSDecimal(QString::fromLatin1(texto));
}

// Reads an element from the middle of a document into a record of type C, the way a member or
// parameter of that type is read. The class follows from the type argument, unlike
// objectFromXml(), which starts from a whole text.
template <class C>
std::unique_ptr<C> leComo(const xml::Element& el, SoapReader& reader)
{
    // Starts as null so that the result is well defined if the codec leaves it unset. Whatever
    // record the codec creates is taken over by the unique_ptr at the end.
    C* obj = nullptr;
    Codec<C*>::read(reader, el, obj, {});
    return std::unique_ptr<C>(obj);
}

// Checks the literal text of a driver with values equal to defaults, a list, a record of another
// namespace and enumerations. The same text is then read by the element class, which must write it
// back unchanged.
TEST_F(SharedRecords, FreightBillDriverSendsTipoMotoristaLast)
{
    WSCTe::Motorista4 m;
    // false here and 0 for Codigo below are what the members would hold anyway. Assigning them
    // marks them as given, so both must appear in the text, while members never assigned don't.
    m.Ativo = false;
    m.CPF = "12345678909";
    m.Codigo = 0;
    m.Escolaridade = WSCTe::Escolaridade::EnsinoMedio;
    // Created with plain new because the list, and through it the driver, becomes the owner. There
    // is no delete in these tests; the records release what was assigned to them.
    auto* contato = new WSCTe::MotoristaContato2;
    contato->Nome = "Ana";
    contato->TipoParentesco = WSCTe::TipoParentesco::Mae;
    // A list is assigned as a whole, built from the pointers in braces. The array type contributes
    // only the order; the name of each entry on the wire comes from the item name registered for
    // this member.
    m.ListaContatos = WSCTe::ArrayOfMotoristaContato{contato};
    m.Nome = "José da Silva";
    // Firm of the persons namespace inside a driver of the cargo namespace. This is the case that
    // forces a prefix into the expected text.
    auto* firma = new WSCTe::Empresa2;
    firma->CNPJ = "11222333000181";
    firma->RegimeTributario = WSCTe::RegimeTributario::SimplesNacional;
    m.Transportador = firma;
    m.tipoMotorista = WSCTe::TipoMotorista::Terceiro;
    // Order follows the character codes: CPF before Codigo, since P sorts before o, and the
    // lower-case tipoMotorista after the rest. The contact list needs no prefix because it shares
    // the driver's namespace, whereas the firm's members carry ns1, declared on the member that
    // holds them.
    const std::string esperado =
        raiz("Motorista", Carga)
        + "<Ativo>false</Ativo><CPF>12345678909</CPF><Codigo>0</Codigo><Escolaridade>EnsinoMedio</Escolaridade>"
          "<ListaContatos><MotoristaContato><Nome>Ana</Nome><TipoParentesco>Mae</TipoParentesco></MotoristaContato>"
          "</ListaContatos><Nome>José da Silva</Nome><Transportador xmlns:ns1=\"" + Pessoas + "\">"
          "<ns1:CNPJ>11222333000181</ns1:CNPJ><ns1:RegimeTributario>SimplesNacional</ns1:RegimeTributario>"
          "</Transportador><tipoMotorista>Terceiro</tipoMotorista></Motorista>";
    EXPECT_EQ(escreve(m, "Motorista"), esperado);

    // The element class reads the same text; a member never written stays unspecified.
    const auto lido = objectFromXml<WSCTe::Motorista2>(esperado);
    // Read as the element class Motorista2 and written again, the text must be the one the
    // contract class Motorista4 gave. Which of the two a caller uses can't be told from the wire.
    EXPECT_EQ(escreve(*lido, "Motorista"), esperado);
    // Two questions are kept apart: whether the element was present, and what value it had. Ativo
    // was sent as false, so it counts as given although the value equals the default, while
    // EstadoCivil wasn't sent at all.
    EXPECT_TRUE(lido->Ativo.specified());
    EXPECT_FALSE(lido->Ativo());
    EXPECT_FALSE(lido->EstadoCivil.specified());
    EXPECT_EQ(lido->tipoMotorista(), WSCTe::TipoMotorista::Terceiro);
    EXPECT_EQ(lido->Transportador()->CNPJ(), "11222333000181");
}

// A tractor and its two trailers; each trailer is a vehicle again, under items "Veiculo".
// The fleet classes of a unit: the MDF-e and cargo units name the vehicle differently.
struct FrotaMDFe {
    using Veiculo = WSMDFe::Veiculo2;
    using ArrayOfVeiculo = WSMDFe::ArrayOfVeiculo;
    using Equipamento2 = WSMDFe::Equipamento2;
    using ArrayOfEquipamento = WSMDFe::ArrayOfEquipamento;
    using TipoVeiculo = WSMDFe::TipoVeiculo;
};
// Offers the same alias names as the struct above, so the templates below can be written once. In
// this unit the vehicle is Veiculo4 and its array ArrayOfVeiculo2; the aliases hide that
// difference.
struct FrotaCargas {
    using Veiculo = WSCargas::Veiculo4;
    using ArrayOfVeiculo = WSCargas::ArrayOfVeiculo2;
    using Equipamento2 = WSCargas::Equipamento2;
    using ArrayOfEquipamento = WSCargas::ArrayOfEquipamento;
    using TipoVeiculo = WSCargas::TipoVeiculo;
};

// Builds the same small tree for whichever unit U describes: a tractor, two trailers and a piece
// of equipment on the first of them. Apart from the type names nothing depends on the unit, so
// both units are held to one expected text.
template <class U>
std::unique_ptr<typename U::Veiculo> cavaloComReboques()
{
    using Veiculo = typename U::Veiculo;
    using TipoVeiculo = typename U::TipoVeiculo;
    auto cavalo = std::make_unique<Veiculo>();
    cavalo->Placa = "ABC1D23";
    cavalo->TipoVeiculo = TipoVeiculo::Tracao;
    // The trailers have the same class as the tractor, so the list Reboques makes the vehicle a
    // recursive type. Each one is a separate object, owned by the list it is put into at the end.
    auto* primeiro = new Veiculo;
    auto* equipamento = new typename U::Equipamento2;
    // Has a fraction, which shows that the odometer is a decimal. The text 1500.5 must reappear
    // without added zeros.
    equipamento->Hodometro = decimal("1500.5");
    equipamento->Numero = "EQ-1";
    // Hands the equipment to the first trailer. From here on it is released together with that
    // trailer, which in turn belongs to the tractor.
    primeiro->Equipamentos = typename U::ArrayOfEquipamento{equipamento};
    // Set before the plate here and in the reverse order nowhere relied upon: the writer goes by
    // the order of the properties in the class, not by the order of the assignments.
    primeiro->OrdemReboque = 1;
    primeiro->Placa = "REB1A11";
    primeiro->TipoVeiculo = TipoVeiculo::Reboque;
    auto* segundo = new Veiculo;
    segundo->OrdemReboque = 2;
    segundo->Placa = "REB2B22";
    // An empty list, assigned on purpose. It counts as given and is sent as an empty element, in
    // contrast to the first trailer, whose list is never assigned and so is left out.
    segundo->Reboques = typename U::ArrayOfVeiculo{};
    segundo->TipoVeiculo = TipoVeiculo::Reboque;
    // Both trailers pass to the tractor in this order, and the order is kept on the wire. The only
    // object the caller has to hold afterwards is the tractor itself.
    cavalo->Reboques = typename U::ArrayOfVeiculo{primeiro, segundo};
    return cavalo;
}

// Shared check for a unit's vehicle. Writing, reading back and writing again must all agree with
// one literal text, and the lists must show the difference between empty and never sent.
template <class U>
void confereCavaloComReboques()
{
    const auto cavalo = cavaloComReboques<U>();
    // No prefix appears because vehicles and equipment lie in the fleet namespace, the default of
    // the root. Items of Reboques are called Veiculo, and the second trailer closes with an empty
    // Reboques element that the first lacks.
    const std::string esperado =
        raiz("Veiculo", Frota)
        + "<Placa>ABC1D23</Placa><Reboques><Veiculo><Equipamentos><Equipamento><Hodometro>1500.5</Hodometro>"
          "<Numero>EQ-1</Numero></Equipamento></Equipamentos><OrdemReboque>1</OrdemReboque><Placa>REB1A11</Placa>"
          "<TipoVeiculo>Reboque</TipoVeiculo></Veiculo><Veiculo><OrdemReboque>2</OrdemReboque><Placa>REB2B22</Placa>"
          "<Reboques/><TipoVeiculo>Reboque</TipoVeiculo></Veiculo></Reboques><TipoVeiculo>Tracao</TipoVeiculo>"
          "</Veiculo>";
    EXPECT_EQ(escreve(*cavalo, "Veiculo"), esperado);
    const auto lido = objectFromXml<typename U::Veiculo>(esperado);
    // Stops the function when the count is wrong, because both entries are indexed below. Inside a
    // helper this returns to the calling test, which then goes on with the next unit.
    ASSERT_EQ(lido->Reboques().size(), 2u);
    EXPECT_EQ(lido->Reboques()[1]->Placa(), "REB2B22");
    // The entries must be of the unit's contract class. Several units register a vehicle under the
    // same XML name, so a choice by name could return a record of another unit here.
    EXPECT_EQ(&lido->Reboques()[1]->classInfo(), &U::Veiculo::staticClassInfo());
    // An empty element and an absent one remain distinct after reading: the second trailer's list
    // is given but empty, the first trailer's was never sent. Losing this would change the text on
    // the next write.
    EXPECT_TRUE(lido->Reboques()[1]->Reboques.specified());
    EXPECT_FALSE(lido->Reboques()[0]->Reboques.specified());
    EXPECT_EQ(escreve(*lido, "Veiculo"), esperado);
}

// Runs the shared check for two units whose classes are named differently, then looks at the cargo
// unit's element class and at what a lookup by XML name returns.
TEST_F(SharedRecords, TractorWithTwoTrailers)
{
    {
        // The block limits this trace to the call below it. Without the braces both unit labels
        // would be attached to failures of the second call.
        SCOPED_TRACE("MDF-e");
        confereCavaloComReboques<FrotaMDFe>();
    }
    {
        SCOPED_TRACE("cargas");
        confereCavaloComReboques<FrotaCargas>();
    }
    // The cargo unit's element class goes by the XML type, not by its own name.
    WSCargas::Veiculo2 elemento;
    elemento.Placa = "ABC1D23";
    // The class is called Veiculo2 in C++, yet the element must be Veiculo in the fleet namespace
    // with its members unprefixed. One member is enough to show that the inherited properties are
    // written.
    EXPECT_EQ(escreve(elemento, "Veiculo"), raiz("Veiculo", Frota) + "<Placa>ABC1D23</Placa></Veiculo>");
    // Several units register this XML name, and the cargo unit does so first, so a search by name
    // returns its contract class. Code that wants the class of another unit must therefore go by
    // member type and not by this lookup.
    EXPECT_EQ(remTypeRegistry().find(Frota, "Veiculo"), &WSCargas::Veiculo4::staticClassInfo());
}

// Two members called Tara in nested records have different kinds: a whole number in the container,
// a decimal in its type. The test writes both in one record and then tries a fraction where only a
// whole number is allowed.
TEST_F(SharedRecords, ContainerTareIsWholeAndContainerTypeTareDecimal)
{
    WSNFe::Container2 c;
    c.Numero = "MSKU1234565";
    c.Tara = 2200;
    // The container type lies in the same namespace as the container, so its members appear
    // without a prefix in the expected text.
    auto* tipo = new WSNFe::TipoContainer2;
    tipo->TEU = "1";
    tipo->Tara = decimal("3750.25");
    c.TipoContainer = tipo;
    // The inner Tara keeps its fraction and the outer one has none. TEU is a text although it
    // holds a digit, and it stands before Tara because E sorts before a.
    const std::string esperado = raiz("Container", Carga)
                                 + "<Numero>MSKU1234565</Numero><Tara>2200</Tara><TipoContainer><TEU>1</TEU>"
                                   "<Tara>3750.25</Tara></TipoContainer></Container>";
    EXPECT_EQ(escreve(c, "Container"), esperado);
    // Written by the NF-e unit's class and read by the CT-e unit's. The two are separate C++
    // classes for one XML type, so their texts have to be interchangeable.
    EXPECT_EQ(objectFromXml<WSCTe::Container2>(esperado)->TipoContainer()->Tara()->text(), "3750.25");
    // A fraction in the whole-number member is refused with a SoapError. It mustn't be cut to
    // 2200, which would change the weight without any notice.
    EXPECT_THROW(objectFromXml<WSCTe::Container2>(raiz("Container", Carga) + "<Tara>2200.5</Tara></Container>"),
                 SoapError);
}

// One record with lists from several namespaces, including a list of plain numbers. It checks that
// each list uses its registered item name and that items carry the namespace of their own type.
TEST_F(SharedRecords, ManualManifestListsUnderTheirItemNames)
{
    WSMDFe::MDFeManual2 manual;
    auto* ciot = new WSMDFe::CIOT2;
    ciot->CNPJCPFResponsavel = "11222333000181";
    ciot->Numero = "123456789012";
    // The identifiers placed into the record above have many digits but are texts, so they keep
    // their length and any leading zeros. The list passes into the record together with its single
    // entry.
    manual.ListaCIOT = WSMDFe::ArrayOfCIOT{ciot};
    auto* vale = new WSMDFe::ValePedagio2;
    vale->NumeroComprovante = "VP-9";
    vale->TipoCompra = WSMDFe::TipoCompraValePedagio::Tag;
    // The trailing zero is expected back, as in 45.90. A decimal member keeps the text it was made
    // from.
    vale->ValorValePedagio = decimal("45.90");
    manual.ListaValePedagio = WSMDFe::ArrayOfValePedagio{vale};
    auto* motorista = new WSMDFe::Motorista2;
    motorista->Nome = "João";
    manual.Motoristas = WSMDFe::ArrayOfMotorista{motorista};
    // The numbers are held by value, so unlike the lists around it this one owns no objects. Its
    // items go out under the name int in the Arrays namespace.
    manual.ProtocolosDasCargas = WSMDFe::ArrayOfint{101, 102};
    auto* veiculo = new WSMDFe::Veiculo2;
    veiculo->Placa = "ABC1D23";
    manual.Veiculo = veiculo;
    // Each member whose content is of another namespace declares a prefix of its own, numbered
    // through the document. ns1 and ns2 stand for the same namespace, because the second list
    // opens a new declaration instead of using the one of its neighbour, whose scope has already
    // ended.
    const std::string esperado =
        raiz("MDFeManual", WebServiceMDFe) + "<ListaCIOT xmlns:ns1=\"" + MDFe
        + "\"><ns1:CIOT><ns1:CNPJCPFResponsavel>11222333000181</ns1:CNPJCPFResponsavel>"
          "<ns1:Numero>123456789012</ns1:Numero></ns1:CIOT></ListaCIOT><ListaValePedagio xmlns:ns2=\"" + MDFe
        + "\"><ns2:ValePedagio><ns2:NumeroComprovante>VP-9</ns2:NumeroComprovante><ns2:TipoCompra>Tag</ns2:TipoCompra>"
          "<ns2:ValorValePedagio>45.90</ns2:ValorValePedagio></ns2:ValePedagio></ListaValePedagio>"
          "<Motoristas xmlns:ns3=\"" + Carga + "\"><ns3:Motorista><ns3:Nome>João</ns3:Nome></ns3:Motorista></Motoristas>"
          "<ProtocolosDasCargas xmlns:ns4=\"" + Arrays + "\"><ns4:int>101</ns4:int><ns4:int>102</ns4:int>"
          "</ProtocolosDasCargas><Veiculo xmlns:ns5=\"" + Frota + "\"><ns5:Placa>ABC1D23</ns5:Placa></Veiculo>"
          "</MDFeManual>";
    EXPECT_EQ(escreve(manual, "MDFeManual"), esperado);
    // Reading goes by namespace and name, so the prefixes in the text are of no importance to it.
    // The writer numbers them again, which is why the next line can demand identical text.
    const auto lido = objectFromXml<WSMDFe::MDFeManual2>(esperado);
    EXPECT_EQ(escreve(*lido, "MDFeManual"), esperado);
    // Guards the index below. With one number lost, reading element 1 would be undefined instead
    // of a plain failure.
    ASSERT_EQ(lido->ProtocolosDasCargas().size(), 2u);
    EXPECT_EQ(lido->ProtocolosDasCargas()[1], 102);

    // The purchase kind of a toll voucher may come as nil; the axle count only when sent.
    const auto nulo = objectFromXml<WSMDFe::ValePedagio2>(
        raiz("ValePedagio", MDFe) + "<TipoCompra xsi:nil=\"true\"/></ValePedagio>");
    // A nil element counts as given, although no value came with it. The axle count, which isn't
    // in the text, must stay not given; the two cases are told apart only by this flag.
    EXPECT_TRUE(nulo->TipoCompra.specified());
    EXPECT_FALSE(nulo->QuantidadeEixos.specified());
}

// The manifest's carrier is the firm of the persons namespace; the waterway request's the
// flat firm of the root namespace, although both members bear one name.
TEST_F(SharedRecords, ManifestCarriersAreTwoDifferentFirms)
{
    // The request holds a manifest, and both have a member TransportadoraEmitente. Inside the
    // manifest it is an Empresa4, the firm of the persons namespace; in the request itself an
    // Empresa3 of the root namespace.
    WSMDFe::MDFeAquaviario2 aquaviario;
    auto* manifesto = new WSMDFe::MDFe2;
    // A different class from the firm created further down, though both are sent with a CNPJ. The
    // types are checked at compile time, so exchanging the two pointers wouldn't build.
    auto* firma = new WSMDFe::Empresa4;
    firma->CNPJ = "11222333000181";
    manifesto->TransportadoraEmitente = firma;
    aquaviario.MDFe = manifesto;
    auto* firmaRaiz = new WSMDFe::Empresa3;
    // Unlike the number of the other firm, so the checks at the end would notice if the two
    // members were read into each other's place.
    firmaRaiz->CNPJ = "44555666000199";
    aquaviario.TransportadoraEmitente = firmaRaiz;
    // The manifest shares the request's namespace and so has no prefix. The two carriers have the
    // same element name, and only the namespace of their CNPJ tells them apart: persons under ns1,
    // root under ns2.
    const std::string esperado = raiz("MDFeAquaviario", WebServiceMDFe)
                                 + "<MDFe><TransportadoraEmitente xmlns:ns1=\"" + Pessoas
                                 + "\"><ns1:CNPJ>11222333000181</ns1:CNPJ></TransportadoraEmitente></MDFe>"
                                   "<TransportadoraEmitente xmlns:ns2=\"" + Raiz
                                 + "\"><ns2:CNPJ>44555666000199</ns2:CNPJ></TransportadoraEmitente></MDFeAquaviario>";
    EXPECT_EQ(escreve(aquaviario, "MDFeAquaviario"), esperado);
    const auto lido = objectFromXml<WSMDFe::MDFeAquaviario2>(esperado);
    // Goes through both levels to the inner firm, then compares the outer one. Reading must have
    // used the type of each member, since the element names are the same at both levels.
    EXPECT_EQ(lido->MDFe()->TransportadoraEmitente()->CNPJ(), "11222333000181");
    EXPECT_EQ(lido->TransportadoraEmitente()->CNPJ(), "44555666000199");
}

// "CentroResultado" in two namespaces: a CT-e reply carries the accounting one of the
// freight bill and the finance one of a vehicle, each read into its own class.
TEST_F(SharedRecords, FreightBillReplyHoldsBothResultCentres)
{
    // Built with explicit prefixes to resemble a reply that holds records of three namespaces.
    // CentroResultado inside the vehicle is an element of the fleet namespace, as the vehicle
    // declares it, while its children belong to the finance namespace of its type.
    const std::string resposta = "<Resposta xmlns:c=\"" + Contabil + "\" xmlns:f=\"" + Financeiro
                                 + "\" xmlns:v=\"" + Frota + "\">"
                                   "<c:CentroResultado><c:CodigoIntegracao>CR-01</c:CodigoIntegracao>"
                                   "<c:Valor>150.75</c:Valor></c:CentroResultado>"
                                   "<v:Veiculo><v:CentroResultado><f:Codigo>12</f:Codigo>"
                                   "<f:Descricao>Frota própria</f:Descricao></v:CentroResultado></v:Veiculo>"
                                   "</Resposta>";
    const auto doc = xml::Document::parse(resposta);
    // One reader serves both records, as when several parts of one reply are read in turn. The
    // document has to stay alive as long as the reader is in use.
    SoapReader reader(remTypeRegistry(), Style::Document, doc.root());
    // Walks the children of the root in document order: first the accounting centre, then the
    // vehicle. The reads below rely on that sequence and don't look at the element names.
    auto filho = doc.root()->children().begin();
    // The postfix step moves on to the vehicle but yields the element before it. The two stars
    // first resolve the iterator to a pointer and then the pointer to the element.
    const auto contabil = leComo<WSCTe::CentroResultado3>(**filho++, reader);
    const auto veiculo = leComo<WSCTe::Veiculo2>(**filho, reader);
    EXPECT_EQ(contabil->CodigoIntegracao(), "CR-01");
    EXPECT_EQ(contabil->Valor()->text(), "150.75");
    // Checked first because the lines below call methods on the centre. A null here would mean
    // that the element was skipped.
    ASSERT_NE(veiculo->CentroResultado(), nullptr);
    // The vehicle's centre must be CentroResultado4, the finance class, and not CentroResultado3,
    // which was used for the accounting centre above. Both bear the same name on the wire.
    EXPECT_EQ(&veiculo->CentroResultado()->classInfo(), &WSCTe::CentroResultado4::staticClassInfo());
    EXPECT_EQ(veiculo->CentroResultado()->Codigo(), 12);
    EXPECT_EQ(veiculo->CentroResultado()->Descricao(), "Frota própria");

    // Members of the other namespace are not the accounting centre's.
    const auto trocado = objectFromXml<WSCTe::CentroResultado3>("<CentroResultado xmlns=\"" + Financeiro
                                                                + "\"><CodigoIntegracao>X</CodigoIntegracao>"
                                                                  "</CentroResultado>");
    // The element has the right name but lies in the finance namespace, so the accounting class
    // doesn't take it for its own member. It is passed over without an error, and the member stays
    // not given.
    EXPECT_FALSE(trocado->CodigoIntegracao.specified());
    // A lookup by XML type alone answers with the cargo unit, which registers first; the
    // reads above went by member type and so kept the CT-e classes.
    EXPECT_EQ(remTypeRegistry().find(Contabil, "CentroResultado"), &WSCargas::CentroResultado4::staticClassInfo());
}

// Deep records, destroyed whole: every object they own is freed once.
// The party classes of a unit, under the same names in the NF-e and cargo units.
#define PESSOAS_DA_UNIDADE(N)                                      \
    struct Pessoas##N {                                            \
        using Pessoa2 = N::Pessoa2;                                \
        using DadosBancarios2 = N::DadosBancarios2;                \
        using Banco2 = N::Banco2;                                  \
        using Endereco2 = N::Endereco2;                            \
        using GrupoPessoa2 = N::GrupoPessoa2;                      \
        using ModeloVeicular2 = N::ModeloVeicular2;                \
        using ArrayOfModeloVeicular = N::ArrayOfModeloVeicular;    \
        using MesoRegiao2 = N::MesoRegiao2;                        \
    };
// Expands to a struct PessoasWSNFe: the ## joins the namespace name to the prefix, and each alias
// inside points to a class of that namespace. The struct is then handed to the template below as
// its unit. A class added to the macro must exist under the same name in both units.
PESSOAS_DA_UNIDADE(WSNFe)
PESSOAS_DA_UNIDADE(WSCargas)
#undef PESSOAS_DA_UNIDADE

template <class U>
std::unique_ptr<TRemotable> pessoaComPortadorQueTemConta()
{
    // Builds a chain in which the same classes return at a deeper level: person, account, account
    // holder, the holder's account, bank. Releasing the outer person must go down the whole chain,
    // once for each object.
    auto pessoa = std::make_unique<typename U::Pessoa2>();
    pessoa->CPFCNPJ = "11222333000181";
    // The account whose holder is set at the end of the function. It is a different object from
    // the holder's own account, so the chain doesn't close into a circle that would free itself
    // twice.
    auto* conta = new typename U::DadosBancarios2;
    auto* portador = new typename U::Pessoa2;
    auto* contaDoPortador = new typename U::DadosBancarios2;
    auto* banco = new typename U::Banco2;
    // A text, so the leading zeros remain. With a number the code would shrink to 1.
    banco->CodigoBanco = "001";
    contaDoPortador->Banco = banco;
    contaDoPortador->NumeroConta = "12345-6";
    portador->DadosBancarios = contaDoPortador;
    // An address without any member set. It still is an owned object that has to be released, and
    // it is sent as an element with no content.
    portador->Endereco = new typename U::Endereco2;
    portador->GrupoPessoa = new typename U::GrupoPessoa2;
    // The group assigned on the line before is reached again through the getter, which returns the
    // stored pointer. The assignment has to come first, or there would be no group to put the list
    // into.
    portador->GrupoPessoa()->ModelosVeiculares =
        typename U::ArrayOfModeloVeicular{new typename U::ModeloVeicular2, new typename U::ModeloVeicular2};
    // The parts are joined from the inside out: the holder is complete when the account receives
    // it, and the account when the person does. After that nothing but the outer person has to be
    // held.
    conta->PortadorConta = portador;
    pessoa->DadosBancarios = conta;
    pessoa->MesoRegiao = new typename U::MesoRegiao2;
    // The unique_ptr of the concrete class turns into one of the base class, so the record is
    // later destroyed through TRemotable. The builders share this return type so that they can
    // stand in one table.
    return pessoa;
}

// Freight value with two extra components and both taxes. Besides being a case of its own, it is
// placed into the freight bills built further down, which fetch a fresh one each time.
std::unique_ptr<TRemotable> freteComComponentesEImpostos()
{
    auto frete = std::make_unique<WSCTe::FreteValor2>();
    // Filled entry by entry here, in contrast to the lists written in braces elsewhere. The list
    // holds pointers, so filling it copies no components.
    WSCTe::ArrayOfComponenteAdicional componentes;
    // Two rounds give two components with different values, each owning a record and a decimal. A
    // release that stops after the first entry would leave the second behind in the balance.
    for (const char* valor : {"10.00", "25.50"}) {
        auto* adicional = new WSCTe::ComponenteAdicional2;
        adicional->Componente = new WSCTe::Componente2;
        adicional->ValorComponente = decimal(valor);
        componentes.push_back(adicional);
    }
    // From here the record owns the components. The local list ends with the function, and its end
    // must not release them; the balance of the test shows that each is freed once.
    frete->ComponentesAdicionais = componentes;
    auto* icms = new WSCTe::ICMS2;
    // The figures fit together: 12 percent of the base 1000 gives the 120 in ValorICMS. Nothing
    // here calculates or checks this, so changed figures wouldn't fail the test.
    icms->Aliquota = decimal("12");
    icms->ValorBaseCalculoICMS = decimal("1000");
    icms->ValorICMS = decimal("120");
    frete->ICMS = icms;
    // Independent of the other tax record, with its own decimals. 5 percent of 1000 makes the 50
    // stored as its value, again only as plausible data.
    auto* iss = new WSCTe::ISS2;
    iss->Aliquota = decimal("5");
    iss->ValorISS = decimal("50");
    frete->ISS = iss;
    frete->ValorPrestacaoServico = decimal("1000");
    return frete;
}

// Freight bills with every list and every owned member filled, as a registration, a title
// and a complementary bill carry them.
namespace ct = WSCTe;

// Counterpart of decimal() for dates. The text is parsed at once and copied into an object on the
// heap, which the member it is assigned to then owns, so the result shouldn't be given to two
// members.
TXSDateTime* dataHora(const char* texto)
{
    return new TXSDateTime(TXSDateTime::parse(texto));
}

// A person with an empty address and an empty group below it, so that each party of a bill adds
// several objects to release. The bare pointer must be assigned to a member straight away, as
// nothing else would free it.
ct::Pessoa2* pessoaCTe(const char* cpfCnpj)
{
    auto* p = new ct::Pessoa2;
    p->CPFCNPJ = cpfCnpj;
    p->Endereco = new ct::Endereco2;
    p->GrupoPessoa = new ct::GrupoPessoa2;
    return p;
}

// Makes three levels in one call: firm, certificate, end date. It returns a new firm each time, so
// two members given the same number still don't share an object.
ct::Empresa2* empresaCTe(const char* cnpj)
{
    auto* e = new ct::Empresa2;
    e->CNPJ = cnpj;
    e->Certificado = new ct::Certificado2;
    // Set through the getter after the certificate was assigned. It returns the stored object
    // itself and not a copy, so the date ends up in the firm's certificate.
    e->Certificado()->DataFim = dataHora("2027-01-31T23:59:59");
    return e;
}

// Fills the bill of the shipper's namespace, class CTe3, with its nested records and lists. The
// insurance registration takes the whole bill as one member, which puts the deepest parts several
// levels below the object that is finally released.
ct::CTe3* conhecimentoEnviado()
{
    auto* cte = new ct::CTe3;
    // Assigned first and completed through the getter on the next line. This works for a record
    // with a single value; larger ones below are completed in a local variable and assigned
    // afterwards.
    cte->CTeAnulacao = new ct::CTeAnulacao2;
    cte->CTeAnulacao()->DataAnulacao = dataHora("2026-12-01T08:00:00");
    cte->CTeComplementar = new ct::CTeComplementar4;
    auto* substituicao = new ct::CTeSubstituicao2;
    substituicao->DataEmissao = dataHora("2026-11-30T08:00:00");
    substituicao->Valor = decimal("10");
    cte->CTeSubstituicao = substituicao;
    auto* documento = new ct::ModalAquaviarioContainerDocumento2;
    // Lowest point of the container branch: a decimal in a document, in a list, in a container, in
    // the list of the bill. Each level has to release the one below it.
    documento->UnidadeMedidaRateada = decimal("2.5");
    auto* container = new ct::ModalAquaviarioContainer2;
    container->Documentos = ct::ArrayOfModalAquaviarioContainerDocumento{documento};
    cte->Containers = ct::ArrayOfModalAquaviarioContainer{container};
    // A date-time that is nillable in the member table, set here so that the pointer behind it is
    // part of the balance.
    cte->DataCancelamento = dataHora("2026-12-02T09:00:00");
    cte->DataEmissao = dataHora("2026-12-01T07:30:00");
    // Each party gets its own person through a new call. Handing one pointer to two members would
    // give it two owners, and it would be freed twice when the bill goes.
    cte->Destinatario = pessoaCTe("22333444000155");
    auto* anterior = new ct::DocumentoAnterior2;
    anterior->Emitente = pessoaCTe("33444555000166");
    cte->DocumentosAnteriores = ct::ArrayOfDocumentoAnterior{anterior};
    auto* papel = new ct::DocumentoAnteriorPapel2;
    // A nested document that owns both a date and a person. The paper documents have a class of
    // their own and a list separate from the earlier documents set just before.
    papel->DataEmissao = dataHora("2026-11-01T00:00:00");
    papel->Emitente = pessoaCTe("44555666000177");
    cte->DocumentosAnterioresDePapel = ct::ArrayOfDocumentoAnteriorPapel{papel};
    auto* duplicata = new ct::Duplicata2;
    duplicata->DataDuplicata = dataHora("2026-12-31T00:00:00");
    duplicata->ValorDuplicata = decimal("1500");
    cte->Duplicata = duplicata;
    // The issuer is a firm and not a person, so it comes from the other helper and brings a
    // certificate with a date along.
    cte->Emitente = empresaCTe("11222333000181");
    cte->Expedidor = pessoaCTe("55666777000188");
    auto* carga = new ct::InformacaoCarga2;
    carga->DataEntregaContainer = dataHora("2026-12-05T10:00:00");
    carga->ValorCargaAverbacao = decimal("80000");
    carga->ValorTotalCarga = decimal("90000");
    cte->InformacaoCarga = carga;
    // Left without members: it holds only texts, numbers and an enumeration, so the record itself
    // is all there is to release here.
    cte->InformacaoModal = new ct::InformacaoModal2;
    cte->LocalidadeFimPrestacao = new ct::Localidade2;
    cte->LocalidadeInicioPrestacao = new ct::Localidade2;
    auto* aereo = new ct::ModalAereo2;
    aereo->DataPrevistaEntrega = dataHora("2026-12-03T12:00:00");
    // Two blank entries in one list. Even records with nothing set count as objects the list must
    // free, and they must still be there after the record is written and read back.
    aereo->Manuseios = ct::ArrayOfModalAereoManuseio{new ct::ModalAereoManuseio2, new ct::ModalAereoManuseio2};
    aereo->ValorTarifa = decimal("300");
    cte->ModalAereo = aereo;
    auto* aquaviario = new ct::ModalAquaviario2;
    aquaviario->Balsas = ct::ArrayOfModalAquaviarioBalsa{new ct::ModalAquaviarioBalsa2};
    // The two Afrmm amounts are nillable in the member table and are held by pointer like any
    // decimal, so each adds an object of its own to the balance.
    aquaviario->ValorAdicionalAfrmm = decimal("12");
    aquaviario->ValorPrestacaoAfrmm = decimal("120");
    cte->ModalAquaviario = aquaviario;
    auto* dutoviario = new ct::ModalDutoviario2;
    dutoviario->DataFimPrestacaoServico = dataHora("2026-12-10T00:00:00");
    dutoviario->DataInicioPrestacaoServico = dataHora("2026-12-01T00:00:00");
    dutoviario->ValorTarifa = decimal("45");
    cte->ModalDutoviario = dutoviario;
    auto* ferroviario = new ct::ModalFerroviario2;
    ferroviario->Ferrovias = ct::ArrayOfModalFerroviarioFerrovia{new ct::ModalFerroviarioFerrovia2};
    ferroviario->ValorFrete = decimal("700");
    cte->ModalFerroviario = ferroviario;
    // The container documents of the multimodal and the waterway records have the same members but
    // are separate classes with separate arrays. One can't stand in for the other.
    auto* documentoMultimodal = new ct::ModalMultimodalContainerDocumento2;
    documentoMultimodal->UnidadeMedidaRateada = decimal("1");
    auto* containerMultimodal = new ct::ModalMultimodalContainer2;
    containerMultimodal->Documentos = ct::ArrayOfModalMultimodalContainerDocumento{documentoMultimodal};
    auto* multimodal = new ct::ModalMultimodal2;
    multimodal->Containers = ct::ArrayOfModalMultimodalContainer{containerMultimodal};
    cte->ModalMultimodal = multimodal;
    auto* rodoviario = new ct::ModalRodoviario2;
    // The drivers of the road record are Motorista3 in an ArrayOfMotorista2, and not the fuller
    // Motorista4 used for bills reported by the service. The type table gives them the root
    // namespace.
    rodoviario->Motoristas = ct::ArrayOfMotorista2{new ct::Motorista3, new ct::Motorista3};
    auto* reboque = new ct::Veiculo2;
    // A vehicle inside a vehicle, which is then placed between two blank ones in the list below.
    // The release must handle a nested list in the middle entry and still reach the last.
    reboque->Reboques = ct::ArrayOfVeiculo{new ct::Veiculo2};
    rodoviario->Veiculos = ct::ArrayOfVeiculo{new ct::Veiculo2, reboque, new ct::Veiculo2};
    cte->ModalRodoviario = rodoviario;
    auto* nfe = new ct::NFe2;
    nfe->DataEmissao = dataHora("2026-11-29T15:00:00");
    nfe->Peso = decimal("1000");
    nfe->PesoCubado = decimal("1200");
    // The carrier of an invoice is a complete firm with certificate, so the list of invoices
    // reaches as deep as the issuer of the bill does.
    nfe->Transportador = empresaCTe("66777888000199");
    nfe->Valor = decimal("5000");
    nfe->Volumes = decimal("10");
    cte->NFEs = ct::ArrayOfNFe{nfe};
    auto* nota = new ct::NotaFiscal2;
    // The decimals of this invoice run from 1 to 7, a different number for each member. If two
    // were exchanged while reading, the text written back would differ.
    nota->BaseCalculoICMS = decimal("1");
    nota->BaseCalculoICMSST = decimal("2");
    nota->DataEmissao = dataHora("2026-11-28T15:00:00");
    nota->Peso = decimal("3");
    nota->Valor = decimal("4");
    nota->ValorICMS = decimal("5");
    nota->ValorICMSST = decimal("6");
    nota->ValorProdutos = decimal("7");
    cte->NotasFiscais = ct::ArrayOfNotaFiscal{nota};
    cte->ObservacoesContribuinte = ct::ArrayOfObservacao{new ct::Observacao3};
    // The same record class serves both observation lists and the single general observation on
    // the next line. Each place gets objects of its own.
    cte->ObservacoesFisco = ct::ArrayOfObservacao{new ct::Observacao3, new ct::Observacao3};
    cte->ObservacoesGeral = new ct::Observacao3;
    auto* outro = new ct::OutroDocumento2;
    outro->DataEmissao = dataHora("2026-11-27T15:00:00");
    outro->Peso = decimal("8");
    outro->Valor = decimal("9");
    cte->OutrosDocumentos = ct::ArrayOfOutroDocumento{outro};
    cte->PesoTotal = decimal("1000");
    auto* perigoso = new ct::ProdutoPerigoso2;
    perigoso->QuantidadeTotal = decimal("20");
    cte->ProdutosPerigosos = ct::ArrayOfProdutoPerigoso{perigoso};
    auto* quantidade = new ct::QuantidadeCarga2;
    quantidade->Quantidade = decimal("1000");
    // The unit as a record of its own beside the decimal quantity. The enumeration with the unit
    // isn't set here; the separate test of cargo quantities covers the combinations.
    quantidade->UnidadeMedida = new ct::UnidadeMedida3;
    cte->QuantidadesCarga = ct::ArrayOfQuantidadeCarga{quantidade};
    cte->Recebedor = pessoaCTe("77888999000100");
    cte->Remetente = pessoaCTe("88999000000111");
    auto* seguro = new ct::Seguro2;
    seguro->Valor = decimal("90000");
    cte->Seguros = ct::ArrayOfSeguro{seguro};
    cte->Tomador = pessoaCTe("99000111000122");
    // The builder returns a pointer to the base class, so it has to be cast back; that is valid
    // because it always creates a FreteValor2. release() gives up the ownership, which the bill's
    // member takes over in the same statement.
    cte->ValorFrete = static_cast<ct::FreteValor2*>(freteComComponentesEImpostos().release());
    return cte;
}

// Fills the bill as the service reports it, class CTe4 of the service's namespace. It shares
// little with the bill above: its dates are texts, and its parties, products and drivers hang on
// other members. The title and the complementary bill each ask for one of their own.
ct::CTe4* conhecimentoInformado()
{
    auto* cte = new ct::CTe4;
    cte->AliquotaCofins = decimal("7.6");
    // Loops over the addresses of three members of the same type, so that each is assigned in
    // turn. A new centre is created in every round; creating one before the loop would leave three
    // owners for a single object.
    for (auto* centro : {&cte->CentroResultado, &cte->CentroResultadoDestinatario, &cte->CentroResultadoEscrituracao}) {
        auto* c = new ct::CentroResultado3;
        c->Valor = decimal("100");
        *centro = c;
    }
    auto* container = new ct::Container2;
    container->TipoContainer = new ct::TipoContainer2;
    // Reaches through the container to the type assigned just before. The decimal is owned by the
    // container type, which is owned by the container and finally by the list.
    container->TipoContainer()->Tara = decimal("3750.25");
    cte->Containeres = ct::ArrayOfContainer{container};
    cte->ContasContabeis = ct::ArrayOfContaContabil{new ct::ContaContabil2};
    cte->Destinatario = pessoaCTe("22333444000155");
    cte->Documentos = ct::ArrayOfDocumentosCTe{new ct::DocumentosCTe2, new ct::DocumentosCTe2};
    auto* anterior = new ct::CTeAnterior2;
    // List within a list: the notes belong to the earlier bill, which itself is an entry of the
    // list assigned a few lines on. The three totals add decimals at the same level.
    anterior->Notas = ct::ArrayOfCTeAnteriorNota{new ct::CTeAnteriorNota2};
    anterior->PesoTotal = decimal("1");
    anterior->ValorMercadoria = decimal("2");
    anterior->ValorTotal = decimal("3");
    cte->DocumentosAnterior = ct::ArrayOfCTeAnterior{anterior};
    cte->Expedidor = pessoaCTe("55666777000188");
    cte->LocalidadeFimPrestacao = new ct::Localidade2;
    cte->LocalidadeInicioPrestacao = new ct::Localidade2;
    // The fuller driver class, with a carrier and a list of contacts. The carrier is a new firm
    // and not the one given to the bill itself, although both have the same number.
    auto* motorista = new ct::Motorista4;
    motorista->Transportador = empresaCTe("11222333000181");
    motorista->ListaContatos = ct::ArrayOfMotoristaContato{new ct::MotoristaContato2};
    cte->Motoristas = ct::ArrayOfMotorista{motorista};
    // Observacao4 is the observation of the CTe namespace, with a description and an identifier.
    // The other bill uses Observacao3, which has a field and a text, so the arrays differ as well.
    cte->ObservacoesContribuinte = ct::ArrayOfObservacao2{new ct::Observacao4};
    cte->Peso = decimal("1000");
    // Numbers held by value. Only the storage of the list itself counts in the balance, as there
    // are no objects behind the entries.
    cte->ProtocolosDePedidos = ct::ArrayOfint{11, 12, 13};
    cte->Recebedor = pessoaCTe("77888999000100");
    cte->Remetente = pessoaCTe("88999000000111");
    cte->TipoOperacao = new ct::TipoOperacao2;
    cte->Tomador = pessoaCTe("99000111000122");
    cte->TransportadoraEmitente = empresaCTe("11222333000181");
    // A second call gives this bill its own freight value. The cast and the release follow the
    // same rule as in the other bill: the builder creates exactly this class, and the member
    // becomes the owner.
    cte->ValorFrete = static_cast<ct::FreteValor2*>(freteComComponentesEImpostos().release());
    cte->ValorIss = decimal("50");
    cte->ValorTotalMercadoria = decimal("90000");
    auto* veiculo = new ct::Veiculo2;
    // The finance centre, class CentroResultado4, as the vehicle declares it. The three centres
    // set at the top of this function are CentroResultado3 of the accounting namespace.
    veiculo->CentroResultado = new ct::CentroResultado4;
    veiculo->Reboques = ct::ArrayOfVeiculo{new ct::Veiculo2};
    cte->Veiculo = veiculo;
    return cte;
}

// Places a complete bill and a complete policy inside one record, the deepest tree built from the
// CT-e classes. It is handed out as the base class to fit the table of cases.
std::unique_ptr<TRemotable> averbacaoComConhecimentoInteiro()
{
    auto averbacao = std::make_unique<ct::DadosAverbacao2>();
    averbacao->Adicional = decimal("1");
    auto* seguradora = new ct::Seguradora2;
    // The insurer is a record that holds a person of its own, so the policy leads on to insurer,
    // person and address.
    seguradora->ClienteSeguradora = pessoaCTe("12345678909");
    auto* apolice = new ct::ApoliceSeguro2;
    // One of three dates in the policy, and the one marked nillable in the member table. The start
    // and end of validity below are plain date-time members.
    apolice->DataUltimoAlerta = dataHora("2026-10-01T00:00:00");
    apolice->Empresa = empresaCTe("11222333000181");
    apolice->FimVigencia = dataHora("2027-09-30T23:59:59");
    apolice->GrupoPessoa = new ct::GrupoPessoa2;
    apolice->InicioVigencia = dataHora("2026-10-01T00:00:00");
    apolice->Pessoa = pessoaCTe("98765432100");
    apolice->Seguradora = seguradora;
    apolice->ValorLimiteApolice = decimal("1000000");
    averbacao->ApoliceSeguroAverbacao = apolice;
    // Takes over the raw pointer returned by the builder. The bill thereby belongs to the
    // registration and needs no handling of its own.
    averbacao->CTe = conhecimentoEnviado();
    averbacao->DataRetorno = dataHora("2026-12-01T08:05:00");
    averbacao->Desconto = decimal("2");
    averbacao->IOF = decimal("3");
    // Nillable in the member table, given here with a value. Its pointer is thus in use and has to
    // be released with the other decimals of the registration.
    averbacao->Percentual = decimal("0.15");
    return averbacao;
}

// A small record around a large one: the title adds little itself, but its destruction has to
// carry through to everything in the bill it holds.
std::unique_ptr<TRemotable> tituloComConhecimentoInformado()
{
    auto titulo = std::make_unique<ct::Titulo2>();
    titulo->CTe = conhecimentoInformado();
    titulo->ValorTitulo = decimal("1500");
    return titulo;
}

// Uses the reported bill a second time, in another owner. Built by a fresh call, it shares nothing
// with the title's bill, and each case of the test starts without leftovers.
std::unique_ptr<TRemotable> complementarComOcorrencia()
{
    auto complementar = std::make_unique<ct::CTeComplementar3>();
    complementar->CTe = conhecimentoInformado();
    auto* ocorrencia = new ct::Ocorrencia2;
    // Two blank orders in the occurrence. This Pedido is the small one with two members of the
    // Ocorrencia namespace, not the order of the NF-e unit.
    ocorrencia->Pedidos = ct::ArrayOfPedido{new ct::Pedido2, new ct::Pedido2};
    complementar->Ocorrencia = ocorrencia;
    // A plain number, stored in the record itself. It is here to travel with the text and adds
    // nothing that must be freed.
    complementar->ProtocoloCTeComplementado = 4321;
    return complementar;
}

// An order with two invoices, each with its products, with its own products, transshipments,
// parties and both carriers; and an envelope holding a page of invoices with all their lists.
WSNFe::Produto2* produtoCompleto(const char* codigo)
{
    // Builds a product with each of its record members and lists in use. The order and the invoice
    // page call it again and again, so every product is a complete tree of its own. Only the code
    // differs between calls.
    auto* produto = new WSNFe::Produto2;
    produto->CodigoProduto = codigo;
    produto->Altura = decimal("1.20");
    produto->Quantidade = decimal("10");
    // This branch has an address and goes to the separation line. The product's address below gets
    // another new branch, since one object can't have two owners.
    auto* filial = new WSNFe::Filial2;
    filial->Endereco = new WSNFe::Endereco2;
    auto* linha = new WSNFe::LinhaSeparacao2;
    linha->Filial = filial;
    produto->LinhaSeparacao = linha;
    auto* endereco = new WSNFe::EnderecoProduto2;
    endereco->Filial = new WSNFe::Filial2;
    produto->EnderecoProduto = endereco;
    auto* finalidade = new WSNFe::FinalidadeProduto2;
    // Two accounts of the same class in two members of one record. They are created separately,
    // although they are both blank and would look alike on the wire.
    finalidade->PlanoContaCredito = new WSNFe::PlanoDeConta2;
    finalidade->PlanoContaDebito = new WSNFe::PlanoDeConta2;
    produto->FinalidadeProduto = finalidade;
    produto->MarcaProduto = new WSNFe::MarcaProduto2;
    produto->TipoEmbalagem = new WSNFe::TipoEmbalagem2;
    // The type is called Filiais just like the member, so the list holds records of that name.
    // They aren't the Filial2 used above, which describes a single branch with its address.
    produto->Filiais = WSNFe::ArrayOfFiliais{new WSNFe::Filiais2, new WSNFe::Filiais2};
    produto->Organizacao = WSNFe::ArrayOfOrganizacao{new WSNFe::Organizacao2};
    auto* divisao = new WSNFe::ProdutoDivisaoCapacidade2;
    divisao->Capacidade = decimal("100");
    // Beside the decimal capacity the division owns a unit record, which comes from the cargo
    // namespace and not from that of the product.
    divisao->UnidadeDeMedida = new WSNFe::UnidadeDeMedida2;
    produto->ProdutoDivisoesCapacidade = WSNFe::ArrayOfProdutoDivisaoCapacidade{divisao};
    auto* lote = new WSNFe::Lote2;
    lote->DataFabricacao = dataHora("2026-12-01T00:00:00");
    // With the date above, the batch owns two objects of different classes. Both are reached only
    // through the product's list.
    lote->QuantidadeLote = decimal("5");
    produto->ProdutoLotes = WSNFe::ArrayOfLote{lote};
    return produto;
}

// The products are what makes this tree large: two invoices with two products each and one more in
// the order itself, five complete products in all. It is the case with the most repeated
// structure.
std::unique_ptr<TRemotable> pedidoComDuasNotas()
{
    auto pedido = std::make_unique<WSNFe::Pedido2>();
    // ArrayOfNotaFiscal2 holds NotaFiscal3, the small invoice of the load namespace. The page of
    // invoices below uses ArrayOfNotaFiscal with NotaFiscal4, so array and record numbers don't
    // run in parallel.
    WSNFe::ArrayOfNotaFiscal2 notas;
    for (int i = 0; i < 2; ++i) {
        auto* nota = new WSNFe::NotaFiscal3;
        nota->DataEmissao = dataHora("2026-12-18T10:00:00");
        nota->Emitente = new WSNFe::Pessoa2;
        nota->Destinatario = new WSNFe::Pessoa2;
        nota->Peso = decimal("12.5");
        // Separate calls for A and B, repeated in each round. The two invoices therefore list
        // equal products without sharing them.
        nota->Produtos = WSNFe::ArrayOfProduto{produtoCompleto("A"), produtoCompleto("B")};
        notas.push_back(nota);
    }
    // Passes the two invoices to the order. The local list held only the pointers and has no
    // further part in freeing them.
    pedido->NotasFiscais = notas;
    pedido->CNPJsDestinatariosNaoAutorizados = WSNFe::ArrayOfstring{"11222333000181"};
    // The order has two product lists of different types: this one with simple load products,
    // ProdutosPedido on the next line with the complete product also used in the invoices.
    pedido->Produtos = WSNFe::ArrayOfCargaPedidoProduto{new WSNFe::CargaPedidoProduto2};
    pedido->ProdutosPedido = WSNFe::ArrayOfProduto{produtoCompleto("C")};
    pedido->Transbordo = WSNFe::ArrayOfTransbordo{new WSNFe::Transbordo2};
    pedido->CentroCusto = new WSNFe::CentroCusto2;
    pedido->Destino = new WSNFe::Endereco2;
    // Responsible firm and issuing carrier are both Empresa4, the firm of the root namespace, each
    // a new object. The order's own carrier two lines on is an Empresa3 of the persons namespace.
    pedido->EmpresaResponsavel = new WSNFe::Empresa4;
    pedido->TransportadoraEmitente = new WSNFe::Empresa4;
    pedido->TransportadoraEmitentePedido = new WSNFe::Empresa3;
    pedido->PesoBruto = decimal("25");
    pedido->ValorFrete = new WSNFe::FreteValor2;
    pedido->ViagemLongoCurso = new WSNFe::Viagem2;
    return pedido;
}

// An envelope around a page around three invoices. Nothing but the envelope is held by the caller,
// so its destruction has to pass through the page before it reaches the invoices.
std::unique_ptr<TRemotable> retornoComPaginaDeNotas()
{
    auto retorno = std::make_unique<WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>();
    auto* pagina = new WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx2;
    WSNFe::ArrayOfNotaFiscal notas;
    for (int i = 0; i < 3; ++i) {
        // The full invoice of the shipper's namespace, with about ninety members in the type
        // table. The ones filled here are those that own something, so a lost release would show
        // in the balance.
        auto* nota = new WSNFe::NotaFiscal4;
        nota->AliquotaICMS = decimal("12");
        nota->Canhoto = new WSNFe::Canhoto2;
        nota->Contabilizacao = new WSNFe::NotaFiscalContabilizacao2;
        nota->Containeres = WSNFe::ArrayOfContainer{new WSNFe::Container2, new WSNFe::Container2};
        nota->Emitente = new WSNFe::Pessoa2;
        nota->Produtos = WSNFe::ArrayOfProduto{produtoCompleto("D")};
        // The load type as a record. The invoice also has the text member TipoDeCarga, which owns
        // no record and is left unset here.
        nota->TipoCarga = new WSNFe::TipoCargaEmbarcador2;
        nota->Transportador = new WSNFe::Empresa3;
        nota->Veiculo = new WSNFe::Veiculo2;
        auto* volume = new WSNFe::Volume2;
        volume->PesoBruto = decimal("3");
        // One volume with a decimal and one blank. The list has to free both, and the blank one
        // must still come back as an entry when the record is read again.
        nota->Volumes = WSNFe::ArrayOfVolume{volume, new WSNFe::Volume2};
        nota->VolumesTotal = decimal("2");
        notas.push_back(nota);
    }
    pagina->Itens = notas;
    // Set by hand to match the three invoices above. Nothing ties the number to the length of the
    // list, so it would have to be changed along with the loop.
    pagina->NumeroTotalDeRegistro = 3;
    retorno->Objeto = pagina;
    return retorno;
}

// A page of protocol numbers, whose numbers are values; and the situations of bills, an
// array of records straight in the envelope.
std::unique_ptr<TRemotable> retornoComPaginaDeInteiros()
{
    // The only page here whose entries are no records. It shows that a list of numbers is released
    // as storage alone and not entry by entry.
    auto retorno = std::make_unique<WSCTe::RetornoOfPaginacaoOfint51p1vPsU2>();
    auto* pagina = new WSCTe::PaginacaoOfint2;
    // 31, 32 and 33 lie in the list itself. They go out as items called int, so the text of this
    // case also depends on the item name registered for Itens.
    pagina->Itens = WSCTe::ArrayOfint{31, 32, 33};
    retorno->Objeto = pagina;
    return retorno;
}

std::unique_ptr<TRemotable> retornoComSituacoes()
{
    // In this envelope the result isn't one record but a list of them, with no page in between.
    // The envelope must therefore free the entries itself.
    auto retorno = std::make_unique<WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>();
    auto* situacao = new WSCTe::SituacaoCTe2;
    situacao->ChaveCTe = "35261211222333000181570010000000011000000015";
    // The second entry has nothing set. It must survive writing and reading as an entry without
    // members, or the text written the second time would be shorter.
    retorno->Objeto = WSCTe::ArrayOfSituacaoCTe{situacao, new WSCTe::SituacaoCTe2};
    return retorno;
}

// A load record of the cargo unit with a record of every depth: drivers with their bank
// accounts, a tractor with its trailer and driver, products with their batches, invoices with
// their products, bills with their invoices, freight values and dates of the ships' schedule.
std::unique_ptr<TRemotable> cargaComArvoreInteira()
{
    namespace wc = WSCargas;
    // The load record has no row in classes(), so this tree is where its members are exercised in
    // this file. It joins records of many namespaces under one owner, all with the cargo unit's
    // own classes.
    auto carga = std::make_unique<wc::CargaIntegracao2>();
    carga->NumeroCarga = "4711";
    auto* motorista = new wc::Motorista6;
    motorista->Nome = "Joana";
    // The driver has one account as a single member and a list of accounts besides. They are
    // filled with different objects, the one in the list having a bank below it.
    motorista->DadosBancarios = new wc::DadosBancarios2;
    auto* conta = new wc::DadosBancarios2;
    conta->Banco = new wc::Banco2;
    motorista->ListaDadosBancarios = wc::ArrayOfDadosBancarios{conta};
    motorista->Endereco = new wc::Endereco2;
    // A second, blank driver follows the filled one. In this unit the driver is Motorista6 and its
    // array ArrayOfMotorista2, names that mean other classes in the CT-e unit.
    carga->Motoristas = wc::ArrayOfMotorista2{motorista, new wc::Motorista6};
    auto* cavalo = new wc::Veiculo4;
    cavalo->Placa = "ABC1D23";
    auto* reboque = new wc::Veiculo4;
    reboque->Placa = "XYZ9K87";
    // An owner record at the trailer, two levels below the load. The trailer is a vehicle like the
    // tractor and is released by the list in it.
    reboque->Proprietario = new wc::Proprietario2;
    cavalo->Reboques = wc::ArrayOfVeiculo2{reboque};
    // A driver within the tractor, in the same array type as the drivers of the load. It is a new
    // object: the drivers listed above already belong to the load.
    cavalo->Motoristas = wc::ArrayOfMotorista2{new wc::Motorista6};
    carga->Veiculo = cavalo;
    auto* produto = new wc::Produto3;
    produto->Altura = decimal("1.20");
    auto* lote = new wc::Lote2;
    // Lowest entry of the product branch: batch in a list, in a product, in the list of the load.
    // The batch number is a text and thus travels unchanged.
    lote->NumeroLote = "L-1";
    produto->ProdutoLotes = wc::ArrayOfLote{lote};
    carga->Produtos = wc::ArrayOfProduto{produto};
    // The predominant product is a member of its own and gets its own object. Pointing it at the
    // entry of the list just above would lead to a double release.
    carga->ProdutoPredominante = new wc::Produto3;
    auto* nota = new wc::NotaFiscal5;
    nota->Chave = "35260411222333000181550010000012341000012343";
    // Products occur in the invoice as well as in the load, with the same class and array in both
    // places but with separate objects.
    nota->Produtos = wc::ArrayOfProduto{new wc::Produto3};
    nota->Emitente = new wc::Pessoa2;
    carga->NotasFiscais = wc::ArrayOfNotaFiscal2{nota};
    auto* cte = new wc::CTe3;
    // The invoice of a bill is NotaFiscal6 in ArrayOfNotaFiscal3, whereas the invoice of the load
    // above is NotaFiscal5 in ArrayOfNotaFiscal2. They are different types on the wire too, so the
    // numbers have to match.
    cte->NotasFiscais = wc::ArrayOfNotaFiscal3{new wc::NotaFiscal6};
    cte->ValorFrete = new wc::FreteValor2;
    carga->CTes = wc::ArrayOfCTe{cte};
    auto* frete = new wc::FreteValor2;
    frete->FreteProprio = decimal("900.00");
    // One blank component under the load's freight value. The bill above has a freight value as
    // well, which stays empty, so both the filled and the blank form occur in one tree.
    frete->ComponentesAdicionais = wc::ArrayOfComponenteAdicional{new wc::ComponenteAdicional2};
    carga->ValorFrete = frete;
    auto* viagem = new wc::Viagem2;
    // The voyage holds its schedule as a list of records. It is the cargo unit's form of the type
    // checked member by member in the registration test.
    viagem->Schedules = wc::ArrayOfSchedule{new wc::Schedule2};
    carga->Viagem = viagem;
    carga->Remetente = new wc::Pessoa2;
    carga->Destino = new wc::Endereco2;
    // The city is added through the getter once the destination has been assigned. The getter
    // gives the stored address, so the city belongs to the load's own tree.
    carga->Destino()->Cidade = new wc::Localidade2;
    carga->Distribuicoes = wc::ArrayOfDistribuicao{new wc::Distribuicao2};
    // A list of enumeration values. Like the number lists it holds values and no objects, so it is
    // the one list here with nothing behind its entries.
    carga->DiasRestricaoEntrega = wc::ArrayOfDiaSemana{wc::DiaSemana::Segunda};
    return carga;
}

// Runs each builder with counting switched on: the record is built, written, read back and written
// again, and then everything goes out of scope. The balance must be back at zero, which covers the
// records built by hand as well as those created by the reader.
TEST_F(SharedRecords, DeepRecordsFreeEverythingTheyOwnOnce)
{
    // Couples a label for the trace, a builder and the root element's name. The builder is only
    // called inside the counted stretch, so setting up the table itself doesn't touch the balance.
    struct Caso {
        const char* nome;
        // A plain function pointer with the base class as result. The template builders return a
        // vehicle pointer of another type, so they are wrapped in lambdas without captures, which
        // convert to this form.
        std::unique_ptr<TRemotable> (*monta)();
        const char* elemento;
    };
    // A new record type is covered by adding one line with its builder and its wire name. The name
    // must be the XML type, because the text is read back into the class of the object written.
    const Caso casos[] = {
        {"pessoa", &pessoaComPortadorQueTemConta<PessoasWSNFe>, "Pessoa"},
        {"pessoa da carga", &pessoaComPortadorQueTemConta<PessoasWSCargas>, "Pessoa"},
        {"carga com sua árvore inteira", &cargaComArvoreInteira, "CargaIntegracao"},
        {"cavalo", [] { return std::unique_ptr<TRemotable>(cavaloComReboques<FrotaMDFe>()); }, "Veiculo"},
        {"cavalo da carga", [] { return std::unique_ptr<TRemotable>(cavaloComReboques<FrotaCargas>()); }, "Veiculo"},
        {"frete", &freteComComponentesEImpostos, "FreteValor"},
        {"averbação de um conhecimento inteiro", &averbacaoComConhecimentoInteiro, "DadosAverbacao"},
        {"título de um conhecimento informado", &tituloComConhecimentoInformado, "Titulo"},
        {"complementar com sua ocorrência", &complementarComOcorrencia, "CTeComplementar"},
        {"pedido com duas notas e seus produtos", &pedidoComDuasNotas, "Pedido"},
        {"retorno com uma página de notas", &retornoComPaginaDeNotas, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
        {"retorno com uma página de inteiros", &retornoComPaginaDeInteiros, "RetornoOfPaginacaoOfint51p1vPsU"},
        {"retorno com situações de conhecimentos", &retornoComSituacoes, "RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    };
    for (const Caso& c : casos) {
        // Set before counting begins, as the trace may allocate memory that it holds until the end
        // of the round. Placed later, it would leave a surplus that has nothing to do with the
        // records.
        SCOPED_TRACE(c.nome);
        // Built, written, read back and both freed while counted.
        contandoAlocacoes = true;
        // Starts each case from zero, so a surplus in one case doesn't make the following ones
        // fail as well. No allocation happens between raising the flag and this line.
        alocacoesVivas = 0;
        {
            // The inner braces are essential: record, copy and texts are all destroyed at the
            // closing brace, while counting is still on. Objects that lived longer would be
            // missing from the deletions and appear as lost.
            auto obj = c.monta();
            const std::string texto = escreve(*obj, c.elemento);
            // The class is taken from the object itself, so the loop needs no type information
            // besides the root name. The reader creates its own copy of the whole tree, which is
            // released separately from the original.
            const auto lido = le(obj->classInfo(), texto);
            // Confirms that the copy is complete. Without it, a reader that skipped whole branches
            // would give a balanced count while having tested far less. A failure reported here
            // could itself keep memory and so shift the balance of this case.
            EXPECT_EQ(escreve(*lido, c.elemento), texto);
        }
        // Switched off before the comparison, since the test framework allocates memory for its
        // own results and those aren't to be counted.
        contandoAlocacoes = false;
        // More than zero means something was allocated and not freed, less than zero that more was
        // freed than allocated during the stretch. Both tell of an ownership rule broken somewhere
        // in the tree named by the trace.
        EXPECT_EQ(alocacoesVivas, 0);
    }
}

// ---------------------------------------------------------------------------------------
// Freight bills of the CT-e unit, written by hand as the service expects them.

// A cargo quantity carries its unit as enumeration value and as unit record, side by side
// or one alone.
TEST_F(SharedRecords, CargoQuantitySendsTheUnitsWritten)
{
    // States which of the two units are set and the content expected for it. The flags drive the
    // building of the record as well as the checks after reading.
    struct Caso {
        const char* nome;
        bool enumeracao;
        bool registro;
        std::string corpo;
    };
    // Covers both together and each alone. The element Unidade holds the enumeration and
    // UnidadeMedida the record; they are separate members with similar names, and sending one must
    // not bring the other along.
    const Caso casos[] = {
        {"ambas", true, true,
         "<Quantidade>1500.250</Quantidade><Unidade>KG</Unidade>"
         "<UnidadeMedida><Codigo>1</Codigo><Descricao>Quilograma</Descricao></UnidadeMedida>"},
        {"só a enumeração", true, false, "<Quantidade>1500.250</Quantidade><Unidade>KG</Unidade>"},
        {"só o registro", false, true,
         "<Quantidade>1500.250</Quantidade>"
         "<UnidadeMedida><Codigo>1</Codigo><Descricao>Quilograma</Descricao></UnidadeMedida>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new record in each round, so members set in an earlier case can't leak into the next
        // one as given.
        ct::QuantidadeCarga2 q;
        // Written with three decimals, of which the last is zero. The expected text has the same
        // digits, so a decimal that drops closing zeros would fail in all three cases.
        q.Quantidade = decimal("1500.250");
        if (c.enumeracao)
            q.Unidade = ct::UnidadeMedida2::KG;
        // The record is only created when the case calls for it. Assigning an empty one instead
        // would count as given and put an empty element into the text.
        if (c.registro) {
            auto* unidade = new ct::UnidadeMedida3;
            unidade->Codigo = 1;
            unidade->Descricao = "Quilograma";
            q.UnidadeMedida = unidade;
        }
        const std::string esperado = raiz("QuantidadeCarga", EmbarcadorCTe) + c.corpo + "</QuantidadeCarga>";
        EXPECT_EQ(escreve(q, "QuantidadeCarga"), esperado);
        // Read as the element class, while the text was produced by the contract class. The pair
        // is exchanged on purpose in several tests, since both stand for one type.
        const auto lido = objectFromXml<ct::QuantidadeCarga>(esperado);
        // Compared with the flag of the case, so this checks presence as well as absence: a member
        // must be marked as given exactly when its element was in the text.
        EXPECT_EQ(lido->Unidade.specified(), c.enumeracao);
        EXPECT_EQ(lido->UnidadeMedida.specified(), c.registro);
        if (c.enumeracao) {
            EXPECT_EQ(lido->Unidade(), ct::UnidadeMedida2::KG);
        }
        // The getter is only used when the record was sent. Otherwise there is no unit record to
        // ask for its description.
        if (c.registro) {
            EXPECT_EQ(lido->UnidadeMedida()->Descricao(), "Quilograma");
        }
        EXPECT_EQ(escreve(*lido, "QuantidadeCarga"), esperado);
    }
}

// The air waybill number is 64-bit; a railway is a floating-point number.
TEST_F(SharedRecords, AirWaybillBeyond32BitsAndRailwayAsDouble)
{
    // Puts the two unusual number kinds of the modal records side by side: a 64-bit integer in the
    // air record and a floating-point number in the rail record. A nil decimal is checked in
    // between.
    ct::ModalAereo2 aereo;
    aereo.Manuseios = ct::ArrayOfModalAereoManuseio{new ct::ModalAereoManuseio2};
    // Reaches the first handling entry through the getter after the list was assigned. The entry
    // is the object created above, not a copy, so the value goes into the record that will be
    // written.
    aereo.Manuseios()[0]->InformacaoManuseio = ct::InformacaoManuseio::Im03;
    // Two to the power of 32, one more than the largest unsigned 32-bit number. Reduced to 32 bits
    // it would become 0, so any narrow step on the way is visible in the text.
    aereo.NumeroMinuta = std::int64_t(4294967296);
    const std::string esperadoAereo = raiz("ModalAereo", EmbarcadorCTe)
                                      + "<Manuseios><ModalAereoManuseio><InformacaoManuseio>Im03</InformacaoManuseio>"
                                        "</ModalAereoManuseio></Manuseios><NumeroMinuta>4294967296</NumeroMinuta>"
                                        "</ModalAereo>";
    EXPECT_EQ(escreve(aereo, "ModalAereo"), esperadoAereo);
    const auto lidoAereo = objectFromXml<ct::ModalAereo2>(esperadoAereo);
    // First that the number was recognised as given, then that its value is whole. The other
    // 64-bit number of the record wasn't sent and must not be taken for a zero that was.
    EXPECT_TRUE(lidoAereo->NumeroMinuta.specified());
    EXPECT_EQ(lidoAereo->NumeroMinuta(), std::int64_t(4294967296));
    EXPECT_FALSE(lidoAereo->NumeroOperacionalConhecimentoAereo.specified());
    EXPECT_EQ(escreve(*lidoAereo, "ModalAereo"), esperadoAereo);

    // The fare may come as nil, and goes back as nil.
    const std::string tarifaNula = raiz("ModalAereo", EmbarcadorCTe) + "<ValorTarifa xsi:nil=\"true\"/></ModalAereo>";
    const auto semTarifa = objectFromXml<ct::ModalAereo2>(tarifaNula);
    // Nil is a state of its own: the member counts as given, yet has no decimal behind it, so the
    // getter returns null. Callers need to look at the pointer and not at the flag alone before
    // using the value.
    EXPECT_TRUE(semTarifa->ValorTarifa.specified());
    EXPECT_EQ(semTarifa->ValorTarifa(), nullptr);
    // The nil element goes out again as nil. Leaving it out would turn "sent without a value" into
    // "not sent", which the class keeps apart.
    EXPECT_EQ(escreve(*semTarifa, "ModalAereo"), tarifaNula);

    // The rail record is separate from the air record above and has its own expected text. It
    // checks the item name of the list along with the number kind.
    ct::ModalFerroviario2 ferroviario;
    auto* ferrovia = new ct::ModalFerroviarioFerrovia2;
    // A value with an exact binary form. That allows the equality check after reading and gives a
    // text free of rounding digits.
    ferrovia->Ferrovia = 1.5;
    ferroviario.Ferrovias = ct::ArrayOfModalFerroviarioFerrovia{ferrovia};
    ferroviario.TipoTrafego = ct::TipoTrafego::Mutuo;
    const std::string esperadoFerroviario = raiz("ModalFerroviario", EmbarcadorCTe)
                                            + "<Ferrovias><ModalFerroviarioFerrovia><Ferrovia>1.5</Ferrovia>"
                                              "</ModalFerroviarioFerrovia></Ferrovias><TipoTrafego>Mutuo</TipoTrafego>"
                                              "</ModalFerroviario>";
    EXPECT_EQ(escreve(ferroviario, "ModalFerroviario"), esperadoFerroviario);
    const auto lidoFerroviario = objectFromXml<ct::ModalFerroviario2>(esperadoFerroviario);
    // Keeps the next line from indexing an empty list. In the test body itself this ends the whole
    // test, not just the rail part.
    ASSERT_EQ(lidoFerroviario->Ferrovias().size(), 1u);
    EXPECT_EQ(lidoFerroviario->Ferrovias()[0]->Ferrovia(), 1.5);
    EXPECT_EQ(escreve(*lidoFerroviario, "ModalFerroviario"), esperadoFerroviario);
}

// Both observation lists under items "Observacao", the general observation a single record.
TEST_F(SharedRecords, SentBillWithItsThreeObservations)
{
    // Creates an observation for the place where it is used. The pointer has to go directly into a
    // list or member of the bill, which then owns it.
    auto observacao = [](const char* campo, const char* texto) {
        auto* o = new ct::Observacao3;
        o->Campo = campo;
        o->Texto = texto;
        return o;
    };
    ct::CTe3 cte;
    // The member name has CTE in capitals, unlike the other key members of this bill. It is sent
    // exactly so, and the key is a text because its 44 digits exceed any integer type.
    cte.ChaveCTEReferenciado = "35261211222333000181570010000001231000001235";
    cte.Numero = 123;
    cte.ObservacoesContribuinte = ct::ArrayOfObservacao{observacao("Pedido", "PED-77")};
    // Two entries, whose order is part of the expected text. The braces take the results of the
    // calls directly, so no pointer is left without an owner.
    cte.ObservacoesFisco = ct::ArrayOfObservacao{observacao("Lei", "Art. 1"), observacao("Regime", "Normal")};
    // Not a list but a single record. In the text its two fields therefore stand directly inside
    // the member, with no Observacao element between.
    cte.ObservacoesGeral = observacao("Geral", "Entregar pela manhã");
    cte.Serie = "1";
    cte.TipoCTE = ct::TipoCTE::Normal;
    // The sequence follows the bill's member table, not the assignments above. The lists have the
    // item level Observacao, the general observation has none, and no prefix is needed, as the
    // observations share the bill's namespace.
    const std::string esperado =
        raiz("CTe", EmbarcadorCTe)
        + "<ChaveCTEReferenciado>35261211222333000181570010000001231000001235</ChaveCTEReferenciado>"
          "<Numero>123</Numero><ObservacoesContribuinte><Observacao><Campo>Pedido</Campo><Texto>PED-77</Texto>"
          "</Observacao></ObservacoesContribuinte><ObservacoesFisco><Observacao><Campo>Lei</Campo>"
          "<Texto>Art. 1</Texto></Observacao><Observacao><Campo>Regime</Campo><Texto>Normal</Texto></Observacao>"
          "</ObservacoesFisco><ObservacoesGeral><Campo>Geral</Campo><Texto>Entregar pela manhã</Texto>"
          "</ObservacoesGeral><Serie>1</Serie><TipoCTE>Normal</TipoCTE></CTe>";
    EXPECT_EQ(escreve(cte, "CTe"), esperado);
    // Reads with the element class CTe, whereas CTe3 did the writing. In this unit that name
    // belongs to the shipper's bill; the bill reported by the service is CTe2.
    const auto lido = objectFromXml<ct::CTe>(esperado);
    ASSERT_EQ(lido->ObservacoesFisco().size(), 2u);
    EXPECT_EQ(lido->ObservacoesFisco()[1]->Texto(), "Normal");
    EXPECT_EQ(lido->ObservacoesGeral()->Campo(), "Geral");
    // A text in this bill, unlike the bill reported by the service, where the series is a number.
    // Code that handles both can't treat the two members alike.
    EXPECT_EQ(lido->Serie(), "1");
    EXPECT_EQ(escreve(*lido, "CTe"), esperado);
}

// The list record of the service's namespace lists bills of the client's namespace.
TEST_F(SharedRecords, BillListHoldsSentBills)
{
    // The list record lies in the service's namespace and its bills in the shipper's. The test
    // shows that the items are written in the namespace of their own type and read into the right
    // one of the two bill classes.
    ct::DadosCTes2 dados;
    auto* primeiro = new ct::CTe3;
    primeiro->Chave = "A1";
    auto* segundo = new ct::CTe3;
    segundo->Chave = "B2";
    // Fifteen digits, far beyond a 32-bit number, and therefore a text in this bill. In the bill
    // reported by the service the member of the same name is an integer.
    segundo->Protocolo = "135260000000001";
    // ArrayOfCTe2 is the array of CTe3, the shipper's bill. The numbers in array and record names
    // are given independently, so they don't help in finding the pair.
    dados.ListaCte = ct::ArrayOfCTe2{primeiro, segundo};
    dados.ProtocoloDaCarga = 77;
    // The prefix ns1 is declared once, on the list member, and used by both bills and their
    // members. The load's protocol after it is a member of the record itself and returns to the
    // default namespace.
    const std::string esperado = raiz("DadosCTes", WebServiceCTe) + "<ListaCte xmlns:ns1=\"" + EmbarcadorCTe
                                 + "\"><ns1:CTe><ns1:Chave>A1</ns1:Chave></ns1:CTe><ns1:CTe><ns1:Chave>B2</ns1:Chave>"
                                   "<ns1:Protocolo>135260000000001</ns1:Protocolo></ns1:CTe></ListaCte>"
                                   "<ProtocoloDaCarga>77</ProtocoloDaCarga></DadosCTes>";
    EXPECT_EQ(escreve(dados, "DadosCTes"), esperado);
    const auto lido = objectFromXml<ct::DadosCTes2>(esperado);
    ASSERT_EQ(lido->ListaCte().size(), 2u);
    // Two classes of this unit are sent under the name CTe. The entry has to be the one of the
    // shipper's namespace, which the comparison of the class description settles.
    EXPECT_EQ(&lido->ListaCte()[1]->classInfo(), &ct::CTe3::staticClassInfo());
    EXPECT_EQ(lido->ListaCte()[1]->Protocolo(), "135260000000001");
    EXPECT_EQ(escreve(*lido, "DadosCTes"), esperado);
}

// The transit ports go in name order, so the fifth comes first and the first last.
TEST_F(SharedRecords, TransitPortsInNameOrder)
{
    // The ports are set from the first to the fifth, quite unlike the order on the wire. This
    // makes plain that the sequence of assignments has no influence on the text.
    ct::InformacaoModal2 info;
    info.NumeroBooking = "BK-9";
    info.PortoPassagemUm = 1;
    info.PortoPassagemDois = 2;
    info.PortoPassagemTres = 3;
    info.PortoPassagemQuatro = 4;
    info.PortoPassagemCinco = 5;
    // Only two of the five port codes are given, both texts, next to the numeric ports above. The
    // codes that aren't set must be left out and not sent as empty elements.
    info.CodigoDocumentacaoPortoPassagemUm = "P1";
    info.CodigoDocumentacaoPortoPassagemCinco = "P5";
    // Sorted by the Portuguese number words: Cinco, Dois, Quatro, Tres, Um, which gives the values
    // 5, 2, 4, 3, 1. The port codes follow the same rule further up, where Cinco again stands
    // before Um.
    const std::string esperado =
        raiz("InformacaoModal", EmbarcadorCTe)
        + "<CodigoDocumentacaoPortoPassagemCinco>P5</CodigoDocumentacaoPortoPassagemCinco>"
          "<CodigoDocumentacaoPortoPassagemUm>P1</CodigoDocumentacaoPortoPassagemUm><NumeroBooking>BK-9</NumeroBooking>"
          "<PortoPassagemCinco>5</PortoPassagemCinco><PortoPassagemDois>2</PortoPassagemDois>"
          "<PortoPassagemQuatro>4</PortoPassagemQuatro><PortoPassagemTres>3</PortoPassagemTres>"
          "<PortoPassagemUm>1</PortoPassagemUm></InformacaoModal>";
    EXPECT_EQ(escreve(info, "InformacaoModal"), esperado);
    const auto lido = objectFromXml<ct::InformacaoModal2>(esperado);
    // The fourth port, which stands in the middle of the sorted run. Reading goes by element name,
    // so the odd order doesn't shift any value to a neighbour.
    EXPECT_EQ(lido->PortoPassagemQuatro(), 4);
    EXPECT_FALSE(lido->PortoOrigem.specified());
    EXPECT_EQ(escreve(*lido, "InformacaoModal"), esperado);
}

// A title and a registration read the bill they hold by the member's type, even when
// another unit's class answers the lookup of the bill's XML name first.
TEST_F(SharedRecords, BillsInsideRecordsAreReadByMemberType)
{
    // A registry of its own, so that the misleading entries made here don't reach the program's
    // registry, which the other tests use.
    TRemotableTypeRegistry registro;
    // Puts a person class of another unit under the name of the shipper's bill before the real
    // class is registered, and the next line does the same for the service's bill. A lookup by XML
    // name will from now on give these wrong classes.
    registro.RegisterXSClass(WSNFe::Pessoa2::staticClassInfo(), EmbarcadorCTe, "Pessoa2", "CTe");
    registro.RegisterXSClass(WSMDFe::Pessoa2::staticClassInfo(), WebServiceCTe, "Pessoa2", "CTe");
    // The unit's own registrations follow afterwards, in the order in which the steps depend on
    // each other. The array holds function pointers that each receive the prepared registry.
    for (auto registra : {&ct::RegistraTiposValoresWSCTe, &ct::RegistraTiposLocalidadesWSCTe,
                          &ct::RegistraTiposCargasWSCTe, &ct::RegistraTiposPessoasWSCTe,
                          &ct::RegistraTiposFinanceiroWSCTe, &ct::RegistraTiposConhecimentosWSCTe,
                          &ct::RegistraTiposServicosWSCTe})
        registra(registro);
    // Checks the set-up and not the reading: the wrong classes really do answer the lookups. If
    // they didn't, the reads below would succeed without having proved anything.
    ASSERT_EQ(registro.find(EmbarcadorCTe, "CTe"), &WSNFe::Pessoa2::staticClassInfo());
    ASSERT_EQ(registro.find(WebServiceCTe, "CTe"), &WSMDFe::Pessoa2::staticClassInfo());

    // The inner bill states its type as CTe without a prefix, which here means the service's
    // namespace, the default of the root. That is just the name under which a wrong class has been
    // registered. The issue date is a free text, as this bill declares it.
    const std::string titulo = raiz("Titulo", WebServiceCTe)
                               + "<CTe xsi:type=\"CTe\"><DataEmissao>18/12/2026 10:00</DataEmissao>"
                                 "<ProtocolosDePedidos xmlns:ns1=\"" + Arrays
                               + "\"><ns1:int>11</ns1:int><ns1:int>12</ns1:int><ns1:int>13</ns1:int>"
                                 "</ProtocolosDePedidos><Serie>1</Serie></CTe><DataVencimento>31/12/2026</DataVencimento>"
                                 "<StatusPagamento>EmAberto</StatusPagamento><ValorTitulo>1500.00</ValorTitulo></Titulo>";
    // The same arrangement for the shipper's bill, whose issue date is a real date-time. Member
    // names such as NummeroBooking and the lower-case tentativasIntegracao are kept as the
    // contract has them.
    const std::string averbacao = raiz("DadosAverbacao", EmbarcadorCTe)
                                  + "<CTe xsi:type=\"CTe\"><DataEmissao>2026-12-18T10:00:00</DataEmissao>"
                                    "<Serie>1</Serie></CTe><NummeroBooking>BK-1</NummeroBooking>"
                                    "<SeguradoraAverbacao>Quorum</SeguradoraAverbacao><Tipo>Cancelamento</Tipo>"
                                    "<tentativasIntegracao>3</tentativasIntegracao></DadosAverbacao>";
    // Each text is read twice: with the registry that holds the misleading entries and with the
    // program's. The results must not depend on which class was registered first.
    for (const TRemotableTypeRegistry* r : {&registro, &remTypeRegistry()}) {
        SCOPED_TRACE(r == &registro ? "outra unidade primeiro" : "registro do programa");
        const auto lidoTitulo = le(ct::Titulo2::staticClassInfo(), titulo, *r);
        // The cast is valid because le() was asked for exactly this class. The reference stays
        // usable as long as the unique_ptr above it is alive, which is until the end of the round.
        const auto& t = static_cast<const ct::Titulo2&>(*lidoTitulo);
        ASSERT_NE(t.CTe(), nullptr);
        // The decisive check: the class follows the declared type of the title's member, even
        // though xsi:type names an XML type for which the registry would return a person.
        EXPECT_EQ(&t.CTe()->classInfo(), &ct::CTe4::staticClassInfo());
        EXPECT_EQ(t.CTe()->DataEmissao(), "18/12/2026 10:00");
        // A number in this bill. Below, the same element with the same content is read as the text
        // "1" in the shipper's bill, so even the value shows which class was chosen.
        EXPECT_EQ(t.CTe()->Serie(), 1);
        EXPECT_EQ(t.CTe()->ProtocolosDePedidos().size(), 3u);
        EXPECT_EQ(t.StatusPagamento(), ct::StatusTitulo::EmAberto);

        const auto lidaAverbacao = le(ct::DadosAverbacao2::staticClassInfo(), averbacao, *r);
        // Second part of the round, with the other bill class. It needs its own object, because
        // the two texts describe different records.
        const auto& a = static_cast<const ct::DadosAverbacao2&>(*lidaAverbacao);
        ASSERT_NE(a.CTe(), nullptr);
        EXPECT_EQ(&a.CTe()->classInfo(), &ct::CTe3::staticClassInfo());
        // The date-time member returns the text it was read from, with no time zone added. In the
        // title the corresponding member is a plain text with day and month first.
        EXPECT_EQ(a.CTe()->DataEmissao()->text(), "2026-12-18T10:00:00");
        EXPECT_EQ(a.CTe()->Serie(), "1");
        EXPECT_EQ(a.NummeroBooking(), "BK-1");
        EXPECT_EQ(a.tentativasIntegracao(), 3);
    }

    // Written again, the bills need no type of their own: they are of the member's type.
    const auto lidoTitulo = le(ct::Titulo2::staticClassInfo(), titulo);
    // The same title without the type attribute on the bill. The writer states a type only where
    // the object differs from what the member declares, and here it is exactly the declared class.
    const std::string semTipo = raiz("Titulo", WebServiceCTe)
                                + "<CTe><DataEmissao>18/12/2026 10:00</DataEmissao><ProtocolosDePedidos xmlns:ns1=\""
                                + Arrays
                                + "\"><ns1:int>11</ns1:int><ns1:int>12</ns1:int><ns1:int>13</ns1:int>"
                                  "</ProtocolosDePedidos><Serie>1</Serie></CTe><DataVencimento>31/12/2026</DataVencimento>"
                                  "<StatusPagamento>EmAberto</StatusPagamento><ValorTitulo>1500.00</ValorTitulo></Titulo>";
    // Compares the whole text, so the attribute must be gone while the rest, such as the numbered
    // list and the decimal 1500.00, is still as it was read.
    EXPECT_EQ(escreve(*lidoTitulo, "Titulo"), semTipo);
}

// One member name, two enumerations: the policy's insurer and the registration's integrator
// differ in their third value, which the other does not know.
TEST_F(SharedRecords, InsurerOfPolicyAndIntegratorOfRegistrationAreDifferentEnumerations)
{
    // A pair of type and value with the outcome expected. Each value appears twice in the table,
    // accepted by one type and refused by the other.
    struct Caso {
        const char* tipo;
        const ClassInfo* classe;
        const char* valor;
        bool aceito;
    };
    // Both records call the member SeguradoraAverbacao but declare different enumerations for it.
    // Were the two merged into one, the accepted cases would still pass; the refused ones are what
    // would notice.
    const Caso casos[] = {
        {"ApoliceSeguro", &ct::ApoliceSeguro2::staticClassInfo(), "Bradesco", true},
        {"ApoliceSeguro", &ct::ApoliceSeguro2::staticClassInfo(), "Quorum", false},
        {"DadosAverbacao", &ct::DadosAverbacao2::staticClassInfo(), "Quorum", true},
        {"DadosAverbacao", &ct::DadosAverbacao2::staticClassInfo(), "Bradesco", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        // The record contains nothing but the member in question, so a refusal can only come from
        // the value itself.
        const std::string texto = raiz(c.tipo, EmbarcadorCTe) + "<SeguradoraAverbacao>" + c.valor
                                  + "</SeguradoraAverbacao></" + c.tipo + ">";
        if (c.aceito) {
            // An accepted value isn't just read without complaint, it must also be written back
            // under the same name. This rules out that an unknown value was quietly replaced by a
            // default.
            EXPECT_EQ(escreve(*le(*c.classe, texto), c.tipo), texto);
        } else {
            // A value the enumeration doesn't know ends the read with a SoapError instead of
            // leaving the member unset. The half-read record is released inside le() on the way
            // out.
            EXPECT_THROW(le(*c.classe, texto), SoapError);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Invoices, products, orders and the services' answers, written by hand as the service
// expects them.

namespace nf = WSNFe;

// Builds an invoice with key, number and a fixed series, enough to recognise each one in the
// expected page. The caller adds what sets it apart and then gives it to a list, which becomes the
// owner.
nf::NotaFiscal4* notaFiscal(const char* chave, int numero)
{
    auto* nota = new nf::NotaFiscal4;
    nota->Chave = chave;
    nota->Numero = numero;
    nota->Serie = "1";
    return nota;
}

// The invoice queries answer with a page of invoices in an envelope: the page of the
// envelope's namespace, its invoices of the shipper's.
TEST_F(SharedRecords, InvoicePageEnvelopeHoldsThreeInvoices)
{
    // Checks three nested levels with two namespaces against one literal text. Each invoice
    // carries something different: a decimal, a list of volumes, or a nillable enumeration.
    nf::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 retorno;
    // Zero is what the member would hold unset. Assigned here, it must be sent, so that a receiver
    // can tell a message code of 0 from none at all.
    retorno.CodigoMensagem = 0;
    // The envelope's date is a text in the service's own form, with the day first. It isn't parsed
    // anywhere on the way and has to come back as it is.
    retorno.DataRetorno = "18/12/2026 14:00:00";
    retorno.Mensagem = "Notas encontradas";
    auto* pagina = new nf::PaginacaoOfNotaFiscal6G1AQy_Sx2;
    auto* primeira = notaFiscal("35261211222333000181550010000001011000001010", 101);
    primeira->Valor = decimal("1500.00");
    // Kept in a variable of its own, because the volume list is added before the invoices are
    // joined into the page. It is the one that deepens the tree by two more levels.
    auto* segunda = notaFiscal("35261211222333000181550010000001021000001025", 102);
    auto* volume = new nf::Volume2;
    volume->Especie = "CAIXA";
    volume->Quantidade = 12;
    segunda->Volumes = nf::ArrayOfVolume{volume};
    auto* terceira = notaFiscal("35261211222333000181550010000001031000001030", 103);
    terceira->ClassificacaoNFe = nf::ClassificacaoNFe::Revenda;
    // The three pointers go into the page in this order, and the page then into the envelope. The
    // envelope stands on the stack and releases them all at the end of the test.
    pagina->Itens = nf::ArrayOfNotaFiscal{primeira, segunda, terceira};
    pagina->NumeroTotalDeRegistro = 3;
    retorno.Objeto = pagina;
    retorno.Status = true;
    // Objeto and Itens have no prefix, as envelope and page share a namespace. The prefix for the
    // invoices is declared on Itens and also covers their volumes, which belong to the same
    // namespace. In the third invoice ClassificacaoNFe stands before Numero, though it was set
    // after it.
    const std::string esperado =
        raiz("RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", ZevWebService)
        + "<CodigoMensagem>0</CodigoMensagem><DataRetorno>18/12/2026 14:00:00</DataRetorno>"
          "<Mensagem>Notas encontradas</Mensagem><Objeto><Itens xmlns:ns1=\"" + EmbarcadorNFe
        + "\"><ns1:NotaFiscal><ns1:Chave>35261211222333000181550010000001011000001010</ns1:Chave>"
          "<ns1:Numero>101</ns1:Numero><ns1:Serie>1</ns1:Serie><ns1:Valor>1500.00</ns1:Valor></ns1:NotaFiscal>"
          "<ns1:NotaFiscal><ns1:Chave>35261211222333000181550010000001021000001025</ns1:Chave>"
          "<ns1:Numero>102</ns1:Numero><ns1:Serie>1</ns1:Serie><ns1:Volumes><ns1:Volume><ns1:Especie>CAIXA</ns1:Especie>"
          "<ns1:Quantidade>12</ns1:Quantidade></ns1:Volume></ns1:Volumes></ns1:NotaFiscal>"
          "<ns1:NotaFiscal><ns1:Chave>35261211222333000181550010000001031000001030</ns1:Chave>"
          "<ns1:ClassificacaoNFe>Revenda</ns1:ClassificacaoNFe><ns1:Numero>103</ns1:Numero><ns1:Serie>1</ns1:Serie>"
          "</ns1:NotaFiscal></Itens><NumeroTotalDeRegistro>3</NumeroTotalDeRegistro></Objeto><Status>true</Status>"
          "</RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>";
    EXPECT_EQ(escreve(retorno, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"), esperado);

    const auto lido = objectFromXml<nf::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(esperado);
    EXPECT_EQ(escreve(*lido, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"), esperado);
    EXPECT_TRUE(lido->Status());
    // Both this check and the one on the size have to stop the test, since the lines after them
    // follow the page pointer and index up to entry 2.
    ASSERT_NE(lido->Objeto(), nullptr);
    EXPECT_EQ(lido->Objeto()->NumeroTotalDeRegistro(), 3);
    ASSERT_EQ(lido->Objeto()->Itens().size(), 3u);
    EXPECT_EQ(lido->Objeto()->Itens()[2]->Numero(), 103);
    // Runs through all levels: envelope, page, second invoice, its first volume. It would fail if
    // the entries had been read in another order.
    EXPECT_EQ(lido->Objeto()->Itens()[1]->Volumes()[0]->Quantidade(), 12);
    EXPECT_EQ(lido->Objeto()->Itens()[0]->Valor()->text(), "1500.00");
}

// An envelope of an enumeration sends its value, never a nil: left unwritten, the result is
// not sent at all.
TEST_F(SharedRecords, ManifestStateEnvelopeHasNoNilResult)
{
    // The result of this envelope is an enumeration and no record, declared without the nil flag.
    // The test sends it once with a value and once without any result.
    WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2 retorno;
    retorno.Objeto = WSMDFe::StatusMDFe::Encerrado;
    retorno.Status = true;
    // Message code, date and text weren't set, so only result and status appear. A nil in place of
    // the result isn't allowed for this type, hence either a value or no element.
    const std::string esperado = raiz("RetornoOfStatusMDFeCgwIm_SdB", ZevWebService)
                                 + "<Objeto>Encerrado</Objeto><Status>true</Status></RetornoOfStatusMDFeCgwIm_SdB>";
    EXPECT_EQ(escreve(retorno, "RetornoOfStatusMDFeCgwIm_SdB"), esperado);
    const auto lido = objectFromXml<WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2>(esperado);
    EXPECT_EQ(lido->Objeto(), WSMDFe::StatusMDFe::Encerrado);

    WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2 semResultado;
    // Status false together with a message and no result: the form of an answer for something not
    // found. The false is assigned and therefore sent, unlike the result, which is left alone.
    semResultado.Status = false;
    semResultado.Mensagem = "Chave não encontrada";
    // The text contains no Objeto element at all. Writing the enumeration's first value instead
    // would tell the receiver of a state that nobody reported.
    EXPECT_EQ(escreve(semResultado, "RetornoOfStatusMDFeCgwIm_SdB"),
              raiz("RetornoOfStatusMDFeCgwIm_SdB", ZevWebService)
                  + "<Mensagem>Chave não encontrada</Mensagem><Status>false</Status></RetornoOfStatusMDFeCgwIm_SdB>");
}

// A product with one element in each of its lists, each under its own item name: the branch
// data under "Filiais", the batches under "Lote". CSTICMS comes before Camada, CodigoProduto
// before CodigocEAN.
TEST_F(SharedRecords, ProductListsUnderTheirItemNames)
{
    // One product with a single entry in each of its four record lists, whose items come from
    // three namespaces. The literal text settles both the item names and the places where capitals
    // decide the order.
    nf::Produto2 produto;
    // A text of two zeros, which a number would reduce to one. The member stands before Camada,
    // because S sorts before a.
    produto.CSTICMS = "00";
    produto.Camada = decimal("4");
    produto.CodigoProduto = "P-1";
    produto.CodigocEAN = "7891234567895";
    // Type, member and item are all called Filiais. In the text one element of that name therefore
    // lies directly inside another, the outer one of the product's namespace and the inner one of
    // the order service's.
    auto* filiais = new nf::Filiais2;
    filiais->CodigoIntegracao = "F1";
    filiais->Situacao = nf::SituacaoFilial::Descontinuado;
    filiais->UsoMaterial = nf::UsoMaterial::Consumo;
    produto.Filiais = nf::ArrayOfFiliais{filiais};
    produto.MetroCubito = decimal("0.125");
    auto* organizacao = new nf::Organizacao2;
    organizacao->Nivel = "2";
    produto.Organizacao = nf::ArrayOfOrganizacao{organizacao};
    auto* divisao = new nf::ProdutoDivisaoCapacidade2;
    divisao->Capacidade = decimal("1000.00");
    // Column and level are nillable numbers in the member table. Given a value, they go out like
    // ordinary numbers with no trace of the nil option.
    divisao->Coluna = 2;
    divisao->Piso = 1;
    auto* unidade = new nf::UnidadeDeMedida2;
    // The unit is stated as an enumeration value inside a record of the cargo namespace, so a
    // third foreign namespace enters the product here.
    unidade->UnidadeMedida = nf::UnidadeMedida::KG;
    divisao->UnidadeDeMedida = unidade;
    produto.ProdutoDivisoesCapacidade = nf::ArrayOfProdutoDivisaoCapacidade{divisao};
    auto* lote = new nf::Lote2;
    lote->DataValidade = dataHora("2027-06-30T00:00:00");
    lote->NumeroLote = "L-77";
    lote->QuantidadeLote = decimal("40.5");
    produto.ProdutoLotes = nf::ArrayOfLote{lote};
    produto.QtdPalet = decimal("2");
    // Four prefixes are numbered in order of appearance. ns1 and ns2 name the same namespace,
    // since each list declares its own; ns3 stands on the unit inside the division, whose list
    // needs none because divisions belong to the product's namespace.
    const std::string esperado =
        raiz("Produto", PedidoNs)
        + "<CSTICMS>00</CSTICMS><Camada>4</Camada><CodigoProduto>P-1</CodigoProduto>"
          "<CodigocEAN>7891234567895</CodigocEAN><Filiais xmlns:ns1=\"" + WebServicePedido
        + "\"><ns1:Filiais><ns1:CodigoIntegracao>F1</ns1:CodigoIntegracao><ns1:Situacao>Descontinuado</ns1:Situacao>"
          "<ns1:UsoMaterial>Consumo</ns1:UsoMaterial></ns1:Filiais></Filiais><MetroCubito>0.125</MetroCubito>"
          "<Organizacao xmlns:ns2=\"" + WebServicePedido
        + "\"><ns2:Organizacao><ns2:Nivel>2</ns2:Nivel></ns2:Organizacao></Organizacao>"
          "<ProdutoDivisoesCapacidade><ProdutoDivisaoCapacidade><Capacidade>1000.00</Capacidade><Coluna>2</Coluna>"
          "<Piso>1</Piso><UnidadeDeMedida xmlns:ns3=\"" + Carga
        + "\"><ns3:UnidadeMedida>KG</ns3:UnidadeMedida></UnidadeDeMedida></ProdutoDivisaoCapacidade>"
          "</ProdutoDivisoesCapacidade><ProdutoLotes xmlns:ns4=\"" + EmbarcadorNFe
        + "\"><ns4:Lote><ns4:DataValidade>2027-06-30T00:00:00</ns4:DataValidade><ns4:NumeroLote>L-77</ns4:NumeroLote>"
          "<ns4:QuantidadeLote>40.5</ns4:QuantidadeLote></ns4:Lote></ProdutoLotes><QtdPalet>2</QtdPalet></Produto>";
    EXPECT_EQ(escreve(produto, "Produto"), esperado);
    // Reads the text into a new product with its own lists. The comparison right after it shows
    // that all four of them came back with their entries.
    const auto lido = objectFromXml<nf::Produto2>(esperado);
    EXPECT_EQ(escreve(*lido, "Produto"), esperado);
    // Needed before the index on the next line. The lists further down are indexed without such a
    // check, relying on the equality of the texts tested above.
    ASSERT_EQ(lido->ProdutoLotes().size(), 1u);
    EXPECT_EQ(lido->ProdutoLotes()[0]->NumeroLote(), "L-77");
    EXPECT_EQ(lido->Filiais()[0]->Situacao(), nf::SituacaoFilial::Descontinuado);
    EXPECT_EQ(lido->ProdutoDivisoesCapacidade()[0]->UnidadeDeMedida()->UnidadeMedida(), nf::UnidadeMedida::KG);
}

// The order's exemption and service kind may come as nil; the rest of the order reads on.
TEST_F(SharedRecords, OrderReadsExemptionSentAsNil)
{
    // Contains two nil members of different kinds, a boolean and an enumeration, with ordinary
    // members between and after them. That shows whether a nil element upsets the reading of what
    // follows.
    const std::string pedido = raiz("Pedido", WebServiceCarga)
                               + "<ExecaoCap xsi:nil=\"true\"/><NumeroPedido>PED-9</NumeroPedido>"
                                 "<PesoBruto>1200.5</PesoBruto><TipoServicoCarga xsi:nil=\"true\"/>"
                                 "<TipoTomador>Destinatario</TipoTomador></Pedido>";
    const auto lido = objectFromXml<nf::Pedido2>(pedido);
    // The nil boolean is marked as given, and its value is then false. Whoever needs to tell a
    // sent false from a nil can't do so by the value and the flag alone.
    EXPECT_TRUE(lido->ExecaoCap.specified());
    EXPECT_FALSE(lido->ExecaoCap());
    EXPECT_TRUE(lido->TipoServicoCarga.specified());
    // Lies between the two nil elements in the text. Its value shows that the first nil was
    // consumed as one complete element and didn't swallow its neighbour.
    EXPECT_EQ(lido->NumeroPedido(), "PED-9");
    EXPECT_EQ(lido->PesoBruto()->text(), "1200.5");
    EXPECT_EQ(lido->TipoTomador(), nf::TipoTomador::Destinatario);
    // Not part of the text, so it must stay unmarked. It serves as the counter-check to the nil
    // members, which are marked although they brought no value.
    EXPECT_FALSE(lido->Protocolo.specified());
}

// The load protocol of the NF-e unit and that of the CT-e unit stream alike; the two
// lower-case protocol numbers come after the sender.
TEST_F(SharedRecords, LoadProtocolIsTheSameInEveryUnit)
{
    // Two records of equal content are built from the classes of two units and must give one and
    // the same text. The cargo unit's classes are then used to read it.
    nf::Protocolos4 nfe;
    auto* remetenteNFe = new nf::Pessoa2;
    remetenteNFe->CPFCNPJ = "11222333000181";
    nfe.Remetente = remetenteNFe;
    nfe.RastreamentoPedido = "RT-1";
    nfe.protocoloIntegracaoCarga = 5501;
    nfe.protocoloIntegracaoPedido = 7702;
    // The same values again in the CT-e unit's classes. They can't share the sender above, because
    // the person is a different C++ class in each unit.
    WSCTe::Protocolos2 cte;
    auto* remetenteCTe = new WSCTe::Pessoa2;
    remetenteCTe->CPFCNPJ = "11222333000181";
    cte.Remetente = remetenteCTe;
    cte.RastreamentoPedido = "RT-1";
    cte.protocoloIntegracaoCarga = 5501;
    cte.protocoloIntegracaoPedido = 7702;
    // Small letters sort after capitals, so the two protocol numbers follow the sender although p
    // comes before R in the alphabet. The sender's content carries the prefix of the persons
    // namespace.
    const std::string esperado = raiz("Protocolos", WebServiceCarga)
                                 + "<RastreamentoPedido>RT-1</RastreamentoPedido><Remetente xmlns:ns1=\"" + Pessoas
                                 + "\"><ns1:CPFCNPJ>11222333000181</ns1:CPFCNPJ></Remetente>"
                                   "<protocoloIntegracaoCarga>5501</protocoloIntegracaoCarga>"
                                   "<protocoloIntegracaoPedido>7702</protocoloIntegracaoPedido></Protocolos>";
    EXPECT_EQ(escreve(nfe, "Protocolos"), esperado);
    EXPECT_EQ(escreve(cte, "Protocolos"), esperado);
    // Text written by the NF-e unit would do as well here, as both were just shown to be equal.
    // The number read is the last member in the text.
    EXPECT_EQ(objectFromXml<WSCTe::Protocolos2>(esperado)->protocoloIntegracaoPedido(), 7702);

    // The cargo unit's protocol reads it whole, its element class under the XML type.
    const auto carga = objectFromXml<WSCargas::Protocolos4>(esperado);
    EXPECT_EQ(carga->protocoloIntegracaoCarga(), 5501);
    // The sender must be the cargo unit's own person. All units register that XML name, so the
    // declared type of the member has to decide.
    EXPECT_EQ(&carga->Remetente()->classInfo(), &WSCargas::Pessoa2::staticClassInfo());
    EXPECT_EQ(escreve(*carga, "Protocolos"), esperado);
    // Named Protocolos2 here, which in the CT-e unit is the contract class and not the element
    // class. The name on the wire remains Protocolos, whatever the class is called in C++.
    WSCargas::Protocolos2 elemento;
    elemento.protocoloIntegracaoCarga = 5501;
    EXPECT_EQ(escreve(elemento, "Protocolos"), raiz("Protocolos", WebServiceCarga)
                                                   + "<protocoloIntegracaoCarga>5501</protocoloIntegracaoCarga>"
                                                     "</Protocolos>");
}

// An order's invoices, a page's invoices and the order's two carriers are read by the
// member's type, even when other classes answer the lookups of their XML names first.
TEST_F(SharedRecords, OrderAndPageAreReadByMemberType)
{
    // Separate from the program's registry, so that the wrong entries made next stay within this
    // test.
    TRemotableTypeRegistry registro;
    // Four foreign classes are entered ahead of the unit's own: under both invoice names and under
    // both firm names. The firm classes even have members in common with the right ones, so a
    // wrong choice could read a CNPJ without an error.
    registro.RegisterXSClass(WSCTe::Pessoa2::staticClassInfo(), EmbarcadorNFe, "Pessoa2", "NotaFiscal");
    registro.RegisterXSClass(WSMDFe::Pessoa2::staticClassInfo(), WebServiceCarga, "Pessoa2", "NotaFiscal");
    registro.RegisterXSClass(WSCTe::Empresa2::staticClassInfo(), Raiz, "Empresa2", "Empresa");
    registro.RegisterXSClass(WSMDFe::Empresa4::staticClassInfo(), Pessoas, "Empresa4", "Empresa");
    // The unit's regular registrations come second, in their normal sequence. The names taken
    // above keep their first class for lookups, which is what the assertions below confirm.
    for (auto registra : {&nf::RegistraTiposValoresWSNFe, &nf::RegistraTiposLocalidadesWSNFe,
                          &nf::RegistraTiposCargasWSNFe, &nf::RegistraTiposPessoasWSNFe,
                          &nf::RegistraTiposFinanceiroWSNFe, &nf::RegistraTiposNotasFiscaisWSNFe,
                          &nf::RegistraTiposRetornosWSNFe})
        registra(registro);
    // Makes sure that the trap is set: at least for the full invoice and the root firm, the lookup
    // gives a class of the CT-e unit. Without that, correct reads below would say nothing about
    // the rule.
    ASSERT_EQ(registro.find(EmbarcadorNFe, "NotaFiscal"), &WSCTe::Pessoa2::staticClassInfo());
    ASSERT_EQ(registro.find(Raiz, "Empresa"), &WSCTe::Empresa2::staticClassInfo());

    // Each record inside states its type with xsi:type, in the default namespace or through a
    // prefix declared on the same element. The names are those under which the wrong classes
    // answer, so following them by lookup alone would go astray.
    const std::string pedido = raiz("Pedido", WebServiceCarga)
                               + "<NotasFiscais><NotaFiscal xsi:type=\"NotaFiscal\"><Numero>5</Numero><Volumes>3</Volumes>"
                                 "</NotaFiscal></NotasFiscais><TransportadoraEmitente xmlns:r=\"" + Raiz
                               + "\" xsi:type=\"r:Empresa\"><r:CNPJ>44555666000199</r:CNPJ></TransportadoraEmitente>"
                                 "<TransportadoraEmitentePedido xmlns:p=\"" + Pessoas
                               + "\" xsi:type=\"p:Empresa\"><p:CNPJ>11222333000181</p:CNPJ>"
                                 "</TransportadoraEmitentePedido></Pedido>";
    // A page with one invoice, read as a record of its own without the envelope. Its item is the
    // full invoice of the shipper's namespace, not the small one in the order above.
    const std::string pagina = raiz("PaginacaoOfNotaFiscal6G1AQy_Sx", ZevWebService) + "<Itens xmlns:n=\""
                               + EmbarcadorNFe
                               + "\"><n:NotaFiscal xsi:type=\"n:NotaFiscal\"><n:Numero>6</n:Numero></n:NotaFiscal>"
                                 "</Itens><NumeroTotalDeRegistro>1</NumeroTotalDeRegistro></PaginacaoOfNotaFiscal6G1AQy_Sx>";
    // First with the misleading registry, then with the program's. The expectations are the same
    // for both, since a member's declared type doesn't depend on the order of registration.
    for (const TRemotableTypeRegistry* r : {&registro, &remTypeRegistry()}) {
        SCOPED_TRACE(r == &registro ? "outras classes primeiro" : "registro do programa");
        const auto lidoPedido = le(nf::Pedido2::staticClassInfo(), pedido, *r);
        const auto& p = static_cast<const nf::Pedido2&>(*lidoPedido);
        ASSERT_EQ(p.NotasFiscais().size(), 1u);
        // Invoices of an order are NotaFiscal3. The misleading registry has a manifest unit's
        // person under that XML name, which this comparison would reveal.
        EXPECT_EQ(&p.NotasFiscais()[0]->classInfo(), &nf::NotaFiscal3::staticClassInfo());
        EXPECT_EQ(p.NotasFiscais()[0]->Volumes(), 3);
        ASSERT_NE(p.TransportadoraEmitente(), nullptr);
        // Empresa4 is the root firm and Empresa3, checked below, the one of the persons namespace.
        // The two carriers have to differ in class as well as in number.
        EXPECT_EQ(&p.TransportadoraEmitente()->classInfo(), &nf::Empresa4::staticClassInfo());
        EXPECT_EQ(p.TransportadoraEmitente()->CNPJ(), "44555666000199");
        ASSERT_NE(p.TransportadoraEmitentePedido(), nullptr);
        EXPECT_EQ(&p.TransportadoraEmitentePedido()->classInfo(), &nf::Empresa3::staticClassInfo());
        // The two numbers differ on purpose. If both members had been filled from the same
        // element, one of these comparisons would fail even with the classes right.
        EXPECT_EQ(p.TransportadoraEmitentePedido()->CNPJ(), "11222333000181");

        // Part two of the round takes the page. It uses the same registry as the order before it,
        // so both invoice types are tried under the same conditions.
        const auto lidaPagina = le(nf::PaginacaoOfNotaFiscal6G1AQy_Sx2::staticClassInfo(), pagina, *r);
        const auto& pg = static_cast<const nf::PaginacaoOfNotaFiscal6G1AQy_Sx2&>(*lidaPagina);
        ASSERT_EQ(pg.Itens().size(), 1u);
        // NotaFiscal4 is the full invoice. In the order above the entry of the same element name
        // was NotaFiscal3, so within one round two classes are chosen for one name, by the member
        // alone.
        EXPECT_EQ(&pg.Itens()[0]->classInfo(), &nf::NotaFiscal4::staticClassInfo());
        EXPECT_EQ(pg.Itens()[0]->Numero(), 6);
    }
}
