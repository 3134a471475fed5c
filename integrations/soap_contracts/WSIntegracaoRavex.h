/*
 * Declares the contracts, the interfaces and the calling class of the service. Each contract is
 * written once as a member table, from which macros make the class, its membros visitor and, in
 * the source file, its runtime information. TXMLData carries the one member that is raw XML, and
 * its Codec hooks it into the general reading and writing of contracts. A program runs
 * RegistraRavex first, then gets a binding from GetSiviraFullWebServiceSoap and calls the
 * operations on it. The declaration order matters: the Codec precedes the tables that use it, and
 * the array types precede the classes that contain them.
 */
#pragma once
// The Ravex trip-monitoring service (SiviraFullWebService): its data contracts, the SOAP
// interface with its proxy getter, and the interfaces of its two HTTP bindings, which are
// registered though nothing calls them.
//
// Text and array members are optional (written only once set); every other member always
// goes out. Each contract owns its dates, decimals, nested contracts and array entries.

#include "platform/soap/Client.h"
#include "platform/soap/Registry.h"
#include "platform/soap/Converter.h"
#include "platform/xml/Xml.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace talvo::integrations::ravex {

// An XML fragment member (the data set's embedded schema): the member element as it came,
// child elements, attributes and namespaces included, in a document of its own, and
// written back as it came.
class TXMLData {
public:
    // Starts without a document: element() is null, XML() is an empty string and writeContent()
    // adds nothing.
    TXMLData() = default;
    // A copy of the element (the member element itself; its content is the fragment).
    static TXMLData fromElement(const xml::Element& element);
    // The fragment's markup ("<xs:schema ...>...</xs:schema>"), held under a member element.
    static TXMLData fromXml(std::string_view markup);

    // Tells whether a document is held, not whether it has content. A value read from a member
    // element with nothing inside is therefore not empty.
    bool isEmpty() const { return !m_document; }
    // The member element; its children are the fragment. Null when empty.
    const xml::Element* element() const { return m_document ? m_document->root() : nullptr; }
    // The fragment's markup: the member element's content, without the element itself.
    std::string XML() const;
    // Writes the fragment inside an element the caller has opened.
    void writeContent(xml::Writer& writer) const;

private:
    // Null means empty. Copying the object copies this pointer, so copies are cheap and share one
    // document, which const protects from being changed through any of them.
    std::shared_ptr<const xml::Document> m_document;
};

} // namespace talvo::integrations::ravex

namespace talvo::soap {

// The specialisations have to be declared before their first use for this type, and in a namespace
// that encloses the template. That is why the ravex namespace is closed here and opened again
// below.
template <>
constexpr Kind kindOf<integrations::ravex::TXMLData>()
{
    // Puts the fragment in the same category as simple text, matching what Codec::type() reports;
    // the two have to stay in step.
    return Kind::String;
}

// Connects TXMLData to the contract reader and writer. The functions are static and hold no state.
// Reading and writing are not mirror images: read receives the whole member element, while write
// supplies only what goes inside one that is already open.
template <>
struct Codec<integrations::ravex::TXMLData> {
    // Describes the member as a simple string, although its content may be child elements; write
    // and read below do the work that differs.
    static const TypeInfo& type() { return simpleType(Kind::String); }
    // An empty fragment is not reported as null either. If it does reach write, the open element
    // simply receives no content.
    static bool isNull(const integrations::ravex::TXMLData&) { return false; }
    // The item context is not needed, because nothing written here depends on the member's name or
    // options.
    static void write(SoapWriter& w, const integrations::ravex::TXMLData& v, const ItemContext&)
    {
        // Goes directly to the XML writer beneath the SOAP writer, so that child elements are
        // written as markup and not as escaped text.
        v.writeContent(w.xml());
    }
    // Takes the element as it stands and ignores the reader, since the content is kept as XML and
    // not converted into objects.
    static void read(SoapReader&, const xml::Element& e, integrations::ravex::TXMLData& v, const ItemContext&)
    {
        // Makes a separate copy, so the value stays valid after the reply's document is gone. A
        // fragment held before is released by the assignment.
        v = integrations::ravex::TXMLData::fromElement(e);
    }
};

} // namespace talvo::soap

