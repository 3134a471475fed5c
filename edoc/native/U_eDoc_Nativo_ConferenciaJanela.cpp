// The native window's preview of the NF-e and NFS-e tabs: the documents the authority
// holds merged into one PDF, the others in the conference DANFE.

#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/U_eDocConferencia.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Impressao.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

namespace talvo::edoc::nativo {

namespace {

QString texto(db::Query* q, const char* campo)
{
    return q->FieldByName(QString::fromLatin1(campo))->AsString();
}

// Runs a statement without parameters on the shared connection and puts its rows into destino. The
// conference statements pick their notes through key 5, so that key has to be filled before this
// is called.
void carregar(report::MemoryDataSource& destino, const QStringList& sql)
{
    carregarLinhas(frame::Data_Base(), destino, sql, {});
}

// Two requests make up the download: the first returns the address of the printed note as text,
// the second fetches it through baixarDocumento. The path joins danfes last, so a download that
// throws leaves no entry for the merge.
void documentoNFSe(TF_eDoc_Nativo& j, db::Query* sel, const QString& pasta, QStringList& danfes, bool comLog)
{
    const QString numero = texto(sel, "NUMERO_DOCUMENTO");
    // comLog is true only when VisualizarNFe started the preview while the service page was
    // active; VisualizarNFSe downloads without this line.
    if (comLog)
        j.exibirLog(QStringLiteral("Realizando download da NFS-e ") + numero + QStringLiteral(" ..."), kCorLogProgresso);
    const QString endereco = j.managerConfigurado().get(
        CaminhoImprimeNFSe(cidadeDaEmpresa(j), numero, texto(sel, "SERIE"), texto(sel, "CHAVE_ACESSO")));
    const QString arquivo = pasta + numero + QStringLiteral(".pdf");
    baixarDocumento(endereco, arquivo);
    danfes << arquivo;
}

// Has the component export the PDF from the note's XML, where documentoNFSe downloads a finished
// one. The XML comes from the note's row or, failing that, from the recipient directory on disk.
void documentoNFe(TF_eDoc_Nativo& j, db::Query* sel, const QString& pasta, QStringList& danfes)
{
    j.exibirLog(QStringLiteral("Realizando download da NF-e ") + texto(sel, "NUMERO_DOCUMENTO") + QStringLiteral(" ..."),
                kCorLogProgresso);
    // The default template path is stored in the window, so a path already set there wins and
    // later notes reuse it.
    if (j.Caminho_RTM.isEmpty())
        j.Caminho_RTM = j.spdNFe.GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
    const QString chave = texto(sel, "CHAVE_ACESSO");
    QString xml = texto(sel, "ARQUIVO_NFE");
    const QString destinatario = j.spdNFe.GetDiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml");
    if (xml.isEmpty() && QFileInfo::exists(destinatario)) {
        QFile f(destinatario);
        if (f.open(QIODevice::ReadOnly))
            xml = QString::fromUtf8(f.readAll());
        // XML found on disk is written back to the note, so the next preview reads it from
        // ARQUIVO_NFE and no longer depends on the file. An empty or unreadable file leaves the
        // row as it was.
        if (!xml.isEmpty()) {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines({QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :ARQUIVO_NFE"),
                              QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")});
            q.ParamByName(QStringLiteral("ARQUIVO_NFE"))->SetValue(xml);
            q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
            q.ExecSQL();
        }
    }
    const QString arquivo = pasta + chave + QStringLiteral(".pdf");
    // The NFC-e export needs both the window's flag and its component; if either is missing the
    // NF-e export runs with Caminho_RTM.
    if (j.FIs_NFCe && j.spdNFCe)
        j.spdNFCe->ExportarDanfce(QStringLiteral("1"), xml, j.spdNFCe->GetDiretorioTemplates() + QStringLiteral("Danfce/retrato.rtm"), 1,
                                  arquivo);
    else
        j.spdNFe.ExportarDanfe(QStringLiteral("1"), xml, j.Caminho_RTM, 1, arquivo, false);
    danfes << arquivo;
}

// Shows the notes that visualizar put under key 5, and returns without a message when there are
// none. tarjaUltima comes from the last row visited in either mode, while the situation it is
// checked against depends on the tab.
void conferencia(TF_eDoc_Nativo& j, const QString& situacaoUltima, int tarjaUltima, bool abaNFSe)
{
    DadosDanfeNFe dados;
    if (!(abaNFSe ? carregarDadosConferenciaNFSe(dados) : carregarDadosConferencia(dados)))
        return;
    // The service page reads the situation of the first conference note, not the last selected one.
    dados.notas.first();
    const QString situacao = abaNFSe ? dados.notas.value(QStringLiteral("SITUACAO")).toString() : situacaoUltima;
    // The refusal is checked before the buttons are disabled, so ending the preview here leaves no
    // button state to restore.
    const QString recusa = recusaConferenciaCancelada(tarjaUltima, situacao);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
    j.habilitaBotoes(false, false);
    QImage logo;
    // Without a company logo the report receives a null QImage.
    if (auto l = frame::LogotipoEmpresa())
        logo = *l;
    auto relatorio = abaNFSe ? RelatorioNFSe(dados, logo) : RelatorioConferencia(dados, logo, situacaoUltima);
    relatorio->deviceType = report::DeviceType::Screen;
    try {
        relatorio->print();
    } catch (...) {
        // The buttons come back on the failing path too; the exception then travels on to
        // previewFacade, which logs it.
        j.habilitaBotoes(true, false);
        throw;
    }
    j.habilitaBotoes(true, false);
}

// Sorts the selected notes into two outputs: official documents are collected in danfes and
// merged, the others go under key 5 for conferencia. With an authorised, an unsent and another
// authorised note, two PDFs are merged, one note is conferred, and situacaoUltima is that of the
// third.
void visualizar(TF_eDoc_Nativo& j, bool abaNFSe)
{
    // Key 5 is emptied first, otherwise notes left by an earlier preview would show up in this
    // conference.
    frame::LimpaClausulaIn(5);
    j.habilitaBotoes(false, false);
    QString situacaoUltima;
    int tarjaUltima = 0;
    db::Query* sel = nullptr;
    try {
        sel = abaNFSe ? j.selecionarNFSe() : j.selecionarNFe();
        if (!temLinhas(sel)) {
            avisar(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        } else {
            QStringList danfes;
            if (!abaNFSe)
                j.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), kCorLogProgresso);
            const QString pasta = j.pastaArquivosTemporarios();
            // The active page decides, not whether the service-note tab is shown.
            const bool nfse = abaNFSe || j.PageControl1->currentWidget() == j.TabSheetNFSe;
            for (sel->First(); !sel->Eof(); sel->Next()) {
                // Overwritten on each row, whichever output the note takes. After a failure both
                // values belong to the row being handled at that moment.
                situacaoUltima = texto(sel, "SITUACAO");
                tarjaUltima = sel->FieldByName(QStringLiteral("NFE_TARJA_CANCELADA"))->AsInteger();
                if (notaDeConferencia(situacaoUltima, sel->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger()))
                    frame::InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
                else if (nfse)
                    documentoNFSe(j, sel, pasta, danfes, !abaNFSe);
                else
                    documentoNFe(j, sel, pasta, danfes);
                // Lets the log repaint between downloads. Pending clicks are delivered as well,
                // which is why the buttons are disabled before the loop starts.
                QCoreApplication::processEvents();
            }
            // An exception in the loop skips this step, so files fetched before the failure are
            // not opened.
            if (!danfes.isEmpty()) {
                if (!abaNFSe)
                    j.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), kCorLogProgresso);
                frame::AbreArquivo(frame::MesclaPDF(danfes, NomeArquivoMesclado(QDateTime::currentDateTime())));
            }
        }
    } catch (...) {
        // The documents end quietly; the conference still runs for the notes put so far.
    }
    j.habilitaBotoes(true, false);
    // sel is null when the selection itself failed, and then there is nothing to confer. An empty
    // selection may still get here, but key 5 is empty and conferencia returns at once. The call
    // sits outside the try, so its errors reach the caller.
    if (sel)
        conferencia(j, situacaoUltima, tarjaUltima, abaNFSe);
}

} // namespace

