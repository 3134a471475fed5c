/*
 * Prints the selected documents of the active tab, starting at imprimeFacade. An imported incoming
 * note is handed to a hook; otherwise the tab picks the MDF-e, CT-e or NF-e/NFS-e routine. These
 * routines disable the buttons, walk the selection, test each row with the printable rules and end
 * with one message naming the rows left out. The facade's guard gives the buttons back, so the
 * routines must be called through it.
 */
#include "edoc/native/U_eDoc_Nativo_Impressao.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDateTime>

namespace talvo::edoc::nativo {

namespace {

const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// Shared by setImpressoraRelatorio and imprimirTarjaCancelada. Being a local static, it is built
// on first use and does not depend on the initialisation order of other units.
ImpressoraRelatorio& impressoraRelatorio()
{
    static ImpressoraRelatorio i;
    return i;
}

// A missing column and a null value both give an empty text, so such a SITUACAO matches no status
// in the printable rules.
QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Missing or null reads as 0. For FORMA_EMISSAO that counts as different from 1, which makes the
// row printable.
int inteiro(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void mostrarFechamento(const QStringList& naoImpressos, bool algumImpresso)
{
    const MensagemImpressao m = mensagemFechamentoImpressao(naoImpressos, algumImpresso);
    ui::MessageDlg(m.texto, m.aviso ? ui::mtWarning : ui::mtInformation, {ui::mbOK});
}

// The callers use the result without a null test: a null, closed or empty query ends in the
// warning and the abort, so the return is reached only with rows.
db::Query* selecaoOuAviso(db::Query* sel)
{
    if (!temLinhas(sel)) {
        avisar(kNenhumSelecionado);
        ui::Abort();
    }
    return sel;
}

// MDF-e and CT-e failures go on to the error window (after the buttons come back).
void imprimirMDFe(TF_eDoc_Nativo& j)
{
    QStringList naoImpressos;
    bool impresso = false;
    // Done before the selection is queried; if that aborts, the guard in imprimeFacade still
    // enables the buttons again.
    j.habilitaBotoes(false, false);
    db::Query* sel = selecaoOuAviso(j.selecionarMDFe());
    for (sel->First(); !sel->Eof(); sel->Next()) {
        if (!mdfeImprimivel(campo(sel, "SITUACAO"), inteiro(sel, "FORMA_EMISSAO"))) {
            naoImpressos << campo(sel, "NUMERO_MDFE");
            continue;
        }
        j.spdMDFe.ImprimirMDFe(campo(sel, "ARQUIVO_MDFE"), QString(), j.FNomeImpressora);
        // Set only after the print call returns. An exception leaves the loop at once, so later
        // rows are not printed and the closing message is not shown.
        impresso = true;
    }
    mostrarFechamento(naoImpressos, impresso);
}

void imprimirCTe(TF_eDoc_Nativo& j)
{
    QStringList naoImpressos;
    bool impresso = false;
    j.habilitaBotoes(false, false);
    db::Query* sel = selecaoOuAviso(j.selecionarCTe());
    for (sel->First(); !sel->Eof(); sel->Next()) {
        // Same walk as the MDF-e one, but the rule here does not accept status "E".
        if (!cteImprimivel(campo(sel, "SITUACAO"), inteiro(sel, "FORMA_EMISSAO"))) {
            naoImpressos << campo(sel, "NUMERO_DOCUMENTO");
            continue;
        }
        j.spdCTe.ImprimirDACTE(campo(sel, "ARQUIVO_CTE"), QString(), j.FNomeImpressora);
        impresso = true;
    }
    mostrarFechamento(naoImpressos, impresso);
}

// Writes the PDF of the current row and returns its path for the later merge. The folder and the
// access key are joined as they are, so pasta must already end with a separator.
QString exportarDanfe(TF_eDoc_Nativo& j, db::Query* sel, const QString& pasta)
{
    const QString arquivo = pasta + campo(sel, "CHAVE_ACESSO") + QStringLiteral(".pdf");
    // The default template is stored in the window, so later exports reuse it, and a path set
    // beforehand is respected.
    if (j.Caminho_RTM.isEmpty())
        j.Caminho_RTM = j.spdNFe.GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
    try {
        // The consumer-note kit needs both the flag and an existing object; otherwise the NF-e kit
        // does the export.
        if (j.FIs_NFCe && j.spdNFCe)
            j.spdNFCe->ExportarDanfce(QStringLiteral("1"), campo(sel, "ARQUIVO_NFE"),
                                      j.spdNFCe->GetDiretorioTemplates() + QStringLiteral("Danfce/retrato.rtm"), 1, arquivo);
        else
            j.spdNFe.ExportarDanfe(QStringLiteral("1"), campo(sel, "ARQUIVO_NFE"), j.Caminho_RTM, 1, arquivo, false);
    } catch (const std::exception& e) {
        // The prefixed text goes out as UTF-8, the encoding textoErro expects when the facade logs
        // it.
        throw std::runtime_error((QStringLiteral(" Falha ao obter a DANFE da NFe!\r\n") + textoErro(e)).toStdString());
    }
    return arquivo;
}

void imprimirTarjaCancelada(TF_eDoc_Nativo& j)
{
    DadosDanfeNFe dados;
    if (!carregarDadosConferencia(dados))
        return;
    j.habilitaBotoes(false, false);
    // Stays a null image when the company has no logo.
    QImage logo;
    if (auto l = frame::LogotipoEmpresa())
        logo = *l;
    auto relatorio = RelatorioConferencia(dados, logo, QStringLiteral("C"));
    // Set before the choice below, so the hook also receives a report aimed at the printer.
    relatorio->deviceType = report::DeviceType::Printer;
    if (impressoraRelatorio())
        impressoraRelatorio()(*relatorio);
    else
        relatorio->print();
}

void imprimirNFe(TF_eDoc_Nativo& j)
{
    QStringList naoImpressos;
    bool impresso = false;
    // Empties set 5 before this run adds its own notes, so ids of an earlier print do not remain
    // in it.
    frame::LimpaClausulaIn(5);
    j.habilitaBotoes(false, false);
    db::Query* sel = selecaoOuAviso(j.selecionarNFe());
    const bool abaNFSe = j.abaNFSeAtiva();
    sel->First();
    // Read once from the first row, hence the First() above; the whole selection is then printed
    // directly or merged as PDF.
    const bool pdf = inteiro(sel, "IMPRIME_DOCUMENTO_PDF") != 0;
    const QString pasta = j.pastaArquivosTemporarios();
    QStringList arquivos;
    for (; !sel->Eof(); sel->Next()) {
        const QString situacao = campo(sel, "SITUACAO");
        const bool imprimivel = notaImprimivel(situacao, inteiro(sel, "FORMA_EMISSAO"));
        switch (destinoImpressao(imprimivel, situacao, inteiro(sel, "NFE_TARJA_CANCELADA"))) {
        case DestinoImpressao::Documento:
            if (!pdf && abaNFSe) {
                // The manager prints on its own printer; an exception in its answer is a failure.
                j.managerConfigurado().validaException(j.managerConfigurado().get(
                    CaminhoImprimeNFSeImpressora(cidadeDaEmpresa(j), campo(sel, "NUMERO_DOCUMENTO"), campo(sel, "SERIE"),
                                                 campo(sel, "CHAVE_ACESSO"), QString())));
                impresso = true;
            } else if (!pdf) {
                if (j.FIs_NFCe && j.spdNFCe)
                    j.spdNFCe->ImprimirDanfce(QStringLiteral("1"), campo(sel, "ARQUIVO_NFE"), j.FNomeImpressora, QString());
                else
                    j.spdNFe.ImprimirDanfe(QStringLiteral("1"), campo(sel, "ARQUIVO_NFE"), j.FNomeImpressora, QString());
                impresso = true;
            } else if (abaNFSe) {
                const QString resposta = j.managerConfigurado().get(CaminhoImprimeNFSe(
                    cidadeDaEmpresa(j), campo(sel, "NUMERO_DOCUMENTO"), campo(sel, "SERIE"), campo(sel, "CHAVE_ACESSO")));
                // The answer must pass this test before it is used as the source of the download.
                j.managerConfigurado().validaException(resposta);
                const QString arquivo = pasta + campo(sel, "NUMERO_DOCUMENTO") + QStringLiteral(".pdf");
                baixarDocumento(resposta, arquivo);
                // In PDF mode the loop only collects files; impresso is set after the merge has
                // been sent to print.
                arquivos << arquivo;
            } else {
                arquivos << exportarDanfe(j, sel, pasta);
            }
            break;
        case DestinoImpressao::Tarja:
            frame::InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
            impresso = true;
            break;
        case DestinoImpressao::NaoImpressa:
            naoImpressos << campo(sel, "NUMERO_DOCUMENTO");
            break;
        }
    }
    if (!arquivos.isEmpty()) {
        // The files are merged in selection order and go out as a single print job.
        frame::ImprimeArquivo(frame::MesclaPDF(arquivos, NomeArquivoMesclado(QDateTime::currentDateTime())));
        impresso = true;
    }
    mostrarFechamento(naoImpressos, impresso);
    sel->Last();
    if (campo(sel, "SITUACAO") == QLatin1String("C") && inteiro(sel, "NFE_TARJA_CANCELADA") == 1)
        imprimirTarjaCancelada(j);
}

} // namespace

// temLinhas comes first because it also covers a null query, which the next operand would
// dereference.
bool casoNotaDestinada(TF_eDoc_Nativo& j)
{
    return temLinhas(j.Q_NotasDestinadas) && j.Q_NotasDestinadas->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1
        && j.vIdentificador == kIdentificadorNotaEntrada;
}

// With form 1 only "A" passes: ("C", 1) is false, while ("C", 2) is true because of its form.
bool notaImprimivel(const QString& situacao, int formaEmissao)
{
    return situacao == QLatin1String("A") || formaEmissao != 1;
}

bool cteImprimivel(const QString& situacao, int formaEmissao)
{
    return situacao == QLatin1String("A") || situacao == QLatin1String("C") || formaEmissao != 1;
}

bool mdfeImprimivel(const QString& situacao, int formaEmissao)
{
    return situacao == QLatin1String("E") || situacao == QLatin1String("A") || situacao == QLatin1String("C")
        || formaEmissao != 1;
}

// Printable wins over the stripe: (true, "C", 1) gives Documento, (false, "C", 1) gives Tarja and
// (false, "C", 0) gives NaoImpressa.
DestinoImpressao destinoImpressao(bool imprimivel, const QString& situacao, int tarjaCancelada)
{
    if (imprimivel)
        return DestinoImpressao::Documento;
    if (situacao == QLatin1String("C") && tarjaCancelada == 1)
        return DestinoImpressao::Tarja;
    return DestinoImpressao::NaoImpressa;
}

// Nothing printed gives the list alone as a warning; a mixed result adds the sentence about the
// others; a full success is plain information. For {"12", "15"} with algumImpresso true, the text
// names "12, 15" and then says that the rest were printed.
MensagemImpressao mensagemFechamentoImpressao(const QStringList& naoImpressos, bool algumImpresso)
{
    const QString lista = QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", "))
        + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!algumImpresso)
        return {true, lista};
    if (!naoImpressos.isEmpty())
        return {true, lista + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!")};
    return {false, QStringLiteral("Documentos impressos na impressora padrão!")};
}

