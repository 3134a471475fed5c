// The native window's XML export (NF-e, NFS-e through the manager, CT-e, MDF-e) and the
// incoming notes of its DFe view: saved, viewed or printed through the manager.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Email.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextEdit>

namespace talvo::edoc::nativo {

namespace {

// A missing column and a null value both come back as an empty text, so callers needn't tell them
// apart.
QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

void gravarBytes(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    // Fails on a short write as well as on a file that can't be opened, and the message carries
    // the system's reason.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(
            (QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") + f.errorString()).toStdString());
}

QByteArray lerBytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            (QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ") + f.errorString()).toStdString());
    return f.readAll();
}

// Opens the parameters on first need. Without a row the answer is an empty text.
QString parametro(TF_eDoc_Nativo& j, const char* nome)
{
    if (!j.Q_Parametros->Active())
        j.abrirParametros();
    return temLinhas(j.Q_Parametros) ? campo(j.Q_Parametros, nome) : QString();
}

// The message box, the buttons back, and the same text on to the facade's log.
[[noreturn]] void falhaExportacao(TF_eDoc_Nativo& j, const std::exception& e, bool extras)
{
    const QString texto = textoErro(e);
    // Runs in this order because the throw ends the function: the user sees the message, the
    // buttons are enabled again, and only then does the text travel on as a new runtime_error.
    ui::MessageDlg(QStringLiteral("Problemas ao exportar XML!") + kCR + texto, ui::mtError, {ui::mbOK});
    j.habilitaBotoes(true, extras);
    throw std::runtime_error(texto.toStdString());
}

// Common body of the CT-e and MDF-e exports: writes the stored XML as <key>.xml in the chosen
// folder.
void exportarDocumento(TF_eDoc_Nativo& j, const QString& chave, const QString& caminho, const QString& xml)
{
    try {
        j.exibirLog(QStringLiteral("Recuperando XML"), kCorLogProgresso);
        // Checked before the write, so a text it rejects by throwing leaves no file behind.
        j.managerConfigurado().validaException(xml);
        gravarBytes(caminho + QStringLiteral("/") + chave + QStringLiteral(".xml"), xml.toUtf8());
    } catch (const ui::SilentAbort&) {
        // An abort is passed on untouched; the handler below would show it as an export problem.
        throw;
    } catch (const std::exception& e) {
        falhaExportacao(j, e, false);
    }
}

// The manager's failures are recognised by the word in the answer's text, in any mix of upper and
// lower case.
bool temExcecao(const QString& resposta)
{
    return resposta.toUpper().contains(QStringLiteral("EXCEPTION"));
}

// Day to second, 14 digits, so that file names from different seconds differ; a call at 14:07:09
// ends in 140709.
QString carimbo()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
}

} // namespace

// Asks for a PDF with url=1; the answer is then handed to baixarDocumento.
QString CaminhoVisualizaNFeDestinada(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?")
        + parametrosUrl({{"ChaveNota", chave}, {"url", QStringLiteral("1")}, {"ModoImpressao", QStringLiteral("PDF")}});
}

// Prints one copy on the manager's side, so nothing is downloaded; Url is 0 here.
QString CaminhoImprimeNFeDestinada(const QString& chave, const QString& impressora)
{
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?")
        + parametrosUrl({{"ChaveNota", chave},
                    {"Impressora", impressora},
                    {"ModoImpressao", QStringLiteral("Impressora")},
                    {"quantidade", QStringLiteral("1")},
                    {"Url", QStringLiteral("0")}});
}

QString CaminhoVisualizaCTeDestinado(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/cte/imprime?") + parametrosUrl({{"ChaveNota", chave}, {"url", QStringLiteral("1")}});
}

QString CaminhoImprimeCTeDestinado(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/cte/imprime?")
        + parametrosUrl({{"ChaveNota", chave},
                    {"Url", QStringLiteral("2")},
                    {"Impressora", QString()},
                    {"ModoImpressao", QStringLiteral("impressora")},
                    {"quantidade", QStringLiteral("1")}});
}

// Walks from the current row to the end and gathers the number of each note whose status starts
// with neither A nor C; an empty status is refused too. One such note stops the whole export: with
// A, R and C selected, only the second is named and nothing is written.
void verificaSelecaoExportaXml(TF_eDoc_Nativo&, db::Query* query)
{
    QStringList numeros;
    int contador = 0;
    // A null or closed query simply doesn't enter the loop and ends in the "select a note"
    // warning, with the count at 0.
    for (; query && query->Active() && !query->Eof(); query->Next()) {
        ++contador;
        const QString situacao = campo(query, "SITUACAO");
        if (!situacao.startsWith(QLatin1Char('A')) && !situacao.startsWith(QLatin1Char('C')))
            numeros << campo(query, "NUMERO_DOCUMENTO");
    }
    if (!numeros.isEmpty()) {
        avisar(QStringLiteral("A(s) nota(s) ") + numeros.join(QLatin1Char(','))
               + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                "Autorizadas ou Canceladas! "));
        ui::Abort();
    }
    if (contador == 0) {
        avisar(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        ui::Abort();
    }
}

void gerenciaExportacao(TF_eDoc_Nativo& j, db::Query* query, const QString& caminho)
{
    // The selection check leaves the cursor at the end, so the walk below starts again from
    // First().
    if (!temLinhas(query))
        return;
    // The NF-e export reads the selection again and writes all of it; the walk then ends.
    for (query->First(); !query->Eof(); query->Next()) {
        // The active tab picks the document and the column with its XML. NFS-e has no branch here:
        // it falls to ExportarXmlNFe, which tests for that tab itself.
        if (j.abaMDFeAtiva())
            ExportarXmlMDFe(j, campo(query, "CHAVE_ACESSO"), caminho, campo(query, "ARQUIVO_MDFE"));
        else if (j.abaCTeAtiva())
            ExportarXmlCTe(j, campo(query, "CHAVE_ACESSO"), caminho, campo(query, "ARQUIVO_CTE"));
        else
            ExportarXmlNFe(j, campo(query, "CHAVE_ACESSO"), caminho, query->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
    }
}

void ExportarXmlCTe(TF_eDoc_Nativo& j, const QString& chave, const QString& caminho, const QString& xml)
{
    exportarDocumento(j, chave, caminho, xml);
}

void ExportarXmlMDFe(TF_eDoc_Nativo& j, const QString& chave, const QString& caminho, const QString& xml)
{
    exportarDocumento(j, chave, caminho, xml);
}

// The NFS-e is fetched through the manager for the note given by idNotaFiscal. On the NF-e tab the
// XML comes from the selected rows, so neither the key nor the id is used.
void ExportarXmlNFe(TF_eDoc_Nativo& j, const QString&, const QString& caminho, double idNotaFiscal)
{
    try {
        j.exibirLog(QStringLiteral("Recuperando XML"), kCorLogProgresso);
        if (j.abaNFSeAtiva()) {
            db::Query Q_cancelamento;
            Q_cancelamento.SetDatabase(&frame::Data_Base());
            Q_cancelamento.SQL().setLines({QStringLiteral("SELECT DATA_EMISSAO, NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL"),
                                           QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")});
            Q_cancelamento.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
            Q_cancelamento.Open();
            const QString data = campo(&Q_cancelamento, "DATA_EMISSAO");
            // The same date and the same number serve as both ends of the range, which narrows the
            // request to this note.
            const QString numero = campo(&Q_cancelamento, "NUMERO_DOCUMENTO");
            // The note's own number and the company's city, not fixed values.
            const QString endereco = j.managerConfigurado().nfseExportaXml(
                data, data, numero, numero, QStringLiteral("EMISSAO"), parametro(j, "CIDADE"), QStringLiteral("1"),
                parametro(j, "CNPJ"));
            // The answer is expected to be an address, so it is checked before being used for the
            // download.
            j.managerConfigurado().validaException(endereco);
            const QString arquivo = QDir(caminho).filePath(numero + QStringLiteral(".xml"));
            baixarArquivo(endereco, arquivo);
            gravarBytes(arquivo, QString::fromUtf8(lerBytes(arquivo)).toUtf8());
        } else {
            db::Query* sel = j.selecionarNFe();
            for (sel->First(); !sel->Eof(); sel->Next()) {
                const QString xml = campo(sel, "ARQUIVO_NFE");
                // Notes are checked and written one at a time: if the third is rejected by an
                // exception, the files of the first two are already in the folder.
                j.managerConfigurado().validaException(xml);
                gravarBytes(caminho + QStringLiteral("/") + campo(sel, "CHAVE_ACESSO") + QStringLiteral(".xml"), xml.toUtf8());
            }
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Unlike the CT-e and MDF-e exports, this one passes true for the extra buttons.
        falhaExportacao(j, e, true);
    }
}

// Export reads the XML already stored in TALVO_FIS.MDE_XMLNFE and needs no manager; viewing and
// printing ask the manager for the document by its key.
void ProcessarNotaDestinada(TF_eDoc_Nativo& j)
{
    j.RichProgresso->clear();
    db::Query* nota = j.Q_NotasDestinadas;
    const QString chave = campo(nota, "CHAVE_ACESSO_NFE");
    if (j.vTipo == QLatin1String("Exportar")) {
        db::Query Q_XMLMDeExportados;
        Q_XMLMDeExportados.SetDatabase(&frame::Data_Base());
        Q_XMLMDeExportados.SQL().setLines({QStringLiteral("SELECT CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML"),
                                           QStringLiteral("  FROM TALVO_FIS.MDE_XMLNFE"),
                                           QStringLiteral(" WHERE CHAVE = :CHAVE"),
                                           QStringLiteral("   AND ARQUIVO_XML IS NOT NULL")});
        Q_XMLMDeExportados.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
        Q_XMLMDeExportados.Open();
        // Rows without XML are filtered out by the query, so a note known only by its key also
        // ends here, with a line in the log instead of a file dialog.
        if (Q_XMLMDeExportados.IsEmpty()) {
            j.exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), kCorLogErro);
            return;
        }
        ui::FileDialog SalvarXMLDFe(ui::FileRequest::Save, &j);
        SalvarXMLDFe.setFilter(QStringLiteral("Xml Files (.xml)|.xml"));
        SalvarXMLDFe.setFileName(campo(&Q_XMLMDeExportados, "ARQUIVO_ZIP_NOME") + QStringLiteral(".xml"));
        if (!SalvarXMLDFe.Execute())
            return;
        gravarBytes(SalvarXMLDFe.FileName(), campo(&Q_XMLMDeExportados, "ARQUIVO_XML").toUtf8());
        j.exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), kCorLogSucesso);
        return;
    }
    const QString especie = campo(nota, "ESPECIE").toUpper();
    const bool nfe = especie == QLatin1String("NFE");
    // Only NF-e and CT-e have manager requests; another kind ends without a message.
    if (!nfe && especie != QLatin1String("CTE"))
        return;
    // Checked before the key goes into the request and into the name of the temporary PDF.
    if (!chaveArquivoValida(chave))
        throw std::runtime_error((QStringLiteral("Chave de acesso inválida: ") + chave).toStdString());
    j.exibirLog(QStringLiteral("Buscando documento eletrônico..."), kCorLogProgresso);
    j.exibirLog((nfe ? QStringLiteral("Realizando download da NF-e ") : QStringLiteral("Realizando download da CT-e "))
                    + campo(nota, "NOTA_ENTRADA") + QStringLiteral(" ..."),
                kCorLogProgresso);
    // Shared by viewing and printing. A failed answer goes to the log in red and the abort ends
    // the processing, so neither the download nor the "printed" message follows.
    auto pedir = [&j](const QString& caminho) {
        const QString resposta = j.managerConfigurado().get(caminho);
        if (temExcecao(resposta)) {
            j.exibirLog(resposta, kCorLogErro);
            ui::Abort();
        }
        return resposta;
    };
    if (j.vTipo == QLatin1String("Visualizar")) {
        const QString resposta = pedir(nfe ? CaminhoVisualizaNFeDestinada(chave) : CaminhoVisualizaCTeDestinado(chave));
        const QString arquivo = j.pastaArquivosTemporarios() + chave + QStringLiteral(".pdf");
        baixarDocumento(resposta, arquivo);
        j.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), kCorLogSucesso);
        // A single file still goes through MesclaPDF, which takes the time-stamped output name;
        // its result is what gets opened.
        frame::AbreArquivo(frame::MesclaPDF(
            {arquivo}, (nfe ? QStringLiteral("Danfe") : QStringLiteral("Dactes")) + carimbo() + QStringLiteral(".pdf")));
    } else if (j.vTipo == QLatin1String("Imprimir")) {
        // The answer is only tested for failure. An empty printer name goes with the request.
        pedir(nfe ? CaminhoImprimeNFeDestinada(chave, QString()) : CaminhoImprimeCTeDestinado(chave));
        ui::MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), ui::mtInformation, {ui::mbOK});
    }
}

