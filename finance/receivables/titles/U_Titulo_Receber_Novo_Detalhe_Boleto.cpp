/*
 * Produces the slip of one receivable title from a dialog: it takes the base date, justification
 * and value option, picks a route from the title's remittance kind and runs the matching actions.
 * Those actions live in one shared table of callables, through which the dialog reaches both the
 * local slip engine and the registration client. setSequencialTitulo has to run before the window
 * is shown, because FormShow and the later queries read the stored key. Viewing and printing share
 * imprime, which validates first and then either generates or reprints locally, or opens the
 * service queries, sends, consults and prints. NovoBoletoGerado carries over between clicks that a
 * slip was already generated.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_PlugBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/Controls.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::finance {

using paginas_titulo::consulta;

namespace {

// Stands for "no date" inside the date field. QDateEdit ignores an invalid QDate, so setDataBase
// stores this value instead and dataBase turns it back into an invalid date.
const QDate kSemData(1899, 12, 30);

// Today is taken from frame::DataServidor and not from the workstation clock; the default base
// date and both due date rules rest on it.
QDate hoje()
{
    return frame::DataServidor().date();
}

// Falls back to the current due date when the title has no original one. The result is an invalid
// date when the title does not exist or both columns are null, so callers test isValid before
// comparing.
QDate vencimentoOriginal(double titulo)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"SELECT NVL(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO) DATA_VENCIMENTO_ORIGINAL",
                      "  FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"});
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
    q.Open();
    return q.IsEmpty() ? QDate() : q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime().date();
}

QString textoErro(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

AcoesBoletoTitulo& AcoesBoleto()
{
    // One table for the whole process: whoever replaces an entry changes it for each window that
    // calls AcoesBoleto afterwards.
    static AcoesBoletoTitulo acoes;
    static bool pronta = false;
    if (!pronta) {
        // The flag is set before the defaults are filled in because AcoesBoletoPadrao calls
        // AcoesBoleto again. Set afterwards, that inner call would find it still false and recurse
        // without end.
        pronta = true;
        AcoesBoletoPadrao();
    }
    return acoes;
}

// Puts the production callables back into the shared table. It can be called again at any time to
// undo replaced entries, since it assigns all seven of them.
void AcoesBoletoPadrao()
{
    AcoesBoletoTitulo& a = AcoesBoleto();
    // The lambdas fix the arguments that this dialog does not vary, so the callers pass just the
    // title's own data.
    a.gerarBoleto = [](TF_eDocImpressaoBoleto& e, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                       const QString& Justificativa) {
        return e.GerarBoleto(QStringLiteral("M"), Operacao, OpcaoValor, DataBase, Justificativa, true, true, false);
    };
    a.imprimeBoletoGerado = [](TF_eDocImpressaoBoleto& e, double Titulo, bool Visualizar) {
        return e.ImprimeBoletoGerado(Titulo, Visualizar);
    };
    a.gerarNotificacao = [](TF_eDocImpressaoBoleto& e, double Titulo) { return e.GerarNotificacaoEnvioBoleto(Titulo, true); };
    a.enviar = [](db::Query& Titulos, db::Query& Observacao) { EnviarBoletosPlugBoleto(Titulos, Observacao, nullptr); };
    a.consultar = [](db::Query& Solicita, const QString& Modo, const QString& Justificativa) {
        ConsultarBoletoPlugBoleto(Solicita, QStringLiteral("FINANCEIRO"), Modo, Justificativa);
    };
    a.imprimePdf = [](db::Query& Solicita) { SolicitarPdfBoletosPlugBoleto(Solicita, QStringLiteral("Print"), nullptr, QString()); };
    // Closing and reopening makes the detail window read the slip rows again. The pointer is
    // tested before isVisible, so nothing happens when that window does not exist or is hidden.
    a.recarregaBoletosDetalhe = [] {
        if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->isVisible()) {
            db::Query* q = F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto;
            q->Close();
            q->Open();
        }
    };
}

// Stores one reason per call under a key from the sequence, so several reasons can pile up for the
// same title. It neither starts nor commits a transaction itself.
void InsereInconsistencia(double SequencialTitulo, const QString& Descricao)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"INSERT INTO TALVO_FIN.TITULO_RECEB_INCONSISTENCIA",
                      "       (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, DESCRICAO, DATA)",
                      "VALUES (TALVO_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :TITULO, :DESCRICAO, SYSDATE)"});
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(SequencialTitulo);
    // Longer texts are cut to their first 4000 characters; a database error message can be long.
    q.ParamByName(QStringLiteral("DESCRICAO"))->SetValue(Descricao.left(4000));
    q.ExecSQL();
}

// Wraps the local slip statement as subquery P and joins it back to the title row TRP, which
// supplies the integration id and the bank number. The text ends inside an open WHERE clause, and
// the complementary slip window relies on that to append a further AND condition.
QStringList TextoParametrosPlugBoleto()
{
    // The slip statement of the local path, for this one title; the outer select
    // gives the service's members their columns.
    QStringList interno = TextoBoletoLaser();
    // The marker comments at the start of a line are the hook: the first kind becomes the filter
    // on the title, the second is emptied. A line without either marker passes through unchanged.
    for (QString& linha : interno) {
        if (linha.startsWith(QLatin1String("/*CRITERIO-00(I)*/")))
            linha = QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER");
        else if (linha.startsWith(QLatin1String("/*CRITERIO-01(I)*/")))
            linha.clear();
    }
    // A null QString compares equal to an empty one, so this drops the emptied marker lines
    // together with any blank line of the original statement.
    interno.removeAll(QString());
    QStringList l;
    // The quoted aliases keep their lower and mixed case in Oracle, so fields must be looked up by
    // exactly these names. The bank code is padded to three digits as text: bank 1 becomes '001'.
    l << "SELECT /*PRG# 9070*/ P.SEQUENCIAL_TITULO_RECEBER, TRP.ID_INTEGRACAO_PLUGBOLETO, TRP.NUMERO_TITULO_BANCO,"
      << "       P.SEQ_CONTA_CORRENTE_DEFAULT, P.DESCONTO_ABATIMENTO, P.VALOR_MULTA, P.TIPO_IMPRESSAO_PLUGBOLETO, P.CNPJ,"
      << "       (SELECT H.HOMOLOGADO FROM TALVO_FIN.HOMOLOGACAO_BOLETO H"
      << "         WHERE H.ID_ESPECIE_COBRANCA = TRP.ID_ESPECIE_COBRANCA"
      << "           AND H.SEQUENCIAL_CONTA_CORRENTE = NVL(TRP.SEQ_CONTA_CORRESPONDENTE, TRP.SEQUENCIAL_CONTA_CORRENTE)) \"conta_homologada\","
      << "       P.LOCAL_PAGAMENTO, P.CONTA_CORRENTE_DEFAULT, P.DIGITO_CONTA_CORRENTE_DEFAULT, P.ID_ESPECIE_COBRANCA,"
      << "       LPAD(TO_CHAR(P.CODIGO_BANCO), 3, '0') CODIGO_BANCO, P.CNPJ_CLIENTE, P.EMAIL_FINANCEIRO, P.BAIRRO, P.CEP,"
      << "       P.CIDADE, P.COMPLEMENTO_CEDENTE, P.ENDERECO, 'Brasil' \"SacadoEnderecoPais\", P.UF, P.NOME_CLIENTE,"
      << "       P.DATA_EMISSAO, P.DATA_VENCIMENTO, P.NUMERO_TITULO, P.VALOR, P.ACEITE_COBRANCA, P.DATA_DESCONTO, P.DESCONTO,"
      << "       P.MULTA,"
      << "       (SELECT CA.CODIGO_PROTESTO FROM TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CARTEIRA CA"
      << "         WHERE EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
      << "           AND CA.CODIGO_BANCO = EC.CODIGO_BANCO AND CA.CODIGO_CARTEIRA = EC.CODIGO_CARTEIRA) CODIGO_PROTESTO,"
      << "       P.DIAS_PROTESTO, 'true' \"hibrido\","
      << "       P.CODIGO_EMPRESA, P.NOTA_SAIDA, P.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_CLIENTE_REPRESENTANTE, P.VALOR_DESCONTO,"
      << "       P.DATA_PROTESTO"
      << "  FROM TALVO_FIN.TITULO_RECEBER TRP, (";
    l << interno;
    l << ") P"
      << " WHERE TRP.SEQUENCIAL_TITULO_RECEBER = P.SEQUENCIAL_TITULO_RECEBER";
    return l;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent)
    : framework::TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    SetCaption(QStringLiteral("Impressão Boleto"));

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Data Base"), corpo), 0, 0);
    edtDataBase = new QDateEdit(corpo);
    edtDataBase->setObjectName(QStringLiteral("edtDataBase"));
    edtDataBase->setCalendarPopup(true);
    edtDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The minimum date doubles as the blank state: QDateEdit shows the special value text when the
    // date equals the minimum, so a field holding kSemData looks empty.
    edtDataBase->setMinimumDate(kSemData);
    edtDataBase->setSpecialValueText(QStringLiteral(" "));
    g->addWidget(edtDataBase, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Justificativa"), corpo), 1, 0, Qt::AlignTop);
    mmJustificativa = new QPlainTextEdit(corpo);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    g->addWidget(mmJustificativa, 1, 1);
    rdgValorDocumento = new QGroupBox(QStringLiteral("Valor Documento"), corpo);
    rdgValorDocumento->setObjectName(QStringLiteral("rdgValorDocumento"));
    grupoValor = new QButtonGroup(this);
    auto* v = new QVBoxLayout(rdgValorDocumento);
    // The button ids follow the order of the labels, 0, 1 and 2, and are the value option itself.
    // Reordering the labels would change what opcaoValor sends to the queries and to the engine.
    int i = 0;
    for (const char* rotulo : {"Valor Original", "Valor Em Aberto", "Valor Atualizado"}) {
        auto* r = new QRadioButton(QString::fromUtf8(rotulo), rdgValorDocumento);
        grupoValor->addButton(r, i++);
        v->addWidget(r);
    }
    grupoValor->button(0)->setChecked(true);
    // idClicked fires on a click and not on setChecked, so setOpcaoValor can change the option
    // without moving the base date.
    connect(grupoValor, &QButtonGroup::idClicked, this, [this](int) {
        ui::guarded(this, [this] { rdgValorDocumentoClick(); });
    });
    g->addWidget(rdgValorDocumento, 2, 0, 1, 2);
    formLayout()->addWidget(corpo, 1);
    resize(420, 300);

    B_Envia->SetVisible(true);
    B_Envia->OnClick = [this](QObject* s) { B_EnviaClick(s); };

    qryParametrosFinanceiro = consulta(this, "qryParametrosFinanceiro",
                                       {"SELECT p.enviar_email_boleto",
                                        "  FROM talvo_fin.parametros p, talvo_fin.titulo_receber t",
                                        " WHERE p.codigo_empresa = t.codigo_empresa",
                                        "   AND t.sequencial_titulo_receber = :sequencial_titulo_receber"});
    // The account's own slip note wins when its UTILIZA_OBSERVACAO_BOLETO is 1. Otherwise the
    // inner select yields null and NVL falls back to the note of the bank.
    Q_Obs_Banco = consulta(this, "Q_Obs_Banco",
                           {"SELECT NVL((SELECT CC.OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE CC",
                            "             WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
                            "               AND CC.UTILIZA_OBSERVACAO_BOLETO = 1),",
                            "           (SELECT B.OBSERVACAO_BOLETO FROM TALVO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO)) OBSERVACAO_BOLETO",
                            "  FROM DUAL"});
    Q_ParametrosPlugBoleto = consulta(this, "Q_ParametrosPlugBoleto", TextoParametrosPlugBoleto());
    // The correspondent account, when the title has one, takes the place of the title's account
    // for both the tax number and the homologation flag.
    Q_SolicitaPlugBoleto = consulta(
        this, "Q_SolicitaPlugBoleto",
        {"SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO,",
         "       (SELECT E.CGC FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIS.EMPRESA E",
         "         WHERE C.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)",
         "           AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA) CNPJ,",
         "       (SELECT H.HOMOLOGADO FROM TALVO_FIN.HOMOLOGACAO_BOLETO H",
         "         WHERE H.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA",
         "           AND H.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)) \"conta_homologada\"",
         "  FROM TALVO_FIN.TITULO_RECEBER TR WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"});

    // Building this window clears the flag on the open detail window, even if the dialog is never
    // shown.
    if (F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
    F_eDocImpressaoBoleto = new TF_eDocImpressaoBoleto(this);
    // Keeps the statement as built here, so that RestauraSQLPlugBoleto can put it back whatever
    // was done to the query's text in between.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() = default;

// Must be called before the window is shown. Besides keeping the key for this window's queries, it
// clears IN list 10 and then enters this title there, in that order, so that a title from an
// earlier call does not stay behind.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    frame::LimpaClausulaIn(10);
    frame::InsereClausulaIn(10, vSequencialTitulo);
}

int TF_Titulo_Receber_Novo_Detalhe_Boleto::opcaoValor() const
{
    // checkedId is -1 when no button is checked; the maximum turns that into option 0, the
    // original value.
    return std::max(0, grupoValor->checkedId());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setOpcaoValor(int opcao)
{
    // An id without a button gives a null pointer, and the current choice then stays as it is.
    if (auto* b = grupoValor->button(opcao))
        b->setChecked(true);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::opcaoValorHabilitada() const
{
    return rdgValorDocumento->isEnabled();
}

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::dataBase() const
{
    return edtDataBase->date() <= kSemData ? QDate() : edtDataBase->date();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setDataBase(const QDate& data)
{
    edtDataBase->setDate(data.isValid() ? data : kSemData);
}

// Switches the date between editable with today's date and read-only and blank. The value option
// goes back to 0 in both cases, and the value group is enabled together with the date. imprime
// looks at the read-only state to decide whether date and justification are required.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::defineDataBase(bool editavel)
{
    setDataBase(editavel ? hoje() : QDate());
    edtDataBase->setReadOnly(!editavel);
    edtDataBase->setFocusPolicy(editavel ? Qt::StrongFocus : Qt::NoFocus);
    edtDataBase->setStyleSheet(editavel ? QStringLiteral("QDateEdit { background: white; }")
                                        : QStringLiteral("QDateEdit { background: palette(button); }"));
    setOpcaoValor(0);
    rdgValorDocumento->setEnabled(editavel);
}

// The argument works in reverse: true makes the date read-only and disables the value group, false
// opens both for input. The justification box is left alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    defineDataBase(!habilitar);
}

// Here true means editable, the opposite sense of habilitaOpcaoValorDocumento, and the
// justification box follows the same switch.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    defineDataBase(habilitar);
    mmJustificativa->setEnabled(habilitar);
    mmJustificativa->setStyleSheet(habilitar ? QStringLiteral("QPlainTextEdit { background: white; }")
                                             : QStringLiteral("QPlainTextEdit { background: palette(button); }"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(QObject* Sender)
{
    framework::TF_Print_Form5::FormShow(Sender);
    // Each showing starts with today's date, no justification and option 0. The read-only and
    // enabled states are not touched, so what the caller set before showing the window still
    // holds.
    setDataBase(hoje());
    mmJustificativa->clear();
    setOpcaoValor(0);
    qryParametrosFinanceiro->Close();
    qryParametrosFinanceiro->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro->Open();
    // The e-mail button appears when the parameters of the title's company have the flag at 1. No
    // parameter row, or any other value, hides and disables it.
    const bool email = !qryParametrosFinanceiro->IsEmpty()
        && qryParametrosFinanceiro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1;
    B_Envia->SetEnabled(email);
    B_Envia->SetVisible(email);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    // Only the updated value moves the base date; the other options leave what the user typed.
    if (opcaoValor() != 2)
        return;
    const QDate original = vencimentoOriginal(SequencialTitulo);
    // Proposes the later of today and the original due date. With today 10/03 and a due date of
    // 25/03 the field gets 25/03; with a due date of 01/03 it gets 10/03. ValidaDataBase enforces
    // the same floor.
    setDataBase(std::max(hoje(), original.isValid() ? original : hoje()));
}

// Rejects a base date below the floor that applies to the updated value. It shows the reason and
// then aborts, so the code after the call in imprime does not run.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    if (opcaoValor() != 2)
        return;
    const QDate atual = hoje();
    const QDate original = vencimentoOriginal(SequencialTitulo);
    const QDate base = dataBase();
    // A title not yet overdue needs a base date on or after its original due date; an overdue one,
    // or one with no date, needs today or later. A cleared date is invalid and sorts before any
    // valid one, so it is refused too.
    if (original.isValid() && original >= atual) {
        if (base < original) {
            ui::MessageDlg(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
    } else if (base < atual) {
        ui::MessageDlg(QStringLiteral("A Data Base não pode ser menor que a data corrente!"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto::BuscaTipoRemessaTitulo() const
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // A collection kind with a service agreement gives 'PB' whatever the account says. The outer
    // join keeps titles without a collection kind, which then use the account's remittance type. A
    // title without an account returns no row and so an empty kind, which imprime handles on the
    // local route.
    q.SQL().setLines({"SELECT CASE WHEN EC.ID_CONVENIO_PLUGBOLETO IS NOT NULL THEN 'PB' ELSE CR.TIPO_REMESSA END TIPO_REMESSA ",
                      "  FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_FIN.CONTA_CORRENTE CR, TALVO_FIN.ESPECIE_COBRANCA EC",
                      " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO",
                      "   AND CR.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE",
                      "   AND EC.ID_ESPECIE_COBRANCA(+) = TR.ID_ESPECIE_COBRANCA"});
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(SequencialTitulo);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_REMESSA"))->AsString();
}

// Opens the three service queries for the current title. The parameter query has to be open before
// the bank note query, which takes its bank and account from that row.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::AbreQueriesPlugBoleto()
{
    Q_ParametrosPlugBoleto->Close();
    // A blank base date goes to the statement as null, not as the marker date.
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE"))->SetValue(dataBase().isValid() ? QVariant(dataBase()) : QVariant());
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsFloat(opcaoValor());
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    Q_ParametrosPlugBoleto->Open();
    Q_Obs_Banco->Close();
    Q_Obs_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat());
    Q_Obs_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    Q_Obs_Banco->Open();
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    Q_SolicitaPlugBoleto->Open();
}

// Sets the saved statement again, binds the same three parameters and reopens, which also rereads
// the title. imprime uses that second effect to pick up a newly generated bank number.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraSQLPlugBoleto()
{
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE"))->SetValue(dataBase().isValid() ? QVariant(dataBase()) : QVariant());
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsFloat(opcaoValor());
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    Q_ParametrosPlugBoleto->Open();
}

// Has the database generate the bank number for each row of the open parameter query. The query
// still holds the old rows afterwards, so the caller must reopen it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero()
{
    db::Database& banco = frame::Data_Base();
    // Joins a transaction that is already running and leaves its commit or rollback to whoever
    // started it. Only a transaction started here is ended here.
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next()) {
            db::Query q;
            q.SetDatabase(&banco);
            q.SQL().setLines({"begin", "  talvo_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);", "end;"});
            q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))
                ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
            q.ExecSQL();
        }
        if (propria)
            banco.Commit();
    } catch (...) {
        // Sending the title without its bank number would register a slip the bank
        // cannot match: the failure stops the slip.
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

// Does something only in batch mode, where no user is there to close the window. The homologation
// result is handed to the detail window first, before the dialog goes away.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::fecha(bool visualiza)
{
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        return;
    if (F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = F_eDocImpressaoBoleto->VDivergenciaHomologacao;
    if (visualiza)
        close();
    else
        B_Sair->Click();
}

// Common path of viewing and printing. In batch mode both a finished title and a recorded error
// end in fecha, so the run can go on; otherwise the window stays open for the user.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::imprime(bool visualiza)
{
    F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    // In batch mode the same window serves title after title. A flag left from the previous title
    // would make this one reprint instead of generating its slip.
    if (ImpressaoBoletoPelaTelaTituloReceber)
        NovoBoletoGerado = false;

    // Date and justification are required only while the date is editable. The length counts the
    // raw text, spaces included: nine characters are refused, ten pass.
    if (!edtDataBase->isReadOnly()) {
        QString aviso;
        if (!dataBase().isValid())
            aviso = QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
        else if (mmJustificativa->toPlainText().length() < 10)
            aviso = QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        if (!aviso.isEmpty()) {
            ui::MessageDlg(aviso, ui::mtWarning, {ui::mbOK});
            return;
        }
    }

    try {
        // The titles window, when it exists, receives a copy of the choices made here, before
        // validation and before any slip is made.
        if (F_Titulo_Receber_Novo) {
            F_Titulo_Receber_Novo->ImprimeVisualiza = visualiza ? QStringLiteral("V") : QStringLiteral("I");
            F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = dataBase();
            F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->toPlainText();
            F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = opcaoValor();
        }
        F_eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;

        // Stands ahead of the generation and sending steps, so a refused base date leaves no slip
        // and no registration behind.
        ValidaDataBase();

        AcoesBoletoTitulo& acoes = AcoesBoleto();
        const QString remessa = BuscaTipoRemessaTitulo();
        // 'PM' and 'PA' go to the service for viewing and printing alike, 'PB' only for viewing. A
        // 'PB' title that is printed therefore takes the local branch below, with operation "I".
        const bool registra = remessa == QLatin1String("PM") || remessa == QLatin1String("PA")
            || (visualiza && remessa == QLatin1String("PB"));
        const QString justificativa = mmJustificativa->toPlainText();
        if (!registra) {
            // Once a slip was generated in this window, another click shows or prints the stored
            // one instead of generating a second.
            if (NovoBoletoGerado)
                acoes.imprimeBoletoGerado(*F_eDocImpressaoBoleto, SequencialTitulo, visualiza);
            else
                NovoBoletoGerado = acoes.gerarBoleto(*F_eDocImpressaoBoleto, visualiza ? QStringLiteral("V") : QStringLiteral("I"),
                                                     opcaoValor(), dataBase(), justificativa);
        } else {
            AbreQueriesPlugBoleto();
            RestauraSQLPlugBoleto();
            const QString nosso = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString();
            // An empty number and a single dot both count as not yet numbered. The query is
            // reopened after the generation because the procedure writes to the database, and the
            // send must carry the new number.
            if (nosso.isEmpty() || nosso == QLatin1String(".")) {
                GeraNossoNumero();
                RestauraSQLPlugBoleto();
            }
            acoes.enviar(*Q_ParametrosPlugBoleto, *Q_Obs_Banco);
            // Reopened after the send so that the consult works from the title as it is stored
            // now, not from the row read before.
            Q_SolicitaPlugBoleto->Close();
            Q_SolicitaPlugBoleto->Open();
            if (visualiza) {
                acoes.consultar(*Q_SolicitaPlugBoleto, QStringLiteral("TITULOS_RECEBER"), justificativa);
                acoes.recarregaBoletosDetalhe();
                acoes.imprimeBoletoGerado(*F_eDocImpressaoBoleto, SequencialTitulo, true);
            } else {
                acoes.consultar(*Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), justificativa);
                // Read once more after the consult, since the PDF request uses the title's
                // integration data from this query.
                Q_SolicitaPlugBoleto->Close();
                Q_SolicitaPlugBoleto->Open();
                acoes.imprimePdf(*Q_SolicitaPlugBoleto);
                acoes.recarregaBoletosDetalhe();
            }
        }
        // After a successful run the value option is locked; defineDataBase(true) opens it again.
        rdgValorDocumento->setEnabled(false);
    } catch (const ui::SilentAbort&) {
        // Already told the user (validation boxes, the service's own refusals).
        if (ImpressaoBoletoPelaTelaTituloReceber)
            fecha(visualiza);
        return;
    } catch (const std::exception& e) {
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            ui::MessageDlg(textoErro(e), ui::mtError, {ui::mbOK});
            return;
        }
        // In batch mode the error text is stored against the title and the run continues to fecha
        // instead of stopping at a message box.
        InsereInconsistencia(SequencialTitulo, textoErro(e));
    }
    fecha(visualiza);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject*)
{
    imprime(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject*)
{
    imprime(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_SairClick(QObject*)
{
    close();
}

// Queues the e-mail notice for the slip. A slip already generated in this window is reused;
// otherwise one is generated first, with the same date and justification rules as imprime but
// applied even when the date is read-only.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(QObject*)
{
    if (!B_Envia->Enabled())
        return;
    AcoesBoletoTitulo& acoes = AcoesBoleto();
    if (NovoBoletoGerado) {
        if (acoes.gerarNotificacao(*F_eDocImpressaoBoleto, SequencialTitulo))
            ui::MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), ui::mtInformation, {ui::mbOK});
        else
            ui::MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo "
                                          "Financeiro está preenchido!"),
                           ui::mtError, {ui::mbOK});
        return;
    }
    if (!dataBase().isValid()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."), ui::mtWarning, {ui::mbOK});
        return;
    }
    if (mmJustificativa->toPlainText().length() < 10) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    // Operation "N" generates for the notice. The result is kept in NovoBoletoGerado, so a second
    // click goes straight to the notice and does not generate again.
    NovoBoletoGerado = acoes.gerarBoleto(*F_eDocImpressaoBoleto, QStringLiteral("N"), opcaoValor(), dataBase(),
                                         mmJustificativa->toPlainText());
    if (!NovoBoletoGerado)
        return;
    if (acoes.gerarNotificacao(*F_eDocImpressaoBoleto, SequencialTitulo))
        ui::MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), ui::mtInformation, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), ui::mtError, {ui::mbOK});
}

} // namespace talvo::finance
