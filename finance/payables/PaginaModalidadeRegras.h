#pragma once
// Which page, sub-page, panels, captions and enabled fields of the payment modality
// editor fit a modality row, written as tables per paying bank and payment-form code.
// The rules answer with the effects by control name; the editor applies them to its
// controls. Nothing here knows a widget.

#include "finance/payables/TituloPagarModalidade.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace talvo::finance::payables {

// What the page rules read of the row, the editor and the title.
struct EntradaPaginaModalidade {
    int banco = 0;          // CODIGO_BANCO_MODALIDADE
    QString leiautePagfor;  // "CNAB 240" selects the newer Bradesco page
    QString codigo;         // MODALIDADE_PAGAMENTO, compared exactly
    double pagamentoFgts = 0;
    bool inserindo = false;
    double codigoFavorecido = 0; // the title's registered favoured party (0: none)
    QString textoFormaSantander; // text of the Santander payment-form combo
    QString descricaoModalidade;
    QVariant codigoBancoFornecedor;
};

// The effects by control name; a control not named keeps its state.
struct EfeitosPaginaModalidade {
    // Page control -> sub-page made active.
    QMap<QString, QString> ativa;
    QMap<QString, bool> visivel; // panels, labels and sub-page tabs
    QMap<QString, bool> habilitado;
    QMap<QString, bool> editavel; // edits typeable (true) or read-only
    QMap<QString, QString> legenda; // captions of sub-pages and labels
    // Choice -> item (counted from 1) -> enabled.
    QMap<QString, QMap<int, bool>> itens;
    // Choice -> item chosen (counted from 1).
    QMap<QString, int> escolhido;
    QMap<QString, QVariant> campos; // row columns written
    bool atualizaGrid = false;      // the field grid refresh
    bool modoCodigoBarras = false;  // code entry by bar code
    bool verificaFilialSeCCVisivel = false; // Citibank branch check
    bool verificaBancoBoleto = false;       // the bill-bank exit check
};

// The paying bank's page tab (empty for a bank without a page).
QString PaginaDoBanco(int banco, const QString& leiautePagfor);
// Every bank page tab, in the order of the editor's tabs.
const QStringList& PaginasBanco();

// The sub-page rules of the fixed-list banks (1, 33, 341, 356, 409, 237 in both
// layouts, 745), with what the page configuration does before them (the Bradesco Pix
// sub-page and the Santander observation panel). Other banks: only that.
EfeitosPaginaModalidade RegrasPaginaBanco(const EntradaPaginaModalidade& e);

// The opening configuration of the older Bradesco page (`bradesco` true) or of the
// HSBC page, run once when the editor is shown.
EfeitosPaginaModalidade ConfiguracaoAberturaBradesco(const EntradaPaginaModalidade& e);
EfeitosPaginaModalidade ConfiguracaoAberturaHSBC(const EntradaPaginaModalidade& e);

// What the defaults of a new row read of the title (the list's current title) and of
// the company the Itaú payer comes from.
struct TituloPadroesModalidade {
    double codigoFavorecido = 0;
    QVariantMap campos; // RAZAO_SOCIAL_FORNECEDOR, TIPO_PESSOA_FORNECEDOR, CGC_FORNECEDOR, RAZAO_FAVORECIDO, ...
    bool temEmpresa = false;
    QString razaoEmpresa, tipoPessoaEmpresa, cgcEmpresa;
};

// The favoured, payer and drawer defaults the page configuration gives a row after
// the bank rules; `visivel` answers the current visibility of a panel or tab.
void AplicaPadroesPaginaModalidade(RegistroModalidade& r, int banco, const QString& leiautePagfor, bool inserindo,
                                   const TituloPadroesModalidade& t, const std::function<bool(const QString&)>& visivel);

// The Banrisul checks of the modality editor's save: the clearing choice (item 0 DOC,
// 1 TED, 2 PIX; -1 none) and the key-type choice (0-3 key types, 4 bank data; -1 none).
struct RecusaGravacao {
    QString mensagem, legenda;
};
std::optional<RecusaGravacao> ValidaGravacaoBanrisul(int banco, const QString& codigo, int camara, int tipoChave,
                                                     const QString& chave);

} // namespace talvo::finance::payables

namespace talvo::finance::payables {

// The field grid of the bill sub-pages: the layout choice of the paying bank's page
// (both Bradesco pages share one; empty for a bank without a grid).
QString EscolhaLayoutGrid(int banco);
// A column's value as the grid shows it: a floating-point column with "0.##" (null
// reads 0), any other its text, and a single blank for empty text.
QString ValorCampoGrid(const QVariant& valor, bool pontoFlutuante);
// The one-row select the grid is built from, its values bound.
QString sqlLinhaGridCampos();
// Q_Grid's text for `linhas` layout rows: one copy of `sqlLinha` per row joined by
// " UNION ALL ", each copy's parameters numbered by its row (DESCRICAO_CAMPO_1 ...).
QStringList sqlGridCampos(const QString& sqlLinha, int linhas);

} // namespace talvo::finance::payables
