#pragma once
// The stand-alone invoices (TALVO_MAT.NOTA_SAIDA rows of ORIGEM 'M') of one company,
// emission period and set of statuses. Its query Q_Nota_Saida is the header dataset
// of the whole area: the detail editor binds to DS_Nota_Saida, the header's defaults
// and save rules are this query's events, the numbering writes into it. While open,
// the window is F_Nota_Avulsa, which the area's editors and print layouts read.

#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSQL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <array>
#include <stdexcept>

namespace talvo::ui {
class PrintDialog;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::invoicing {
class TF_Nota_Faturada;
}

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe;

// The company box: the list of a dataset (key and shown text) with no field of its
// own. The platform's look-up box, left without a field, loses its choice when it
// refreshes itself, so the box keeps its rows itself.
class TComboEmpresas : public QComboBox {
    Q_OBJECT
public:
    explicit TComboEmpresas(QWidget* parent = nullptr);
    // Fills the box with every row of the dataset, keeping the chosen key when it is still there.
    void carrega(db::DataSet& lista, const QString& campoChave, const QString& campoTexto);
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& chave);
};

// Raised by the trade-bill print when its routine cannot be loaded.
class ErroCarregandoDll : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TF_Nota_Avulsa : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa(QWidget* parent = nullptr);
    ~TF_Nota_Avulsa() override;

    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    double id_propriedade = 0;
    double Incide_ISS = 0;

    dataaware::TPanel* Panel1;
    TComboEmpresas* combo_empresas;
    QDateEdit* ADTDataInicial;
    QDateEdit* ADTDataFinal;
    QCheckBox* CkbAbertas;
    QCheckBox* CkbDivergentes;
    QCheckBox* CkbEmEmissao;
    QCheckBox* CkbEmitidas;
    QCheckBox* CkbCanceladas;
    QCheckBox* CkbDenegadas;
    dataaware::TDBGrid* DBGrid1;
    dataaware::DataSource* DS_Nota_Saida;
    db::Query* Q_Nota_Saida;
    db::UpdateSQL* Upd_Nota_Saida;
    db::Query* Q_Empresa;
    dataaware::DataSource* DS_Empresa;
    db::StoredProc* SP_DESCRICAO_SITUACAO_TELAS;
    db::Query* Q_Parametros;
    db::Query* Q_NumeroNFe;
    db::Query* Q_VerificaCliente;
    db::Query* Q_buscaNumeroAtual;
    db::Query* Q_NotaSaida;
    db::Query* Q_Itens;
    db::Query* Q_Tributacao;
    textprint::TRDprint* RDprint;
    ui::PrintDialog* PrintDialog1;
    dataaware::TSpeedButton* B_Localiza;
    dataaware::TSpeedButton* b_eDoc;
    dataaware::TMenuItem* Localiza1;
    dataaware::TMenuItem* eDoc1;
    // The operations no button of the list offers.
    dataaware::TMenuItem* ImprimeBoleto1;
    dataaware::TMenuItem* ImprimeDuplicata1;
    dataaware::TMenuItem* LiberaImpressao1;
    dataaware::TMenuItem* Cancela1 = nullptr;
    // The hidden invoiced-notes window: the print context of the trade-bill routines.
    invoicing::TF_Nota_Faturada* F_Nota_Faturada = nullptr;

    TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

    // The six status boxes in their order (Abertas ... Denegadas).
    std::array<QCheckBox*, 6> caixasSituacao() const;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action);
    void Q_Nota_SaidaBeforeOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterScroll(db::DataSet& DataSet);
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void DBGrid1DblClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
    void Localiza1Click(QObject* Sender);
    void eDoc1Click(QObject* Sender);
    void RDprintCancel(QObject* Sender);
    // Reopens the list and goes back to the row it was on, when it is still listed.
    void AtualizaListaNotas();

    // Header defaults and save rules (events of Q_Nota_Saida).
    void Q_Nota_SaidaAfterInsert(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforeDelete(db::DataSet& DataSet);

    // Species, series and number of the header row from its order category.
    void ValidarCategoria_ComValidacao();
    void ValidarCategoria_SemValidacao();
    // The save of a new note, right before the row is written: the number the category
    // gave it, when another desktop's note took it meanwhile, gives way to the next free
    // one of its species and series, under the notes' lock held to the save's commit.
    void NumeroLivreNaGravacao();

    // Document operations and cancellation of the list, built with their own units:
    // the electronic-document manager, the bank slip, the trade bill, the release
    // for reprint, the cancellation.
    virtual void b_eDocClick(QObject* Sender);
    virtual void b_imprime_boletoClick(QObject* Sender);
    virtual void b_imprime_duplicataClick(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    // The cancellation of the current invoice (U_Nota_Avulsa_Cancela.cpp).
    virtual void b_cancelaClick(QObject* Sender);

private:
    // The highest number in use plus one for the company, species and series.
    qint64 proximoNumero(const QString& especie, const QString& serie);
    // The same for species 'NF' (and, when asked, the parameters' series).
    qint64 proximoNumeroNF(bool filtraSerie, const QString& serie);
    void abreParametros();
    // Locks the notes and the incoming notes to the end of the save's transaction.
    void travaNumeracao();
    void criaNotasFaturadas();
    // A Brazilian company's note without tax lines gets them when the list closes.
    void geraTributacaoAoFechar();
    void posicionaEmpresa();
    double empresaSelecionada() const;
    // A refusal of the save: its message, then the silent abort. With the numbering
    // lock taken, the transaction is rolled back first, so nobody waits on the lock
    // while the message is on screen.
    [[noreturn]] void recusa(const QString& mensagem, int tipo);
    [[noreturn]] void recusaComErro(const QString& mensagem);

    bool bloqueouNumeracao_ = false;
    bool gravandoEmitida_ = false;
};

// The open stand-alone invoice list, empty when none is open.
extern TF_Nota_Avulsa* F_Nota_Avulsa;

} // namespace talvo::standalone_invoice
