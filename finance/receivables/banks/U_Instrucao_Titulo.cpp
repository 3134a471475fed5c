/*
 * Collects instructions for receivable titles that have no DATA_BAIXA and writes them to the
 * database on confirmation. The upper grid lists titles through SQL text that is wrapped again for
 * each search, exclusion or sort; adding copies the marked titles into the in-memory Q_Instrucao,
 * and confirming inserts those rows. Rows of TALVO.CLAUSULA_IN link the two sides: key 6 holds
 * pending titles, key 0 those found by search-and-include and key 5 those already instructed in a
 * return. With `devolucao` set the window serves an order return: the caller supplies the list and
 * owns the transaction, and closing compares the stored amounts with the return total.
 */
#include "finance/receivables/banks/U_Instrucao_Titulo.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CursorEspera.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace talvo::finance {

namespace {

// Shown in the labels of the instruction and the species while nothing is chosen.
const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");
// Ordena_Titulos finds its own earlier ORDER BY by this exact text. The markers written by the
// searches lack the final T, so they are not mistaken for it.
const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY T */");
// Goes after a wrapped SELECT that exposes the column "Chave". Key 6 must hold the pending titles
// before a statement with this clause is opened.
const QString kExcluiPendentes =
    QStringLiteral("WHERE \"Chave\" NOT IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 6)");
const QColor clWindow(Qt::white);
const QColor clMenu(240, 240, 240);

// Changes just the background role of the palette, so the other colours of the widget stay as they
// are.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

QString texto(const QStringList& linhas)
{
    return linhas.join(u'\n');
}

// Brazilian format with two decimals, for display: 1234.5 becomes 1.234,50.
QString formata(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

void aviso(const QString& msg, ui::MsgDlgType tipo = ui::mtWarning)
{
    ui::MessageDlg(msg, tipo, {ui::mbOK});
}

void avisoAtencao(const QString& msg, unsigned icone)
{
    ui::MessageBox(msg, kAtencao, ui::MB_OK | icone);
}

// Reads a number with a decimal point. On failure `v` is set to 0, and several callers rely on
// that: they ignore the result and go on with 0 as "nothing given".
bool numero(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok;
}

// A number typed by the user: the Brazilian form first, then the plain one.
bool numeroDigitado(const QString& s, double& v)
{
    // The order decides ambiguous input: "1.234" is read as 1234, because the point groups
    // thousands in the Brazilian form. The plain form gets its turn only if that reading fails.
    bool ok = false;
    v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(s.trimmed(), &ok);
    return ok || numero(s, v);
}

// Creates a query that belongs to `dono` and lives as long as it does; it comes back closed, with
// its text set.
db::Query* consulta(QObject* dono, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

} // namespace

// Despite its name, rounds to cents by looking at the third decimal. For 12.345 the fraction gives
// c = 34.5001, so centavos is 34 and d is 5, which adds a cent: 12.35. For 12.344 d is 4 and the
// result is 12.34.
double Truncar(double Valor)
{
    const double f = Valor - std::trunc(Valor);
    // The small addend makes up for fractions that binary floating point holds slightly too low;
    // without it a third decimal of 5 could be read as 4.
    const double c = f * 100 + 0.0001;
    const auto centavos = static_cast<qint16>(std::trunc(c));
    const int d = int(std::trunc((c - std::trunc(c)) * 10));
    double resultado = centavos / 100.0 + (Valor - f);
    if (d >= 5)
        resultado += 0.01;
    // Clears the binary residue left by the additions, so the result is the double nearest to a
    // whole number of cents.
    return std::round(resultado * 100) / 100;
}

// Turns an operator of ComboBox2 into a condition and the value to bind to :PALAVRA_PESQUISA.
// "Iniciado" with " SILVA " gives the LIKE condition and the value "SILVA%". An empty word with
// "Contendo" gives "%%", which matches any value that is not null.
PredicadoPesquisa Predicado(const QString& operador, const QString& palavra)
{
    const QString p = palavra.trimmed();
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral(" LIKE :PALAVRA_PESQUISA"), u'%' + p + u'%'};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral(" LIKE :PALAVRA_PESQUISA"), p + u'%'};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral(" LIKE :PALAVRA_PESQUISA"), u'%' + p};
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    // Only the operators of the list reach the statement.
    const QString op = comparacoes.contains(operador) ? operador : QStringLiteral("=");
    // The column name goes in front of this text, hence the leading blank. An operator outside the
    // list falls back to "=".
    return {u' ' + op + QStringLiteral(" :PALAVRA_PESQUISA"), p};
}

// Works out the amount of a return instruction for one title. The first case that applies wins, so
// a composition "O" takes precedence over a grouped order, and that over the scope and type of the
// return.
double ValorInstrucaoDevolucao(const plugin::ReturnContext& r, double valor, double abatimento, double valorAberto)
{
    if (r.composicao == QLatin1String("O"))
        return Truncar(r.descontoSobrepreco);
    // Gives the smaller of the return total and what the title has left after its abatement. With
    // valor 100 and abatimento 30, a total of 80 exceeds the limit and gives 70, while a total of
    // 50 is used as it is.
    if (r.pedidoAgrupado == 1)
        return valor < abatimento + r.totalDesconto ? valor - abatimento : r.totalDesconto;
    if (r.abrangencia == 1 || r.tipoDevolucao == 3 || r.tipoDevolucao == 6) {
        // The amount includes the ICMS ST part and is capped by the open balance: 60 against an
        // open 40 gives 40.
        const double v = r.totalDesconto2 + r.totalValorIcmsSt;
        return valorAberto >= v ? v : valorAberto;
    }
    return r.totalGeral;
}

// Has the database format the amount, because D in the mask is the decimal character of the
// session. FormClose adds these texts up with TO_NUMBER, which expects that same character, so
// formatting on the client could break the sum. FM drops the padding blanks.
QString TextoDecimalSessao(double valor)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT TO_CHAR(:VALOR, 'FM999999999999990D00') TEXTO FROM DUAL")});
    q.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
    q.Open();
    return q.Fields()[0]->AsString();
}

// Loads the account together with its agency and bank. If no row matches, the object is emptied,
// so data of an earlier account never stays; callers detect this by a sequential of 0.
void TContaCorrente::carregaDados(double sequencial)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA,"),
                      QStringLiteral("       B.CODIGO_BANCO, B.NOME NOME_BANCO"),
                      QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A, TALVO_FIN.BANCO B"),
                      QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                      QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"),
                      QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA")});
    q.ParamByName(QStringLiteral("CONTA"))->SetAsFloat(sequencial);
    q.Open();
    if (q.IsEmpty()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = sequencial;
    numeroConta = q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString().toDouble();
    codigoBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
    descricaoConta = q.FieldByName(QStringLiteral("NOME"))->AsString();
    nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO"))->AsString();
    codigoAgencia = q.FieldByName(QStringLiteral("CODIGO_AGENCIA"))->AsString();
    nomeAgencia = q.FieldByName(QStringLiteral("NOME_AGENCIA"))->AsString();
}

// Zero in the numeric members stands for "no account selected".
void TContaCorrente::limpaDados()
{
    sequencialContaCorrente = numeroConta = codigoBanco = 0;
    descricaoConta.clear();
    nomeBanco.clear();
    codigoAgencia.clear();
    nomeAgencia.clear();
}

// --- editor ---------------------------------------------------------------

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TF_Instrucao_Titulo* janela)
    : framework::TFilter(janela), janela_(janela)
{
    // The controls below bind to janela->DS_Instrucao, so the window must have created that source
    // before it builds this editor.
    setObjectName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    DBEdit_Complemento = new dataaware::TDBEdit(corpo);
    DBEdit_Complemento->setObjectName(QStringLiteral("DBEdit_Complemento"));
    DBEdit_Complemento->SetDataSource(janela->DS_Instrucao);
    DBEdit_Complemento->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBDateEdit_Data = new dataaware::TDBDateEdit(corpo);
    DBDateEdit_Data->setObjectName(QStringLiteral("DBDateEdit_Data"));
    DBDateEdit_Data->SetDataSource(janela->DS_Instrucao);
    DBDateEdit_Data->SetDataField(QStringLiteral("DATA"));
    DBMemo_Observacao = new dataaware::TDBMemo(corpo);
    DBMemo_Observacao->setObjectName(QStringLiteral("DBMemo_Observacao"));
    DBMemo_Observacao->SetDataSource(janela->DS_Instrucao);
    DBMemo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(new QLabel(QStringLiteral("Complemento"), corpo), 0, 0);
    g->addWidget(DBEdit_Complemento, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 1, 0);
    g->addWidget(DBDateEdit_Data, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 2, 0, Qt::AlignTop);
    g->addWidget(DBMemo_Observacao, 2, 1);
    formLayout()->addWidget(corpo, 1);
    resize(460, 260);
}

// Runs the preparation whenever the dialog is shown, since the same instance serves for each added
// instruction.
void TF_Instrucao_Titulo_Detalhe::showEvent(QShowEvent* event)
{
    framework::TFilter::showEvent(event);
    FormShow();
}

