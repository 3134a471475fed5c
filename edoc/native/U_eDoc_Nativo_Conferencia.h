#pragma once
// The native window's preview of NF-e and NFS-e: the notes the authority has not
// received yet (typed under normal emission) go to the conference DANFE under key 5,
// the others get their official document (DANFE, DANFCE or the manager's NFS-e PDF),
// merged into one file. These are the widget-free rules and statements; the window
// runs them.

#include "edoc/U_NFe_Danfe.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// The window's preview button: the NFS-e tab previews its service notes, the CT-e and
// MDF-e tabs have their own previews, every other tab its NF-e. Errors are logged in red.
void previewFacade(TF_eDoc_Nativo& janela);
void VisualizarNFe(TF_eDoc_Nativo& janela);
void VisualizarNFSe(TF_eDoc_Nativo& janela);

// Q_DanfeConferencia, Q_DanfeConferenciaItem and Q_DanfeConferenciaFatura over the notes
// under key 5, in the columns the conference DANFE reads.
QStringList ConsultaConferenciaNotas();
QStringList ConsultaConferenciaItens();
QStringList ConsultaConferenciaFaturas();

// A note still unknown to the authority under normal emission: it can only be conferred.
bool notaDeConferencia(const QString& situacao, int formaEmissao);

// The refusal of the conference preview when the last selected note is cancelled and its
// company prints no stripe; empty when the preview may go on.
QString recusaConferenciaCancelada(int tarjaCancelada, const QString& situacaoUltima);

// The conference DANFE with the three caption labels set for the last selected note
// ("Documento para Conferência", or "Documento Cancelado" for a cancelled one).
std::unique_ptr<report::Report> RelatorioConferencia(DadosDanfeNFe& dados, const QImage& logo,
                                                     const QString& situacaoUltima);

// The manager's path of an NFS-e's printed document (the reply names its address).
QString CaminhoImprimeNFSe(const QString& cidade, const QString& numero, const QString& serie, const QString& chave);

// Only an http(s) address named by the manager is downloaded.
bool enderecoDocumentoAceito(const QString& endereco);

// A downloaded document is opened or printed only when it is a PDF.
bool conteudoPdf(const QByteArray& conteudo);

// "Danfe" + ddmmyyyyhhmmss + ".pdf": a new name every second, so previews keep apart.
QString NomeArquivoMesclado(const QDateTime& quando);

} // namespace talvo::edoc::nativo