namespace talvo::integrations::ravex {

using talvo::soap::TXSDateTime;
using talvo::soap::TXSDecimal;

// The array types below hold pointers to these classes, for which a declaration is enough. The
// full classes follow later because several of them have array members themselves, such as Entrega
// with its ArrayOfNotaFiscal.
class Retorno2;
class Entrega;
class NotaFiscal;
class Item;
class Table1;
class DestinatarioProgramacao;
class Anomalia;
class ItemAnomalia;
class CoordenadaRoteiro;
class EntregaPlanejada;
class NotaEntregue;
class Indicadores;
class RetornoDevolucao;
class ItemDevolucao;

// Entries are pointers to contract objects. Three types exist twice over the same entry class,
// with and without the suffix 2, and the calls return the suffixed ones. Each type declared here
// needs its TALVO_SOAP_ARRAY_INFO row and its registration in the source file.
TALVO_SOAP_ARRAY(ArrayOfEntrega, Entrega*)
TALVO_SOAP_ARRAY(ArrayOfTable1, Table1*)
TALVO_SOAP_ARRAY(ArrayOfDestinatarioProgramacao, DestinatarioProgramacao*)
TALVO_SOAP_ARRAY(ArrayOfAnomalia2, Anomalia*)
TALVO_SOAP_ARRAY(ArrayOfAnomalia, Anomalia*)
TALVO_SOAP_ARRAY(ArrayOfItemAnomalia, ItemAnomalia*)
TALVO_SOAP_ARRAY(ArrayOfCoordenadaRoteiro, CoordenadaRoteiro*)
TALVO_SOAP_ARRAY(ArrayOfEntregaPlanejada, EntregaPlanejada*)
TALVO_SOAP_ARRAY(ArrayOfNotaEntregue2, NotaEntregue*)
TALVO_SOAP_ARRAY(ArrayOfNotaEntregue, NotaEntregue*)
TALVO_SOAP_ARRAY(ArrayOfIndicadores, Indicadores*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal*)
TALVO_SOAP_ARRAY(ArrayOfItem, Item*)
TALVO_SOAP_ARRAY(ArrayOfItemDevolucao, ItemDevolucao*)
TALVO_SOAP_ARRAY(ArrayOfRetornoDevolucao2, RetornoDevolucao*)
TALVO_SOAP_ARRAY(ArrayOfRetornoDevolucao, RetornoDevolucao*)

// Member tables, X(type, name, flags), in wire order.
#define RAVEX_RETORNO(X) X(std::int32_t, Id, Req) X(QString, Mensagem, Opt) X(QString, Identificador, Opt)
#define RAVEX_STATUSVEICULO(X) X(QString, Placa, Opt) X(QString, Status, Opt) X(std::int32_t, CodigoStatus, Req)
#define RAVEX_SGRCANCELAPROGRAMACAORESULT(X) X(std::int32_t, Codigo, Req) X(QString, Mensagem, Opt)
#define RAVEX_RETURNDATASET(X) X(TXMLData, schema, Opt)
#define RAVEX_SGRADICIONARPROGRAMACAORESULT(X) \
    X(std::int32_t, ReturnID, Req) X(QString, ReturnDescription, Opt) X(ravex::ReturnDataset*, ReturnDataset, Opt)
#define RAVEX_SGREDITARPROGRAMACAORESULT(X) \
    X(std::int32_t, ReturnID, Req) X(QString, ReturnDescription, Opt) X(ravex::ReturnDataset2*, ReturnDataset, Opt)
#define RAVEX_SGRRETORNARESERVASCLIENTERESULT(X) X(ravex::sgrRetornaReservasCliente*, sgrRetornaReservasCliente, Opt)
#define RAVEX_SGRRETORNARESERVASCLIENTE(X) X(ArrayOfTable1, Table, Opt)
#define RAVEX_TABLE1(X)                                                                                              \
    X(QString, CDMONIT, Opt) X(QString, CDPROGRAMACAO, Opt) X(QString, NRPLACA, Opt) X(QString, CARRETA1, Opt)       \
    X(QString, NRCPFMOT, Opt) X(QString, DSMOT, Opt) X(QString, FLSITUACAO, Opt) X(QString, DSFLSITUACAO, Opt)       \
    X(QString, CDCIDORIG, Opt) X(QString, DSNOMECIDORIG, Opt) X(QString, CDCIDDEST, Opt)                             \
    X(QString, DSNOMECIDDEST, Opt) X(QString, NRCONTROLEPROGRAMACAO1, Opt) X(QString, NRCONTROLEPROGRAMACAO2, Opt)   \
    X(QString, NRCONTROLEPROGRAMACAO3, Opt) X(QString, NRCONTROLEPROGRAMACAO4, Opt)                                  \
    X(QString, NRCONTROLEPROGRAMACAO6, Opt) X(TXSDateTime*, DTINCL, Req) X(QString, CARACTERISTICAVEICULO, Opt)     \
    X(QString, DSNOMEDESTINATARIO, Opt) X(TXSDateTime*, DTPREVORIG, Req) X(TXSDateTime*, DTPREVCHEGADA, Req)        \
    X(TXSDateTime*, DTULTPOS, Req) X(QString, PROGRAMADORINCLUSAO, Opt)

#define RAVEX_VIAGEM(X)                                                                                               \
    X(QString, Identificador, Opt) X(TXSDateTime*, EstimativaInicio, Req) X(TXSDateTime*, EstimativaFim, Req)        \
    X(std::int32_t, IdCliente, Req) X(std::int32_t, IdEmbarcador, Req) X(std::int32_t, IdUnidade, Req)               \
    X(QString, CNPJUnidade, Opt) X(std::int32_t, IdCooperativa, Req) X(std::int32_t, IdTransportadora, Req)          \
    X(QString, CodigoOrigem, Opt) X(QString, Origem, Opt) X(QString, CodigoDestino, Opt) X(QString, Destino, Opt)     \
    X(std::int32_t, TemperaturaMinima, Req) X(std::int32_t, TemperaturaMaxima, Req) X(QString, Produto, Opt)         \
    X(QString, Observacoes, Opt) X(QString, Motorista, Opt) X(QString, Placa, Opt) X(QString, FoneMotorista, Opt)     \
    X(QString, Tipo, Opt) X(TXSDecimal*, Peso, Req) X(TXSDecimal*, Valor, Req) X(TXSDecimal*, Cubagem, Req)          \
    X(std::int32_t, ViagemPrioritaria, Req) X(ArrayOfEntrega, Entregas, Opt) X(QString, NumeroOrdemCarregamento, Opt) \
    X(std::int32_t, QtdCaixas, Req) X(bool, PossuiOrdemEspecial, Req) X(TXSDateTime*, InicioCarregamento, Req)      \
    X(TXSDateTime*, FimCarregamento, Req) X(TXSDateTime*, InicioPreFrio, Req)
#define RAVEX_ENTREGA(X)                                                                                              \
    X(std::int16_t, Sequencia, Req) X(QString, Codigo, Opt) X(QString, Referencia, Opt) X(TXSDecimal*, Latitude, Req) \
    X(TXSDecimal*, Longitude, Req) X(TXSDateTime*, EstimativaInicio, Req) X(TXSDateTime*, EstimativaFim, Req)        \
    X(TXSDecimal*, Peso, Req) X(TXSDecimal*, Cubagem, Req) X(TXSDecimal*, Valor, Req) X(QString, Endereco, Opt)       \
    X(QString, Bairro, Opt) X(QString, Cidade, Opt) X(QString, TipoCliente, Opt) X(ArrayOfNotaFiscal, NotasFiscais, Opt) \
    X(std::int32_t, QtdCaixas, Req) X(std::int32_t, TempoEntrega, Req) X(QString, IniRecebManha, Opt)                \
    X(QString, FimRecebManha, Opt) X(QString, IniRecebTarde, Opt) X(QString, FimRecebTarde, Opt)
#define RAVEX_NOTAFISCAL(X)                                                                                           \
    X(std::int16_t, Sequencia, Req) X(QString, Numero, Opt) X(std::int32_t, Serie, Req) X(QString, TipoOperacao, Opt) \
    X(QString, Referencia, Opt) X(TXSDateTime*, EstimativaInicio, Req) X(TXSDateTime*, EstimativaFim, Req)           \
    X(TXSDecimal*, Peso, Req) X(TXSDecimal*, PesoLiquido, Req) X(TXSDecimal*, Cubagem, Req) X(TXSDecimal*, Valor, Req) \
    X(QString, Observacoes, Opt) X(QString, CodigoVendedor, Opt) X(QString, CodigoPromotor, Opt)                     \
    X(QString, CodigoSupervisor, Opt) X(QString, CodigoGerente, Opt) X(QString, IdVendedor, Opt)                     \
    X(QString, NomeVendedor, Opt) X(QString, FoneVendedor, Opt) X(QString, EmailVendedor, Opt)                       \
    X(QString, NomeSupervisor, Opt) X(QString, FoneSupervisor, Opt) X(QString, EmailSupervisor, Opt)                 \
    X(QString, IdPromotor, Opt) X(QString, NomePromotor, Opt) X(QString, FonePromotor, Opt)                          \
    X(QString, EmailPromotor, Opt) X(QString, IdGerente, Opt) X(QString, NomeGerente, Opt) X(QString, FoneGerente, Opt) \
    X(QString, EmailGerente, Opt) X(ArrayOfItem, Itens, Opt) X(std::int32_t, DivisaoEmpresarial, Req)                \
    X(QString, NumeroOrdem, Opt) X(std::int32_t, QtdCaixas, Req) X(bool, OrdemEspecial, Req)                         \
    X(std::int32_t, NumeroPedido, Req)
#define RAVEX_ITEM(X)                                                                                                 \
    X(std::uint8_t, Sequencia, Req) X(QString, Codigo, Opt) X(QString, Descricao, Opt) X(QString, Unidade, Opt)      \
    X(TXSDecimal*, Quantidade, Req) X(TXSDecimal*, ValorUnitario, Req) X(TXSDecimal*, PesoUnitario, Req)             \
    X(TXSDecimal*, PesoTotalBruto, Req) X(TXSDecimal*, PesoTotalLiquido, Req) X(TXSDecimal*, PesoLiquidoUnitario, Req) \
    X(TXSDecimal*, CubagemUnitaria, Req) X(QString, Lote, Opt) X(TXSDateTime*, ValidoAte, Req)                       \
    X(TXSDateTime*, FabricadoEm, Req) X(std::int32_t, DiasValidade, Req)

#define RAVEX_VIAGEMPLANEJADA(X)                                                                                      \
    X(std::int32_t, Id, Req) X(QString, Identificador, Opt) X(TXSDateTime*, DataCriacao, Req)                        \
    X(TXSDateTime*, DataEstimada, Req) X(QString, CodigoRota, Opt) X(std::int32_t, IdVeiculo, Req)                   \
    X(TXSDecimal*, PesoTotal, Req) X(TXSDecimal*, PesoLiquidoTotal, Req) X(TXSDecimal*, CubagemTotal, Req)           \
    X(TXSDecimal*, ValorTotal, Req) X(std::int32_t, QtdCaixas, Req) X(std::int32_t, QtdEntregas, Req)                \
    X(TXSDateTime*, DataConfirmacao, Req) X(QString, Observacoes, Opt) X(std::int32_t, IdEmbarcador, Req)            \
    X(std::int32_t, IdUnidade, Req) X(std::int32_t, IdCooperativa, Req) X(std::int32_t, IdTransportadora, Req)       \
    X(std::int32_t, Status, Req) X(QString, Placa, Opt) X(QString, CNPJUnidade, Opt) X(QString, OrdemEmbarque, Opt)  \
    X(QString, Doca, Opt) X(ArrayOfEntregaPlanejada, Entregas, Opt)
#define RAVEX_ENTREGAPLANEJADA(X)                                                                                     \
    X(std::int32_t, Id, Req) X(TXSDateTime*, DataCriacao, Req) X(QString, CodigoCliente, Opt)                        \
    X(std::int32_t, IdReferencia, Req) X(TXSDecimal*, PesoTotal, Req) X(TXSDecimal*, PesoLiquidoTotal, Req)          \
    X(TXSDecimal*, CubagemTotal, Req) X(TXSDecimal*, ValorTotal, Req) X(std::int32_t, QtdCaixas, Req)                \
    X(std::int32_t, Sequencia, Req) X(QString, Observacoes, Opt) X(std::int32_t, Status, Req)                        \
    X(TXSDateTime*, EstimativaInicio, Req) X(TXSDateTime*, EstimativaFim, Req)
#define RAVEX_ROTEIROVIAGEM(X) \
    X(QString, Identificador, Opt) X(QString, Placa, Opt) X(ArrayOfCoordenadaRoteiro, Coordenadas, Opt) X(QString, Observacoes, Opt)
#define RAVEX_COORDENADAROTEIRO(X) X(TXSDecimal*, Latitude, Req) X(TXSDecimal*, Longitude, Req) X(std::int32_t, Orderm, Req)

#define RAVEX_PROGRAMACAO(X)                                                                                          \
    X(QString, nrProgramacao, Opt) X(QString, cdProduto, Opt) X(TXSDecimal*, vlPeso, Req) X(QString, cdTipoCarga, Opt) \
    X(QString, nrCGCCPFLocalCarregamento, Opt) X(TXSDateTime*, dtPrevIniCarreg, Req)                                 \
    X(TXSDateTime*, dtPrevFimCarreg, Req) X(TXSDateTime*, dtConfirmacao, Req)                                        \
    X(ArrayOfDestinatarioProgramacao, destinatarios, Opt)
#define RAVEX_DESTINATARIOPROGRAMACAO(X)                                                                              \
    X(QString, nrCGCCPFLocalDescarga, Opt) X(QString, dsCliDestino, Opt) X(QString, cdCidDestino, Opt)               \
    X(TXSDateTime*, dtPrevChegada, Req) X(QString, cdProdutoDestinatario, Opt) X(TXSDecimal*, vlProdutoDestinatario, Req) \
    X(QString, nrControleProgramacao1, Opt) X(QString, Observacao, Opt) X(QString, flTrocaNota, Opt)

#define RAVEX_PESSOA(X) \
    X(QString, Cargo, Opt) X(QString, Celular, Opt) X(QString, Codigo, Opt) X(QString, Email, Opt) X(QString, Fone, Opt) X(QString, Nome, Opt)
#define RAVEX_MOTORISTA(X)                                                                                            \
    X(QString, Apelido, Opt) X(QString, Nome, Opt) X(QString, Endereco, Opt) X(QString, Complemento, Opt)            \
    X(QString, Cep, Opt) X(QString, Cidade, Opt) X(QString, Estado, Opt) X(QString, RG, Opt) X(QString, CPF, Opt)     \
    X(QString, CNH, Opt) X(QString, Categoria, Opt) X(QString, TelefoneCasa, Opt) X(QString, Celular, Opt)           \
    X(QString, Email, Opt) X(TXSDateTime*, DataAdmissao, Req) X(TXSDateTime*, DataDemissao, Req) X(bool, Ativo, Req) \
    X(TXSDateTime*, LicencaMotoristaVencimento, Req) X(TXSDateTime*, DataLicenca, Req) X(QString, NomePai, Opt)      \
    X(QString, NomeMae, Opt) X(std::int32_t, TempoServico, Req) X(TXSDateTime*, DataValidadeCNH, Req)                \
    X(QString, TelefoneTrabalho, Opt)
#define RAVEX_CLIENTE(X)                                                                                              \
    X(TXSDecimal*, Latitude, Req) X(TXSDecimal*, Longitude, Req) X(QString, Nome, Opt) X(QString, Cidade, Opt)       \
    X(QString, Codigo, Opt) X(QString, Endereco, Opt) X(QString, Email, Opt) X(QString, Telefone, Opt)               \
    X(QString, Cep, Opt) X(QString, Bairro, Opt)
#define RAVEX_TRANSPORTADORA(X)                                                                                       \
    X(QString, Nome, Opt) X(QString, NomeFantasia, Opt) X(QString, CNPJ, Opt) X(QString, Endereco, Opt)              \
    X(QString, Complemento, Opt) X(QString, CEP, Opt) X(QString, Cidade, Opt) X(QString, Estado, Opt)                \
    X(QString, Fone, Opt) X(QString, Fax, Opt) X(QString, Celular, Opt) X(QString, Fone2, Opt) X(QString, Email, Opt) \
    X(QString, Skype, Opt) X(QString, Email2, Opt) X(QString, EmailsPanico, Opt) X(QString, Observacoes, Opt)        \
    X(QString, Website, Opt) X(bool, Unidade, Req) X(bool, Cooperativa, Req)
#define RAVEX_PRODUTO(X)                                                                                              \
    X(QString, Codigo, Opt) X(QString, Descricao, Opt) X(TXSDecimal*, Peso, Req) X(TXSDecimal*, Cubagem, Req)        \
    X(TXSDecimal*, Valor, Req) X(QString, Unidade, Opt) X(std::int32_t, Status, Req)

#define RAVEX_ANOMALIA(X)                                                                                             \
    X(std::int32_t, TipoRetorno, Req) X(QString, SenhaControle, Opt) X(QString, CodigoMotivo, Opt)                   \
    X(QString, Motivo, Opt) X(std::int32_t, IdSetor, Req) X(QString, Setor, Opt) X(std::int32_t, IdArea, Req)        \
    X(QString, Area, Opt) X(QString, Observacao, Opt) X(std::int32_t, IdUsuario, Req) X(std::int32_t, IdOperador, Req) \
    X(QString, LoginUsuario, Opt) X(QString, Operador, Opt) X(QString, NumeroViagem, Opt) X(QString, CNPJUnidade, Opt) \
    X(QString, NumeroNF, Opt) X(QString, SerieNF, Opt) X(QString, Placa, Opt) X(std::int32_t, IdViagem, Req)         \
    X(bool, DevolucaoContabil, Req) X(ArrayOfItemAnomalia, ItensDevolvidos, Opt)
#define RAVEX_ITEMANOMALIA(X)                                                                                         \
    X(QString, Codigo, Opt) X(TXSDecimal*, QtdeDevolvida, Req) X(TXSDecimal*, PesoBrutoDevolvido, Req)               \
    X(TXSDecimal*, PesoLiquidoDevolvido, Req) X(QString, NFDevolucao, Opt) X(QString, SerieNFDevolucao, Opt)         \
    X(QString, CodigoMotivo, Opt) X(QString, Motivo, Opt) X(std::int32_t, IdSetor, Req) X(QString, Setor, Opt)       \
    X(std::int32_t, IdArea, Req) X(QString, Area, Opt)
#define RAVEX_RETORNODEVOLUCAO(X)                                                                                     \
    X(std::int32_t, TipoRetorno, Req) X(QString, SenhaControle, Opt) X(QString, CodigoMotivo, Opt)                   \
    X(QString, Motivo, Opt) X(QString, NumeroViagem, Opt) X(QString, CNPJUnidade, Opt) X(QString, NumeroNF, Opt)     \
    X(QString, Placa, Opt) X(std::int32_t, IdViagem, Req) X(ArrayOfItemDevolucao, ItensDevolvidos, Opt)
#define RAVEX_ITEMDEVOLUCAO(X)                                                                                        \
    X(QString, Codigo, Opt) X(TXSDecimal*, QtdeDevolvida, Req) X(TXSDecimal*, ValorDevolvido, Req)                   \
    X(TXSDecimal*, PesoBrutoDevolvido, Req) X(TXSDecimal*, PesoLiquidoDevolvido, Req) X(TXSDecimal*, CubagemDevolida, Req) \
    X(QString, NFDevolucao, Opt) X(QString, SerieNFDevolucao, Opt)
#define RAVEX_NOTAENTREGUE(X)                                                                                         \
    X(QString, Identificador, Opt) X(std::int32_t, IdViagem, Req) X(QString, Placa, Opt) X(QString, NotaFiscal, Opt) \
    X(std::int32_t, Serie, Req) X(TXSDateTime*, InicioEntrega, Req) X(TXSDateTime*, ConclusaoEntrega, Req)           \
    X(bool, EntregaManual, Req) X(std::int32_t, IdOperador, Req) X(QString, Operador, Opt)
#define RAVEX_INDICADORES(X)                                                                                          \
    X(std::int32_t, TripId, Req) X(TXSDecimal*, EfetividadeNF, Req) X(TXSDecimal*, Devolucao, Req)                   \
    X(TXSDecimal*, Reentrega, Req) X(TXSDecimal*, ViagensAprovadasFrio, Req) X(TXSDecimal*, Homologacao, Req)        \
    X(TXSDecimal*, Largada, Req) X(QString, Motivo, Opt)

// A contract class from its table, with a visitor over its members (name, value) in wire
// order, which the stored copies of the exchanges are written from.
#define RAVEX_VISIT_MEMBER(T, Name, flags, ...) f(#Name, Name.value());
#define RAVEX_CONTRACT(C, MEMBERS)                      \
    class C : public ::talvo::soap::TRemotable {        \
        TALVO_REMOTABLE(C)                              \
    public:                                             \
        MEMBERS(TALVO_TABLE_MEMBER)                     \
        template <class F>                              \
        void membros(F&& f) const                       \
        {                                               \
            MEMBERS(RAVEX_VISIT_MEMBER)                 \
        }                                               \
    };
// The element class of a suffixed type: the bare name, adding nothing.
#define RAVEX_ELEMENT(C, Base) \
    class C : public Base {    \
        TALVO_REMOTABLE(C)     \
    };

RAVEX_CONTRACT(Retorno2, RAVEX_RETORNO)
RAVEX_ELEMENT(Retorno, Retorno2)
RAVEX_CONTRACT(StatusVeiculo2, RAVEX_STATUSVEICULO)
RAVEX_ELEMENT(StatusVeiculo, StatusVeiculo2)
RAVEX_CONTRACT(sgrCancelaProgramacaoResult2, RAVEX_SGRCANCELAPROGRAMACAORESULT)
RAVEX_ELEMENT(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)
RAVEX_CONTRACT(ReturnDataset, RAVEX_RETURNDATASET)
RAVEX_CONTRACT(ReturnDataset2, RAVEX_RETURNDATASET)
RAVEX_CONTRACT(sgrAdicionarProgramacaoResult, RAVEX_SGRADICIONARPROGRAMACAORESULT)
RAVEX_CONTRACT(sgrEditarProgramacaoResult, RAVEX_SGREDITARPROGRAMACAORESULT)
RAVEX_CONTRACT(Table1, RAVEX_TABLE1)
RAVEX_CONTRACT(sgrRetornaReservasCliente, RAVEX_SGRRETORNARESERVASCLIENTE)
RAVEX_CONTRACT(sgrRetornaReservasClienteResult2, RAVEX_SGRRETORNARESERVASCLIENTERESULT)
RAVEX_ELEMENT(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2)
RAVEX_CONTRACT(Item, RAVEX_ITEM)
RAVEX_CONTRACT(NotaFiscal, RAVEX_NOTAFISCAL)
RAVEX_CONTRACT(Entrega, RAVEX_ENTREGA)
RAVEX_CONTRACT(Viagem, RAVEX_VIAGEM)
RAVEX_CONTRACT(EntregaPlanejada, RAVEX_ENTREGAPLANEJADA)
RAVEX_CONTRACT(ViagemPlanejada, RAVEX_VIAGEMPLANEJADA)
RAVEX_CONTRACT(CoordenadaRoteiro, RAVEX_COORDENADAROTEIRO)
RAVEX_CONTRACT(RoteiroViagem, RAVEX_ROTEIROVIAGEM)
RAVEX_CONTRACT(DestinatarioProgramacao, RAVEX_DESTINATARIOPROGRAMACAO)
RAVEX_CONTRACT(programacao, RAVEX_PROGRAMACAO)
RAVEX_CONTRACT(Pessoa, RAVEX_PESSOA)
RAVEX_CONTRACT(Motorista, RAVEX_MOTORISTA)
RAVEX_CONTRACT(Cliente, RAVEX_CLIENTE)
RAVEX_CONTRACT(Transportadora, RAVEX_TRANSPORTADORA)
RAVEX_CONTRACT(Produto, RAVEX_PRODUTO)
RAVEX_CONTRACT(ItemAnomalia, RAVEX_ITEMANOMALIA)
RAVEX_CONTRACT(Anomalia, RAVEX_ANOMALIA)
RAVEX_CONTRACT(ItemDevolucao, RAVEX_ITEMDEVOLUCAO)
RAVEX_CONTRACT(RetornoDevolucao, RAVEX_RETORNODEVOLUCAO)
RAVEX_CONTRACT(NotaEntregue, RAVEX_NOTAENTREGUE)
RAVEX_CONTRACT(Indicadores, RAVEX_INDICADORES)

// The three bindings of the service description.
extern const soap::InterfaceInfo SiviraFullWebServiceSoap_Info;
// Lists just the eleven operations without contract objects. The proxy class below does not use
// it; its calls name the SOAP interface.
extern const soap::InterfaceInfo SiviraFullWebServiceHttpGet_Info;
// Holds the same operations as the HTTP GET interface, in a list of its own, under another name
// and GUID.
extern const soap::InterfaceInfo SiviraFullWebServiceHttpPost_Info;

// The service namespace (also the default address); the setting
// "integracoes/ravex_namespace", the vendor's address when unset. The description address
// is it followed by "?WSDL".
QString NamespaceRavex();
// Built from NamespaceRavex() at each call, so it follows the setting without one of its own. The
// getter uses it when asked for the description without an address.
QString EnderecoDescricaoRavex();

// The SOAP binding. Every call sends the login and password first; contract arguments stay
// the caller's, results are new objects (null when the reply carries none). Transport
// errors, HTTP errors and faults raise the platform's exceptions.
class SiviraFullWebServiceSoap {
public:
    // Shares ownership of the remote object, which must not be null. Code that needs the
    // registration check and an address should use the getter, since this constructor performs
    // neither.
    explicit SiviraFullWebServiceSoap(std::shared_ptr<soap::THTTPRIO> rio);