// Fills the slots through which the window reaches this code; the window's buttons depend on it
// having run.
void registrarEmailExportacaoNativa()
{
    // The check returns true when the selection passes; a refusal leaves through the abort instead
    // of returning false.
    familiaNFe().verificaReenvioEmail = [](TF_eDoc_Nativo& j, db::Query* sel) {
        verificaSelecaoReenviarEmail(j, sel, false);
        return true;
    };
    familiaNFe().reenviarEmail = [](TF_eDoc_Nativo& j, db::Query* sel) { gerenciaReenvioemails(j, sel, false); };
    familiaNFe().verificaExportacao = [](TF_eDoc_Nativo& j, db::Query* sel) {
        verificaSelecaoExportaXml(j, sel);
        return true;
    };
    // The three families share one function, because gerenciaExportacao looks at the active tab to
    // choose the document.
    for (OperacoesFamiliaNativa* f : {&familiaNFe(), &familiaCTe(), &familiaMDFe()})
        f->exportar = [](TF_eDoc_Nativo& j, db::Query* sel, const QString& pasta) { gerenciaExportacao(j, sel, pasta); };
    passosNativos().ProcessarNotaDestinada = [](TF_eDoc_Nativo& j) { ProcessarNotaDestinada(j); };
}

} // namespace talvo::edoc::nativo
