#pragma once
// The CT-e tab's routines on the manager window, over what they use of it; the window's
// members of the same names call them (its tab set-up and the CT-e road's set-up stay in
// the window, U_eDocJanelaCTe.cpp).

#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocCTeTX2.h"

#include <QString>

#include <memory>
#include <vector>

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class TcxGridDBTableView;
}

namespace talvo::edoc {

class GradeSelecao;
class JanelaGerenciador;

// The select-all, clear and invert buttons over a CT-e grid and its list.
std::shared_ptr<GradeSelecao> criarGradeCTe(dataaware::TcxGridDBTableView* grade, db::Query* lista);

namespace paginaCTe {

// The ticked CT-e of the CT-e tab (or, without it, of the trip tab) into key 1, and the
// window's chosen set opened on them.
db::Query* selecionarCTe(JanelaGerenciador& janela);
// The CT-e of `selecao` ticked again in the list reopened after a run; a failure is a log line.
void remarcarSelecaoCTe(JanelaGerenciador& janela, const std::vector<CTeSelecionado>& selecao);
void consultarStatusServicoCTe(JanelaGerenciador& janela);
void alterarModoCTe(JanelaGerenciador& janela, const QString& texto);
// The manager's CT-e mode at show time ("NORMAL", "CONTINGENCIA").
QString retornaModoCTe(JanelaGerenciador& janela);
void carregarModoAtualAbas(JanelaGerenciador& janela);
// The grid's ticked CT-e into key 1 and the chosen set; what the last one enables.
BotoesCTeMarcado marcarCTeNaGrade(JanelaGerenciador& janela, dataaware::TcxGridDBTableView* grade);

} // namespace paginaCTe

} // namespace talvo::edoc
