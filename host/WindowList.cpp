/*
 * Keeps a table of window classes, each with the place a person opens it from and the name `show`
 * opens it by, and turns that table into a Markdown page grouped by catalog area. Separately, it
 * tells whether an open window is of a given class or contains a widget of that class. The table
 * and the check meet in the class name, written without its namespace: the table stores it that
 * way, and the check strips the namespace from the names Qt and the C++ runtime report before
 * comparing.
 */
#include "host/WindowList.h"

#include "host/Catalog.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace talvo::host {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and the pointers to its rows. Later calls return the same object, which is const and
// needs no locking to read.
const std::vector<WindowPath>& windowList()
{
    // Each row holds the class name, whether it is a base class, where it is opened from, and the
    // name for `show`. That last name may differ from the class: TF_Consult_Form is seen through
    // TF_AprovacaoTituloPagarDetalhe, and TF_Nota_Avulsa_Detalhe.TabSheet1 adds a part after a
    // dot. An empty one means `show` cannot open the class directly, and the third field then says
    // where it can be seen, if anywhere. Rows stand in byte order of the class name (capitals,
    // then underscore, then small letters), and the page keeps that order.
    static const std::vector<WindowPath> all = {
        {"TF_Acompanhamento_Titulo_Receber", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_Acompanhamento_Titulo_Receber"},
        {"TF_AprovacaoTituloPagarDetalhe", false, "TF_DevolucaoDigitacaoPedido", "TF_AprovacaoTituloPagarDetalhe"},
        {"TF_AtualizaObservacaoNota", false, "TF_Nota_Faturada", "TF_AtualizaObservacaoNota"},
        {"TF_Banco", false, "Contas a receber; TF_Titulo_Pagar_Detalhe_Modalidade", "TF_Banco"},
        {"TF_Banco_Detalhe", false, "TF_Banco", "TF_Banco_Detalhe"},
        {"TF_Banco_Detalhe_Extrato_Bancario", false, "TF_Banco_Detalhe", "TF_Banco_Detalhe_Extrato_Bancario"},
        {"TF_CartaCorrecaoEletronica", false, "TF_NotasFiscais", "TF_CartaCorrecaoEletronica"},
        {"TF_CartaCorrecaoEletronicaComponente", false, "TF_CartaCorrecaoEletronica", "TF_CartaCorrecaoEletronicaComponente"},
        {"TF_CartaCorrecaoEletronicaDetalhe", false, "TF_CartaCorrecaoEletronica", "TF_CartaCorrecaoEletronicaDetalhe"},
        {"TF_CartaCorrecaoEletronicaImpressao", false, "TF_CartaCorrecaoEletronica", "TF_CartaCorrecaoEletronicaImpressao"},
        {"TF_CertificadoInspecao", false, "F_Faturamento", "TF_CertificadoInspecao"},
        {"TF_CertificadoInspecaoAvulsa", false, "TF_Nota_Avulsa", "TF_CertificadoInspecaoAvulsa"},
        {"TF_Config_Boleto", false, "TF_TipoCodBar", "TF_Config_Boleto"},
        {"TF_Consult_Form", true, "base of the windows of its kind", "TF_AprovacaoTituloPagarDetalhe"},
        {"TF_Consult_Form5", true, "base of the windows of its kind", "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"},
        {"TF_Consultar_Eventos_NFe", false, "TF_NotasFiscais", "TF_Consultar_Eventos_NFe"},
        {"TF_Copia_Config_Boleto", false, "TF_Banco_Detalhe", "TF_Copia_Config_Boleto"},
        {"TF_DetailGrid2", true, "base of the windows of its kind", "TF_Nota_Avulsa_Detalhe_Desconto"},
        {"TF_DetailGrid5", true, "base of the windows of its kind", "TF_NotasFiscaisDetalhe"},
        {"TF_Detalhe_Banco_Cheque", false, "TF_Banco_Detalhe (cheque page)", "TF_Detalhe_Banco_Cheque_Valores"},
        {"TF_Detalhe_Banco_Cheque_Ano", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Ano"},
        {"TF_Detalhe_Banco_Cheque_Data", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Data"},
        {"TF_Detalhe_Banco_Cheque_Extenso", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Extenso"},
        {"TF_Detalhe_Banco_Cheque_Extenso2", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Extenso2"},
        {"TF_Detalhe_Banco_Cheque_Nominal", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Nominal"},
        {"TF_Detalhe_Banco_Cheque_Valores", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Valores"},
        {"TF_Detalhe_Banco_Cheque_Vencimento", false, "TF_Detalhe_Banco_Cheque (cheque layout fields)", "TF_Detalhe_Banco_Cheque_Vencimento"},
        {"TF_DevolucaoDigitacaoPedido", false, "TF_DevolucaoMercadoriaAssistente", "TF_DevolucaoDigitacaoPedido"},
        {"TF_DevolucaoExportacaoProdutosManual", false, "TF_DevolucaoMercadoriaAssistente", "TF_DevolucaoExportacaoProdutosManual"},
        {"TF_DevolucaoMercadoriaAssistente", false, "F_Devolucao, TF_DevolucaoDigitacaoPedido", "TF_DevolucaoMercadoriaAssistente"},
        {"TF_EntryGrid2", true, "base of the windows of its kind", "TF_Banco"},
        {"TF_EntryGrid5", true, "base of the windows of its kind", "TF_CartaCorrecaoEletronica"},
        {"TF_Erro", false, "any window, on an error", "TF_Erro"},
        {"TF_ExportacaoProdutosExpedidos", false, "TF_DevolucaoMercadoriaAssistente", "TF_ExportacaoProdutosExpedidos"},
        {"TF_Faturamento_Mensagem", false, "TF_Nota_Faturada", "TF_Faturamento_Mensagem"},
        {"TF_Faturamento_Nota_Saida", false, "TF_Nota_Faturada", "TF_Faturamento_Nota_Saida"},
        {"TF_Faturamento_Nota_Saida_Item", false, "TF_Faturamento_Nota_Saida", "TF_Faturamento_Nota_Saida_Item"},
        {"TF_FiltroGlobal", false, "TF_EntryGrid2", "TF_FiltroGlobal"},
        {"TF_FiltroGlobal2", false, "TF_EntryGrid5", "TF_FiltroGlobal2"},
        {"TF_Frete_CTRC_Nota", false, "TF_Fretes_CTRC_Detalhe", "TF_Frete_CTRC_Nota"},
        {"TF_Fretes_CTRC", false, "TF_Nota_Faturada_CTRC, TF_GerarFrete", "TF_Fretes_CTRC"},
        {"TF_Fretes_CTRC_Detalhe", false, "TF_Fretes_CTRC", "TF_Fretes_CTRC_Detalhe"},
        {"TF_Fretes_CTRC_Titulo", false, "TF_Fretes_CTRC", "TF_Fretes_CTRC_Titulo"},
        {"TF_GerarFrete", false, "TF_Nota_Faturada, TF_Nota_Faturada_CTRC", "TF_GerarFrete"},
        {"TF_GerarParcelasContasPagar", false, "TF_Titulo_Pagar_Detalhe", "TF_GerarParcelasContasPagar"},
        {"TF_GerarParcelasContasReceber", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_GerarParcelasContasReceber.Contrato"},
        {"TF_Global_Form", true, "base of the windows of its kind", "TF_Recebimento_Titulo"},
        {"TF_Global_Form5", true, "base of the windows of its kind", "TF_MensagemNossoNumero"},
        {"TF_HistoricoAlteracaoNFSaida", false, "TF_NotasFiscais", "TF_HistoricoAlteracaoNFSaida"},
        {"TF_ImprimeDocumento", false, "TF_eDoc", "TF_ImprimeDocumento"},
        {"TF_Instrucao_Titulo", false, "TF_Titulo_Receber_Novo, the goods-return wizard", "TF_Instrucao_Titulo"},
        {"TF_Instrucao_Titulo_Detalhe", false, "TF_Instrucao_Titulo", "TF_Instrucao_Titulo_Detalhe"},
        {"TF_IntegracaoMonitoramentoViagens", false, "TF_eDoc_Nativo", "TF_IntegracaoMonitoramentoViagens"},
        {"TF_Inutilizacao_CTe", false, "TF_eDoc", "TF_Inutilizacao_CTe"},
        {"TF_Inutilizacao_eDoc", false, "TF_eDoc_Nativo, TF_eDoc", "TF_Inutilizacao_eDoc"},
        {"TF_ItemNotaFiscalDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisFaturamentoItensDetalhe"},
        {"TF_LayoutDesigner", false, "TF_LayoutNotaFiscal", "TF_LayoutDesigner"},
        {"TF_LayoutNotaFiscal", false, "Layouts e impressões", "TF_LayoutNotaFiscal"},
        {"TF_LayoutNotaFiscalDetalhe", false, "TF_LayoutNotaFiscal", "TF_LayoutNotaFiscalDetalhe"},
        {"TF_Listagem", true, "base of the windows of its kind; a report, not a window: seen only in the modal preview of a first-generation list's print (`show TF_Banco --click B_Print --modal-screenshot f.png`)", ""},
        {"TF_Listagem5", true, "base of the windows of its kind; a report, not a window: seen only in the modal preview of the print of a list with a fifth-generation grid", ""},
        {"TF_ManifestoCarga", false, "TF_Fretes_CTRC", "TF_ManifestoCarga"},
        {"TF_ManifestoCargaDetalhe", false, "TF_ManifestoCarga", "TF_ManifestoCargaDetalhe"},
        {"TF_MensagemNossoNumero", false, "TF_Nota_Faturada_Detalhe_Impressao", "TF_MensagemNossoNumero"},
        {"TF_MotivoDevolucao", false, "TF_DevolucaoMercadoriaAssistente", "TF_MotivoDevolucao"},
        {"TF_MotivoDevolucaoDetalhe", false, "TF_MotivoDevolucao", "TF_MotivoDevolucaoDetalhe"},
        {"TF_NFe", false, "TF_Nota_Faturada (the progress of an NF-e run: no controls, shown only while a run goes)", ""},
        {"TF_NFe_Msg", false, "TF_NFe", "TF_NFe_Msg"},
        {"TF_NotaAvulsaDetalheItemExportacaoRemessa", false, "TF_Nota_Avulsa_Detalhe_Item", "TF_NotaAvulsaDetalheItemExportacaoRemessa"},
        {"TF_Nota_Avulsa", false, "ex_nota_avulsa (patchmod_2)", "TF_Nota_Avulsa"},
        {"TF_Nota_Avulsa_Cancela", false, "TF_Nota_Avulsa", "TF_Nota_Avulsa_Cancela"},
        {"TF_Nota_Avulsa_Detalhe", false, "TF_Nota_Avulsa", "TF_Nota_Avulsa_Detalhe.TabSheet1"},
        {"TF_Nota_Avulsa_Detalhe_Container", false, "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Container"},
        {"TF_Nota_Avulsa_Detalhe_Desconto", false, "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Desconto"},
        {"TF_Nota_Avulsa_Detalhe_Documentos_Referenciados", false, "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Documentos_Referenciados"},
        {"TF_Nota_Avulsa_Detalhe_Item", false, "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Item.Produto"},
        {"TF_Nota_Avulsa_Detalhe_Tributacao", false, "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Tributacao"},
        {"TF_Nota_Avulsa_Detalhe_item_exportacao", false, "TF_Nota_Avulsa_Detalhe_Item", "TF_Nota_Avulsa_Detalhe_item_exportacao"},
        {"TF_Nota_Faturada", false, "F_Faturamento", "TF_Nota_Faturada"},
        {"TF_Nota_Faturada_CTRC", false, "TF_Nota_Faturada", "TF_Nota_Faturada_CTRC"},
        {"TF_Nota_Faturada_Detalhe_Impressao", false, "TF_Nota_Faturada", "TF_Nota_Faturada_Detalhe_Impressao"},
        {"TF_Nota_Faturada_Volumes", false, "TF_Nota_Faturada", "TF_Nota_Faturada_Volumes"},
        {"TF_Nota_Fiscal_Cancela", false, "TF_Nota_Faturada", "TF_Nota_Fiscal_Cancela"},
        {"TF_NotasFiscais", false, "Ex_F_NotasFiscais (patchmod_2)", "TF_NotasFiscais"},
        {"TF_NotasFiscaisAvulsasItensDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisAvulsasItensDetalhe"},
        {"TF_NotasFiscaisDetalhe", false, "TF_NotasFiscais", "TF_NotasFiscaisDetalhe"},
        {"TF_NotasFiscaisDevolucaoItensDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisDevolucaoItensDetalhe"},
        {"TF_NotasFiscaisFaturamentoItensDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisFaturamentoItensDetalhe"},
        {"TF_NotasFiscaisGadoItensDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisGadoItensDetalhe"},
        {"TF_NotasFiscaisTributacaoDetalhe", false, "TF_NotasFiscaisDetalhe", "TF_NotasFiscaisTributacaoDetalhe"},
        {"TF_Notify", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_Notify"},
        {"TF_Numero_Nota", false, "TF_Nota_Faturada", "TF_Numero_Nota"},
        {"TF_PesquisaGlobal", false, "TF_Nota_Faturada_Detalhe_Impressao, TF_Recebimento_Titulo", "TF_PesquisaGlobal"},
        {"TF_PesquisaGlobal2", false, "TF_Instrucao_Titulo, TF_Notify, the search buttons of the lists", "TF_PesquisaGlobal2"},
        {"TF_PesquisaGlobal5", true, "base of the windows of its kind", "TF_PesquisaGlobal5"},
        {"TF_PesquisaGlobal5Report", false, "the search buttons of the lists", "TF_PesquisaGlobal5Report"},
        {"TF_PesquisaGlobalXE", false, "TF_NotasFiscais", "TF_PesquisaGlobalXE"},
        {"TF_PontoVenda_NFCe", false, "Documentos eletrônicos", "TF_PontoVenda_NFCe"},
        {"TF_Preview", false, "every print preview: TF_eDocImpressaoDocumentos, TF_ImprimeDocumento, TF_Titulo_Receber_Novo", "TF_Preview"},
        {"TF_Print_Form", true, "base of the windows of its kind", "TF_Rel_Nota_Avulsa_Certificado_Inspecao"},
        {"TF_Print_Form5", true, "base of the windows of its kind", "TF_ImprimeDocumento"},
        {"TF_ProcessarContabilizacaoInconsistencia", false, "the accounting routines, on an inconsistency", "TF_ProcessarContabilizacaoInconsistencia"},
        {"TF_RRelatorioNotaPromissoria", false, "TF_Recebimento_Titulo, TF_Recebimento_Titulo_Conversao (\"Imprime\"); a report, not a window: seen only in its modal preview (`show TF_Recebimento_Titulo.Liquidados --click B_Imprime --modal-screenshot f.png`; the demo holds no conversion, so its page is blank)", ""},
        {"TF_Recebimento_Titulo", false, "Contas a receber", "TF_Recebimento_Titulo"},
        {"TF_Recebimento_Titulo_Banco", false, "TF_Recebimento_Titulo", "TF_Recebimento_Titulo_Banco"},
        {"TF_Recebimento_Titulo_Banco_Detalhe", false, "TF_Recebimento_Titulo, TF_Recebimento_Titulo_Banco, TF_Recebimento_Titulo_Cheque", "TF_Recebimento_Titulo_Banco_Detalhe"},
        {"TF_Recebimento_Titulo_Cheque", false, "TF_Recebimento_Titulo", "TF_Recebimento_Titulo_Cheque"},
        {"TF_Recebimento_Titulo_Cheque_Detalhe", false, "TF_Recebimento_Titulo_Cheque", "TF_Recebimento_Titulo_Cheque_Detalhe"},
        {"TF_Recebimento_Titulo_Conversao", false, "TF_Recebimento_Titulo", "TF_Recebimento_Titulo_Conversao"},
        {"TF_Recebimento_Titulo_Conversao_Detalhe", false, "TF_Recebimento_Titulo_Conversao", "TF_Recebimento_Titulo_Conversao_Detalhe"},
        {"TF_Receituarios", false, "TF_Nota_Faturada", "TF_Receituarios"},
        {"TF_Rel_DivergenciaHomologacao", false, "TF_Banco_Detalhe, TF_Titulo_Receber_Novo (a slip run with homologation errors); never on screen: it holds the divergence report, printed at once", ""},
        {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", false, "the certificate prints of TF_Nota_Avulsa", "TF_Rel_Nota_Avulsa_Certificado_Inspecao"},
        {"TF_RelatorioExportar", false, "TF_Preview", "TF_RelatorioExportar"},
        {"TF_Relatorio_Default", true, "base of the windows of its kind; the report base of TF_Listagem and TF_RRelatorioNotaPromissoria, seen only in their modal preview (`show TF_Banco --click B_Print --modal-screenshot f.png`)", ""},
        {"TF_Relatorio_Default5", true, "base of the windows of its kind; the report base of TF_Listagem5, seen only in its modal preview", ""},
        {"TF_SAT", false, "TF_PontoVenda_NFCe (the hidden form of a coupon's SAT calls: no controls, never shown)", ""},
        {"TF_Single_Form", true, "base of the windows of its kind", "TF_Recebimento_Titulo"},
        {"TF_Single_Form5", true, "base of the windows of its kind", "TF_MensagemNossoNumero"},
        {"TF_TipoCodBar", false, "TF_Banco_Detalhe", "TF_TipoCodBar"},
        {"TF_Titulo_Pagar", false, "Contas a pagar", "TF_Titulo_Pagar"},
        {"TF_Titulo_Pagar_DataPagamento", false, "TF_Titulo_Pagar", "TF_Titulo_Pagar_DataPagamento"},
        {"TF_Titulo_Pagar_Detalhe", false, "TF_Titulo_Pagar", "TF_Titulo_Pagar_Detalhe"},
        {"TF_Titulo_Pagar_Detalhe_Anexos", false, "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Detalhe_Anexos"},
        {"TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", false, "TF_Titulo_Pagar_Detalhe_Anexos", "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"},
        {"TF_Titulo_Pagar_Detalhe_Custo", false, "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Detalhe_Custo"},
        {"TF_Titulo_Pagar_Detalhe_Modalidade", false, "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Detalhe_Modalidade"},
        {"TF_Titulo_Pagar_Detalhe_Ocorrencia", false, "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Detalhe_Ocorrencia"},
        {"TF_Titulo_Pagar_Ocorrencia", false, "TF_Titulo_Pagar_Detalhe_Ocorrencia", "TF_Titulo_Pagar_Ocorrencia"},
        {"TF_Titulo_Pagar_Vencimentos_Notas_Entrada", false, "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Vencimentos_Notas_Entrada"},
        {"TF_Titulo_Receber_Inconsistencias", false, "TF_Titulo_Receber_Novo", "TF_Titulo_Receber_Inconsistencias"},
        {"TF_Titulo_Receber_Novo", false, "Contas a receber", "TF_Titulo_Receber_Novo"},
        {"TF_Titulo_Receber_Novo_Detalhe", false, "TF_Titulo_Receber_Novo", "TF_Titulo_Receber_Novo_Detalhe"},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto", false, "TF_Titulo_Receber_Novo, TF_Titulo_Receber_Novo_Detalhe, TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", "TF_Titulo_Receber_Novo_Detalhe_Boleto"},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", false, "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", "TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"},
        {"TF_Titulo_Receber_Novo_Detalhe_Instrucao", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_Titulo_Receber_Novo_Detalhe_Instrucao"},
        {"TF_Titulo_Receber_Novo_Observacao_Instrucao", false, "TF_Titulo_Receber_Novo_Detalhe", "TF_Titulo_Receber_Novo_Observacao_Instrucao"},
        {"TF_eDoc", false, "TF_Nota_Faturada, TF_Nota_Avulsa, TF_PontoVenda_NFCe", "TF_eDoc"},
        {"TF_eDocCancelamento", false, "TF_eDoc, TF_eDoc_Nativo", "TF_eDocCancelamento"},
        {"TF_eDocCancelamentoBase", true, "base of the windows of its kind", "TF_eDocNFeCancelamento"},
        {"TF_eDocContingenciaEPEC", false, "TF_eDoc, TF_eDoc_Nativo", "TF_eDocContingenciaEPEC"},
        {"TF_eDocImpressaoBoleto", false, "TF_eDoc, TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Titulo_Receber_Novo", "TF_eDocImpressaoBoleto"},
        {"TF_eDocImpressaoDocumentos", false, "TF_eDoc", "TF_eDocImpressaoDocumentos"},
        {"TF_eDocNFeCancelamento", false, "TF_eDoc_Nativo", "TF_eDocNFeCancelamento"},
        {"TF_eDocObservacao", false, "TF_eDoc", "TF_eDocObservacao"},
        {"TF_eDocSetaChaveNFSe", false, "TF_eDoc, TF_eDoc_Nativo", "TF_eDocSetaChaveNFSe"},
        {"TF_eDocValidaNumeroNota", false, "TF_eDoc, TF_eDoc_Nativo", "TF_eDocValidaNumeroNota"},
        {"TF_eDoc_Impressao_Comprovantes", false, "TF_eDoc", "TF_eDoc_Impressao_Comprovantes"},
        {"TF_eDoc_Nativo", false, "TF_Nota_Faturada, TF_Nota_Avulsa, TF_PontoVenda_NFCe", "TF_eDoc_Nativo"},
    };
    return all;
}

// Builds the whole page in memory and returns it; writing it to a file is left to the caller. The
// text depends only on the table and the catalog, with no date or other changing value in it, so
// two runs over the same data give the same page and a difference means that one of them changed.
QString windowListMarkdown()
{
    QString md;
    md += QStringLiteral("# Every window and dialog of the libraries\n\n"
                         "Written by `talvo-host windows --out docs/host/windows.md`. Each class, the window,\n"
                         "menu area or routine a person opens it from, and the name `talvo-host show NAME\n"
                         "[--screenshot file.png]` opens it by over the demo database. A base class is shown\n"
                         "through a window of its kind.\n\n");
    // Counts rows with an empty show name across all areas, so it is declared outside the area
    // loop; the closing line needs the sum.
    int semShow = 0;
    // The outer loop follows the catalog's order of areas and the inner one the table's order of
    // classes. The table is walked again for each area, which spares a grouping step and is cheap
    // at this size.
    for (const QString& area : catalogAreas()) {
        QStringList linhas;
        for (const WindowPath& w : windowList()) {
            const QString nome = QString::fromLatin1(w.className);
            // A class is printed only under the area areaOf() gives for it, and that text must
            // equal an entry of catalogAreas() exactly. When a class is added to the table, its
            // area has to be one of those for the row to appear.
            if (areaOf(nome) != area)
                continue;
            const QString show = QString::fromLatin1(w.show);
            // Counted after the area test, so that a class is counted once, under its own area,
            // and not again on each pass of the outer loop.
            if (show.isEmpty())
                ++semShow;
            // All four values go into one arg() call, which replaces the markers in a single pass;
            // chained calls would search the inserted texts again for markers such as %2. The
            // third value is read as UTF-8 because it holds accented menu names such as "Layouts e
            // impressões", while class and show names are plain ASCII. A vertical bar in any of
            // these values would start a new table cell.
            linhas << QStringLiteral("| `%1` | %2 | %3 | %4 |")
                          .arg(nome, w.base ? QStringLiteral("base") : QStringLiteral("window"),
                               QString::fromUtf8(w.openedFrom),
                               show.isEmpty() ? QStringLiteral("not yet") : QStringLiteral("`") + show + u'`');
        }
        // The rows are gathered before the heading is written, so an area without classes leaves
        // no heading and no empty table.
        if (linhas.isEmpty())
            continue;
        // The blank line after the heading and the dashed line under the column names are what
        // make Markdown read the rows as a table. The columns here must match the four cells of
        // each row built above.
        md += QStringLiteral("## ") + area + QStringLiteral("\n\n| Class | Kind | Opened from | `show` |\n|---|---|---|---|\n");
        // The blank line after the last row ends the table, so the next heading or the closing
        // sentence is not taken as another row.
        md += linhas.join(u'\n') + QStringLiteral("\n\n");
    }
    // The first number is the size of the whole table, base classes included; the second is the
    // count kept in the loop. Here chained arg() calls do no harm, since the inserted values are
    // numbers and can hold no marker.
    md += QStringLiteral("%1 classes; %2 of them not yet opened directly by `show`.\n")
              .arg(windowList().size())
              .arg(semShow);
    return md;
}

namespace {

// Cuts a qualified C++ name down to its last part, so that names from Qt and from the runtime can
// be compared with the short names of the table.
QString semNamespace(const QString& nome)
{
    const qsizetype i = nome.lastIndexOf(QLatin1String("::"));
    // The search runs from the end, so nested namespaces go in one step: in
    // "talvo::host::StartDialog" the last "::" is at 11, and the text from 13 on is "StartDialog".
    // A name without "::" gives -1 and is returned as it is.
    return i < 0 ? nome : nome.mid(i + 2);
}

// True when the object is of the named class or derives from it, as far as the meta-objects tell;
// a class without Q_OBJECT is found only when it is the object's exact type. className must come
// without a namespace, since only the other side is stripped, and case counts.
bool eDaClasse(const QObject& o, const QString& className)
{
    // Starts at the object's own class and climbs to QObject, whose superclass is null. This is
    // how a window matches the name of its base: a base class in the table can be checked against
    // the derived window that stands in for it.
    for (const QMetaObject* m = o.metaObject(); m; m = m->superClass())
        if (semNamespace(QString::fromLatin1(m->className())) == className)
            return true;
    // Classes without their own meta-object: the object's dynamic type.
    int status = 0;
    // Without Q_OBJECT, metaObject() answers for the nearest ancestor that has it, so the loop
    // above never sees the object's own name. typeid looks at the real type because QObject has
    // virtual methods. The runtime's encoded name is turned back into a readable one in a buffer
    // made with malloc, which is why the pointer releases it with std::free and not with delete.
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status),
                                                std::free);
    // The status is tested first because the buffer is null when the conversion fails; such an
    // object simply does not match. The readable name still carries its namespace, so it is cut
    // like the others.
    return status == 0 && semNamespace(QString::fromLatin1(nome.get())) == className;
}

} // namespace

// Answers for the window and everything inside it, because a class may be seen only as a part of
// another window. It changes nothing, and one match is enough to end the search.
bool holdsClass(const QWidget& window, const QString& className)
{
    // The window is tested on its own, since findChildren() does not include the object it is
    // called on. A match here also spares the walk through its children.
    if (eDaClasse(window, className))
        return true;
    // findChildren() goes down through all levels by default, so a widget deep inside a page or
    // panel is found, hidden or not. Only QWidget descendants are looked at: a plain QObject
    // child, such as a timer or an action, is not tested.
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (eDaClasse(*w, className))
            return true;
    return false;
}

} // namespace talvo::host
