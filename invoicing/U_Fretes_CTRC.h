#pragma once
// The road freight bills (CTRC) of one company over a period of issue dates: create
// and edit them, delete, issue and print, cancel, return to pending, release for
// electronic issuance and take back for change, and make a cargo manifest of a bill.
// The bills' notes and titles are written by the package TALVO_PEC.PKG_FRETE_CTRC.

#include "framework/C_EntryGrid2.h"
#include "invoicing/CaixaEmpresa.h"
#include "invoicing/FreteCTRCRegras.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/textprint/TRDprint.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>

#include <optional>
#include <utility>
#include <vector>

namespace talvo::invoicing {

class TF_Fretes_CTRC_Detalhe;
class TF_Fretes_CTRC_Titulo;

class TF_Fretes_CTRC : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC(QWidget* parent = nullptr);
    ~TF_Fretes_CTRC() override;

    db::Query* Q_Fretes;
    db::UpdateSQL* upd_Fretes;
    dataaware::DataSource* DS_Fretes;
    db::Query* Q_Empresa;
    dataaware::DataSource* DS_Empresa;
    db::Query* Q_Parametros;
    db::Query* Q_Verifica_Coligada;
    db::Query* Q_Terceiros;
    db::Query* Q_LiberaCTRC;
    db::Query* Q_PropriedadeRural;
    db::Query* Q_Relatorio;
    db::Query* Q_Imprime;
    dataaware::TDBGrid* DBGrid1;
    CaixaEmpresa* DBLookupComboBox1;
    QDateEdit* VuvoduDateTimeEdit1;
    QDateEdit* VuvoduDateTimeEdit2;
    QCheckBox* cbPendentes;
    QCheckBox* cbImpressos;
    QCheckBox* cbCancelados;
    dataaware::TSpeedButton* B_Visualiza;
    dataaware::TSpeedButton* B_Cancela;
    dataaware::TSpeedButton* B_Libera;
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* b_liberar_emissao;
    textprint::TRDprint* RDprint1;
    textprint::TRDprint* RDprint;
    TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

    bool editar_frete = false;
    bool Imprimir = false;
    // The title data the title dialog writes on its OK.
    QString objeto_custo;
    QString observacao;
    QDateTime vencimento_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    QDateTime vencimento_receber;
    QString observacao_receber;
    QString empenho_receber;
    QString empenho_pagar;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender);
    void B_LiberaClick(QObject* Sender);
    void b_liberar_emissaoClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);

    void FiltrarTipo();
    void ExcluirFretes();
    enum TModoGeracao { gmImprimir, gmLiberar };
    // False when a title or supplier message ended the command.
    bool GerarNotasFretes(TModoGeracao Modo);
    // The title step for the bill under the cursor; false when the command ends.
    bool DadosTitulo();
    void AbreParametros();
    QVariant Parametro(const QString& nome) const;
    QVariant EmpresaSelecionada() const;
    QString CidadeEmpresa() const;
    // The keys of the selected bills in the selection's order.
    QList<QVariant> FretesSelecionados() const;
    // The save rules, run before every post of Q_Fretes.
    void Q_FretesBeforePost(db::DataSet& DataSet);
    void Q_FretesAfterInsert(db::DataSet& DataSet);
    void Q_FretesAfterScroll(db::DataSet& DataSet);

private:
    DecisaoTitulos decideTitulos(const QVariant& idFrete);
    // Shows the title dialog for the bill under the cursor; false on cancel or refused data.
    bool pedeDadosTitulo(const DecisaoTitulos& decisao);
    QString situacaoGravada(const QVariant& idFrete) const;
    // Refuses the command when a selected bill's stored state does not allow it.
    bool confereSituacoes(AcaoFrete acao, const QList<QVariant>& fretes);
    void executaBloco(const QString& chamada, const QVariant& idFrete);
    void imprimeLayoutProprio();
    std::optional<struct PropriedadeImpressa> propriedade(const QVariant& id);
    void falhaGravacao(const QString& mensagem, bool erro, const QString& campo);

    DadosTitulos dadosAtuais() const;
    void usaDados(const DadosTitulos& d);

    // The title data given in this command, by the decision they were asked for.
    std::vector<std::pair<DecisaoTitulos, DadosTitulos>> respostas_;
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;

} // namespace talvo::invoicing
