/*
 * Describes the INFe service as data: which operations it has, what class each one answers with
 * and which parameters it takes. Control starts at either function. INFe() asks OperacoesINFe()
 * for the table and passes it to declaraInterface with the interface's name and identifier, so the
 * description and the table cannot drift apart. Both results are built on first use and then
 * shared by every caller as constant references. Classes are named by strings throughout, so a
 * misspelled name still compiles, and a renamed contract class has to be changed here by hand.
 */
#include "soap_contracts/WSNFe/INFe.h"

namespace WSNFe {

// Returns the operation table. Each entry holds the operation's name, the class of its answer and
// its parameters; the answer classes carry the contract class's trailing digit, as in
// RetornoOfboolean2. A parameter entry holds its name, its kind, then the class, namespace and
// item name as far as the kind needs them, and a flag. The flag is true for one parameter only,
// dataEntregaNotaCliente of EnviarImagemCanhoto, which is also the only DataHora. Dates elsewhere,
// such as dataCriacaoCargaInicial, are declared as Texto, so they travel as plain strings.
const std::vector<OperacaoServico>& OperacoesINFe()
{
    // The kind decides which of the three middle fields are filled. Inteiro, Texto, Decimal and
    // DataHora leave all three null; Fluxo names just StreamBody; Contrato adds a namespace to the
    // class; Lista adds the item name too, as in ArrayOfTokenNF with items TokenNF; ListaSimples
    // has an item name but no namespace, as in ArrayOfstring with items string. Row order is the
    // slot order, so a row inserted in the middle moves all later operations by one. Parameter
    // spelling is data as well: tokenXML and TokenXMLNotaFiscal belong to different operations and
    // differ in case.
    static const std::vector<OperacaoServico> operacoes{
        {"BuscarNotasFiscaisVinculadas", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"protocoloPedido", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarStreamImagemCanhoto", "RetornoOfstring2", {
            {"imagem", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"EnviarImagemCanhotoLeituraOCR", "RetornoOfboolean2", {
            {"usuario", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tokenImagem", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarImagemCanhoto", "RetornoOfboolean2", {
            {"latitude", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"longitude", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"usuario", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"canhoto", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tokenImagem", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataEntregaNotaCliente", TipoParametro::DataHora, nullptr, nullptr, nullptr, true},
            {"chaveNFe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroNota", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"serieNota", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"cnpjCpfEmissor", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasAguardandoNotasFiscais", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoTipoOperacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"EnviarArquivoXMLNFe", "RetornoOfstring2", {
            {"arquivo", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"IntegrarNotasFiscais", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"TokensXMLNotasFiscais", TipoParametro::Lista, "ArrayOfTokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", false},
        }},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"TokensXMLNotasFiscais", TipoParametro::Lista, "ArrayOfTokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", false},
            {"Averbacao", TipoParametro::Contrato, "Averbacao2", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, false},
            {"ValePedagio", TipoParametro::Contrato, "ValePedagio2", "Dominio.ObjetosDeValor.MDFe", nullptr, false},
        }},
        {"IntegrarNotaFiscal", "RetornoOfint2", {
            {"tokenXML", TipoParametro::Contrato, "TokenNF2", "Dominio.ObjetosDeValor.Embarcador.NFe", nullptr, false},
        }},
        {"InformarCancelamentoNotaFiscal", "RetornoOfboolean2", {
            {"protocoloNFe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"IntegrarNotaFiscalPorPedido", "RetornoOfboolean2", {
            {"Pedido", TipoParametro::Contrato, "Pedido2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"TokenXMLNotaFiscal", TipoParametro::Contrato, "TokenNF2", "Dominio.ObjetosDeValor.Embarcador.NFe", nullptr, false},
        }},
        {"SolicitarNotasFiscais", "RetornoOfboolean2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCanhotosAvulsos", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", "RetornoOfboolean2", {
            {"protocoloNFe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ExcluirNotaFiscalPorChave", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"chaveNFe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ExcluirNotaFiscal", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"protocoloNotaFiscal", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"RemoverNotaFiscal", "RetornoOfboolean2", {
            {"notaFiscal", TipoParametro::Contrato, "NotaFiscal3", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"InformarNotasFiscaisPorNumeroControle", "RetornoOfboolean2", {
            {"notasFiscais", TipoParametro::Lista, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", false},
            {"NumeroControle", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"InformarDadosContabeisNotaFiscal", "RetornoOfboolean2", {
            {"notasFiscais", TipoParametro::Lista, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", false},
        }},
        {"IntegrarDadosNotasFiscais", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"notasFiscais", TipoParametro::Lista, "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", false},
        }},
        {"EnviarStreamImagemOcorrencia", "RetornoOfstring2", {
            {"imagem", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"EnviarDigitalizacaoCanhoto", "RetornoOfboolean2", {
            {"canhotoIntegracao", TipoParametro::Contrato, "Canhoto2", "Dominio.ObjetosDeValor.Embarcador.NFe", nullptr, false},
        }},
        {"EnviarImagemOcorrencia", "RetornoOfboolean2", {
            {"usuario", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"ocorrencia", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tokenImagem", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCanhotosNotasFiscaisDigitalizados", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCanhoto", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCanhotoPorChaveNFe", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", {
            {"chaveNFe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
            {"protocoloIntegracaoPedido", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"motivoDoCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnvioNFeColeta", "RetornoOfboolean2", {
            {"numeroOS", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"numeroContainer", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"taraContainer", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
            {"listaLacres", TipoParametro::ListaSimples, "ArrayOfstring", nullptr, "string", false},
            {"listaChaves", TipoParametro::ListaSimples, "ArrayOfstring", nullptr, "string", false},
        }},
        {"BuscarNotasPorNumeroCarga", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", {
            {"numerosCarga", TipoParametro::ListaSimples, "ArrayOfstring", nullptr, "string", false},
            {"dataCriacaoCargaInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataCriacaoCargaFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoIntegracaoFilial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"destinatario", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoTipoOperacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarXMLNotaFiscal", "RetornoOfstring2", {
            {"arquivo", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"VincularNotaFiscal", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"listaNotasFiscaisChaves", TipoParametro::Lista, "ArrayOfNotaFiscalChave", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave", false},
        }},
    };
    // The vector lives until the program ends, so callers may keep the reference and do not own
    // it. Being constant, it cannot gain operations at run time; a new one needs a row above.
    return operacoes;
}

// Gives the runtime's description of the interface, derived from the table instead of written out
// a second time. The first call may be the one that builds the table as well, so callers need not
// call OperacoesINFe() beforehand. Registration in the manifest unit takes both the interface
// description and the operation table, and this pair of functions has the same shape.
const talvo::soap::InterfaceInfo& INFe()
{
    // Evaluating the arguments completes the table before this object is constructed. Static
    // objects are destroyed in the reverse order of their completed construction, so the table
    // also outlives the description at program exit. The initialisation runs once, even when
    // several threads make the first call together. The identifier is a fixed literal: adding or
    // changing operations does not alter it.
    static const talvo::soap::InterfaceInfo info = declaraInterface("INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", OperacoesINFe());
    // Hands out the same object on every call, so its address is stable and no caller has to
    // release it.
    return info;
}

} // namespace WSNFe
