/*
 * Describes the CT-e service interface as data: a table of its operations, each with its name, the
 * class of its answer and its parameters in order, and the interface record built from that table.
 * Control runs one way, from ICTe to OperacoesICTe, and both keep their result in a function-local
 * static, so the work is done on the first call and later calls hand back the same object. No
 * message is written or read here. Class names, namespaces and array items are plain strings, so a
 * contract class renamed in Conhecimentos.h leaves this code compiling while its row still names
 * the old class.
 */
#include "soap_contracts/WSCTe/ICTe.h"

namespace WSCTe {

// Builds the operation table and lends it to the caller. A row reads operation name, contract
// class of the answer, parameters; a parameter reads name, kind, class, namespace, array item,
// flag. The kind goes with which of the middle three are filled: Inteiro, Texto and Decimal leave
// them null, Contrato and Enumeracao give class and namespace, Lista adds the item name,
// ListaSimples has class and item but no namespace, and Fluxo has the class alone.
// BuscarCTesPorCarga, for example, takes an integer, an enumeration and two more integers, and
// only the enumeration names a class. The flag is false in every row.
const std::vector<OperacaoServico>& OperacoesICTe()
{
    // Similar operations do not share one parameter order, so a row copied from its neighbour
    // needs its order checked. BuscarCTesTk has token before inicio and limite, while
    // BuscarCTesPorPeriodoTk has it last; BuscarTitulosPorPeriodo puts inicio and limite before
    // the two dates, BuscarCTesPorPeriodo after them and with two more texts behind. Dates are
    // declared as Texto, not as a date kind, and so is codificarUTF8, whereas the amounts of
    // QuitarTituloCTe and AnularCTe are Decimal. Capitals belong to the names too: the list
    // parameter is Ctes in one row and TokensXMLCtes in the next, but the single bill of EnviarCTe
    // is cte.
    static const std::vector<OperacaoServico> operacoes{
        {"BuscarAverbacaoCTes", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTes", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesTk", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"token", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesPorCarga", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesPorOcorrencia", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"protocoloIntegracaoOcorrencia", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesPorBoleto", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"nossoNumeroBoleto", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroBanco", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesPorPeriodo", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"dataInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoTipoOperacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"situacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesPorPeriodoTk", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"dataInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoTipoOperacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"situacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"token", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesComplementaresAguardandoIntegracao", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", {
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"codificarUTF8", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCTeComplementar", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"GerarCCe", "RetornoOfboolean2", {
            {"camposCCe", TipoParametro::Contrato, "CamposCCe2", "Dominio.ObjetosDeValor.WebService.CTe", nullptr, false},
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarCCe", "RetornoOfboolean2", {
            {"cce", TipoParametro::Contrato, "CCe2", "Dominio.ObjetosDeValor.WebService.CTe", nullptr, false},
        }},
        {"ConfirmarRecebimentoCancelamentoCTeComplementar", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTePorProtocolo", "RetornoOfCTepIzbOyUQ2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
        }},
        {"InformarPrevisaoPagamentoCTe", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataPrevisaoPagamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"observacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarPagamentoCTe", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataPagamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"observacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "RetornoOfPaginacaoOfint51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarTitulosPorPeriodo", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTeCanceladoPorProtocolo", "RetornoOfCTepIzbOyUQ2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"statusCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarConsultaCTeCancelado", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarOutrosDocsPorPeriodo", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", {
            {"dataInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarFaturaCTes", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"QuitarTituloCTe", "RetornoOfboolean2", {
            {"codigoTitulo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataPagamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"observacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"valorAcrescimo", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
            {"valorDesconto", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarFaturasCTePorProtocolo", "RetornoOfFaturasCTepIzbOyUQ2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarNotaFiscal", "RetornoOfDocumentosCTepIzbOyUQ2", {
            {"chaveNFe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCTesFaturadosPendenteDeIntegracao", "RetornoOfPaginacaoOfint51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCTeFaturado", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"VerificarSituacaoCTe", "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", {
            {"chavesCTe", TipoParametro::ListaSimples, "ArrayOfstring", nullptr, "string", false},
        }},
        {"EnviarArquivoXMLCTe", "RetornoOfstring2", {
            {"arquivo", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"AnularCTe", "RetornoOfboolean2", {
            {"protocoloCTe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataEventoDesacordo", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"valorCTeSustituicao", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
            {"cnpjTomador", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"observacaoCTeAnulacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"observacaoCTeSustituicao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"IntegrarDadosCTesAnteriores", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"Ctes", TipoParametro::Lista, "ArrayOfCTe2", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", false},
        }},
        {"IntegrarCTesAnteriores", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"TokensXMLCtes", TipoParametro::Lista, "ArrayOfTokenCte", "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte", false},
        }},
        {"ReemitirCTesRejeitados", "RetornoOfboolean2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"RetornarIntegracaoPagamento", "RetornoOfboolean2", {
            {"retornoIntegracaoPagamento", TipoParametro::Contrato, "RetornoIntegracaoPagamento2", "Dominio.ObjetosDeValor.Embarcador.Escrituracao", nullptr, false},
        }},
        {"BuscarCTePorChave", "RetornoOfCTe_S2VakUsz2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarCTeAnterior", "RetornoOfboolean2", {
            {"cte", TipoParametro::Contrato, "CTe3", "Dominio.ObjetosDeValor.Embarcador.CTe", nullptr, false},
            {"numeroCarga", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroOS", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarDadosAverbacao", "RetornoOfboolean2", {
            {"dadosAverbacao", TipoParametro::Contrato, "DadosAverbacao2", "Dominio.ObjetosDeValor.Embarcador.CTe", nullptr, false},
            {"numeroCarga", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroOS", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarDadosAverbacao", "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"SalvarDadosDoMercante", "RetornoOfboolean2", {
            {"dadosDoMercante", TipoParametro::Contrato, "DadosDoMercante2", "Dominio.ObjetosDeValor.WebService.CTe", nullptr, false},
        }},
        {"IntegrarDadosCTeAnteriores", "RetornoOfboolean2", {
            {"dadosCtes", TipoParametro::Contrato, "DadosCTes2", "Dominio.ObjetosDeValor.WebService.CTe", nullptr, false},
        }},
        {"RealizarAnulacaoGerencial", "RetornoOfboolean2", {
            {"requestAnulacao", TipoParametro::Contrato, "RequestAnulacaoGerencial2", "Dominio.ObjetosDeValor.WebService.CTe", nullptr, false},
        }},
        {"EnviarCTe", "RetornoOfboolean2", {
            {"cte", TipoParametro::Contrato, "CTe3", "Dominio.ObjetosDeValor.Embarcador.CTe", nullptr, false},
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
    };
    // Some rows above are easily confused. IntegrarDadosCTesAnteriores and
    // IntegrarDadosCTeAnteriores differ by one letter but not in shape alone: the first takes a
    // Protocolos2 and an ArrayOfCTe2 as two parameters, the second one DadosCTes2, whose members
    // are such a list and an integer load protocol. CTe3 and CTe4 both have the XML name CTe and
    // are told apart by namespace; EnviarCTe and EnviarCTeAnterior take CTe3, the bill the client
    // sends. BuscarCTePorProtocolo and BuscarCTePorChave each look up one bill, yet name different
    // envelope classes, so their answers are not interchangeable.
    return operacoes;
}

// Gives the description of the interface, made by declaraInterface from three things: the
// interface name, its identifier and the operation table. Name and identifier are literals that do
// not depend on the table, so adding or changing a row there alters neither of them and needs no
// edit here. The name in the string and the name of this function agree only by spelling; renaming
// the function would not rename the described interface. Since the function sits in the namespace
// of its unit, code outside reaches it as WSCTe::ICTe().
const talvo::soap::InterfaceInfo& ICTe()
{
    // The argument is evaluated before declaraInterface runs, so the table is complete when the
    // record is made, whether or not OperacoesICTe was called earlier. The table's static
    // therefore finishes construction before info does and is destroyed after it at exit, which
    // means info can refer to the table for its whole life; a table held in an ordinary local
    // would not give that. The language runs this initializer once even when several threads
    // arrive together, the others waiting for it. If it throws, info counts as not initialized and
    // the next call tries again, reusing the table if that was already built.
    static const talvo::soap::InterfaceInfo info = declaraInterface("ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", OperacoesICTe());
    // Each call returns the same object, so a caller may keep the reference or compare
    // descriptions by address; writing auto instead of const auto& at the call would make a copy
    // with an address of its own. The reference holds until statics are destroyed at exit. A
    // static object elsewhere whose destructor still uses this description must finish its
    // construction after info has, for example by calling ICTe() in its constructor, because
    // statics are destroyed in the reverse of the order in which they were completed.
    return info;
}

} // namespace WSCTe
