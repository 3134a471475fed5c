#pragma once
// TF_Nota_Faturada_Detalhe_Impressao ("Detalhe Nota Faturada"): the bank slips of the
// open receivable titles of a load's notes, or of one stand-alone invoice, printed on
// the bank's pre-printed form by the bank's own routine. The laser button stays hidden
// here: the company's IMPRIME_BOLETO_LASER only disables the text-mode print.

#include "framework/C_Filter.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <QVariant>

#include <optional>

namespace talvo::finance {

// The bank whose routine prints: the typed one; with 0, the one bank of the selected
// notes' titles; none when those titles are of several banks.
std::optional<double> BancoRotinaBoletos(double bancoDigitado, const QList<double>& bancosSelecionados);

// The checks before a text-mode print, in their order. Empty `texto`: go on.
struct RecusaImpressaoBoleto {
    QString texto;
    QString titulo;       // empty: the box's own caption
    bool aviso = false;   // warning icon, else error
    bool limpaNumeros = false;
};
RecusaImpressaoBoleto ConfereImpressaoBoleto(double boleto1, double boleto2, const QString& ramoAtividade,
                                            int notasSelecionadas);

// The statement the banks' dot-matrix print routines read (their data contract);
// `avulsa` takes species and agent from the title instead of the order.
QStringList TextoImpressaoBoletoNotas(bool avulsa);
// The print statement with the note filter and the order line.
QStringList SqlImpressaoBoletoNotas(const QStringList& base, bool porChave, const QString& clausulaIn);

bool RamoUsaChave(const QString& ramoAtividade);

// The laser statement: open titles of the bank (0 = all) of the notes, with every
// column the slip reads; `avulsa` reaches the notes through the title's relation
// instead of the orders.
QStringList TextoBoletoLaserNotas(bool avulsa);
// The note filter and the order line appended to it.
QStringList SqlBoletoLaserNotas(const QStringList& base, bool porChave, const QString& clausulaIn);

class TF_Nota_Faturada_Detalhe_Impressao : public framework::TFilter {
    Q_OBJECT
public:
    // `avulsa`: opened by the stand-alone invoice window, whose print statement it uses.
    explicit TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent = nullptr, bool avulsa = false);

    dataaware::TSpeedButton* b_Sair;
    dataaware::TSpeedButton* b_imprime;
    dataaware::TSpeedButton* B_ImpressaoLaser;
    QCheckBox* CheckBox1;
    dataaware::TDBGrid* DBGrid1;
    dataaware::DataSource* DS_Nota;
    QLineEdit* CurrencyEdit1;
    dataaware::TSpeedButton* b_banco;
    QLabel* Label5;
    QDateEdit* VuvoduDateTimeEdit1;
    QLineEdit* boleto_1;
    QLineEdit* boleto_2;
    textprint::TRDprint* RDprint;

    db::Query* Q_Nota;
    db::Query* Q_NotaMarchant;
    db::Query* Q_Nota_Avulsa;
    db::Query* Q_Indice;
    db::Query* Q_Impressao_Boleto;
    db::Query* Q_Impressao_Boleto_Avulsa;
    db::Query* Q_Impressao_Boleto_Laser;
    db::Query* Q_Impressao_Boleto_Avulsa_Laser;
    db::Query* Q_AgenciaBoleto;
    db::Query* Q_Parametros;
    db::Query* Q_DadosCedente;
    db::Query* Q_Observacao_Banco;
    db::Query* Q_ParametrosFinanceiro;

    double Empresa = 0;
    double banco = 0;
    QString clausula_in;
    QStringList sql_impressao_boleto;
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString RamoAtividade;
    QStringList sql_boleto_laser;
    QStringList sql_boleto_avulso;
    // Of the last title printed on the laser.
    double Seq_Titulo = 0;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    QVariant conta_correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    QString NumeroBoletoTitulo;

    void FormCreate(bool avulsa);
    void FormShow(QObject* Sender);
    void Q_NotaAfterOpen();
    void CheckBox1Click(QObject* Sender);
    void CurrencyEdit1Exit();
    void b_bancoClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);
    void b_SairClick(QObject* Sender);
    void B_ImpressaoLaserClick(QObject* Sender);

    // Steps 2 and 3 of the opening: Q_Nota with the load's or the invoice's notes, then
    // Q_Indice; true when some title is in an index currency.
    bool AbreNotas(double romaneio, const QString& nota, double sequencialNotaSaida);
    void HabilitaData(bool habilita, const QDate& data);
    void SelecionaTodos();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double numero(const QLineEdit* campo) const;
    void imprimeBoletoCobreBemX(const QVariantMap& linha, const QVariantMap& agencia);
    bool avulsa_ = false;
    bool mostrado_ = false;
};

} // namespace talvo::finance