// Writes into the row that b_adicionaClick has just appended, so the dialog must not be opened
// without a pending row.
void TF_Instrucao_Titulo_Detalhe::FormShow()
{
    db::Field* data = janela_->Q_Instrucao->FieldByName(QStringLiteral("DATA"));
    // The server date at midnight replaces the local date that b_adicionaClick put there. With the
    // control disabled, the user sees the date but cannot change it.
    data->SetValue(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    DBDateEdit_Data->setEnabled(false);
    DBEdit_Complemento->setFocus(Qt::OtherFocusReason);
}

// Checks the complement according to the TIPO_COMPLEMENTO of the instruction: "N" asks for a
// number that is not negative, "D" for a date. Other types pass unchecked. The dialog accepts only
// when the end is reached.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(QObject* Sender)
{
    // What was typed last reaches the row before it is checked.
    SetActiveControl(nullptr);
    // The type is looked up by the code in the main window, as the row itself does not carry it.
    const QString tipo = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INSTRUCAO_COBRANCA"),
                                                 QStringLiteral("TIPO_COMPLEMENTO"),
                                                 QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                                                 QString(), janela_->Edit_Instrucao->Text().trimmed())
                             .toString();
    const QString complemento = DBEdit_Complemento->text().trimmed();
    if (tipo == QLatin1String("N")) {
        double v = 0;
        // Blank text fails here too, so a numeric complement cannot be left empty.
        if (!numeroDigitado(complemento, v))
            throw std::runtime_error(
                QStringLiteral("'%1' is not a valid floating point value").arg(complemento).toStdString());
        if (v < 0) {
            aviso(QStringLiteral("Não são permitidos valores negativos!"), ui::mtError);
            DBEdit_Complemento->setFocus(Qt::OtherFocusReason);
            ui::Abort();
        }
    } else if (tipo == QLatin1String("D")) {
        // Day and month need two digits and the year four, in line with the mask that
        // preparaComplemento sets for this type.
        const QDate d = QDate::fromString(complemento, QStringLiteral("dd/MM/yyyy"));
        bool aceita = d.isValid();
        if (aceita) {
            // A date that Qt accepts must also be accepted by the database. A trip through DUAL
            // tests this, and an error there counts as an invalid date instead of reaching the
            // user.
            try {
                db::Query q;
                q.SetDatabase(&frame::Data_Base());
                q.SQL().setLines({QStringLiteral("SELECT :DATA D FROM DUAL")});
                q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(d, QTime(0, 0)));
                q.Open();
            } catch (const std::exception&) {
                aceita = false;
            }
        }
        if (!aceita) {
            aviso(QStringLiteral("Data inválida. Por favor, verifique!"), ui::mtError);
            DBEdit_Complemento->setFocus(Qt::OtherFocusReason);
            ui::Abort();
        }
    }
    // With several titles marked, b_adicionaClick reads the complement back from the field and
    // copies it to each row, so the text is put there explicitly.
    if (janela_->DBGrid1->SelectedRows().Count() >= 2)
        janela_->Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"))->SetAsString(DBEdit_Complemento->text());
    (void)Sender;
    // b_adicionaClick adds rows on this result alone; any other one cancels the pending row.
    setModalResult(ui::mrOk);
}

// --- window ---------------------------------------------------------------

QString TF_Instrucao_Titulo::SqlTitulos(int base)
{
    // The common column list, with %1 and %2 left open for the species and the payee, which come
    // from different places depending on `base`. The quoted aliases matter: searches, sorting, the
    // grid and preencheLinha refer to them by name.
    const QStringList colunas{
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\","),
        QStringLiteral("       %1 \"Especie\", %2 \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\","),
        QStringLiteral("       T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\","),
        QStringLiteral("       T.CODIGO_BANCO \"Codigo Banco\", NVL(T.ABATIMENTO, 0) ABATIMENTO, T.NUMERO_TITULO_BANCO,"),
        QStringLiteral("       T.SEQUENCIAL_BORDERO \"Borderô\","),
        QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"),
    };
    // A parameter of 0 switches its condition off, so the same text serves with and without a
    // company filter.
    const QStringList empresa{
        QStringLiteral("   AND (:empresa = 0 OR T.CODIGO_EMPRESA = :empresa)"),
        QStringLiteral("   AND (:codigo_empresa_local = 0 OR T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local)"),
    };
    QStringList l;
    // Base 4 reads the tables directly. It keeps titles with a species for bank remittance and a
    // charge of type CO, linked to an order in a ROMANEIO with DATA_BAIXA filled in, and without
    // an instruction that generates a remittance.
    if (base == 4) {
        // The alias E is used outside this method: both searches append a condition on
        // E.CODIGO_ESPECIE to this text. The statement must therefore end inside its WHERE clause.
        l << colunas.join(u'\n')
                 .arg(QStringLiteral("E.CODIGO_ESPECIE"),
                      QStringLiteral("SUBSTR(TALVO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40)"))
          << QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E, TALVO_FIN.ESPECIE_COBRANCA C")
          << QStringLiteral(" WHERE T.DATA_BAIXA IS NULL")
          << QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")
          << QStringLiteral("   AND C.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA")
          << QStringLiteral("   AND NVL(E.REMESSA_BANCARIA, 0) = 1")
          << QStringLiteral("   AND C.TIPO = 'CO'")
          << QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_VEN.ITEM_ROMANEIO I,")
          << QStringLiteral("                      TALVO_VEN.ROMANEIO P")
          << QStringLiteral("                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER")
          << QStringLiteral("                  AND I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO")
          << QStringLiteral("                  AND P.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO")
          << QStringLiteral("                  AND P.DATA_BAIXA IS NOT NULL)")
          << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC")
          << QStringLiteral("                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER")
          << QStringLiteral("                      AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA")
          << QStringLiteral("                      AND NVL(IC.GERA_REMESSA, 0) = 1)")
          << empresa;
        return texto(l);
    }
    l << colunas.join(u'\n').arg(QStringLiteral("T.CODIGO_ESPECIE"), QStringLiteral("T.FAVORECIDO"))
      << QStringLiteral("  FROM TALVO_FIN.V_TITULO_RECEBER T") << QStringLiteral(" WHERE T.DATA_BAIXA IS NULL") << empresa;
    // Base 2 limits the due date and base 3 the issue date; base 1 adds no period. The two date
    // parameters exist in these two texts alone.
    if (base == 2)
        l << QStringLiteral("   AND T.DATA_VENCIMENTO BETWEEN :data_inicial AND :data_final");
    else if (base == 3)
        l << QStringLiteral("   AND T.DATA_EMISSAO BETWEEN :data_inicial AND :data_final");
    return texto(l);
}

