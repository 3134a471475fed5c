#pragma once
// Imprime and Preview of the manager-mode window: documents the authority knows are
// printed by the document manager (on its printer, or as PDFs the window downloads,
// merges and opens or prints); the others go to the conference reports. Also the user's
// print preference (manager printing on or off, the chosen printer).

#include <QString>
#include <QStringList>

#include <functional>

namespace talvo::db {
class Query;
}
namespace talvo::report {
class Report;
}

namespace talvo::edoc {

class JanelaGerenciador;
class TF_eDoc;

void imprimeFacade(JanelaGerenciador& janela);
void previewFacade(JanelaGerenciador& janela);
void previewNFe(JanelaGerenciador& janela);
void previewNFSe(JanelaGerenciador& janela);
void previewCTe(JanelaGerenciador& janela);
void previewMDFe(JanelaGerenciador& janela);

// The NFS-e mails of the rows of `notas`, with the buttons off meanwhile.
void gerenciaEnvioemailsNFSe(JanelaGerenciador& janela, db::Query* notas);

// The preference.
void carregarPreferenciasUsuario(JanelaGerenciador& janela);
void CheckUtilizaImpressaoEdocClick(JanelaGerenciador& janela);
void ComboBoxImpressorasCloseUp(JanelaGerenciador& janela);
void gravarPreferenciasUsuario(JanelaGerenciador& janela);
// The printers of the list (";"-separated, blank ones dropped, trimmed) and the one to
// select for the stored name: the last equal one, else the first.
QStringList itensImpressoras(const QString& lista);
int indiceImpressora(const QString& lista, const QString& armazenada);
void carregarImpressoras(JanelaGerenciador& janela, const QString& lista, const QString& armazenada);
// The printer the requests name: the chosen one when manager printing is on and an item
// other than the first is chosen; else empty (the manager's default printer).
QString impressoraEscolhida(const JanelaGerenciador& janela);

// Where the stamped DANFE of a cancelled note is printed; tests put a recorder here.
// Empty: the report's printer.
extern std::function<void(report::Report&)> impressoraRelatorioEdoc;

// Hooks other parts of the window fill; unset, the step does nothing.
// The received-document action ("Imprimir", "Visualizar").
extern std::function<void(TF_eDoc&, const QString& tipo)> gerenciarNotaDestinadaImpressao;
// The chosen MDF-e (SITUACAO_MDFE, FORMA_EMISSAO, NUMERO_MDFE, CHAVE_ACESSO).
extern std::function<db::Query*(TF_eDoc&)> selecaoMDFePreview;
// The NFS-e tab's selection (Q_NFSeSelecionada); unset: the window's note selection.
extern std::function<db::Query*(TF_eDoc&)> selecaoNFSePreview;
// The window's NFS-e mail of one note.
extern std::function<void(TF_eDoc&, double idNotaFiscal, const QString& nomeDest, const QString& numero,
                          double idEntidadeDest)>
    reenviarEmailNFSe;

} // namespace talvo::edoc