// The manager names where the document is; only a web address is fetched, and only a
// PDF is kept under the window's own name.
void baixarArquivo(const QString& endereco, const QString& destino)
{
    if (!enderecoDocumentoAceito(endereco))
        throw std::runtime_error("endereço de documento recusado");
    net::HttpClient http;
    const net::HttpResponse r = http.download(endereco.trimmed(), destino);
    if (!r.ok())
        throw std::runtime_error("download falhou");
}

// The type is judged from the first bytes of the saved file, not from the address or the reply's
// headers, so the file has to be on disk before it can be rejected.
void baixarDocumento(const QString& endereco, const QString& destino)
{
    baixarArquivo(endereco, destino);
    QFile f(destino);
    if (!f.open(QIODevice::ReadOnly) || !conteudoPdf(f.read(8))) {
        // Closed before removal because Windows does not delete a file that is still open.
        f.close();
        QFile::remove(destino);
        throw std::runtime_error("documento não é PDF");
    }
}

// Opens the parameter query on first need; without a parameter row the city is an empty string.
QString cidadeDaEmpresa(TF_eDoc_Nativo& j)
{
    if (!j.Q_Parametros->Active())
        j.abrirParametros();
    return temLinhas(j.Q_Parametros) ? j.Q_Parametros->FieldByName(QStringLiteral("CIDADE"))->AsString() : QString();
}

