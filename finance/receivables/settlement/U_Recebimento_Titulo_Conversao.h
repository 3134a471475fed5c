#pragma once
// TF_Recebimento_Titulo_Conversao ("Detalhes Recebimento"): settles the work rows by
// replacing them with new receivable titles of the same total. Each destination title
// is stored as the detail editor saves it; OK, once the totals match, records the
// conversion with its origin and destination items in one transaction; Cancel deletes
// the destination titles again.
// TF_Recebimento_Titulo_Conversao_Detalhe edits one destination title.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QLabel>

#include <functional>

namespace talvo::finance {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao;

class TF_Recebimento_Titulo_Conversao_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* conversao);

    int plano_contas_unificado = 0;

    dataaware::TDBEdit* DBEdit_Numero;
    dataaware::TDBText* DBText_Cliente;
    QLabel* Label30;
    dataaware::TDBEdit* DBEdit_Local;
    dataaware::TSpeedButton* b_Local;
    dataaware::TDBText* DBText_Local;
    dataaware::TDBEdit* DBEdit_Empresa;
    dataaware::TSpeedButton* b_empresa;
    QLabel* Label42;
    dataaware::TDBEdit* DBEdit_Especie;
    dataaware::TSpeedButton* B_Especie;
    dataaware::TDBText* DBText_Especie;
    dataaware::TDBEdit* DBEdit_Representante;
    dataaware::TSpeedButton* b_representante;
    dataaware::TDBText* DBText_Representante;
    QLabel* Label_Empenho;
    dataaware::TDBEdit* DBEdit_Empenho;
    dataaware::TSpeedButton* b_empenho;
    dataaware::TDBText* DBText_Empenho;
    dataaware::TDBEdit* DBEdit_Especie_Cobranca;
    dataaware::TSpeedButton* b_Especie_Cobranca;
    dataaware::TDBText* DBText_Especie_Cobranca;
    dataaware::TDBEdit* DBEdit_Banco;
    dataaware::TSpeedButton* b_banco;
    QLabel* Label36;
    dataaware::TDBEdit* DBEdit_Indice;
    dataaware::TSpeedButton* b_indice;
    dataaware::TDBText* DBText_Indice;
    dataaware::TDBDateEdit* DBDateEdit_Emissao;
    dataaware::TDBDateEdit* DBDateEdit_Vencimento_Original;
    dataaware::TDBDateEdit* DBDateEdit_Vencimento;
    dataaware::TDBEdit* DBEdit_Valor;
    dataaware::TDBEdit* DBEdit_Multa;
    dataaware::TDBEdit* DBEdit_Mora;
    dataaware::TDBEdit* DBEdit_Desconto;
    dataaware::TDBDateEdit* DBDateEdit_Desconto;
    dataaware::TDBEdit* DBEdit_Despesas;
    dataaware::TDBEdit* DBEdit_Numero_Banco;
    dataaware::TDBEdit* DBEdit_Observacao;
    dataaware::TDBText* DBText_Origem;
    dataaware::TDBText* DBText_Chave;

    void FormShow(QObject* Sender) override;
    void LocalExit();
    void EmpresaExit();
    void EspecieExit();
    void RepresentanteExit();
    void EmpenhoExit();
    void EspecieCobrancaExit();
    void BancoExit();
    void IndiceExit();
    void VencimentoOriginalExit();
    void DescontoEnter();
    void DataDescontoEnter();

    // The empenho search: receipts and non-operating groups, under the unified chart
    // only the leaf accounts of the title's company or of a company it is a branch of.
    QStringList SqlPesquisaEmpenho() const;
    // Checks before a destination title is posted; a failing one shows its box and aborts.
    void Q_Titulo_DestinoBeforePost();

private:
    db::Query* destino() const;
    TF_Recebimento_Titulo_Conversao* conversao_;
};

class TF_Recebimento_Titulo_Conversao : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* liquidacao);
    ~TF_Recebimento_Titulo_Conversao() override;

    double valor_novo_titulo = 0;

    QLabel* lbCliente;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* b_exclui_origem;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Exclui1;
    QLabel* lbTotalOrigem;
    dataaware::TDBGrid* DBGrid2;
    dataaware::TSpeedButton* b_adiciona;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_exclui;
    dataaware::TSpeedButton* B_Imprime;
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* Adiciona1;
    dataaware::TMenuItem* Modifica1;
    dataaware::TMenuItem* Exclui2;
    QLabel* lbTotalTitulo;
    db::Query* Q_Total;
    db::Query* Q_Titulo_Destino;
    db::UpdateSQL* Upd_Titulo_Destino;
    dataaware::DataSource* DS_Total;
    dataaware::DataSource* DS_Titulo_Destino;

    // The promissory note of a destination title, previewed.
    std::function<void(qlonglong titulo)> AbreNotaPromissoria;

    TF_Recebimento_Titulo* liquidacao() const { return liquidacao_; }
    TF_Recebimento_Titulo_Conversao_Detalhe* detalhe() const { return detalhe_; }

    void FormShow();
    void b_exclui_origemClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_ImprimeClick();
    // The sum of the destination values, shown under the list.
    double Total_Titulo();
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void Cancelar_Operacao();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Q_Titulo_DestinoBeforeInsert();
    void Q_Titulo_DestinoAfterInsert();
    void gravaConversao();
    TF_Recebimento_Titulo* liquidacao_;
    TF_Recebimento_Titulo_Conversao_Detalhe* detalhe_;
};

extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;
extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;

} // namespace talvo::finance
