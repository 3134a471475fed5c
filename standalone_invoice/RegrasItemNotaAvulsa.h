#pragma once
// Checks of a stand-alone invoice item before its row is posted, without a window:
// the items list looks up what they need (descriptions, nature, cost object, stock
// rows ...) and asks for the first refusal, in the order the user meets them.

#include <QString>

#include <functional>
#include <optional>

namespace talvo::standalone_invoice {

// How a refusal is shown.
enum class FormaMensagem {
    CaixaAtencao, // message box, caption "Atenção", error icon
    Erro,         // error dialog
    Aviso,        // warning dialog
    Nenhuma,      // the check has shown its own message
};

struct RecusaItem {
    QString mensagem;
    FormaMensagem forma = FormaMensagem::Erro;
    QString campo;  // the item editor's control that takes the focus; empty: none
    QString pagina; // the page made active first; empty: none
};

// The nature of operation against the states of the company and of the recipient
// ('EX' abroad); empty when it may be used.
QString RecusaNaturezaOperacao(bool existe, const QString& tipoNatureza, const QString& ufEmpresa,
                               const QString& ufDestinatario);

// What the checks read, looked up by the caller.
struct FatosItem {
    bool notaServicoEletronica = false;
    bool paginaImpostosVisivel = true; // tsImpostos
    bool paginaIvaVisivel = false;     // tsIVA
    double icmsDiferido = 0;
    QString descricaoSituacaoIcms;     // empty: missing or unknown
    QString descricaoSituacaoIpi;
    // Nature of operation: checked only when informed.
    bool naturezaInformada = false;
    bool naturezaExiste = false;
    QString tipoNatureza, ufEmpresa, ufDestinatario;
    // Fixed assets, only when the asset pages are in use.
    bool controlePatrimonial = false;
    bool objetoCustoInformado = false, objetoCustoAtivo = false;
    bool tipoBaixaInformado = false, tipoBaixaDeTransferencia = false;
    QString operacaoControlePatrimonial;
    // The editor's own product check, which shows its message: asked only when the
    // checks before it pass. Empty: passes.
    std::function<bool()> produtoServicoValido;
    // PIS/COFINS situations.
    QString situacaoPis, situacaoCofins;
    bool situacaoPisCadastrada = false;
    QString metodoPisCofins;
    // Fuel and warehouse.
    QString tipo = QStringLiteral("P");
    bool cfopCombustivel = false, produtoComCodigoAnp = false;
    double codigoAlmoxarifado = 0;
    bool estoqueDoMaterial = false;
    // Linked assets against the quantity.
    int quantidadeBens = 0;
    double quantidade = 0;
};

// The first check the item fails, or nothing.
std::optional<RecusaItem> VerificaItemAntesGravar(const FatosItem& f);

} // namespace talvo::standalone_invoice
