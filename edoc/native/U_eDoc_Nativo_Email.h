#pragma once
// The native window's mail of an NF-e to its recipient: the XML and the DANFE to every
// invoice address ('FA') of the recipient, on the issuing company's SMTP account. The
// resend button logs every step; the mail after an authorisation runs silently.
// The XML export of the export button and the incoming notes of the DFe view.

#include <QString>
#include <QStringList>

namespace talvo::db {
class Query;
}
namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// Q_email: the recipient's 'FA' addresses with the company's SMTP settings.
QStringList ConsultaEmail();

// Refuses (warning and silent abort) a selection, walked from its current row, that is
// empty or holds a note neither authorised nor cancelled. Does nothing after an authorisation.
void verificaSelecaoReenviarEmail(TF_eDoc_Nativo& janela, db::Query* query, bool pEnviandoAposAutorizacao);
void gerenciaReenvioemails(TF_eDoc_Nativo& janela, db::Query* query, bool pEnviandoAposAutorizacao);
void EnviarEmailNFe(TF_eDoc_Nativo& janela, const QString& chave, bool registrar, const QStringList& xml,
                    int codigoEmpresa, const QString& nome, const QString& numero, double idEntidade);

// Only a checked key (44 digits) names a file.
bool chaveArquivoValida(const QString& chave);

// ---- XML export
void verificaSelecaoExportaXml(TF_eDoc_Nativo& janela, db::Query* query);
void gerenciaExportacao(TF_eDoc_Nativo& janela, db::Query* query, const QString& caminho);
void ExportarXmlNFe(TF_eDoc_Nativo& janela, const QString& chave, const QString& caminho, double idNotaFiscal);
void ExportarXmlCTe(TF_eDoc_Nativo& janela, const QString& chave, const QString& caminho, const QString& xml);
void ExportarXmlMDFe(TF_eDoc_Nativo& janela, const QString& chave, const QString& caminho, const QString& xml);
// The incoming note of the DFe view by the window's vTipo: "Exportar", "Visualizar", "Imprimir".
void ProcessarNotaDestinada(TF_eDoc_Nativo& janela);

// The manager's print and view requests of an incoming note.
QString CaminhoVisualizaNFeDestinada(const QString& chave);
QString CaminhoImprimeNFeDestinada(const QString& chave, const QString& impressora);
QString CaminhoVisualizaCTeDestinado(const QString& chave);
QString CaminhoImprimeCTeDestinado(const QString& chave);

// Fills the mail and export entries of the native window's families and the DFe step.
void registrarEmailExportacaoNativa();

} // namespace talvo::edoc::nativo
