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

#include <initializer_list>
#include <memory>
#include <utility>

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

// Q_DanfeConferenciaNFSe: the service notes under key 5 that have service items, each
// with its services' total and the INSS, IRRF and ISS retained on them.
QStringList ConsultaConferenciaNFSe();

// A note still unknown to the authority under normal emission: it can only be conferred.
bool notaDeConferencia(const QString& situacao, int formaEmissao);

// The refusal of the conference preview when the last selected note is cancelled and its
// company prints no stripe; empty when the preview may go on.
QString recusaConferenciaCancelada(int tarjaCancelada, const QString& situacaoUltima);

// The conference DANFE with the three caption labels set for the last selected note
// ("Documento para Conferência", or "Documento Cancelado" for a cancelled one).
std::unique_ptr<report::Report> RelatorioConferencia(DadosDanfeNFe& dados, const QImage& logo,
                                                     const QString& situacaoUltima);

// The service notes' conference page: notes from ConsultaConferenciaNFSe, their
// instalments in the group header and their items in the detail band; the captions stay
// "Documento para Conferência".
std::unique_ptr<report::Report> RelatorioNFSe(DadosDanfeNFe& dados, const QImage& logo);

// The manager's path of an NFS-e's printed document (the reply names its address).
QString CaminhoImprimeNFSe(const QString& cidade, const QString& numero, const QString& serie, const QString& chave);

// "a=1&b=" with every value percent-encoded (an empty value keeps its "=").
QString parametrosUrl(std::initializer_list<std::pair<const char*, QString>> itens);

// Only an http(s) address named by the manager is downloaded.
bool enderecoDocumentoAceito(const QString& endereco);

// A downloaded document is opened or printed only when it is a PDF.
bool conteudoPdf(const QByteArray& conteudo);

// "Danfe" + ddmmyyyyhhmmss + ".pdf": a new name every second, so previews keep apart.
QString NomeArquivoMesclado(const QDateTime& quando);

// Downloads the document the manager named into `destino`: only an http(s) address, and
// only a PDF is kept (anything else is deleted and raises).
void baixarDocumento(const QString& endereco, const QString& destino);
// The same for a file of any kind (the exported XML).
void baixarArquivo(const QString& endereco, const QString& destino);

// The window's parts the print and preview share.
QString cidadeDaEmpresa(TF_eDoc_Nativo& janela);
// The three row sets of the notes under key 5; false when no note is there.
bool carregarDadosConferencia(DadosDanfeNFe& dados);
bool carregarDadosConferenciaNFSe(DadosDanfeNFe& dados);

} // namespace talvo::edoc::nativo
