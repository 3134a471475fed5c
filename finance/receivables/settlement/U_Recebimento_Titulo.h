#pragma once
// TF_Recebimento_Titulo ("Liquidação de Títulos"): settles open receivable titles.
// Tab 1 lists the open titles at a base date, takes a settlement type and the
// titles and starts the settlement: cash, payroll and cancellation are posted here,
// bank, cheque and conversion go to their own windows. Tab 2 lists the settlements
// of a period with the titles each covers, and reverses them, changes their
// accounts or prints a conversion's promissory notes. The goods-return wizard opens
// it in returns mode (one customer, everything else fixed); on its own (`devolucao`
// false) the user picks the criterion, the companies and the base date.

#include "finance/receivables/settlement/ConsultaLiquidacao.h"
#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDateEdit>
#include <QLabel>

#include <functional>

namespace talvo::finance {

class TF_Recebimento_Titulo_Banco;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque;
class TF_Recebimento_Titulo_Conversao;

class TF_Recebimento_Titulo : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo() override;

    bool devolucao = false;
    bool devolucao_integral = false;
    QString v_tipo_baixa;
    QStringList sql_anterior_titulo;
    // Returns mode: the returns form's open-titles statement the search runs.
    QString sql_devolucao;
    QStringList sql_anterior;
    QStringList sql_anterior_cheque;
    int permite_cancelar = 0;
    double v_total_cheques_inserido = 0;
    // The company the accounts, parameters and history of this settlement belong to:
    // the local company of the open title the settlement started on.
    int empresa_liquidacao = 0;

    // Header.
    dataaware::TComboBox* ComboBox1;
    dataaware::TEdit* Edit1;      // Chave
    dataaware::TEdit* Edit4;      // Número Título
    dataaware::TEdit* Edit2;      // Cliente
    dataaware::TSpeedButton* b_cliente;
    QLabel* Label2;
    QLabel* Label_Mes;
    dataaware::TEdit* Edit_Mes;
    QDateEdit* VuvoduDateTimeEdit3; // Período
    QDateEdit* VuvoduDateTimeEdit4;
    dataaware::TEdit* Edit5;      // Código Barras
    dataaware::TEdit* Edit6;      // Representante
    QLabel* Label_Representante;
    dataaware::TSpeedButton* b_executa;
    dataaware::TDBLookupComboBox* DBLookupComboBox3; // company
    dataaware::TDBLookupComboBox* DBLookupComboBox1; // local company
    QDateEdit* DataBase;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* ExecutaConsulta1;

    dataaware::TPageControl* PageControl1;
    dataaware::TTabSheet* TabSheet1;
    dataaware::TTabSheet* TabSheet2;
    // Tab 1.
    dataaware::TEdit* Edit3;
    dataaware::TSpeedButton* b_tipobaixa;
    QLabel* Label4;
    dataaware::TSpeedButton* b_baixar;
    dataaware::TDBGrid* DBGrid3;
    dataaware::TSpeedButton* b_detalhes;
    // Tab 2.
    QDateEdit* VuvoduDateTimeEdit1;
    QDateEdit* VuvoduDateTimeEdit2;
    dataaware::TDBLookupComboBox* DBLookupComboBox2;
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TDBGrid* DBGrid1;
    QLabel* Label_Valor_Total;
    QLabel* Label_Quantidade;
    dataaware::TSpeedButton* b_cancelar;
    dataaware::TDBGrid* DBGrid2;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* B_Imprime;
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* MenuItem2;

    db::Query* Q_Titulo_Aberto;
    db::Query* Q_Baixa;
    db::Query* Q_Recebimento_Fatura;
    db::Query* Q_Recebimento;
    db::Query* Q_Recebimento_Titulo_Cheque;
    db::Query* Q_Recebimento_Conversao;
    db::Query* Q_Tipo_Baixa;
    db::Query* Q_Empresa;
    db::Query* Q_Local;
    db::Query* Q_Recebimento_Titulo;
    db::UpdateSQL* Upd_Recebimento_Titulo;
    db::UpdateSQL* Upd_Recebimento_Titulo2;
    db::UpdateSQL* Upd_Recebimento_Titulo3;
    db::UpdateSQL* Upd_Recebimento_Titulo4;
    db::Query* Q_Movimento;
    db::UpdateSQL* Upd_Movimento;
    db::Query* Q_Cheque_Pre;
    db::UpdateSQL* UpdateSQL3;
    db::Query* Q_Soma_Liquido;
    dataaware::DataSource* DS_Titulo_Aberto;
    dataaware::DataSource* DS_Baixa;
    dataaware::DataSource* DS_Detalhe;
    dataaware::DataSource* DS_Tipo_Baixa;
    dataaware::DataSource* DS_Empresa;
    dataaware::DataSource* DS_Local;
    dataaware::DataSource* DS_Recebimento_Titulo;
    dataaware::DataSource* DS_Movimento;
    dataaware::DataSource* DS_Cheque_Pre;

    // The windows a bank, cheque or conversion settlement goes on in, shown modally
    // over the prepared work rows; each records and commits its own work.
    std::function<void()> AbreBanco;
    std::function<void()> AbreCheque;
    std::function<void()> AbreConversao;
    // The promissory notes of a conversion's destination titles, previewed.
    std::function<void(qlonglong conversao)> AbreNotaPromissoria;

    // Refreshes the open-title list with its current statement and parameters.
    void Reativa_Sql();

    void FormShow(QObject* Sender) override;
    void ComboBox1Change();
    void b_executaClick();
    void Edit3Exit();
    void b_tipobaixaClick();
    void b_baixarClick();
    void b_detalhesClick();
    void PageControl1Change();
    void SpeedButton1Click();
    void b_cancelarClick();
    void SpeedButton2Click();
    void b_modificaClick();
    void B_ImprimeClick();
    void Q_BaixaAfterScroll();

    // The bank and cheque windows over the prepared work rows, set up as a
    // settlement hands over to them (owned by this window, not shown yet).
    TF_Recebimento_Titulo_Banco* CriaBanco();
    TF_Recebimento_Titulo_Cheque* CriaCheque();
    // The conversion window over the prepared work rows, its destination list opened empty.
    TF_Recebimento_Titulo_Conversao* CriaConversao();
    // Writes the work rows of the titles for a type and opens the title query on them.
    void PreparaTrabalho(int tipoBaixa, const QList<qlonglong>& titulos);

    // The selected settled entry, as its keys say.
    liquidacao::Detalhe DetalheAtual() const;

private:
    friend class TF_Recebimento_Titulo_Banco;
    void reiniciaRecebimento();
    void abreBanco();
    void abreCheque();
    void abreConversao();
    void Q_Cheque_PreAfterInsert();
    void abreTrabalho(const QList<qlonglong>& titulos, bool varios);
    void lancamentoDireto(qlonglong titulo);
    void resolveContas();
    void abreDetalhe(const liquidacao::Detalhe& d);
    void reabreBaixa();
    int localAtual() const;
    liquidacao::Criterio criterio() const;

    bool tab2Pesquisada_ = false;
    int localBaixa_ = 0;
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

// The goods-return wizard's opening: the customer's open titles through the returns
// form's open-titles statement, every company, today as the base date, the
// criterion and the companies locked; shown modally and released.
void AbreLiquidacaoDevolucao(QWidget* dono, double cliente, const QString& razaoSocial, bool integral,
                             const QString& sqlTituloAberto);

} // namespace talvo::finance
