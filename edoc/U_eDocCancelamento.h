#pragma once
// The cancellation dialog both electronic-document windows open: the justification for
// the tax authority and, for notes of a load list whose order was shipped by barcode
// reader, the commercial reason, the closed physical reception of the returned goods
// or the destination order the dispatched boxes move to. TF_eDocCancelamentoBase holds
// the form and every check; TF_eDocCancelamento answers the manager window and
// TF_eDocNFeCancelamento (its own unit) the native one.

#include "framework/C_Form5.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataSource;
class TEdit;
class TMemo;
class TPanel;
class TSpeedButton;
class TcxGridDBTableView;
}

namespace talvo::edoc {

// The dispatched-products transfer window as the cancellation uses it: move every box
// of the origin order to the destination (shown modally), or move them back.
class ITransferenciaExpedicao {
public:
    virtual ~ITransferenciaExpedicao() = default;
    virtual void SetarPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    // After SetarPedidoOrigemDestino: no box was left on the origin order.
    virtual bool vFinalizadaTransferencia() const = 0;
};
// Registered by the invoicing unit that owns the window (from its static initialiser,
// hence a function-local holder); what it makes is released by the caller.
using FabricaTransferenciaExpedicao = std::function<std::unique_ptr<ITransferenciaExpedicao>(QWidget* dono)>;
FabricaTransferenciaExpedicao& criarTransferenciaExpedicao();

// The texts of the two searches for a company and a note.
QString sqlPesquisaRecepcao(int codigoEmpresa, int sequencialNota);
QString sqlPesquisaPedidoDestino(int codigoEmpresa);

class TF_eDocCancelamentoBase : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocCancelamentoBase(QWidget* parent = nullptr);
    ~TF_eDocCancelamentoBase() override;

    dataaware::TSpeedButton* SpeedButton3;
    dataaware::TPanel* pnlJustificativa;
    dataaware::TMemo* MemoJustificativaCancelamento;
    dataaware::TPanel* pnlMotivoCancelamento;
    QRadioButton* rdbDesistenciaVenda;
    QRadioButton* rdbNovoFaturamento;
    dataaware::TPanel* pnlRecepcaoFisica;
    dataaware::TEdit* edtRecepcaoFisica;
    dataaware::TSpeedButton* spBtnPesquisaRecepFisica;
    dataaware::TPanel* pnlPedidoDestino;
    dataaware::TEdit* edtPedidoDestino;
    dataaware::TSpeedButton* spBtnPesquisaPedidoDestino;
    dataaware::TSpeedButton* btnTranferenciaExpedicao;
    dataaware::TPanel* pnlRealizouTransferencia;
    QCheckBox* ckbRealizaTransferencia;
    dataaware::TPanel* pnlDocumentosItensLeitor;
    QGroupBox* grpBoxVariasNotasSelecionadas;
    dataaware::TcxGridDBTableView* cxGrid2Level1NotasFat;
    dataaware::DataSource* dtsDocumentosComLeitor;

    bool vNotaFaturamento = false;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vRecepcaoAutomatica = false;
    bool vExistePedidoItensLeitor = false;
    int vQtdNfeSelecComLeitor = 0;
    bool vVariosDocumentosComLeitor = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vConfirma = false;
    int imprime = 0;
    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;

    void validaReimpressao(const QString&) {}
    bool validaJustificativa(const QString& justificativa);
    bool ValidarRecepcaoFisica();
    bool ValidaPedidoDestino();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void configuraPaineis();
    void verificaItensLeitor();
    void limpaDadosDocumentos();
    void ajustaMotivo();
    void ajustaTransferencia();
    void carregaDadosCancelamento();
    bool desfazTransferencias();
    bool desfazTransferenciaPedido(double destino, double origem);
    bool validaTransferenciaConcluida();
    QString sqlPesquisaRecepcao() const;
    QString sqlPesquisaPedidoDestino() const;

    // Handlers
    void FormShow(QObject* Sender) override;
    void SpeedButton3Click(QObject* Sender);
    void edtRecepcaoFisicaExit(QObject* Sender);
    void edtPedidoDestinoExit(QObject* Sender);
    void spBtnPesquisaRecepFisicaClick(QObject* Sender);
    void spBtnPesquisaPedidoDestinoClick(QObject* Sender);
    void rdbDesistenciaVendaClick(QObject* Sender);
    void rdbNovoFaturamentoClick(QObject* Sender);
    void btnTranferenciaExpedicaoClick(QObject* Sender);
    // The buttons of the grid's columns, on the record shown in that row.
    void colunaRecepcaoBotao(int registro);
    void colunaPedidoDestinoBotao(int registro);
    void colunaTransferenciaBotao(int registro);
    // Enter in an editor of the grid's column of `campo`; true when the key was used.
    bool cxGrid2Level1NotasFatEnter(const QString& campo);

    // The selected documents the dialog works on.
    virtual db::Query* selecionadas() const = 0;

protected:
    virtual db::Query* parametrosVendas() const = 0;
    virtual bool abaRomaneioVisivel() const = 0;
    // The answer of a confirmation.
    virtual void responderConfirmado() = 0;
    void FormClose(QObject* Sender, framework::TCloseAction& Action);
    void removerFiltro();
    bool abertas() const;
    // Visible and enabled up to the window: the control could take the focus.
    bool podeFocar(const QWidget* w) const;
    bool visivel(const QWidget* w) const;

private:
    QVariant pesquisar(const QString& sql, int colunaPadrao);
    void montarColunas();
    void transferirLinha();
    // COUNT, EXPEDIDO, EXPEDIDO_PEDIDO, EXPEDIDO_PEDIDO_ATUAL of a destination order.
    struct EstadoDestino {
        int total = 0, expedido = 0, expedidoPedido = 0, expedidoPedidoAtual = 0;
    };
    EstadoDestino estadoDestino(int pedido, const QVariant& empresa) const;
    void limparDestino();
    int inteiroDe(const QString& campo) const;
    // The destination of each note as last posted by the grid, by sequencial_nota.
    std::map<int, int> destinoPostado_;
    bool recepcaoEditavel_ = true;
};

// The manager window's dialog.
class TF_eDocCancelamento : public TF_eDocCancelamentoBase {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(QWidget* parent = nullptr);
    ~TF_eDocCancelamento() override;

    void B_SairClick(QObject* Sender) override;
    db::Query* selecionadas() const override;

protected:
    db::Query* parametrosVendas() const override;
    bool abaRomaneioVisivel() const override;
    void responderConfirmado() override;
};

extern TF_eDocCancelamento* F_eDocCancelamento;

} // namespace talvo::edoc
