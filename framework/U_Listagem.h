#pragma once
// The conference listings built at run time from a grid: one report column per grid
// column, in grid order, each a bold caption over the field's text. A column that no
// longer fits turns the page to landscape once; one that does not fit even then is
// left out. TF_Listagem builds from a first-generation grid (visible columns only).

#include "framework/U_Preview.h"
#include "framework/RelatorioDataSet.h"
#include "framework/U_Relatorio_Default.h"
#include "platform/dataaware/DBGrid.h"

#include <memory>
#include <vector>

namespace talvo::framework {

// One grid column as the listing takes it.
struct ColunaListagem {
    QString titulo;
    QString campo;
    double larguraPixels = 64;
    report::HAlign alinhamentoTitulo = report::HAlign::Left;
    report::HAlign alinhamentoTexto = report::HAlign::Left;
};

// Adds the columns to the two bands of a listing (see the rules above); answers the
// fields of the columns placed.
QStringList montaColunasListagem(RelatorioPadrao& relatorio, report::Band& cabecalho, report::Band& detalhe,
                                 const std::vector<ColunaListagem>& colunas);

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    void CriaRelatorio(dataaware::TDBGrid* Grid);

private:
    RelatorioDataSet dados_;
};

extern TF_Listagem* F_Listagem;

// The list windows' conference print: a listing of the grid under the title, printed
// and freed; the form variable names it only while it prints.
template <typename Listagem, typename Grade>
void imprimeListagem(Listagem*& variavel, Grade* grade, const QString& titulo)
{
    std::unique_ptr<Listagem> listagem(variavel = new Listagem);
    struct Limpa {
        Listagem*& v;
        ~Limpa() { v = nullptr; }
    } limpa{variavel};
    listagem->CriaRelatorio(grade);
    listagem->QRLabel1->text = titulo;
    // The listing's own preview, whatever the library's screen for other reports.
    auto visualizacao = std::make_unique<TF_Preview>();
    visualizacao->ComoVisualizacaoDeListagem();
    visualizacao->Execute(*listagem);
}

} // namespace talvo::framework
