#pragma once
// The payment modality rows of a payable title without a window: their statements,
// the share of the title that no row covers, the defaults of a new row and every
// check a row must pass before it is stored. The title editor's dataset events
// gather the figures, call these and show what they answer.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace talvo::db {
class DataSet;
}

namespace talvo::finance::payables {

// The 73 stored columns of a modality row, in the order the update object writes them.
const QStringList& ColunasTituloModalidade();

// Q_Titulo_Modalidade: the title's rows with the supplier's registration in front of
// the row's own columns (parameter SEQUENCIAL_TITULO_PAGAR), and the totals of the
// title on every row.
QStringList sqlTituloModalidade();
// Q_Total_Modalidade: VALOR_TOTAL (launched less rejected) and
// VALOR_MODALIDADE_BAIXADA (rows a settlement names), one row per modality row.
QStringList sqlTotalModalidade();
QStringList sqlInsereModalidade();
QStringList sqlAlteraModalidade();
QStringList sqlExcluiModalidade();

// A modality row as the rules read and write it: its fields by name.
class RegistroModalidade {
public:
    virtual ~RegistroModalidade() = default;
    virtual QVariant valor(const QString& campo) const = 0;
    virtual void define(const QString& campo, const QVariant& valor) = 0;

    QString texto(const QString& campo) const;
    // Null or empty text.
    bool vazio(const QString& campo) const;
    double numero(const QString& campo) const;
    void limpa(const QString& campo) { define(campo, QVariant()); }
};

// The record of a dataset being posted.
class RegistroDataSet : public RegistroModalidade {
public:
    explicit RegistroDataSet(db::DataSet& d) : d_(d) {}
    QVariant valor(const QString& campo) const override;
    void define(const QString& campo, const QVariant& valor) override;

private:
    db::DataSet& d_;
};

// A row held in a map (names compared in upper case).
class RegistroMapa : public RegistroModalidade {
public:
    RegistroMapa() = default;
    explicit RegistroMapa(const QVariantMap& campos);
    QVariant valor(const QString& campo) const override;
    void define(const QString& campo, const QVariant& valor) override;
    const QVariantMap& campos() const { return campos_; }

private:
    QVariantMap campos_;
};

// The numeric value of a payment-form code ("05" is 5); -1 when it is not a number.
int CodigoComoNumero(const QString& codigo);

// A refusal of the post: the message shown in a box with an OK button, its icon and
// the control of the modality editor that takes the focus.
struct RecusaModalidade {
    enum class Foco { Nenhum, DBEdit1, DBComboBox1 };
    QString mensagem;
    bool erro = false; // error icon; warning otherwise
    Foco foco = Foco::Nenhum;
    bool operator==(const RecusaModalidade&) const = default;
};
using ResultadoModalidade = std::optional<RecusaModalidade>;

// The favoured party's CPF or CNPJ, checked only when "validar_cnpj_cpf" is 1 and the
// row names a favoured party or a document.
ResultadoModalidade ValidaDocumentoFavorecido(const RegistroModalidade& r, bool validarCnpjCpf);
// Pix by key (form 45) and by QR code (form 47); `comTipoConta` is the Bradesco form
// of the rules, which also requires the account type.
ResultadoModalidade RegrasChavePix(RegistroModalidade& r, bool comTipoConta);
ResultadoModalidade RegrasPixQrCode(RegistroModalidade& r, bool comTipoConta);
// A bill paid by its bar code needs the code, its due date and its payment date.
ResultadoModalidade RegrasBoletoModalidade(const RegistroModalidade& r);

// What the post of a row compares it with.
struct ContextoGravacaoModalidade {
    bool validarCnpjCpf = false;
    QString leiautePagfor; // the paying bank's remittance layout the editor holds
    // First row of Q_Total_Modalidade (0 and 0 for a title without rows).
    double valorTotal = 0;
    double valorModalidadeBaixada = 0;
    bool inserindo = false;
    double valorAntigo = 0; // the row's stored VALOR while it is edited
    // The title.
    double valorLiquido = 0;
    double valor = 0;
    double valorAberto = 0;
    double valorAtualizado = 0;
    // Copies the editor's bar-code field grid into the row; empty without an editor.
    std::function<void()> copiaCamposBoleto;
};

// The before-post rules in their order; the first refusal ends them and the row is
// not stored. The row also receives what the rules write into it (two-digit account
// type for Pix, the Bradesco account digits, the slip's bank, the clearings).
ResultadoModalidade ValidaModalidadeAntesGravar(RegistroModalidade& r, const ContextoGravacaoModalidade& c);

// The modality rows of a title after they are read.
struct SituacaoModalidades {
    double valorLiquido = 0;         // the title's net value today
    double baixadoSemModalidade = 0; // settled without a modality row
    double totalLancado = 0;
    double totalRejeitado = 0;
    bool temLinhas = false;
    bool tituloAberto = true; // no settlement date
};
struct CarteiraModalidade {
    bool adicionaHabilitado = false;
    // The title's VALOR_CARTEIRA becomes `valorCarteira` and its net value is
    // recomputed and stored.
    bool atualizaTitulo = false;
    double valorCarteira = 0;
    bool favorecidoHabilitado = false;
};
CarteiraModalidade ApuraCarteiraModalidade(const SituacaoModalidades& s);

// The defaults of a new row: its key and title, Crédito Conta Corrente, zeros, the
// share still uncovered and the supplier's account type ("2" savings, else "1").
struct PadroesNovaModalidade {
    double id = 0;
    double sequencialTitulo = 0;
    double valorAtualizado = 0;
    double valorTotal = 0;
    double valorModalidadeBaixada = 0;
    QVariant tipoContaFornecedor;
};
void AplicaPadroesNovaModalidade(RegistroModalidade& r, const PadroesNovaModalidade& p);

} // namespace talvo::finance::payables