// Builds the queries first, then the widgets that bind to them, then the shared state, and
// connects the events last.
TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget* parent) : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    SetCaption(QStringLiteral("Instruções"));
    auto botao = [](const char* nome, const char* legenda, QWidget* pai) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(legenda), QString(), pai);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        return b;
    };
    auto edit = [](const char* nome, QWidget* pai) {
        auto* e = new dataaware::TEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };

    Q_Titulo = consulta(this, {});
    Q_Titulo->SQL().SetText(SqlTitulos(1));
    Q_Auxiliar = consulta(this, {});
    // The added row with code 0 matches the :empresa = 0 test of the title query, so choosing
    // "<Todas>" lifts the company filter. The other rows are limited to companies the user has
    // permission for.
    Q_Empresa = consulta(this, {QStringLiteral("SELECT 0 CODIGO_EMPRESA, '<Todas>' NOME FROM DUAL"),
                                QStringLiteral("UNION"),
                                QStringLiteral("SELECT CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(CODIGO_EMPRESA), 2, '0') || ') ' || RAZAO_SOCIAL"),
                                QStringLiteral("  FROM TALVO_FIS.EMPRESA"),
                                QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
                                QStringLiteral(" ORDER BY 2")});
    Q_Parametros_Financeiro = consulta(this, {QStringLiteral("SELECT * FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")});
    // Pending instructions live in memory: nothing reaches the database before b_confirmarClick.
    // The definitions have to be complete before FormShow calls CreateDataSet.
    Q_Instrucao = new db::ClientDataSet(this);
    auto& defs = Q_Instrucao->GetFieldDefs();
    defs.Add(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), db::ftFloat);
    defs.Add(QStringLiteral("NUMERO_TITULO"), db::ftString, 30);
    defs.Add(QStringLiteral("NUMERO_TITULO_BANCO"), db::ftString, 30);
    defs.Add(QStringLiteral("DATA_VENCIMENTO"), db::ftDateTime);
    defs.Add(QStringLiteral("VALOR"), db::ftFloat);
    defs.Add(QStringLiteral("FAVORECIDO"), db::ftString, 40);
    defs.Add(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), db::ftFloat);
    defs.Add(QStringLiteral("DATA"), db::ftDateTime);
    defs.Add(QStringLiteral("USUARIO"), db::ftFloat);
    defs.Add(QStringLiteral("COMPLEMENTO"), db::ftString, 30);
    defs.Add(QStringLiteral("DESCRICAO_INSTRUCAO"), db::ftString, 40);
    defs.Add(QStringLiteral("ID_ESPECIE_COBRANCA"), db::ftFloat);
    defs.Add(QStringLiteral("OBSERVACAO"), db::ftString, 1024);
    defs.Add(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), db::ftFloat);
    DS_Titulo = new dataaware::DataSource(this);
    DS_Titulo->SetDataSet(Q_Titulo);
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->SetDataSet(Q_Empresa);
    DS_Instrucao = new dataaware::DataSource(this);
    DS_Instrucao->SetDataSet(Q_Instrucao);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* filtros = new QGridLayout;
    DBLookupComboBox1 = new dataaware::TDBLookupComboBox(corpo);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("NOME"));
    CheckBox1 = new QCheckBox(QStringLiteral("Período"), corpo);
    DataInicial = new QDateEdit(QDate::currentDate(), corpo);
    DataFinal = new QDateEdit(QDate::currentDate(), corpo);
    ComboPeriodo = new dataaware::TComboBox(corpo);
    // The position counts: index 1 selects the issue date, base 3, and any other the due date,
    // base 2.
    ComboPeriodo->SetItems({QStringLiteral("Vencimento"), QStringLiteral("Emissão")});
    CheckBox2 = new QCheckBox(QStringLiteral("Todos os Títulos de Pastas Fechadas"), corpo);
    cbEspecie = new QCheckBox(QStringLiteral("Espécie"), corpo);
    edEspecie = edit("edEspecie", corpo);
    SpeedButton1 = botao("SpeedButton1", "...", corpo);
    lbEspecie = new QLabel(corpo);
    ComboBox1 = new dataaware::TComboBox(corpo);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new dataaware::TComboBox(corpo);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Predicado compares these texts literally, so a changed caption here needs the same change
    // there.
    ComboBox2->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Edit_Pesquisa = edit("Edit_Pesquisa", corpo);
    // The searches go by the index: 0 turns the word into capitals, 1 into small letters, and 2
    // leaves it as typed.
    RadioCaixa = new dataaware::TRadioGroup(QStringLiteral("RadioCaixa"), QString(),
                                            {QStringLiteral("&Maiúsculas"), QStringLiteral("Mi&núsculas"),
                                             QStringLiteral("&Idêntico")},
                                            3, corpo);
    RadioCaixa->SetItemIndex(0);
    B_Pesquisa = botao("B_Pesquisa", "&Pesquisar", corpo);
    SpeedButton2 = botao("SpeedButton2", "Pesquisar e &Incluir", corpo);
    b_seleciona = botao("b_seleciona", "Selecionar &Todos", corpo);
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), corpo), 0, 0);
    filtros->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    filtros->addWidget(CheckBox1, 1, 0);
    filtros->addWidget(DataInicial, 1, 1);
    filtros->addWidget(DataFinal, 1, 2);
    filtros->addWidget(ComboPeriodo, 1, 3);
    filtros->addWidget(CheckBox2, 2, 0, 1, 2);
    filtros->addWidget(cbEspecie, 2, 2);
    filtros->addWidget(edEspecie, 2, 3);
    filtros->addWidget(SpeedButton1, 2, 4);
    filtros->addWidget(lbEspecie, 2, 5);
    filtros->addWidget(ComboBox1, 3, 0);
    filtros->addWidget(ComboBox2, 3, 1);
    filtros->addWidget(Edit_Pesquisa, 3, 2, 1, 2);
    filtros->addWidget(RadioCaixa, 3, 4, 1, 2);
    auto* botoes = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(B_Pesquisa), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(b_seleciona)})
        botoes->addWidget(w);
    botoes->addStretch();
    v->addLayout(filtros);
    v->addLayout(botoes);
    DBGrid1 = new dataaware::TDBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Titulo);
    // Several rows can be marked at once, which b_adicionaClick uses to give one instruction to
    // many titles.
    DBGrid1->SetOptions(DBGrid1->Options() | dataaware::dgMultiSelect | dataaware::dgRowSelect);
    DBGrid1->SetReadOnly(true);
    // the list's eight columns under their captions, whatever else the query returns
    DBGrid1->SetColumns({{QStringLiteral("Codigo Empresa"), QStringLiteral("Empresa")},
                         {QStringLiteral("Chave"), QStringLiteral("Chave")},
                         {QStringLiteral("Especie"), QStringLiteral("Esp.")},
                         {QStringLiteral("Numero"), QStringLiteral("Número")},
                         {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Titulo Banco")},
                         {QStringLiteral("Favorecido"), QStringLiteral("Favorecido")},
                         {QStringLiteral("Vencimento"), QStringLiteral("Vencimento")},
                         {QStringLiteral("Valor"), QStringLiteral("Valor")}});
    v->addWidget(DBGrid1, 2);

    auto* instr = new QGridLayout;
    Edit_Instrucao = edit("Edit_Instrucao", corpo);
    b_instrucao = botao("b_instrucao", "...", corpo);
    Lb_Instrucao = new QLabel(kNenhum, corpo);
    Edit_Especie = edit("Edit_Especie", corpo);
    // Stays disabled until an instruction that changes the species is entered. The enabled state
    // is read later as that very fact, so it is more than appearance.
    Edit_Especie->setEnabled(false);
    b_especie = botao("b_especie", "...", corpo);
    b_especie->setEnabled(false);
    Lb_Especie = new QLabel(kNenhum, corpo);
    PanelMoraMulta = new QWidget(corpo);
    auto* mm = new QHBoxLayout(PanelMoraMulta);
    Lb_Mora = new QLabel(PanelMoraMulta);
    Lb_Multa = new QLabel(PanelMoraMulta);
    mm->addWidget(new QLabel(QStringLiteral("Mora Diária"), PanelMoraMulta));
    mm->addWidget(Lb_Mora);
    mm->addWidget(new QLabel(QStringLiteral("Multa"), PanelMoraMulta));
    mm->addWidget(Lb_Multa);
    PanelConta = new QWidget(corpo);
    auto* pc = new QGridLayout(PanelConta);
    EdtEmpresaLocal = edit("EdtEmpresaLocal", PanelConta);
    b_pesquisaEmpresaLocal = botao("b_pesquisaEmpresaLocal", "...", PanelConta);
    LbEmpresaLocal = new QLabel(PanelConta);
    EdtContaCorrente = edit("EdtContaCorrente", PanelConta);
    b_pesquisaContaCorrente = botao("b_pesquisaContaCorrente", "...", PanelConta);
    LbContaCorrente = new QLabel(PanelConta);
    LbBanco = new QLabel(PanelConta);
    LbAgencia = new QLabel(PanelConta);
    pc->addWidget(new QLabel(QStringLiteral("Empresa Local"), PanelConta), 0, 0);
    pc->addWidget(EdtEmpresaLocal, 0, 1);
    pc->addWidget(b_pesquisaEmpresaLocal, 0, 2);
    pc->addWidget(LbEmpresaLocal, 0, 3);
    pc->addWidget(new QLabel(QStringLiteral("Conta Corrente"), PanelConta), 1, 0);
    pc->addWidget(EdtContaCorrente, 1, 1);
    pc->addWidget(b_pesquisaContaCorrente, 1, 2);
    pc->addWidget(LbContaCorrente, 1, 3);
    pc->addWidget(LbBanco, 2, 1, 1, 3);
    pc->addWidget(LbAgencia, 3, 1, 1, 3);
    instr->addWidget(new QLabel(QStringLiteral("Instrução"), corpo), 0, 0);
    instr->addWidget(Edit_Instrucao, 0, 1);
    instr->addWidget(b_instrucao, 0, 2);
    instr->addWidget(Lb_Instrucao, 0, 3);
    instr->addWidget(new QLabel(QStringLiteral("Nova Espécie"), corpo), 1, 0);
    instr->addWidget(Edit_Especie, 1, 1);
    instr->addWidget(b_especie, 1, 2);
    instr->addWidget(Lb_Especie, 1, 3);
    instr->addWidget(PanelMoraMulta, 2, 1, 1, 3);
    instr->addWidget(PanelConta, 3, 0, 1, 4);
    instr->setColumnStretch(3, 1);
    v->addLayout(instr);
    auto* pend = new QHBoxLayout;
    b_adiciona = botao("b_adiciona", "&Adiciona", corpo);
    b_remove = botao("b_remove", "&Remove", corpo);
    b_confirmar = botao("b_confirmar", "&Confirmar", corpo);
    Lb_Total = new QLabel(QStringLiteral("0.00"), corpo);
    pend->addWidget(b_adiciona);
    pend->addWidget(b_remove);
    pend->addWidget(b_confirmar);
    pend->addStretch();
    pend->addWidget(new QLabel(QStringLiteral("Total"), corpo));
    pend->addWidget(Lb_Total);
    v->addLayout(pend);
    DBGrid2 = new dataaware::TDBGrid(corpo);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(DS_Instrucao);
    DBGrid2->SetReadOnly(true);
    v->addWidget(DBGrid2, 1);
    formLayout()->addWidget(corpo, 1);
    // The visibility of PanelConta is also state: while it is hidden, the local company does not
    // filter and no account goes into the rows.
    PanelMoraMulta->hide();
    PanelConta->hide();
    DataInicial->hide();
    DataFinal->hide();
    ComboPeriodo->hide();
    cbEspecie->hide();
    edEspecie->hide();
    SpeedButton1->hide();
    lbEspecie->hide();

    // FormCreate.
    sql_anterior_titulo = Q_Titulo->SQL().Text();
    sql_apos_pesquisa = sql_anterior_titulo;
    // Has to come after DS_Instrucao, which the constructor of the editor binds to.
    F_Detalhe = new TF_Instrucao_Titulo_Detalhe(this);
    Q_Empresa->Open();
    // Starts on the "<Todas>" row, so the list must be open by now.
    DBLookupComboBox1->SetKeyValue(0);
    // Owned by this window and freed in its destructor.
    contaCorrenteSelecionada = new TContaCorrente;

    auto liga = [](dataaware::TSpeedButton* b, std::function<void()> f) {
        b->OnClick = [f = std::move(f)](QObject*) { f(); };
    };
    liga(b_instrucao, [this] { b_instrucaoClick(); });
    liga(b_especie, [this] { b_especieClick(); });
    liga(B_Pesquisa, [this] { B_PesquisaClick(); });
    liga(SpeedButton2, [this] { SpeedButton2Click(); });
    liga(b_seleciona, [this] { b_selecionaClick(); });
    liga(b_adiciona, [this] { b_adicionaClick(); });
    liga(b_remove, [this] { b_removeClick(); });
    liga(b_confirmar, [this] { b_confirmarClick(); });
    liga(SpeedButton1, [this] { SpeedButton1Click(); });
    // `true` opens the search window first; leaving the field passes `false` and checks just what
    // was typed.
    liga(b_pesquisaEmpresaLocal, [this] { Valida_Empresa_Local(true); });
    liga(b_pesquisaContaCorrente, [this] { Valida_Conta_Corrente(true); });
    Edit_Instrucao->OnExit = [this](QObject*) { Edit_InstrucaoExit(); };
    Edit_Especie->OnExit = [this](QObject*) { Edit_EspecieExit(); };
    EdtEmpresaLocal->OnExit = [this](QObject*) { Valida_Empresa_Local(false); };
    EdtContaCorrente->OnExit = [this](QObject*) { Valida_Conta_Corrente(false); };
    edEspecie->OnExit = [this](QObject*) { edEspecieExit(); };
    // `clicked` is not emitted by setChecked, so the two check boxes can clear each other from
    // their handlers without setting off a chain of events.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(cbEspecie, &QCheckBox::clicked, this, [this] { cbEspecieClick(); });
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { Ordena_Titulos(c->FieldName()); };
    // FormClose can refuse, and caNone then keeps the window open.
    OnClose = [this](QObject*, framework::TCloseAction& Action) {
        if (!FormClose())
            Action = framework::caNone;
    };
    resize(900, 700);
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo()
{
    delete contaCorrenteSelecionada;
}

// Binds the parameters the statement has and skips the rest. One method can thus serve Q_Titulo
// and Q_Auxiliar, whose text changes with the search.
void TF_Instrucao_Titulo::vincula(db::Query& q)
{
    if (db::Param* p = q.Params().FindParam(QStringLiteral("codigo_empresa_local"))) {
        double v = 0;
        // isHidden tells whether the panel itself was hidden, even while the window is not on
        // screen yet; isVisible would be false then. Text that is not a number counts as 0, which
        // means no filter.
        if (!PanelConta->isHidden() && !numero(EdtEmpresaLocal->Text(), v))
            v = 0;
        p->SetAsFloat(PanelConta->isHidden() ? 0 : v);
    }
    if (db::Param* p = q.Params().FindParam(QStringLiteral("empresa")))
        p->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
    // The date parameters appear in the period statements, which are chosen under this same check
    // box.
    if (CheckBox1->isChecked()) {
        if (db::Param* p = q.Params().FindParam(QStringLiteral("data_inicial")))
            p->SetAsDateTime(QDateTime(DataInicial->date(), QTime(0, 0)));
        if (db::Param* p = q.Params().FindParam(QStringLiteral("data_final")))
            p->SetAsDateTime(QDateTime(DataFinal->date(), QTime(0, 0)));
    }
    if (db::Param* p = q.Params().FindParam(QStringLiteral("CODIGO_ESPECIE")))
        p->SetAsString(edEspecie->Text().trimmed());
    // The word is kept as a member because sorting and adding reopen the list later, when the
    // search field may hold something else.
    if (db::Param* p = q.Params().FindParam(QStringLiteral("PALAVRA_PESQUISA")))
        p->SetAsString(palavra_);
}

// Reopens the title list with current parameters. Binding lies between closing and opening, so a
// change of company or date takes effect without new SQL.
void TF_Instrucao_Titulo::abreTitulos()
{
    Q_Titulo->Close();
    vincula(*Q_Titulo);
    Q_Titulo->Open();
    // The format belongs to the field object, so it is set once the query is open. FindField
    // tolerates a list without this column.
    if (db::Field* f = Q_Titulo->FindField(QStringLiteral("Valor")))
        f->SetDisplayFormat(QStringLiteral(",0.00"));
    b_adiciona->setEnabled(!Q_Titulo->IsEmpty());
}

// Resets the window for a new round. In return mode the list and the instruction label were set by
// AbreInstrucaoDevolucao before the show, so they are left alone.
void TF_Instrucao_Titulo::FormShow(QObject* Sender)
{
    framework::TF_Single_Form::FormShow(Sender);
    filtro_pesquisar_incluir.clear();
    PanelConta->hide();
    // Clears the work lists described at the top, so that keys of an earlier round neither hide
    // nor select titles now.
    for (int chave : {0, 5, 6})
        frame::LimpaClausulaIn(chave);
    if (!devolucao)
        Lb_Instrucao->setText(kNenhum);
    Lb_Especie->setText(kNenhum);
    if (!devolucao) {
        Q_Titulo->SQL().SetText(sql_anterior_titulo);
        abreTitulos();
    } else if (Q_Titulo->Active()) {
        // The query was opened outside abreTitulos, so the format and the state of the button have
        // to be made up for here.
        if (db::Field* f = Q_Titulo->FindField(QStringLiteral("Valor")))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
        b_adiciona->setEnabled(!Q_Titulo->IsEmpty());
    }
    if (DBLookupComboBox1->KeyValue().isNull())
        DBLookupComboBox1->SetKeyValue(0);
    // The columns offered for searching are those of the open list, under the exact names that the
    // filter later puts between quotes.
    QStringList campos;
    if (Q_Titulo->Active())
        for (int i = 0; i < Q_Titulo->FieldCount(); ++i)
            campos << Q_Titulo->Fields()[i]->FieldName();
    ComboBox1->SetItems(campos);
    ComboBox1->SetText(QStringLiteral("Favorecido"));
    ComboBox2->SetItemIndex(0);
    // The in-memory dataset is created once; later shows keep its structure, labels and format.
    if (!Q_Instrucao->Active()) {
        Q_Instrucao->CreateDataSet();
        const std::pair<const char*, const char*> legendas[] = {
            {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Número"},
            {"NUMERO_TITULO_BANCO", "No Título Banco"}, {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR", "Valor"}, {"FAVORECIDO", "Favorecido"}, {"COMPLEMENTO", "Complemento"}, {"DESCRICAO_INSTRUCAO", "Instrução"},
            {"OBSERVACAO", "Observação"}};
        for (const auto& [campo, legenda] : legendas)
            Q_Instrucao->FieldByName(QString::fromLatin1(campo))->SetDisplayLabel(QString::fromUtf8(legenda));
        Q_Instrucao->FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral(",0.00"));
    }
    // Instructions that were added but never confirmed are dropped here.
    Q_Instrucao->EmptyDataSet();
    b_remove->setEnabled(false);
    b_confirmar->setEnabled(false);
    Q_Parametros_Financeiro->Close();
    // The parameters are those of the current company, not of the one chosen in the filter.
    Q_Parametros_Financeiro->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(frame::EmpresaAtual().toDouble());
    Q_Parametros_Financeiro->Open();
    double especie = 0;
    // The result is ignored on purpose: text that is not a number leaves 0, and Exibe_Mora_Multa
    // hides the panel for that.
    numero(Edit_Especie->Text(), especie);
    Exibe_Mora_Multa(Instrucao_Altera_Especie(), especie);
}

// Tells whether the entered instruction changes the charge species, marked by "I" in
// CAMPO_MODIFICACAO. A blank, unreadable or non-positive code gives false without asking the
// database.
bool TF_Instrucao_Titulo::Instrucao_Altera_Especie()
{
    double codigo = 0;
    if (!numero(Edit_Instrucao->Text(), codigo) || codigo <= 0)
        return false;
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("CAMPO_MODIFICACAO"),
                                   QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo)
               .toString()
        == QLatin1String("I");
}

// Shows the daily interest and the fine of the chosen species. The panel makes sense only for an
// instruction that changes the species, so in other cases it is hidden and its labels are emptied.
void TF_Instrucao_Titulo::Exibe_Mora_Multa(bool alteraEspecie, double especie)
{
    if (!alteraEspecie || especie <= 0) {
        PanelMoraMulta->hide();
        Lb_Mora->clear();
        Lb_Multa->clear();
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT PERCENTUAL_MORA_DIARIA, MULTA FROM TALVO_FIN.ESPECIE_COBRANCA"),
                      QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID")});
    q.ParamByName(QStringLiteral("ID"))->SetAsFloat(especie);
    q.Open();
    if (q.IsEmpty()) {
        // An unknown species is shown with zeros; the panel stays visible.
        Lb_Mora->setText(QStringLiteral("0,00"));
        Lb_Multa->setText(QStringLiteral("0,00"));
    } else {
        Lb_Mora->setText(formata(q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"))->AsFloat()));
        Lb_Multa->setText(formata(q.FieldByName(QStringLiteral("MULTA"))->AsFloat()));
    }
    PanelMoraMulta->show();
}

// Searches among the instructions the user may use, then handles the choice as if it had been
// typed.
void TF_Instrucao_Titulo::b_instrucaoClick()
{
    QStringList l{QStringLiteral("SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""),
                  QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA"),
                  QStringLiteral(" WHERE TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1")};
    // The finance parameters may cap the code: a stored 50 adds "<= 50". If there is no parameter
    // row or the value is null, no cap applies.
    const QVariant limite = Q_Parametros_Financeiro->Active() && !Q_Parametros_Financeiro->IsEmpty()
        ? Q_Parametros_Financeiro->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value()
        : QVariant();
    if (!limite.isNull())
        l << QStringLiteral("   AND CODIGO_INSTRUCAO_COBRANCA <= %1").arg(limite.toLongLong());
    framework::TF_PesquisaGlobal2 pesquisa(this);
    // The first number after the text is the position of the returned column, here the code in
    // column 2.
    const QVariant r = pesquisa.Open(texto(l), 2, 1, 1, framework::pgWordSearch);
    if (r.isNull())
        return;
    Edit_Instrucao->SetText(r.toString());
    // Setting the text does not leave the field, so the check is called directly.
    Edit_InstrucaoExit();
}

// Checks the code and the permission, and then opens or closes the species part of the window.
// What it leaves enabled or hidden steers b_adicionaClick and preencheLinha.
void TF_Instrucao_Titulo::Edit_InstrucaoExit()
{
    // Emptied before the checks, so a refused code does not stay beside the name of the previous
    // one.
    Lb_Instrucao->setText(kNenhum);
    const QString codigo = Edit_Instrucao->Text().trimmed();
    if (codigo.isEmpty())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT DESCRICAO, CAMPO_MODIFICACAO,"),
                      QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"),
                      QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO")});
    q.ParamByName(QStringLiteral("CODIGO"))->SetAsString(codigo);
    q.Open();
    if (q.IsEmpty()) {
        aviso(QStringLiteral("Instrução cobrança inválida !"), ui::mtError);
        Edit_Instrucao->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    if (q.FieldByName(QStringLiteral("PERMISSAO"))->AsInteger() == 0) {
        aviso(QStringLiteral("Operação não permitida! Usuário: \"") + frame::UsuarioBanco()
                  + QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao
                  + QStringLiteral("\".  Por favor, verifique"),
              ui::mtInformation);
        ui::Abort();
    }
    Lb_Instrucao->setText(descricao);
    // An instruction that keeps the species must not carry leftovers: species, local company and
    // account are emptied, since they would otherwise reach the next rows. Disabling the field
    // also tells b_adicionaClick that no species is changed.
    if (q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO"))->AsString() != QLatin1String("I")) {
        Edit_Especie->setEnabled(false);
        b_especie->setEnabled(false);
        Edit_Especie->clear();
        Lb_Especie->setText(kNenhum);
        PanelConta->hide();
        for (QWidget* w : {static_cast<QWidget*>(EdtEmpresaLocal), static_cast<QWidget*>(EdtContaCorrente)})
            static_cast<QLineEdit*>(w)->clear();
        for (QLabel* l : {LbEmpresaLocal, LbContaCorrente, LbBanco, LbAgencia})
            l->clear();
        contaCorrenteSelecionada->limpaDados();
        // The column choice is disabled in return mode, where it cannot take the focus.
        if (ComboBox1->isEnabled())
            ComboBox1->setFocus(Qt::OtherFocusReason);
    } else {
        Edit_Especie->setEnabled(true);
        b_especie->setEnabled(true);
        Edit_Especie->setFocus(Qt::OtherFocusReason);
    }
    // Either branch may have changed the species or the instruction, so the interest panel is
    // worked out again at the end.
    double especie = 0;
    numero(Edit_Especie->Text(), especie);
    Exibe_Mora_Multa(Instrucao_Altera_Especie(), especie);
}

void TF_Instrucao_Titulo::b_especieClick()
{
    framework::TF_PesquisaGlobal2 pesquisa(this);
    // The code is the first column in this query, hence 1 as the result position.
    const QVariant r = pesquisa.Open(
        texto({QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM TALVO_FIN.ESPECIE_COBRANCA")}),
        1, 2, 1, framework::pgWordSearch);
    if (r.isNull())
        return;
    Edit_Especie->SetText(r.toString());
    Edit_EspecieExit();
}

// Accepts the species, shows its charges and decides whether an account is needed. In return mode
// it also picks the instruction that suits the species.
void TF_Instrucao_Titulo::Edit_EspecieExit()
{
    if (Edit_Especie->Text().trimmed().isEmpty()) {
        aviso(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"));
        ui::Abort();
    }
    double especie = 0;
    numero(Edit_Especie->Text(), especie);
    Exibe_Mora_Multa(Instrucao_Altera_Especie(), especie);
    // Hidden first and shown again only for type CO, so switching from a CO species to another one
    // does not leave the account panel open.
    PanelConta->hide();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT DESCRICAO, TIPO, NVL(COBRANCA_ELETRONICA, 0) COBRANCA_ELETRONICA"),
                      QStringLiteral("  FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")});
    q.ParamByName(QStringLiteral("ID"))->SetAsFloat(especie);
    q.Open();
    Lb_Especie->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("CO"))
        PanelConta->show();
    // From here on it concerns returns alone, and both the context of the return and the finance
    // parameters are needed.
    if (!devolucao || !retorno || q.IsEmpty() || Q_Parametros_Financeiro->IsEmpty())
        return;
    // Many parameters come in pairs, one for species with electronic charging and one for those
    // without; this flag picks the side.
    const bool envia = q.FieldByName(QStringLiteral("COBRANCA_ELETRONICA"))->AsInteger() == 1;
    auto par = [this](const char* c) { return Q_Parametros_Financeiro->FieldByName(QString::fromLatin1(c))->Value(); };
    const int k = retorno->tipoDevolucao;
    QVariant codigo;
    // Type 0 with quebraPeso, and type 6, use the classification pair; this test must come first,
    // since type 0 would also match the next branch. Types 0 and 1 otherwise depend on the scope:
    // type 1 with abrangencia 0 and electronic charging takes CODIGO_INSTRUCAO_PARCIAL.
    if ((k == 0 && retorno->quebraPeso) || k == 6)
        codigo = par(envia ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO");
    else if (k == 0 || k == 1)
        codigo = retorno->abrangencia == 0 ? par(envia ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO")
                                           : par(envia ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO");
    if (k == 8)
        codigo = par(envia ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    // For other types, or a parameter left empty, the instruction already entered stays.
    if (codigo.isNull())
        return;
    Edit_Instrucao->SetText(QString::number(codigo.toLongLong()));
    Lb_Instrucao->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo)
                              .toString());
}

// Checks the local company, optionally after a search. A valid one starts the title search again,
// because its code is a filter of the list while the panel is visible.
void TF_Instrucao_Titulo::Valida_Empresa_Local(bool pesquisa)
{
    if (pesquisa && b_pesquisaEmpresaLocal->isEnabled()) {
        framework::TF_PesquisaGlobal2 p(this);
        const QVariant r = p.Open(texto({QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\""),
                                         QStringLiteral("  FROM TALVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA")}),
                                  1, 2, 1, framework::pgWordSearch);
        // If the search is cancelled, the typed code stays and is still checked below.
        if (!r.isNull())
            EdtEmpresaLocal->SetText(r.toString());
    }
    if (EdtEmpresaLocal->Text().trimmed().isEmpty())
        return;
    const QVariant nome = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                  QStringLiteral("CODIGO_EMPRESA"), QString(),
                                                  EdtEmpresaLocal->Text().trimmed());
    if (nome.isNull()) {
        // Gives a message and returns instead of aborting, and the title list is not refreshed.
        avisoAtencao(QStringLiteral("Empresa Local não cadastrada!"), ui::MB_ICONWARNING);
        LbEmpresaLocal->clear();
        EdtEmpresaLocal->setFocus(Qt::OtherFocusReason);
        return;
    }
    LbEmpresaLocal->setText(nome.toString());
    // In return mode this call comes back at once, as the list is fixed there.
    B_PesquisaClick();
}

// Candidate accounts of one bank that belong to the company, directly or through a FILIAL row
// naming it as the branch. :BANCO and :EMPRESA stay as placeholders for the caller to fill. The
// text ends in its WHERE clause so that conditions can be appended, and "Chave" must remain column
// 7, which the search window returns by position.
QStringList TF_Instrucao_Titulo::candidatasConta(double, double) const
{
    return {QStringLiteral("SELECT C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\","),
            QStringLiteral("       B.NOME \"Nome Banco\", A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\","),
            QStringLiteral("       C.SEQUENCIAL_CONTA_CORRENTE \"Chave\""),
            QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A, TALVO_FIN.BANCO B"),
            QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
            QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"),
            QStringLiteral("   AND C.CODIGO_BANCO = :BANCO"),
            QStringLiteral("   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN"),
            QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))")};
}

// Finds the account for the new species and loads it into contaCorrenteSelecionada. True means
// that an account is loaded and shown. The species leads to the bank, and bank and local company
// then limit the accounts, so those fields must be filled in first.
bool TF_Instrucao_Titulo::Valida_Conta_Corrente(bool pesquisa)
{
    if (Edit_Especie->Text().trimmed().isEmpty()) {
        avisoAtencao(QStringLiteral("Informe a Epécie de Cobrança!"), ui::MB_ICONWARNING);
        Edit_Especie->setFocus(Qt::OtherFocusReason);
        return false;
    }
    db::Query esp;
    esp.SetDatabase(&frame::Data_Base());
    esp.SQL().setLines({QStringLiteral("SELECT CODIGO_BANCO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")});
    esp.ParamByName(QStringLiteral("ID"))->SetAsString(Edit_Especie->Text().trimmed());
    esp.Open();
    if (esp.IsEmpty()) {
        avisoAtencao(QStringLiteral("Espécie de Cobrança não cadastrada!"), ui::MB_ICONWARNING);
        return false;
    }
    // Without a bank on the species there is nothing to limit the accounts by, so the check stops
    // here.
    if (esp.FieldByName(QStringLiteral("CODIGO_BANCO"))->IsNull()) {
        avisoAtencao(QStringLiteral("Banco não informado na Epécie de Cobrança!"), ui::MB_ICONWARNING);
        return false;
    }
    const double banco = esp.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
    if (EdtEmpresaLocal->Text().trimmed().isEmpty()) {
        avisoAtencao(QStringLiteral("Informe a Empresa Local!"), ui::MB_ICONINFORMATION);
        return false;
    }
    double empresa = 0;
    numero(EdtEmpresaLocal->Text(), empresa);
    QStringList base = candidatasConta(banco, empresa);
    // Both statements share these two parameters; binding them here keeps the two uses alike.
    auto prepara = [&](db::Query& q, const QStringList& l) {
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(l);
        q.ParamByName(QStringLiteral("BANCO"))->SetAsFloat(banco);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(empresa);
    };
    // The search window takes a statement; the two values it needs are numbers.
    auto textoPesquisa = [&] {
        // Sorted by bank and then by account number, the third and first columns. The numbers go
        // in as whole numbers without decimals.
        QString s = texto(base) + QStringLiteral("\n ORDER BY 3, 1");
        s.replace(QStringLiteral(":BANCO"), QString::number(qlonglong(banco)));
        s.replace(QStringLiteral(":EMPRESA"), QString::number(qlonglong(empresa)));
        return s;
    };
    double chave = 0;
    // Records that the search window was used. From then on its key counts instead of the text in
    // the field, so an empty field is no longer an error.
    bool pesquisou = false;
    if (pesquisa && b_pesquisaContaCorrente->isEnabled()) {
        pesquisou = true;
        framework::TF_PesquisaGlobal2 p(this);
        const QVariant r = p.Open(textoPesquisa(), 7, 1, 1, framework::pgWordSearch);
        chave = r.isNull() ? 0 : r.toDouble();
    }
    if (EdtContaCorrente->Text().trimmed().isEmpty() && !pesquisou) {
        avisoAtencao(QStringLiteral("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de "
                                    "alteração de Espécie de Cobrança."),
                     ui::MB_ICONWARNING);
        EdtContaCorrente->setFocus(Qt::OtherFocusReason);
        return false;
    }
    db::Query q;
    prepara(q, base + QStringList{QStringLiteral("   AND (:NUMERO = '0' OR C.NUMERO_CONTA = :NUMERO)"),
                                  QStringLiteral("   AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE)"),
                                  QStringLiteral(" ORDER BY 3, 1")});
    // The text '0' and the key 0 each switch their condition off. After a search the number is
    // ignored and the key decides; for typed input it is the other way round.
    q.ParamByName(QStringLiteral("NUMERO"))->SetAsString(pesquisou ? QStringLiteral("0") : EdtContaCorrente->Text().trimmed());
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(chave);
    q.Open();
    // The labels are emptied so that they do not keep describing an account that was not accepted.
    if (q.IsEmpty()) {
        for (QLabel* l : {LbContaCorrente, LbBanco, LbAgencia})
            l->clear();
        avisoAtencao(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"),
                     ui::MB_ICONWARNING);
        EdtContaCorrente->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // An account number need not be unique, as it may exist in more than one agency. One match is
    // taken directly; with several the user picks from the candidates.
    if (q.RecordCount() == 1) {
        chave = q.FieldByName(QStringLiteral("Chave"))->AsFloat();
    } else {
        framework::TF_PesquisaGlobal2 p(this);
        const QVariant r = p.Open(textoPesquisa(), 7, 1, 1, framework::pgWordSearch);
        chave = r.isNull() ? 0 : r.toDouble();
    }
    // The key decides what gets loaded. If no row is found, carregaDados leaves the sequential at
    // 0 and the check fails on the next line.
    contaCorrenteSelecionada->carregaDados(chave);
    if (contaCorrenteSelecionada->getSequencialContaCorrente() <= 0)
        return false;
    LbContaCorrente->setText(contaCorrenteSelecionada->getDescricaoConta());
    LbBanco->setText(QStringLiteral("%1 - %2").arg(qlonglong(contaCorrenteSelecionada->getCodigoBanco()))
                         .arg(contaCorrenteSelecionada->getNomeBanco()));
    LbAgencia->setText(contaCorrenteSelecionada->getCodigoAgencia() + QStringLiteral(" - ")
                       + contaCorrenteSelecionada->getNomeAgencia());
    // Written without decimals because the number is held as a double; an exponent or a fraction
    // would not match NUMERO_CONTA at the next check.
    EdtContaCorrente->SetText(QString::number(contaCorrenteSelecionada->getNumeroConta(), 'f', 0));
    return true;
}

// Builds the filtered statement from the screen and leaves opening it to Montar_SQL_Titulo. In
// return mode the list is given by the caller, so a search does nothing.
void TF_Instrucao_Titulo::B_PesquisaClick()
{
    if (devolucao)
        return;
    QString base;
    // The period has priority over the closed folders, and without either the plain list is used.
    if (CheckBox1->isChecked())
        base = SqlTitulos(ComboPeriodo->ItemIndex() == 1 ? 3 : 2);
    else if (CheckBox2->isChecked())
        base = SqlTitulos(4) + (cbEspecie->isChecked() ? QStringLiteral("\n   AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE") : QString());
    else
        base = sql_anterior_titulo;
    QString palavra = Edit_Pesquisa->Text();
    // Just the word is converted, not the column, so the choice has to suit the way the data is
    // stored.
    if (RadioCaixa->ItemIndex() == 0)
        palavra = palavra.toUpper();
    else if (RadioCaixa->ItemIndex() == 1)
        palavra = palavra.toLower();
    const PredicadoPesquisa p = Predicado(ComboBox2->Text(), palavra);
    // Stored before the list is opened, because vincula takes the value from there.
    palavra_ = p.valor;
    QString coluna = ComboBox1->Text();
    // The name goes between double quotes in the SQL, so quotes inside it are removed.
    coluna.remove(u'"');
    // The base is wrapped so that the filter can use the column aliases, which its own WHERE could
    // not. With Favorecido, "Contendo", capitals and "silva" the filter reads WHERE "Favorecido"
    // LIKE :PALAVRA_PESQUISA, bound to "%SILVA%".
    sql_apos_pesquisa = texto({QStringLiteral("SELECT * FROM (") + base + u')', QStringLiteral("/* Clausula WHERE */"),
                               QStringLiteral("WHERE \"") + coluna + u'"' + p.sql, QStringLiteral("/* Clausula ORDER BY */")});
    Montar_SQL_Titulo();
}

// Rebuilds the title list from the last search minus the titles that already have a pending
// instruction. It is called after each change of Q_Instrucao, so an added title disappears from
// the list and a removed one comes back.
void TF_Instrucao_Titulo::Montar_SQL_Titulo()
{
    // Key 6 is filled from scratch, otherwise a title whose pending row was removed would stay
    // hidden.
    frame::LimpaClausulaIn(6);
    // The return keeps its list; the cursor just moves to the title of the current pending row.
    if (devolucao) {
        if (!Q_Instrucao->IsEmpty())
            Q_Titulo->Locate(QStringLiteral("Chave"),
                             Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
        return;
    }
    QStringList l{QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) ")};
    if (!Q_Instrucao->IsEmpty()) {
        // The loop moves the cursor of the lower grid, and the bookmark brings the user back to
        // the same row.
        const db::Bookmark marca = Q_Instrucao->GetBookmark();
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next())
            frame::InsereClausulaIn(6, Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        Q_Instrucao->GotoBookmark(marca);
        // Added only with rows pending; the outer SELECT makes room for this WHERE even if the
        // inner text has its own.
        l << kExcluiPendentes;
    }
    Q_Titulo->SQL().setLines(l);
    abreTitulos();
}

// Searches and adds in one step. The filter runs in Q_Auxiliar, the keys it finds go into work
// list 0, and the visible list then shows titles by those keys instead of by the filter.
void TF_Instrucao_Titulo::SpeedButton2Click()
{
    if (devolucao)
        return;
    frame::LimpaClausulaIn(6);
    sql_apos_pesquisa.clear();
    QString base;
    if (CheckBox1->isChecked())
        base = SqlTitulos(ComboPeriodo->ItemIndex() == 1 ? 3 : 2);
    else if (CheckBox2->isChecked())
        base = SqlTitulos(4) + (cbEspecie->isChecked() ? QStringLiteral("\n   AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE") : QString());
    else
        base = sql_anterior_titulo;
    base = QStringLiteral("SELECT * FROM (") + base + u')';
    QString palavra = Edit_Pesquisa->Text();
    if (RadioCaixa->ItemIndex() == 0)
        palavra = palavra.toUpper();
    else if (RadioCaixa->ItemIndex() == 1)
        palavra = palavra.toLower();
    const PredicadoPesquisa p = Predicado(ComboBox2->Text(), palavra);
    palavra_ = p.valor;
    QString coluna = ComboBox1->Text();
    coluna.remove(u'"');
    filtro_pesquisar_incluir = QStringLiteral("WHERE \"") + coluna + u'"' + p.sql;
    // Two statements arise from one base: sql_apos_pesquisa2 carries the filter and finds the
    // titles, while sql_apos_pesquisa selects by the keys of list 0 and becomes the text of the
    // grid.
    sql_apos_pesquisa2 = texto({base, QStringLiteral("/* Clausula WHERE */"), filtro_pesquisar_incluir,
                                QStringLiteral("/* Clausula ORDER BY */")});
    sql_apos_pesquisa =
        texto({base, QStringLiteral("WHERE \"Chave\" IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")});
    QStringList aux{QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa2 + QStringLiteral(" ) ")};
    if (!Q_Instrucao->IsEmpty()) {
        // Pending titles are left out of the search as well, so they are not found a second time.
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next())
            frame::InsereClausulaIn(6, Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        aux << kExcluiPendentes;
    }
    Q_Auxiliar->Close();
    Q_Auxiliar->SQL().setLines(aux);
    vincula(*Q_Auxiliar);
    Q_Auxiliar->Open();
    const bool achou = !Q_Auxiliar->IsEmpty();
    // List 0 is not emptied here but in FormShow, so titles found by earlier runs remain in the
    // list along with the new ones.
    for (Q_Auxiliar->First(); !Q_Auxiliar->Eof(); Q_Auxiliar->Next())
        frame::InsereClausulaIn(0, Q_Auxiliar->FieldByName(QStringLiteral("Chave"))->AsFloat());
    Q_Auxiliar->Close();
    // The grid has to show the found titles before b_adicionaClick, which takes its data from
    // Q_Titulo.
    Montar_SQL_Titulo();
    if (achou)
        b_adicionaClick();
}

// Marking works on the current row, so the whole list is walked; the cursor ends on the first
// title.
void TF_Instrucao_Titulo::b_selecionaClick()
{
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Titulo->First();
}

// Sorts by a clicked column by rewriting the SQL of the list. The first click wraps the statement
// and appends the marker and ORDER BY; a later click cuts the text at the marker, so the wrapping
// does not grow with each sort.
void TF_Instrucao_Titulo::Ordena_Titulos(const QString& campo)
{
    framework::CursorEspera espera;
    QString s = Q_Titulo->SQL().Text();
    const int marca = s.indexOf(kMarcaOrdem);
    if (marca >= 0)
        s = s.left(marca);
    else
        s = QStringLiteral("SELECT * FROM (") + s + QStringLiteral(") X\n");
    // The cut text may or may not end in a line break, and the marker should start its own line.
    if (!s.endsWith(u'\n'))
        s += u'\n';
    QString nome = campo;
    // The field name becomes a quoted identifier, so quotes within it are dropped.
    nome.remove(u'"');
    s += kMarcaOrdem + QStringLiteral("\nORDER BY \"") + nome + u'"';
    Q_Titulo->Close();
    Q_Titulo->SQL().SetText(s);
    abreTitulos();
}

// Sets up the complement control and the new row for the kind of instruction. It expects
// Q_Instrucao to be in insert, since it may write the field.
void TF_Instrucao_Titulo::preparaComplemento(bool temComplemento, const QString& tipo)
{
    QLineEdit* e = F_Detalhe->DBEdit_Complemento;
    // The editor is reused, so a date mask left by the previous instruction has to go first.
    F_Detalhe->DBEdit_Complemento->SetEditMask(QString());
    db::Field* f = Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"));
    if (temComplemento) {
        e->setEnabled(true);
        pinta(e, clWindow);
        F_Detalhe->DBEdit_Complemento->SetReadOnly(false);
        if (tipo == QLatin1String("D"))
            F_Detalhe->DBEdit_Complemento->SetEditMask(QStringLiteral("99/99/0000"));
        else if (tipo == QLatin1String("V")) {
            // For type V the complement is shown but cannot be typed, and "." fills the field.
            f->SetAsString(QStringLiteral("."));
            F_Detalhe->DBEdit_Complemento->SetReadOnly(true);
        }
    } else {
        // Without a complement the field also gets ".", and the control is greyed out.
        f->SetAsString(QStringLiteral("."));
        e->setEnabled(false);
        pinta(e, clMenu);
    }
}

// Copies the current title and the chosen instruction into the pending row. DATA, COMPLEMENTO and
// OBSERVACAO are left to the caller, because they depend on whether one or several titles are
// being added.
void TF_Instrucao_Titulo::preencheLinha(const QVariant& especie)
{
    auto campo = [this](const char* n) { return Q_Instrucao->FieldByName(QString::fromLatin1(n)); };
    auto titulo = [this](const char* n) { return Q_Titulo->FieldByName(QString::fromUtf8(n))->Value(); };
    campo("SEQUENCIAL_TITULO_RECEBER")->SetValue(titulo("Chave"));
    campo("CODIGO_INSTRUCAO_COBRANCA")->SetAsString(Edit_Instrucao->Text().trimmed());
    campo("DESCRICAO_INSTRUCAO")->SetAsString(Lb_Instrucao->text());
    campo("ID_ESPECIE_COBRANCA")->SetValue(especie);
    campo("NUMERO_TITULO")->SetValue(titulo("Numero"));
    campo("NUMERO_TITULO_BANCO")->SetValue(titulo("NUMERO_TITULO_BANCO"));
    campo("DATA_VENCIMENTO")->SetValue(titulo("Vencimento"));
    campo("VALOR")->SetValue(titulo("Valor"));
    campo("FAVORECIDO")->SetValue(titulo("Favorecido"));
    // The account counts only while its panel is visible. In the other case the field is cleared,
    // and b_confirmarClick stores a null.
    if (!PanelConta->isHidden())
        campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(contaCorrenteSelecionada->getSequencialContaCorrente());
    else
        campo("SEQUENCIAL_CONTA_CORRENTE")->Clear();
}

// Posts the row and adds its amount to the running total; after the post the cursor is still on
// that row, so VALOR can be read.
void TF_Instrucao_Titulo::fechaLinha()
{
    Q_Instrucao->Post();
    valor_total += Q_Instrucao->FieldByName(QStringLiteral("VALOR"))->AsFloat();
}

void TF_Instrucao_Titulo::atualizaTotal()
{
    Lb_Total->setText(QString::number(valor_total, 'f', 2));
    // Removing and confirming both need at least one pending row, hence the shared state.
    b_remove->setEnabled(!Q_Instrucao->IsEmpty());
    b_confirmar->setEnabled(b_remove->isEnabled());
}

// Turns the marked titles into pending instructions. The steps depend on each other: account,
// instruction and permission are checked, a row is appended for the editor to bind to, and then
// one title or each marked one is filled in. An instruction that changes the species skips the
// editor, because the species code itself is the complement.
void TF_Instrucao_Titulo::b_adicionaClick()
{
    // A visible account panel makes the account compulsory, so without a valid one nothing is
    // added.
    if (!PanelConta->isHidden() && !Valida_Conta_Corrente(false))
        return;
    // Checked again although Edit_InstrucaoExit does so too: in a return the code is set by the
    // program, and the field may never have been left.
    db::Query ic;
    ic.SetDatabase(&frame::Data_Base());
    ic.SQL().setLines({QStringLiteral("SELECT GERA_REMESSA, DESCRICAO, TIPO_COMPLEMENTO, NVL(COMPLEMENTO, 0) COMPLEMENTO,"),
                       QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"),
                       QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO")});
    ic.ParamByName(QStringLiteral("CODIGO"))->SetAsString(Edit_Instrucao->Text().trimmed());
    ic.Open();
    if (ic.IsEmpty()) {
        aviso(QStringLiteral("Instrução cobrança inválida !"), ui::mtError);
        Edit_Instrucao->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    if (ic.FieldByName(QStringLiteral("PERMISSAO"))->AsInteger() == 0) {
        aviso(QStringLiteral("Operação não permitida! Usuário: \"") + frame::UsuarioBanco()
                  + QStringLiteral("\", não tem permissão na instrução de cobrança: \"")
                  + ic.FieldByName(QStringLiteral("DESCRICAO"))->AsString() + QStringLiteral("\".  Por favor, verifique"),
              ui::mtInformation);
        ui::Abort();
    }
    const bool temComplemento = ic.FieldByName(QStringLiteral("COMPLEMENTO"))->AsInteger() == 1;
    const QString tipo = ic.FieldByName(QStringLiteral("TIPO_COMPLEMENTO"))->AsString();
    // The enabled field means that the instruction changes the species, as Edit_InstrucaoExit
    // arranged it.
    const bool alteraEspecie = Edit_Especie->isEnabled();
    // A null species tells b_confirmarClick to leave the charges of the title alone.
    const QVariant especie = alteraEspecie ? QVariant(Edit_Especie->Text().trimmed().toDouble()) : QVariant();
    // In a return the program proposes the amount, worked out from the title on which the cursor
    // stands.
    auto complementoDevolucao = [this] {
        if (!devolucao || !retorno)
            return;
        Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"))
            ->SetAsString(TextoDecimalSessao(ValorInstrucaoDevolucao(*retorno, Q_Titulo->FieldByName(QStringLiteral("Valor"))->AsFloat(),
                                                  Q_Titulo->FieldByName(QStringLiteral("ABATIMENTO"))->AsFloat(),
                                                  Q_Titulo->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat())));
    };
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // Appended before the dialog opens, since its controls write into this row.
    Q_Instrucao->Append();
    preparaComplemento(temComplemento, tipo);
    // Must follow preparaComplemento, which may have put "." into the field that receives the
    // amount here.
    complementoDevolucao();
    std::vector<db::Bookmark> marcados;
    for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i)
        marcados.push_back(DBGrid1->SelectedRows().Items(i));
    // With no mark, or a single one, the title under the cursor is used.
    if (marcados.size() < 2) {
        preencheLinha(especie);
        Q_Instrucao->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(hoje);
        if (alteraEspecie) {
            Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"))->SetAsString(Edit_Especie->Text().trimmed());
            Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("."));
        } else if (F_Detalhe->ShowModal() != ui::mrOk) {
            // Cancelling drops the appended row, so the pending list stays as it was.
            Q_Instrucao->Cancel();
            atualizaTotal();
            return;
        }
        fechaLinha();
        // Takes the added title off the list; a return keeps its list until confirmation.
        if (!devolucao)
            Montar_SQL_Titulo();
        atualizaTotal();
        return;
    }
    // For several titles the dialog opens once, and what it returns is held here, because each new
    // row starts out empty.
    QVariant data = hoje, complemento, observacao;
    if (alteraEspecie) {
        complemento = Edit_Especie->Text().trimmed();
        observacao = QStringLiteral(".");
    } else {
        Q_Instrucao->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(hoje);
        if (F_Detalhe->ShowModal() != ui::mrOk) {
            Q_Instrucao->Cancel();
            atualizaTotal();
            return;
        }
        data = Q_Instrucao->FieldByName(QStringLiteral("DATA"))->Value();
        complemento = Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"))->Value();
        // Taken from the control itself, so the text does not depend on having reached the field
        // yet.
        observacao = F_Detalhe->DBMemo_Observacao->toPlainText();
    }
    // Every marked title in list order, the editor's values shared.
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next()) {
        // Unmarked titles are passed over; for the marked ones the cursor position supplies the
        // data that preencheLinha copies.
        if (!DBGrid1->SelectedRows().CurrentRowSelected())
            continue;
        preencheLinha(especie);
        Q_Instrucao->FieldByName(QStringLiteral("DATA"))->SetValue(data);
        Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"))->SetValue(complemento);
        Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO"))->SetValue(observacao);
        fechaLinha();
        // Each posted row is followed by a fresh one for the next title. Three marked titles mean
        // four appended rows, of which three are posted and the last is cancelled after the loop.
        Q_Instrucao->Append();
        preparaComplemento(temComplemento, tipo);
    }
    // Removes the spare row, which would otherwise stay pending without a title.
    Q_Instrucao->Cancel();
    if (!devolucao)
        Montar_SQL_Titulo();
    atualizaTotal();
}

void TF_Instrucao_Titulo::b_removeClick()
{
    if (Q_Instrucao->IsEmpty())
        return;
    // Subtracted before the deletion, because afterwards the cursor stands on another row.
    valor_total -= Q_Instrucao->FieldByName(QStringLiteral("VALOR"))->AsFloat();
    Q_Instrucao->Delete();
    // Lists the title again, now that it has no pending row.
    Montar_SQL_Titulo();
    atualizaTotal();
}

// Writes the pending rows to INSTRUCAO_TITULO and, outside a return, adjusts the charges of titles
// whose species changes. Either the whole batch is stored or none of it: an error undoes the
// transaction, except in a return, where it belongs to the caller.
void TF_Instrucao_Titulo::b_confirmarClick()
{
    db::Database& base = frame::Data_Base();
    // A transaction that is already open is used instead of starting another.
    if (!devolucao && !base.InTransaction())
        base.StartTransaction();
    const int usuario = frame::CodigoUsuarioBanco();
    QString calculoMora, calculoMulta;
    if (!devolucao) {
        // A setting that cannot be read counts as empty, so the calculation falls to the branch
        // that is not METODO_C instead of stopping the confirmation.
        auto config = [](const char* c) {
            try {
                return frame::ValorConfiguracao(QString::fromLatin1(c)).toString().toUpper();
            } catch (const std::exception&) {
                return QString();
            }
        };
        calculoMora = config("CALCULO_MORA");
        calculoMulta = config("CALCULO_MULTA");
    }
    try {
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
            auto campo = [this](const char* n) { return Q_Instrucao->FieldByName(QString::fromLatin1(n)); };
            // The key is fetched before the insert because the link to the return needs it as
            // well.
            const qint64 chave = frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_INSTRUCAO_TITULO"));
            db::Query ins;
            ins.SetDatabase(&base);
            ins.SQL().setLines({QStringLiteral("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, "
                                               "CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, "
                                               "COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)"),
                                QStringLiteral("VALUES (:CHAVE, :CODIGO, :TITULO, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :CONTA)")});
            ins.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(double(chave));
            ins.ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(campo("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
            const double titulo = campo("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
            ins.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
            // The time is cut off, so the stored date is midnight of its day.
            ins.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(campo("DATA")->AsDateTime().date(), QTime(0, 0)));
            ins.ParamByName(QStringLiteral("USUARIO"))->SetAsFloat(usuario);
            ins.ParamByName(QStringLiteral("COMPLEMENTO"))->SetAsString(campo("COMPLEMENTO")->AsString());
            ins.ParamByName(QStringLiteral("OBSERVACAO"))->SetAsString(campo("OBSERVACAO")->AsString());
            const double conta = campo("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
            // A missing account reads as 0 and is stored as null. The type is set first because a
            // null value does not tell which one the parameter has.
            if (conta != 0)
                ins.ParamByName(QStringLiteral("CONTA"))->SetAsFloat(conta);
            else
                { ins.ParamByName(QStringLiteral("CONTA"))->SetDataType(db::ftFloat); ins.ParamByName(QStringLiteral("CONTA"))->Clear(); }
            ins.ExecSQL();
            // In a return the new instruction is tied to it and the title noted under key 5. The
            // charges below are then skipped.
            if (devolucao) {
                db::Query rel;
                rel.SetDatabase(&base);
                rel.SQL().setLines({QStringLiteral("BEGIN TALVO_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO("
                                                   ":ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_INSTRUCAO_RECEBER); END;")});
                rel.ParamByName(QStringLiteral("ID_DEVOLUCAO_PEDIDO"))->SetAsFloat(idDevolucao);
                rel.ParamByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))->SetAsFloat(double(chave));
                rel.ExecSQL();
                frame::InsereClausulaIn(5, titulo);
                continue;
            }
            // No species means that the instruction does not change one, so the insert was the
            // last step for this row.
            if (campo("ID_ESPECIE_COBRANCA")->IsNull())
                continue;
            db::Query esp;
            esp.SetDatabase(&base);
            esp.SQL().setLines({QStringLiteral("SELECT TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) MORA, NVL(MULTA, 0) MULTA"),
                                QStringLiteral("  FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")});
            esp.ParamByName(QStringLiteral("ID"))->SetAsFloat(campo("ID_ESPECIE_COBRANCA")->AsFloat());
            esp.Open();
            if (esp.IsEmpty())
                continue;
            db::Query tit;
            tit.SetDatabase(&base);
            tit.SQL().setLines({QStringLiteral("SELECT ORIGEM, CODIGO_BANCO, VALOR FROM TALVO_FIN.V_TITULO_RECEBER"),
                                QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND DATA_BAIXA IS NULL")});
            tit.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
            tit.Open();
            // The charges change just for an open title of origin D that moves to a CO species of
            // another bank. If the bank is the same, the title keeps its fine and interest.
            if (tit.IsEmpty() || tit.FieldByName(QStringLiteral("ORIGEM"))->AsString() != QLatin1String("D")
                || esp.FieldByName(QStringLiteral("TIPO"))->AsString() != QLatin1String("CO")
                || tit.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value() == esp.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value())
                continue;
            const double valor = tit.FieldByName(QStringLiteral("VALOR"))->AsFloat();
            const double mora = esp.FieldByName(QStringLiteral("MORA"))->AsFloat();
            const double multa = esp.FieldByName(QStringLiteral("MULTA"))->AsFloat();
            db::Query upd;
            upd.SetDatabase(&base);
            upd.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET MULTA = :MULTA, MORA_DIARIA = :MORA"),
                                QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")});
            // The two settings treat METODO_C in opposite ways. For a value of 200 and a fine of
            // 2, METODO_C stores 4 and anything else 2. For interest of 0.1, METODO_C stores 0.1
            // and anything else 200 * 0.1 / 100 = 0.2.
            upd.ParamByName(QStringLiteral("MULTA"))
                ->SetAsFloat(calculoMulta == QLatin1String("METODO_C") ? valor * multa / 100 : multa);
            upd.ParamByName(QStringLiteral("MORA"))
                ->SetAsFloat(calculoMora == QLatin1String("METODO_C") ? mora : valor * mora / 100);
            upd.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
            upd.ExecSQL();
        }
    } catch (...) {
        // The pending rows stay so the user can confirm again; the wizard rolls back its own.
        if (!devolucao && base.InTransaction())
            base.Rollback();
        // Passed on so that the steps below, which empty the pending rows and report success, are
        // not reached.
        throw;
    }
    if (!devolucao)
        base.Commit();
    // Comes after the commit, since it empties the rows that would be needed for another attempt.
    Atualiza_Dados();
    b_confirmar->setEnabled(false);
    b_remove->setEnabled(false);
    if (devolucao) {
        // The list of a return leaves out what was just confirmed. The statement is wrapped once:
        // the clause is recognised as a line of its own, so a second confirmation does not nest it
        // again.
        QStringList l = Q_Titulo->SQL().lines();
        const QString exclui = QStringLiteral("   AND \"Chave\" NOT IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)");
        if (!l.contains(exclui)) {
            Q_Titulo->Close();
            Q_Titulo->SQL().setLines({QStringLiteral("SELECT * FROM ("), l.join(u'\n'), QStringLiteral(") X"),
                                      QStringLiteral("WHERE 1 = 1"), exclui});
        }
        // Reopened even if the text is unchanged, because key 5 has gained titles.
        Q_Titulo->Close();
        Q_Titulo->Open();
        b_adiciona->setEnabled(!Q_Titulo->IsEmpty());
    } else {
        Edit_Instrucao->setFocus(Qt::OtherFocusReason);
    }
    aviso(QStringLiteral("Operação confirmada !"), ui::mtInformation);
}

// Empties the pending rows and the input fields after a confirmation. In a return the instruction
// and its description stay, so the next title can be handled with the same one.
void TF_Instrucao_Titulo::Atualiza_Dados()
{
    Q_Instrucao->EmptyDataSet();
    // The next instructions start a new total.
    valor_total = 0;
    Lb_Total->setText(QString::number(valor_total, 'f', 2));
    if (!devolucao)
        Edit_Instrucao->clear();
    Edit_Especie->clear();
    Lb_Instrucao->setText(devolucao ? Lb_Instrucao->text() : kNenhum);
    Lb_Especie->setText(kNenhum);
    PanelConta->hide();
    for (QLineEdit* e : {static_cast<QLineEdit*>(EdtEmpresaLocal), static_cast<QLineEdit*>(EdtContaCorrente)})
        e->clear();
    for (QLabel* l : {LbEmpresaLocal, LbContaCorrente, LbBanco, LbAgencia, Lb_Mora, Lb_Multa})
        l->clear();
    // The object must follow the emptied fields, as preencheLinha takes the account from it and
    // not from the screen.
    contaCorrenteSelecionada->limpaDados();
}

// Decides whether the window may close. For one kind of return it compares the stored instructions
// with the return total and asks when they differ; "No" undoes the instructions of this return and
// keeps the window open.
bool TF_Instrucao_Titulo::FormClose()
{
    if (!devolucao || !retorno)
        return true;
    const int k = retorno->tipoDevolucao;
    // The comparison covers returns of type 0 or 1 with abrangencia 1, not grouped and not of
    // composition "O". Other cases close without a question.
    if (retorno->pedidoAgrupado != 0 || !(k == 0 || k == 1) || retorno->abrangencia != 1
        || retorno->composicao == QLatin1String("O"))
        return true;
    // If the parameter is missing, the code becomes 0 in the query.
    const QVariant codigo = retorno->parametros.value(QStringLiteral("codigo_instrucao_integral"));
    db::Query soma;
    soma.SetDatabase(&frame::Data_Base());
    // Adds up the amounts kept as text in COMPLEMENTO, for the titles linked to the order. NVL
    // turns "no rows" into 0, which is then compared like any other total.
    soma.SQL().setLines({QStringLiteral("SELECT NVL(SUM(TO_NUMBER(I.COMPLEMENTO)), 0) TOTAL"),
                         QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_TITULO I"),
                         QStringLiteral(" WHERE I.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                         QStringLiteral("   AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
                         QStringLiteral("         FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = :PEDIDO)")});
    soma.ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(codigo.toDouble());
    soma.ParamByName(QStringLiteral("PEDIDO"))->SetAsFloat(pedidoDevolucao);
    soma.Open();
    const double total = soma.FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    // Compared in whole cents, so a binary residue does not raise the question: 100.1 and
    // 100.1000001 both give 10010.
    if (std::round(total * 100) == std::round(retorno->totalDesconto * 100))
        return true;
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + formata(total)
        + QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") + formata(retorno->totalDesconto)
        + QStringLiteral("). Deseja Continuar!");
    if (ui::MessageDlg(pergunta, ui::mtInformation, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        return true;
    // Only what this window wrote for this return goes; earlier returns keep theirs.
    db::Query apaga;
    // The instructions go first because they are found through the link table. Deleting the links
    // before them would leave nothing to identify them by.
    apaga.SetDatabase(&frame::Data_Base());
    apaga.SQL().setLines({QStringLiteral("DELETE FROM TALVO_FIN.INSTRUCAO_TITULO"),
                          QStringLiteral(" WHERE SEQUENCIAL_INSTRUCAO_RECEBER IN (SELECT D.SEQUENCIAL_INSTRUCAO_RECEBER"),
                          QStringLiteral("         FROM TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D WHERE D.ID_DEVOLUCAO_PEDIDO = :ID)")});
    apaga.ParamByName(QStringLiteral("ID"))->SetAsFloat(idDevolucao);
    apaga.ExecSQL();
    db::Query links;
    links.SetDatabase(&frame::Data_Base());
    links.SQL().setLines({QStringLiteral("DELETE FROM TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE ID_DEVOLUCAO_PEDIDO = :ID")});
    links.ParamByName(QStringLiteral("ID"))->SetAsFloat(idDevolucao);
    links.ExecSQL();
    // OnClose turns this into caNone, and the user stays in the window.
    return false;
}

// Each click resets the period to today and to the due date, whether the box is being ticked or
// cleared.
void TF_Instrucao_Titulo::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    DataInicial->setDate(QDate::currentDate());
    DataFinal->setDate(QDate::currentDate());
    ComboPeriodo->SetItemIndex(0);
    DataInicial->setVisible(on);
    DataFinal->setVisible(on);
    ComboPeriodo->setVisible(on);
    // Period and closed folders exclude each other. setChecked does not emit `clicked`, so the
    // other handler is called by hand; it finds its own box cleared and does not call back.
    if (on && CheckBox2->isChecked()) {
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
}

// Shows the species filter that belongs to the closed folders, and starts with it switched off on
// each click.
void TF_Instrucao_Titulo::CheckBox2Click()
{
    const bool on = CheckBox2->isChecked();
    cbEspecie->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(cbEspecie), static_cast<QWidget*>(edEspecie),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(lbEspecie)})
        w->setVisible(on);
    // Called directly because clearing the box in code emits no `clicked`; this disables and greys
    // the field.
    cbEspecieClick();
    if (on && CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

// Field, button and colour follow the box, and ticking it takes the user straight to the code.
void TF_Instrucao_Titulo::cbEspecieClick()
{
    const bool on = cbEspecie->isChecked();
    edEspecie->setEnabled(on);
    SpeedButton1->setEnabled(on);
    pinta(edEspecie, on ? clWindow : clMenu);
    if (on)
        edEspecie->setFocus(Qt::OtherFocusReason);
}

void TF_Instrucao_Titulo::SpeedButton1Click()
{
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().setLines({QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""),
                                    QStringLiteral("  FROM TALVO_FIN.ESPECIE_TITULO ORDER BY DESCRICAO")});
    pesquisa.ResultField = 2;
    // The query has no :WordSearch parameter, unlike searches that filter in the database while
    // typing.
    pesquisa.WordSearch = false;
    const QVariant r = pesquisa.Open();
    if (r.isNull())
        return;
    edEspecie->SetText(r.toString());
    edEspecieExit();
}

// Shows the description and does not reject anything: an unknown code just leaves the label empty.
void TF_Instrucao_Titulo::edEspecieExit()
{
    lbEspecie->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_ESPECIE"), QString(), edEspecie->Text().trimmed())
                           .toString());
}

// Opens the window for an order return and blocks until it is closed. `sqlTitulos` must contain
// the parameter SEQUENCIAL_PEDIDO and return the aliases the window works with, such as "Chave"
// and "Valor".
void AbreInstrucaoDevolucao(QWidget* dono, const QString& sqlTitulos, double pedido, const QVariant& codigoInstrucao,
                            const QString& descricaoInstrucao, bool integral, double idDevolucao)
{
    TF_Instrucao_Titulo janela(dono);
    // The mode and its data are set before ShowModal, because FormShow already branches on them
    // and would otherwise load the general list.
    janela.devolucao = true;
    janela.retorno = plugin::returnContext();
    janela.pedidoDevolucao = pedido;
    janela.idDevolucao = idDevolucao;
    janela.Q_Titulo->Close();
    janela.Q_Titulo->SQL().SetText(sqlTitulos);
    janela.Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
    // Opened here because FormShow in return mode does not open the list; it just formats one that
    // is open.
    janela.Q_Titulo->Open();
    // The titles are settled by the order, so searching is switched off. Edit_InstrucaoExit tests
    // ComboBox1 for this reason before giving it the focus.
    for (QWidget* w : {static_cast<QWidget*>(janela.ComboBox1), static_cast<QWidget*>(janela.ComboBox2),
                       static_cast<QWidget*>(janela.B_Pesquisa)})
        w->setEnabled(false);
    // A return that is not complete also loses the period, the company choice and the button that
    // marks the whole list.
    if (!integral)
        for (QWidget* w : {static_cast<QWidget*>(janela.CheckBox1), static_cast<QWidget*>(janela.DBLookupComboBox1),
                           static_cast<QWidget*>(janela.b_seleciona)})
            w->setEnabled(false);
    janela.Edit_Instrucao->SetText(codigoInstrucao.isNull() ? QString() : QString::number(codigoInstrucao.toLongLong()));
    // Filled in directly, since setting the code by program does not run the check that would look
    // the description up.
    janela.Lb_Instrucao->setText(descricaoInstrucao);
    janela.ShowModal();
}

} // namespace talvo::finance
