#pragma once
// The goods-return wizard: records the return of goods of an invoiced order and
// leads through what follows by kind of return (collection instruction, settlement,
// receivable or payable title, replacement order, transfer of the dispatched boxes).
// It reads the return of the host's goods-return window (plugin::ReturnContext) and
// writes back the return id and whether the user finished.

#include "platform/dataaware/Controls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Form.h"

#include <QStackedWidget>

#include <array>
#include <functional>

namespace talvo::invoicing {

// What the wizard hands the collection-instruction window.
struct InstrucaoDevolucao {
    QString sqlTitulos;       // the context's titles statement
    double pedido = 0;        // its SEQUENCIAL_PEDIDO
    QVariant codigoInstrucao; // preset instruction code; Null: none
    QString descricaoInstrucao;
    bool integral = false;    // the integral-return page: fewer controls locked
    double idDevolucao = 0;   // the return the instructions are related to
};

// What the wizard hands the settlement window.
struct LiquidacaoDevolucao {
    double cliente = 0;
    QString razaoSocial;
    bool integral = false;    // settled with net and gross value 0, no accounts
    QString sqlTitulos;       // the returns form's open-titles statement
};

class TF_DevolucaoMercadoriaAssistente : public ui::Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoriaAssistente(QWidget* parent = nullptr);

    // Pages of Notebook1.
    enum Pagina {
        pgAtualiza = 0, pgInstrucaoAbatimento = 1, pgInstrucaoIntegral = 2, pgBaixa = 3, pgPedido = 4,
        pgInstrucao = 5, pgMotivo = 6, pgTituloReceber = 7, pgCaixas = 8, pgInstrucaoPagar = 9,
        pgPedidoAbatimento = 10, pgEscolha = 11
    };

    QStackedWidget* Notebook1;
    std::array<dataaware::TSpeedButton*, 12> B_Voltar{};   // "< &Voltar" (none on page 6)
    std::array<dataaware::TSpeedButton*, 12> B_Avancar{};  // forward or finish
    std::array<dataaware::TSpeedButton*, 12> B_Cancelar{};
    // Page 6: the reason of the return.
    dataaware::TEdit* edtMotivo;
    dataaware::TSpeedButton* b_motivo;
    dataaware::TSpeedButton* b_manutencaoMotivo;
    dataaware::TLabel* lbMotivo;
    // Page 0.
    dataaware::TSpeedButton* b_atualiza;
    // Instruction buttons of pages 1, 2, 5 and 9; the payable button of page 9.
    dataaware::TSpeedButton* b_instrucao1;
    dataaware::TSpeedButton* b_instrucao2;
    dataaware::TSpeedButton* b_instrucao5;
    dataaware::TSpeedButton* b_instrucao9;
    dataaware::TSpeedButton* b_tituloPagar9;
    dataaware::TSpeedButton* b_baixa;          // page 3
    dataaware::TSpeedButton* b_gerarPedido;    // page 4
    dataaware::TSpeedButton* b_tituloReceber;  // page 7
    dataaware::TSpeedButton* b_exportacao;     // page 8
    dataaware::TSpeedButton* b_exportacaoManual;
    dataaware::TEdit* edtPedidoAbatimento;     // page 10
    dataaware::TSpeedButton* b_pedidoAbatimento;
    dataaware::TRadioGroup* rgOpcao;           // page 11: "Instrução" / "Título a Pagar"

    db::StoredProc* StoredProc1;
    db::Query* Q_PedidoAgrupado;
    db::Query* Q_Verifica_Categoria;
    db::Query* Q_ValidaPedido;
    db::Query* Q_Pedido;                    // the replacement order the order entry edits

    double pedido = 0;                      // the replacement order
    double sequencial_pedido_abatimento = 0;
    QString tipo_devolucao;
    bool atualiza_item = false;
    bool titulo_devolucao = false;
    double gerou_titulo = 0;
    int v_controla_numeracao_pedido = 0;

    // A new replacement order of the return's company: its number from the company's
    // order sequence into `pedido`, and its occurrence row when the numbering is controlled.
    void NumeraNovoPedido();

    // The windows of other areas the steps open. Each runs modally and returns when
    // its window closes; an empty one is skipped (the step's buttons still switch).
    std::function<void(const InstrucaoDevolucao&)> AbreInstrucao;
    std::function<void(const LiquidacaoDevolucao&)> AbreLiquidacao;
    std::function<void(TF_DevolucaoMercadoriaAssistente&)> AbreTituloReceber;
    // Returns sequencial_titulo_pagar of the saved title, 0 when none was saved.
    std::function<double(double empresa, double favorecido, double valor)> AbreTituloPagar;
    std::function<void(TF_DevolucaoMercadoriaAssistente&)> AbrePedido;
    // The box-transfer window shown with the two orders preset.
    std::function<void(double origem, double destino)> AbreTransferencia;
    std::function<void()> AbreExportacaoManual;

    // The return context; the wizard is not shown without one.
    plugin::ReturnContext* contexto() const { return contexto_; }
    void setContexto(plugin::ReturnContext* c) { contexto_ = c; }

    // Handlers, in the order of the pages.
    void FormShow();
    void MotivoExit();
    void b_motivoClick();
    void b_atualizaClick();
    void InstrucaoClick(int pagina);
    void b_baixaClick();
    void b_gerarPedidoClick();
    void b_tituloReceberClick();
    void TituloPagar(int pagina);
    void b_exportacaoClick();
    void b_exportacaoManualClick();
    void PedidoAbatimentoExit();
    void b_pedidoAbatimentoClick();
    void AvancarClick(int pagina);
    void VoltarClick(int pagina);
    void CancelarClick(int pagina);

    int paginaAtual() const { return Notebook1->currentIndex(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int tipo() const { return contexto_->tipoDevolucao; }
    bool integral() const { return contexto_->abrangencia == 1; }
    void mostra(int pagina) { Notebook1->setCurrentIndex(pagina); }
    void concluir();
    // The grouped order and its invoice for the returned order; false when there is none.
    bool pedidoAgrupado(double& pedidoGrupo, double& notaGrupo);
    double pedidoDosTitulos();
    QVariant instrucaoPreset(bool paginaIntegral) const;
    double representantePedido() const;

    plugin::ReturnContext* contexto_ = nullptr;
};

} // namespace talvo::invoicing