    // Lets the getter and callers adjust the remote object, for instance its URL. The change
    // affects every binding built on the same object.
    soap::THTTPRIO& rio() { return *m_rio; }
    // Where the description would be read from when the getter is asked to use it.
    QString WSDLLocation;
    // Set by the getter only with UseWSDL and left empty otherwise. None of the calls in this
    // class reads it.
    QString Service;
    // Names the port that goes with Service. It is filled in together with WSDLLocation, so the
    // three fields are either all set by the getter or all untouched.
    QString Port;

    // Sends a programacao with its destinatarios array. IdUnidade is passed by value, so each
    // request carries a number for it beside the text CNPJUnidade.
    std::unique_ptr<sgrAdicionarProgramacaoResult> sgrImportarProgramacao(const QString& Login, const QString& Senha,
                                                                          const QString& CNPJUnidade, std::int32_t IdUnidade,
                                                                          programacao* programacao);
    // Takes exactly the parameters of sgrImportarProgramacao and returns the same class, so the
    // compiler cannot tell a mix-up of the two. The result's optional ReturnDataset holds the
    // embedded schema as a TXMLData.
    std::unique_ptr<sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(const QString& Login, const QString& Senha,
                                                                           const QString& CNPJUnidade, std::int32_t IdUnidade,
                                                                           programacao* programacao);
    // The last four parameters are all text, so swapping two of them goes unnoticed by the
    // compiler; keep to the declared order. The result pairs a required Codigo with an optional
    // Mensagem.
    std::unique_ptr<sgrCancelaProgramacaoResult2> sgrCancelaProgramacao(const QString& Login, const QString& Senha,
                                                                        const QString& CNPJUnidade, std::int32_t IdUnidade,
                                                                        const QString& cdProgramacao,
                                                                        const QString& cdMotivoCancelaProg,
                                                                        const QString& dsDetalhamentoCancela,
                                                                        const QString& dsEmail);
    // Expects a complete programacao, just as adding does. The result has the same member names as
    // the one for adding but is an unrelated class, so code handling one does not accept the
    // other.
    std::unique_ptr<sgrEditarProgramacaoResult> sgrEditarProgramacao(const QString& Login, const QString& Senha,
                                                                     const QString& CNPJUnidade, std::int32_t IdUnidade,
                                                                     programacao* programacao);
    // To reach the rows, go from the result to its sgrRetornaReservasCliente member and on to
    // Table, whose entries are Table1 objects. Both steps are optional members, so test the nested
    // object before using it.
    std::unique_ptr<sgrRetornaReservasClienteResult2> sgrRetornaReservasCliente(const QString& Login, const QString& Senha,
                                                                                const QString& CNPJUnidade,
                                                                                std::int32_t IdUnidade, TXSDateTime* dtInicial,
                                                                                TXSDateTime* dtFinal);
    // Sends the credentials and nothing else. It opens no session in this class: later calls pass
    // login and password again, whether or not this one was made.
    std::unique_ptr<Retorno2> Autenticar(const QString& Login, const QString& Senha);
    // One call carries a whole tree: the Viagem holds its Entregas, each Entrega its NotasFiscais,
    // and each NotaFiscal its Itens. The parameter is named like its class, as in several methods
    // below.
    std::unique_ptr<Retorno2> ImportarViagem(const QString& Login, const QString& Senha, Viagem* Viagem);
    // Vendedor, Gerente, Supervisor and Promotor are all sent as a Pessoa. The method chosen
    // decides the role, so an object passed to the wrong one of the four still compiles.
    std::unique_ptr<Retorno2> ImportarVendedor(const QString& Login, const QString& Senha, Pessoa* Vendedor);
    // Sends the object under the argument name Gerente. A Pessoa already used for another role can
    // be passed unchanged, because the call leaves ownership with the caller.
    std::unique_ptr<Retorno2> ImportarGerente(const QString& Login, const QString& Senha, Pessoa* Gerente);
    // All members of Pessoa are optional text, so the Supervisor element contains just those that
    // were set.
    std::unique_ptr<Retorno2> ImportarSupervisor(const QString& Login, const QString& Senha, Pessoa* Supervisor);
    // Reads a Retorno2 like the other imports: Id is a required number, while Mensagem and
    // Identificador may be absent from the reply.
    std::unique_ptr<Retorno2> ImportarPromotor(const QString& Login, const QString& Senha, Pessoa* Promotor);
    // Uses the class Motorista and not Pessoa. Its dates, Ativo and TempoServico are not text and
    // so go out in each request; fill them in before the call.
    std::unique_ptr<Retorno2> ImportarMotorista(const QString& Login, const QString& Senha, Motorista* Motorista);
    // The only operation without a result. A normal return means that the exchange raised no
    // error; there is no code or message to inspect.
    void GravarLog(const QString& Login, const QString& Senha, const QString& Texto, const QString& Arquivo);
    // Latitude and Longitude are the required members of Cliente; everything else in it is
    // optional text.
    std::unique_ptr<Retorno2> ImportarCliente(const QString& Login, const QString& Senha, Cliente* Cliente);
    // The flags Unidade and Cooperativa are written in each request, the text members only when
    // set. Both flags should therefore be given on purpose.
    std::unique_ptr<Retorno2> ImportarTransportadora(const QString& Login, const QString& Senha,
                                                     Transportadora* Transportadora);
    // Peso, Cubagem, Valor and Status of a Produto are required, while its code, description and
    // unit are optional text.
    std::unique_ptr<Retorno2> ImportarProduto(const QString& Login, const QString& Senha, Produto* Produto);
    // The two flags stand side by side and have the same type, so exchanging them compiles and
    // changes the query. Each RetornoDevolucao entry has its own ItensDevolvidos array.
    ArrayOfRetornoDevolucao2 RetornarViagemDevolucao(const QString& Login, const QString& Senha,
                                                     const QString& CNPJEmissor, bool viagemFechadas,
                                                     bool viagensCanceladas, std::int32_t periodoHoras);
    // Carries both the number IdViagem and the text Identificador; both are sent as given, and the
    // method does not choose between them. Identificador, Cnpj and Anomalia are all text, so their
    // order needs care.
    std::unique_ptr<Retorno2> CancelarViagem(const QString& Login, const QString& Senha, std::int32_t IdViagem,
                                             const QString& Identificador, const QString& Cnpj, const QString& Anomalia);
    // Selects by IdUnidade and a carrier's CNPJ, where the other list queries start from
    // CNPJEmissor. The period is given by two date objects of the caller's, not by a number of
    // hours.
    ArrayOfIndicadores ConsultaIndicadores(const QString& Login, const QString& Senha, std::int32_t IdUnidade,
                                           const QString& TipoRetorno, const QString& CNPJTransportadora,
                                           TXSDateTime* InicioPeriodo, TXSDateTime* FimPeriodo);
    // The route's points travel in the Coordenadas array. Each CoordenadaRoteiro carries a number
    // Orderm of its own next to latitude and longitude.
    std::unique_ptr<Retorno2> ImportarRoteiroViagem(const QString& Login, const QString& Senha, RoteiroViagem* Roteiro);
    // Has the parameter list of RetornarViagemDevolucao, but its entries also carry members such
    // as IdSetor, IdArea and DevolucaoContabil, which RetornoDevolucao lacks.
    ArrayOfAnomalia2 RetornarAnomalias(const QString& Login, const QString& Senha, const QString& CNPJEmissor,
                                       bool viagemFechadas, bool viagensCanceladas, std::int32_t periodoHoras);
    // Has one flag where the two similar queries have two, so periodoHoras comes directly after
    // viagemFechadas. A bool placed there by mistake converts silently: true would be sent as a
    // period of 1.
    ArrayOfNotaEntregue2 RetornarNFsEntregues(const QString& Login, const QString& Senha, const QString& CNPJEmissor,
                                              bool viagemFechadas, std::int32_t periodoHoras);
    // Of the result's members, CodigoStatus is the required number; Placa and Status are optional
    // text and may be missing.
    std::unique_ptr<StatusVeiculo2> RetornarStatusVeiculo(const QString& Login, const QString& Senha, const QString& Placa);
    // Returns the same StatusVeiculo2 as RetornarStatusVeiculo, so both answers can be handled by
    // the same code, although they come from different operations.
    std::unique_ptr<StatusVeiculo2> ConsultarPlacaDisponivel(const QString& Login, const QString& Senha,
                                                             const QString& Placa);
    // Takes the same Viagem class as ImportarViagem, so one object can serve both calls; the
    // operation name alone tells the service which import is meant.
    std::unique_ptr<Retorno2> ImportarViagemFaturada(const QString& Login, const QString& Senha, Viagem* Viagem);
    // ViagemPlanejada is not related to Viagem: its Entregas are EntregaPlanejada objects, and it
    // has a numeric Id besides Identificador.
    std::unique_ptr<Retorno2> ImportarViagemPlanejada(const QString& Login, const QString& Senha,
                                                      ViagemPlanejada* ViagemPlanejada);
    // Corresponds to CancelarViagem without the Cnpj parameter. Use the one that matches the
    // import, as planned trips have operations of their own.
    std::unique_ptr<Retorno2> CancelarViagemPlanejada(const QString& Login, const QString& Senha, std::int32_t IdViagem,
                                                      const QString& Identificador, const QString& Anomalia);

private:
    // All calls of the binding go through this object. Shared ownership keeps it alive as long as
    // a binding or the caller still holds it.
    std::shared_ptr<soap::THTTPRIO> m_rio;
};

// The SOAP binding on a remote object: the one given, else a new one. An empty address is
// the default description address with UseWSDL, else the default service address. Raises
// when the binding is not registered.
std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL = false, const QString& Addr = {},
                                                                      std::shared_ptr<soap::THTTPRIO> HTTPRIO = nullptr);

// Registers the three interfaces and every type of the service, once, in the service's
// namespace. The library runs it while it loads.
void RegistraRavex();

} // namespace talvo::integrations::ravex
