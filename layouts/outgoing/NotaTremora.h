#pragma once
// The Tremora firm's main outgoing form as both its plants print it: the second plant's
// form sits lower on the sheet, holds one item row fewer, has its own item columns and
// footer, and prints the plant's new address on its shipments. The defaults are the first
// plant's.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

namespace talvo::plugin {
class PrintForm;
}
namespace talvo::textprint {
class TRDprint;
}
namespace talvo::db {
class Field;
class Query;
}

namespace talvo::layouts {

struct PlantaTremora {
    QString programa = QStringLiteral("/*PRG#6197*/");
    // Set up for 96 columns, the form's cells reach this column.
    int colunas = 157;
    bool gerenciador = false;
    // The printer's set-up dialog once the invoice's job opens.
    bool configura = false;
    // Item rows of a sheet, one fewer once a carried total has been printed.
    int itens = 14;
    // Header and items: rows below the first plant's; the "XX" cell and the district column.
    int desceCabecalho = 0;
    int linhaXX = 4, colunaXX = 106, colunaBairro = 90;
    // Net weight, classification, tax situation, unit, quantity, unit price, total, ICMS rate.
    std::array<int, 8> colunasItem{58, 70, 75, 81, 87, 100, 120, 136};
    // The observations print only when the products' total differs from the ICMS base.
    bool observacaoSoComReducao = true;
    // Observations, totals, carrier and the summary blocks: rows below the first plant's.
    int desceBlocos = 0;
    // The guideline block's last row (one fewer on a carried invoice), where the domestic
    // block ends.
    int fimPauta = 56;
    // Export client: rows of the order's note, the exchange-rate row, where the block ends.
    int linhasNotaExterior = 3, linhaCotacao = 53, fimExterior = 58;
    // The last sheet's count: 0, on the row the block ended with the classification list
    // below it; otherwise this row, with the list on the row the block ended.
    int linhaFolha = 0;
    int linhaFolhaContinua = 56;
    // Footer: customer row, column and width, total column and its label on the last sheet,
    // the number's row and the delivery place's row.
    int linhaCliente = 61, colunaCliente = 30, larguraCliente = 60, colunaTotal = 95;
    QString rotuloTotal = QStringLiteral("Valor Total: ");
    int linhaNumero = 62, linhaEntrega = 62;
    // Lines an NS shipment of category 99 prints under the ICMS summary instead of the
    // guideline block; unset, it prints the block.
    std::function<QStringList(const QVariant& empresa)> linhasRemessa;
};

// The firm's ICMS summary under its title (row, column) when the parameters give no base
// percentage; `linha` ends on its last row.
void ResumoIcms(plugin::PrintForm& forma, textprint::TRDprint& rd, const QVariant& sequencialNota, int linhaTitulo,
                int colunaTitulo, int& linha);
// The guideline block: its heading on row `primeira` (one further down when `linha`, the
// summary's last row, is that row), then a row for each item whose guideline price is above
// its unit price, up to row `ultima`.
void PautaFiscal(plugin::PrintForm& forma, textprint::TRDprint& rd, db::Query& itens, const QVariant& sequencialPedido,
                 const QString& programa, int primeira, int ultima, int& linha);

// What both of the firm's forms read of the window: its printer, the invoices of the
// selection and their items.
class FormularioTremora {
protected:
    explicit FormularioTremora(plugin::PrintForm& forma);
    // The job's sheets (66 lines at six a inch, 20 cpi), then each invoice of the selection
    // through `nota`.
    void imprimeNotas(int colunas, bool gerenciador, const std::function<void()>& nota);

    QString texto(const char* campo) const;
    double valor(const char* campo) const;
    QVariant bruto(const char* campo) const;
    db::Field* item(const char* campo) const;
    // The invoice's form number, and an amount of the invoice as the forms print it.
    QString numero() const;
    QString montante(const char* campo) const;
    // The invoice's distinct classifications (code and NCM), open, and its items reread with
    // the meat plants' item statement.
    std::unique_ptr<db::Query> abreItens(const QString& programa);
    // The line under the items that lists every NCM of the invoice.
    void linhaNcm(db::Query& ncm, int linha);
    // An export invoice's exchange rate of its order's containers, on row `linha`.
    void cotacao(const QString& programa, int linha);
    // Every print marks the invoice printed with its company's series and stamps the
    // order's print date; a company without a series stops the run before the update.
    void atualiza(const QString& programa);

    plugin::PrintForm& forma_;
    textprint::TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    int paginas_ = 0;
};

// Every invoice of the selection on the plant's form, each on the printer port of its
// billing type.
void ImprimeNotaTremora(plugin::PrintForm& forma, const PlantaTremora& planta);

} // namespace talvo::layouts
