#pragma once
// The notes invoiced for one load (the billing window's load context): the list,
// its current-row rules per activity branch, delete, release for a new print, and the
// fields the print routines read from the window (the print context).

#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"

#include <QLabel>

namespace talvo::plugin {
class BillingContext;
}

namespace talvo::invoicing {

class TF_Nota_Faturada;
// The window the print routines receive by the address of this variable.
extern TF_Nota_Faturada* F_Nota_Faturada;

class TF_Nota_Faturada : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    // The load comes from `contexto`, or from the host's registered billing context.
    explicit TF_Nota_Faturada(QWidget* parent = nullptr, plugin::BillingContext* contexto = nullptr);
    ~TF_Nota_Faturada() override;

    db::Query* Q_Nota_Fiscal;
    db::UpdateSQL* Upd_Nota_Fiscal;
    db::Query* Q_Total;
    db::Query* Q_Peso_Romaneio;
    db::Query* Q_Parametros;
    db::Query* Q_VerificaMarchant;
    db::Query* Q_VerificaDistribuicao;
    db::Query* Q_Distribuido;
    db::Query* Q_VerificaBExcluir;
    db::Query* Q_Imprime_Nota;
    dataaware::DataSource* DS_Nota_Fiscal;
    dataaware::TDBGrid* DBGrid1;

    dataaware::TSpeedButton* B_Desfazer;
    dataaware::TSpeedButton* b_imprime_nota;
    dataaware::TSpeedButton* b_imprime_boleto;
    dataaware::TSpeedButton* b_imprime_duplicata;
    dataaware::TSpeedButton* b_Selecionar;
    dataaware::TSpeedButton* b_volumes;
    dataaware::TSpeedButton* b_Exportacao_Frete;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* b_ordem_entrega;
    dataaware::TSpeedButton* b_Cancelar;
    dataaware::TSpeedButton* b_Adiciona;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_excluir;
    dataaware::TSpeedButton* b_receituario;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* LabelPeso;

    // Print context and window state.
    bool Permite_Cancelar = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int num = 0;
    int novo_registro = 0;
    QString sql_impressao;
    QString clausula_in;
    QString extenso, texto1, texto2, texto3;
    QString sql_impressao_duplicata;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    double v_numero_aux = 0;
    QString v_aux;
    QString forma_faturamento;
    QString CondEspeciais;
    double numero_nota = 0;
    bool VerificouCondEspeciais = false;
    int utiliza_selo_fiscal = 0;

    void FormShow(QObject* Sender) override;
    void B_AlteraClick(QObject*) override {}
    void B_ExcluiClick(QObject*) override {}
    void B_PrintClick(QObject*) override {}

    void Ativa_Query(double Sequencial_Romaneio);
    void CalculaPeso();
    void Q_Nota_FiscalAfterScroll(db::DataSet& DataSet);
    void SpeedButton1Click(QObject* Sender);
    void b_excluirClick(QObject* Sender);
    void b_SelecionarClick(QObject* Sender);
    void b_imprime_notaClick(QObject* Sender);
    void b_CancelarClick(QObject* Sender);
    void B_DesfazerClick(QObject* Sender);
    void b_imprime_duplicataClick(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);

    QString RetRec(const QString& Rec, int QUANT) const;
    QString RetZero(const QString& ZEROS, int QUANT) const;
    QString RetSpace(const QString& Space, int QUANT) const;

    // The branch of the list's first row, which lays out the whole list.
    QString ramo() const { return ramo_; }
    bool marchantOuDistribuicao() const;
    double romaneio() const;

private:
    void auditoria(const QString& texto, const QString& acao);
    bool semSelecao();
    plugin::BillingContext* contexto_;
    QString ramo_;
};

} // namespace talvo::invoicing
