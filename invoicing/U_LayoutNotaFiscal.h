#pragma once
// The registry of graphical invoice layouts (TALVO_FIS.LAYOUT_NOTA_FISCAL): the list
// "Layout Nota Fiscal", the editor "Detalhes Layout Nota Fiscal" that names a layout
// and opens the designer on its template, kept in the LAYOUT column in the report
// engine's template format under the layout's description, which is how the printing
// windows find it.

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/RelatorioDataSet.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::report {
class Report;
}

namespace talvo::invoicing {

class TF_LayoutDesigner;

// A statement the printing window runs for a layout: its text and its parameters'
// names and types, in order.
struct ConsultaLayout {
    QStringList sql;
    std::vector<std::pair<QString, QMetaType::Type>> parametros;
};

// What the layouts read of the electronic-document window: its invoice header and
// item statements (Q_NotaFiscal, Q_ItemNota).
class ConsultasNotaFiscal {
public:
    virtual ~ConsultasNotaFiscal() = default;
    virtual ConsultaLayout NotaFiscal() const = 0;
    virtual ConsultaLayout ItemNota() const = 0;
};

// The electronic-document area registers how to reach its window's statements; until
// it does, the layouts use statements of their own over the outgoing notes.
using FabricaConsultasNotaFiscal = std::function<std::unique_ptr<ConsultasNotaFiscal>()>;
void RegistraConsultasNotaFiscal(FabricaConsultasNotaFiscal fabrica);
std::unique_ptr<ConsultasNotaFiscal> CriaConsultasNotaFiscal();

// False (after its message) when another layout has the same description: the
// template is stored and found under it.
bool DescricaoLayoutLivre(db::Database& db, const QString& descricao, double idLayout);

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(QWidget* parent = nullptr);
    ~TF_LayoutNotaFiscal() override;

    db::Query* Q_Layout;
    db::UpdateSQL* Upd_Layout;
    dataaware::DataSource* DS_Layout;
    dataaware::TDBGrid* DBGrid1;
    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;

    // Paper forms of the current printer (see U_LayoutFormulariosPapel.h).
    static void SetCustomForm(const QString& FormName, int ax, int ay);
    static void SetFormToPrinter(const QString& FormName);
};

class TF_LayoutNotaFiscalDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* lista);
    ~TF_LayoutNotaFiscalDetalhe() override;

    dataaware::DataSource* DS_Layout;
    dataaware::TDBEdit* DBEdit1;   // id
    dataaware::TDBEdit* DBEdit2;   // description
    QGroupBox* GroupLayout;
    dataaware::TSpeedButton* B_AbrirArquivo;

    // The template row by description, and the statements offered to the designer.
    db::Query* Q_Template;
    db::UpdateSQL* Upd_Template;
    db::Query* Q_NotaFiscal;
    db::Query* Q_ItemNota;
    db::Query* Q_Imprime_Comprovante_Retencao;

    std::unique_ptr<report::Report> Relatorio;
    // The data sources named after their pipelines, made for each opening.
    std::vector<std::pair<QString, std::unique_ptr<framework::RelatorioDataSet>>> FontesDados;
    TF_LayoutDesigner* Designer = nullptr;

    void FormShow(QObject* Sender) override;
    // A description already used by another layout is refused.
    void Grava() override;
    void B_AbrirArquivoClick();

    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    void LoadReport();
    // Shows the designer modally; `antesDeMostrar` lets the tests drive it.
    void DesignReport();
    // The designer's save: the template into LAYOUT of the row found by the name.
    void SalvaTemplate();

    std::function<void(TF_LayoutDesigner&)> antesDeMostrar;

private:
    TF_LayoutNotaFiscal* lista_;
};

} // namespace talvo::invoicing
