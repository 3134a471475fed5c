#pragma once
// The notes invoiced for one load (the billing window's load context): the list,
// its current-row rules per activity branch, delete, release for a new print, and the
// fields the print routines read from the window (the print context).

#include "finance/receivables/slips/DialogoBoletos.h"
#include "frame/Extenso.h"
#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TextFile.h"

#include <QDate>
#include <QLabel>

#include <functional>
#include <memory>

namespace talvo::plugin {
class BillingContext;
}
namespace talvo::ui {
class PrintDialog;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::invoicing {

class TF_Nota_Faturada;
// The window the print routines receive by the address of this variable.
extern TF_Nota_Faturada* F_Nota_Faturada;

class TF_Nota_Faturada;
// The outgoing-invoice editor the add and change commands open (built by its own
// unit); unset, the commands change nothing. `novo` is true for an add.
using EditorNotaSaida = std::function<void(TF_Nota_Faturada& notas, bool novo)>;
EditorNotaSaida& editorNotaSaida();

// The bank-slip dialog of the receivables area, as this window drives it.
using finance::DialogoBoletos;
using finance::FabricaBoletos;
using finance::fabricaBoletos;

class TF_Receituarios;
class TF_Nota_Faturada_Volumes;

class TF_Nota_Faturada : public framework::TF_EntryGrid2, public plugin::PrintForm {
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
    db::Query* Q_Romaneio;
    db::Query* Q_VerificaFreteCTRC;
    db::Query* Q_Imprime_Nota;
    db::Query* Q_ConferePedido;
    db::Query* Q_ConfereTitulo;
    db::Query* Q_Receituario;
    db::Query* Q_Ordem_Carregamento;
    db::Query* Q_Doc;
    db::Query* Q_Tit;
    db::Query* Q_Item;
    // The print context's text-mode components and amount in words.
    textprint::TRDprint* RDprint;
    textprint::TRDprint* RDprint1;
    textprint::TRDprint* RDprint2;
    textprint::TRDprint* RDprint3;
    textprint::TRDprint* RDprint4;
    textprint::TRDprint* RDPrintDup;
    textprint::TRDprint* RDReceituario;
    std::unique_ptr<frame::TExtenso> Extenso1;
    // The system printer dialog of the layouts that ask for the printer that way.
    ui::PrintDialog* PrintDialog1;
    // The text file of the text-mode trade-bill routines.
    textprint::TextPrintFile F;
    TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;
    TF_Receituarios* F_Receituarios = nullptr;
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
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* NotaFiscal1; // "&Nota Fiscal"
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
    // The payment condition code typed in the open outgoing-invoice editor; unset
    // while no editor is open.
    std::function<QString()> condicaoDigitada;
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
    void b_AdicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_volumesClick(QObject* Sender);
    void b_imprime_boletoClick(QObject* Sender);
    void b_ordem_entregaClick(QObject* Sender);
    void b_receituarioClick(QObject* Sender);
    void b_Exportacao_FreteClick(QObject* Sender);
    void Imprime_Receituario();
    // The document without fiscal validity of the notes in key 0, in the preview; after a
    // real print its notes become "I".
    void ImprimeDocumentoSemValidade();

    QString RetRec(const QString& Rec, int QUANT) const;
    QString RetZero(const QString& ZEROS, int QUANT) const;
    QString RetSpace(const QString& Space, int QUANT) const;
    // Writes `num` empty lines to F.
    void pula_linha(QObject* Sender);

    // The print context as the routines of other libraries read it.
    QString formName() const override;
    QVariant field(const QString& name) const override;
    bool setField(const QString& name, const QVariant& value) override;
    db::Query* query(const QString& name) const override;
    textprint::TRDprint* printer(const QString& name) const override;
    ui::PrintDialog* printDialog(const QString& name) const override;
    textprint::TextPrintFile* textFile(const QString& name) override;

    // The branch of the list's first row, which lays out the whole list.
    QString ramo() const { return ramo_; }
    bool marchantOuDistribuicao() const;
    double romaneio() const;

private:
    void auditoria(const QString& texto, const QString& acao);
    bool semSelecao();
    // "Gerar CTRC" while notes of the load in force have no freight bill, else "CTRC".
    void legendaFrete();
    void criaContextoImpressao();
    void criaRelatorios();
    // The value check of a meat-plant note before its print; false when the user
    // does not go on.
    bool confereValorPedido();
    void Q_Nota_FiscalAfterInsert();
    void Q_Nota_FiscalBeforePost();
    plugin::BillingContext* contexto_;
    QString ramo_;
};

} // namespace talvo::invoicing