// Differs from carregarDadosConferencia only in the notes statement; items and instalments use the
// same statements. When no note is found those two sets are left untouched.
bool carregarDadosConferenciaNFSe(DadosDanfeNFe& dados)
{
    carregar(dados.notas, ConsultaConferenciaNFSe());
    if (dados.vazio())
        return false;
    carregar(dados.itens, ConsultaConferenciaItens());
    carregar(dados.faturas, ConsultaConferenciaFaturas());
    return true;
}

bool carregarDadosConferencia(DadosDanfeNFe& dados)
{
    carregar(dados.notas, ConsultaConferenciaNotas());
    if (dados.vazio())
        return false;
    carregar(dados.itens, ConsultaConferenciaItens());
    carregar(dados.faturas, ConsultaConferenciaFaturas());
    return true;
}

void VisualizarNFe(TF_eDoc_Nativo& janela)
{
    visualizar(janela, false);
}

void VisualizarNFSe(TF_eDoc_Nativo& janela)
{
    visualizar(janela, true);
}

// A destined note is settled first and never reaches the tab checks. The two paths treat a silent
// abort differently: the first swallows it, the second passes it to the caller.
void previewFacade(TF_eDoc_Nativo& janela)
{
    if (casoNotaDestinada(janela)) {
        janela.vTipo = QStringLiteral("Visualizar");
        try {
            // The step is a hook that may be unset; the preview then ends without doing anything.
            if (passosNativos().ProcessarNotaDestinada)
                passosNativos().ProcessarNotaDestinada(janela);
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            janela.exibirLog(textoErro(e), kCorLogErro);
        }
        return;
    }
    try {
        if (janela.abaCTeAtiva()) {
            if (familiaCTe().visualizar)
                familiaCTe().visualizar(janela);
        } else if (janela.abaMDFeAtiva()) {
            if (familiaMDFe().visualizar)
                familiaMDFe().visualizar(janela);
        } else if (janela.abaNFSeAtiva()) {
            VisualizarNFSe(janela);
        } else {
            VisualizarNFe(janela);
        }
    } catch (const ui::SilentAbort&) {
        // Caught ahead of the general handler so that a cancelled preview is not logged as an
        // error.
        throw;
    } catch (const std::exception& e) {
        // The empty entry separates the error from the lines logged before it.
        janela.exibirLog(QString(), kCorLogErro);
        janela.exibirLog(textoErro(e), kCorLogErro);
    }
}

} // namespace talvo::edoc::nativo
