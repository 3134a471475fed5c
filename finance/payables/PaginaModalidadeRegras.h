#pragma once
// Which page, sub-page, panels, captions and enabled fields of the payment modality
// editor fit a modality row, written as tables per paying bank and payment-form code.
// The rules answer with the effects by control name; the editor applies them to its
// controls. Nothing here knows a widget.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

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

} // namespace talvo::finance::payables
