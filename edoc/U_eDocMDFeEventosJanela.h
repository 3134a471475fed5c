#pragma once
// The MDF-e page's own routines on the manager window, over what they use of it; the
// window's members of the same names (and its buttons) call them. The checks warn and
// abort silently; they answer true when the run may go on.

#include <QString>

class QWidget;

namespace talvo::edoc {
class JanelaGerenciador;
}

namespace talvo::edoc::paginaMDFe {

bool verificaSelecaoCancelamentoMDFe(JanelaGerenciador& janela);
void gerenciaCancelamentoMDFe(JanelaGerenciador& janela);
// Encerra, on the MDF-e page only.
void encerrarFacade(JanelaGerenciador& janela);
void inserirCondutorMDFe(JanelaGerenciador& janela);
// The observation editor over the first chosen MDF-e.
void observacaoMDFe(JanelaGerenciador& janela);
bool verificaSelecaoReenviarEmailMDFe(JanelaGerenciador& janela);
// The e-mail of every chosen MDF-e, one post per billing address.
void reenviarEmailMDFe(JanelaGerenciador& janela);
bool verificaSelecaoExportaXMLMDFe(JanelaGerenciador& janela);
// The XML of every chosen MDF-e into the folder; the first failure ends the export.
void exportarXMLMDFe(JanelaGerenciador& janela, const QString& pasta);
// The MDF-e branches of Cancela, Reenvia Email and Exporta XML: check, question, run.
void cancelarMDFeFacade(JanelaGerenciador& janela);
void reenviarEmailMDFeFacade(JanelaGerenciador& janela);
void exportarXMLMDFeFacade(JanelaGerenciador& janela);
// The shared cancellation dialog over no note (its reader-order panels belong to outgoing
// notes): the justification typed and whether it was confirmed.
bool dialogoCancelamentoMDFe(QWidget* dono, QString& justificativa);

} // namespace talvo::edoc::paginaMDFe
