#pragma once
// The editor of one road freight bill, on the list's query: the bill and its parties,
// vehicle and values; collection and delivery, remarks and insurance; the cargo and
// the invoices it carries. Saving posts the list's query through its save rules.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QLabel>
#include <QTabWidget>

#include <map>

namespace talvo::invoicing {

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* lista);
    ~TF_Fretes_CTRC_Detalhe() override;

    QTabWidget* PageControl1;
    QWidget* TabCTRC;
    QWidget* TabDadosAdicionais;
    QWidget* TabNotaFiscal;
    dataaware::DataSource* DS_Fretes;
    db::Query* Q_FreteCTRCNota;
    db::UpdateSQL* UpdFreteCTRCNota;
    dataaware::DataSource* DS_FreteCTRCNota;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* B_Adiciona;
    dataaware::TSpeedButton* B_Altera;
    dataaware::TSpeedButton* B_Exclui;
    dataaware::TSpeedButton* B_InsereObservacao;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TDBMemo* DBMemo1;
    QGroupBox* GroupBoxMercadoria;
    dataaware::TDBRadioGroup* rgQuemPaga;
    dataaware::TDBRadioGroup* rgTipoPreco;
    dataaware::TDBCheckBox* cbRuralRemetente;
    dataaware::TDBCheckBox* cbRuralDestinatario;
    QLabel* lbValorTonelada;
    TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

    // Every data control by the column it edits; its look-up button and labels.
    std::map<QString, dataaware::TDBEdit*> Campos;
    std::map<QString, dataaware::TSpeedButton*> Botoes;
    std::map<QString, QLabel*> Rotulos;

    bool InicForm = false;
    QVariant v_old_natureza_carga;
    QVariant v_new_natureza_carga;
    QVariant v_old_id_preco_frete;
    double Valor_Frete = 0;

    void FormShow(QObject* Sender) override;
    // Shows the page of the field's control and gives it the focus.
    void MostraCampo(const QString& campo);

    void Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente, const QString& UF_Destinatario);
    void Calcula_Total();
    void CalculaSubtotal();
    void CalculaICMS();
    void HabilitaBotoesVeiculo(bool habilita);
    void InsereObservacaoPadrao();
    void CondicoesEspeciais();
    void AbreNotas();
    void B_AdicionaClick(QObject* Sender);
    void B_AlteraNotaClick(QObject* Sender);
    void B_ExcluiNotaClick(QObject* Sender);

    // Leave steps, by column.
    void SaiCampo(const QString& campo);
    // The search of a column's button; a chosen value goes into the field and its leave step runs.
    void PesquisaCampo(const QString& campo);

    // The number a new bill gets from the company's settings.
    QVariant NumeroCTRC();

    TF_Fretes_CTRC* lista() const { return lista_; }

private:
    db::Field* campo(const char* nome) const;
    QVariant valor(const char* nome) const;
    void poe(const char* nome, const QVariant& v);
    QWidget* pagina(QWidget* dono, const QStringList& linhas);
    void entidade(const QString& campo);
    void propriedade(bool remetente);
    void cidade(const QString& campo);
    void precoFrete();
    void aplicaRural();

    TF_Fretes_CTRC* lista_;
};

} // namespace talvo::invoicing
