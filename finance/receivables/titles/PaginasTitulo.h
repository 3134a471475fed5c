#pragma once
// The steps of the title editor's show that belong to its fields and pages (the
// look-ups, the current account, the amounts, the approval, the instructions, the
// bank slips, the commission) and the windows it opens (instalments, instructions,
// follow-up). The editor shell calls them through this interface; the pages
// implement it. The default does nothing, so that the shell stands on its own.

#include <QDate>
#include <QString>

#include <memory>

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class PaginasTitulo {
public:
    virtual ~PaginasTitulo() = default;

    // Look-ups and checks of the header fields.
    virtual void verifica_conta_contabil(TF_Titulo_Receber_Novo_Detalhe&, double /*codigo_empenho*/) {}
    virtual void DBEdit3Exit(TF_Titulo_Receber_Novo_Detalhe&) {}   // account item
    virtual void DBEdit30Exit(TF_Titulo_Receber_Novo_Detalhe&) {}  // company
    virtual void DBEdit11Exit(TF_Titulo_Receber_Novo_Detalhe&) {}  // local company
    // Current account.
    virtual void DBEdit27Enter(TF_Titulo_Receber_Novo_Detalhe&) {} // bank
    virtual void DBEdit27Exit(TF_Titulo_Receber_Novo_Detalhe&) {}
    virtual void ValidaContaCorrente(TF_Titulo_Receber_Novo_Detalhe&) {}
    // Amounts and currency.
    virtual void RegraDataDesconto(TF_Titulo_Receber_Novo_Detalhe&) {}
    virtual void ResumoMoedas(TF_Titulo_Receber_Novo_Detalhe&) {}
    virtual void MostraCifras(TF_Titulo_Receber_Novo_Detalhe&) {}
    // Approval display.
    virtual void MostraAprovacao(TF_Titulo_Receber_Novo_Detalhe&) {}
    // Instructions page locks.
    virtual void TravaDesconto(TF_Titulo_Receber_Novo_Detalhe&) {}
    virtual void TravaEmpresaLocal(TF_Titulo_Receber_Novo_Detalhe&) {}
    // Bank-slip buttons.
    virtual void RestringeBotoesBoleto(TF_Titulo_Receber_Novo_Detalhe&) {}
    // Commission page.
    virtual void RecolheComissaoConvertida(TF_Titulo_Receber_Novo_Detalhe&) {}
    // The step of the page that became active.
    virtual void PaginaAtiva(TF_Titulo_Receber_Novo_Detalhe&, int /*pagina*/) {}
    // The follow-up window, made anew at every showing.
    virtual void CriaAcompanhamento(TF_Titulo_Receber_Novo_Detalhe&) {}

    // The instalment window: shown modally with the title's original due date, value
    // and one instalment; answers its v_new_sequencial (0 when nothing was generated).
    virtual double GerarParcelas(TF_Titulo_Receber_Novo_Detalhe&, const QDate& /*vencimentoOriginal*/,
                                 double /*valor*/)
    {
        return 0;
    }
};

// The pages of this system's title editor: look-ups, account, amounts, approval,
// instructions, observations, comments and instalments.
std::unique_ptr<PaginasTitulo> NovasPaginasTitulo();

} // namespace talvo::finance