QString CaminhoImprimeNFSeImpressora(const QString& cidade, const QString& numero, const QString& serie,
                                     const QString& chave, const QString& impressora)
{
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?")
        + parametrosUrl({{"NomeCidade", cidade},
                         {"NumRPS", numero},
                         {"SerieRPS", serie},
                         {"ChaveNota", chave},
                         {"Impressora", impressora},
                         {"ModoImpressao", QStringLiteral("Impressora")},
                         {"quantidade", QStringLiteral("1")},
                         {"Url", QStringLiteral("0")}});
}

// Replaces the printer for all later stamped prints; an empty function brings back the report's
// own print().
void setImpressoraRelatorio(ImpressoraRelatorio impressora)
{
    impressoraRelatorio() = std::move(impressora);
}

void imprimeFacade(TF_eDoc_Nativo& j)
{
    if (casoNotaDestinada(j)) {
        // Must be set before the call, since the hook receives only the window and reads the
        // action from it.
        j.vTipo = QStringLiteral("Imprimir");
        try {
            if (passosNativos().ProcessarNotaDestinada)
                passosNativos().ProcessarNotaDestinada(j);
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            j.exibirLog(textoErro(e), kCorLogErro);
        }
        return;
    }
    // Declared after the incoming-note return, so that path leaves the buttons alone. The
    // destructor runs on normal exit and while an exception unwinds, which covers MDF-e and CT-e
    // errors that are not caught here.
    struct Reabilita {
        TF_eDoc_Nativo& j;
        ~Reabilita() { j.habilitaBotoes(true, false); }
    } reabilita{j};
    if (j.abaMDFeAtiva()) {
        imprimirMDFe(j);
    } else if (j.abaCTeAtiva()) {
        imprimirCTe(j);
    } else {
        // The NF-e print ends quietly on an empty selection; any other failure is told in red.
        try {
            imprimirNFe(j);
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            // An empty entry goes first and sets the error apart from the earlier log text.
            j.exibirLog(QString(), kCorLogErro);
            j.exibirLog(textoErro(e), kCorLogErro);
        }
    }
}

} // namespace talvo::edoc::nativo
