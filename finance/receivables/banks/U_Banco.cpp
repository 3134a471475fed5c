/*
 * Maintains the register of banks: a list form with a grid, and a detail form with tabs for
 * electronic payment, cheque layout, bar-code types, statement histories and financial products.
 * Both forms work on the same cached query Q_Banco, which the list owns and hands over as
 * MainTable. The detail form opens three child queries by the bank's code each time it is shown.
 * Most child actions first save a bank that is being edited, through gravaBancoAntes, so that the
 * child rows have a stored bank to refer to.
 */
#include "finance/receivables/banks/U_Banco.h"

#include "finance/receivables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/banks/U_Detalhe_Banco_Cheque.h"
#include "finance/receivables/banks/U_TipoCodBar.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

namespace {

// Used for literals with accented letters, which are read as UTF-8; this source must therefore
// stay saved in that encoding.
QString S(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Every cheque position a new bank starts at 0 (the due date's stay empty).
const QStringList& posicoesCheque()
{
    // The list does two jobs: ColunasBancoGravadas includes it in the written columns, and
    // Q_BancoAfterInsert sets each name in it to 0. A column added here is thus selected, saved
    // and defaulted at once; one that should start empty belongs in ColunasBancoGravadas instead.
    static const QStringList colunas{
        "LINHA_VALOR", "LINHA_EXTENSO1", "LINHA_EXTENSO2", "LINHA_NOMINAL", "LINHA_DATA", "LINHA_ANO",
        "COLUNA_VALOR", "COLUNA_EXTENSO1", "COLUNA_EXTENSO2", "COLUNA_NOMINAL", "COLUNA_DATA", "COLUNA_ANO",
        "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2",
        "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3",
        "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3",
        "IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES", "LARGURA", "QUANTIDADE_LINHAS"};
    return colunas;
}

// Columns that the bank query reads but neither the insert nor the update writes. A control bound
// to one of them would show its value, yet a change to it would never reach the table.
const QStringList& colunasSomenteLeitura()
{
    static const QStringList colunas{
        "PROCEDURE_IMPRIME_BOLETO", "CODIGO_EMPRESA_BANCO", "DIGITO_EMPRESA_BANCO", "POS_ID_TITULO_CODIGO_BARRA",
        "TAM_ID_TITULO_CODIGO_BARRA", "OBSERVACAO_BOLETO", "NUMERO_BOLETO", "REMESSA_COBRANCA_ELETRONICA",
        "RETORNO_COBRANCA_ELETRONICA", "PREFIXO_REMESSA", "EXTENSAO_REMESSA", "PREFIXO_RETORNO", "EXTENSAO_RETORNO",
        "LOCAL_PAGAMENTO", "PREFIXO_BOLETO", "VERSAO_LEIAUTE_ARQUIVO", "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO",
        "SEQUENCIAL_CONTA_CORRENTE"};
    return colunas;
}

} // namespace

// The single source for the select list, the SET clause, the insert columns and the insert
// parameters, so these four cannot drift apart. The list is built on the first call and the same
// object is returned afterwards.
const QStringList& ColunasBancoGravadas()
{
    static const QStringList colunas = [] {
        QStringList c{"CODIGO_BANCO", "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE"};
        c << posicoesCheque()
          << QStringList{"DIGITO_IMPRESSORA_CHEQUE", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", "DESCRICAO_VENCIMENTO",
                         "ANO_QUANTIDADE_CASAS", "REMESSA_PAGAMENTO_ELETRONICO", "RETORNO_PAGAMENTO_ELETRONICO",
                         "LEIAUTE_PAGFOR", "CODIGO_ISPB", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "DENSIDADE_GRAVACAO_PAGFOR",
                         "NUMERO_INICIAL_REMESSA_PAGFOR", "TAXA", "ENDERECO", "CIDADE", "CEP",
                         "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA",
                         "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO"};
        return c;
    }();
    return colunas;
}

// Gives the number unchanged when it is at least 1 and falls back to 1 otherwise. Null leaves ok
// false and so gives 1, as does text that is not a number; 0 and 0.5 give 1 as well, while 12
// stays 12.
double NumeroInicialRemessa(const QVariant& valor)
{
    bool ok = false;
    const double n = valor.isNull() ? 0 : valor.toDouble(&ok);
    return ok && n >= 1 ? n : 1;
}

// Tells whether a boleto homologation exists for the bank. The first half looks at accounts held
// in the bank's own agencies; the second looks at accounts whose correspondent account lies in one
// of them, so a homologation kept under another bank's account still counts. Just the presence of
// a row matters, and FormShow of the detail form uses the answer to lock the bank's identity.
bool Possui_Homologacao_Boleto(int codigoBanco)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG# 3466*/ H.ID_HOMOLOGACAO_BOLETO"),
        QStringLiteral("  FROM TALVO_FIN.HOMOLOGACAO_BOLETO H, TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT H.ID_HOMOLOGACAO_BOLETO"),
        QStringLiteral("  FROM TALVO_FIN.HOMOLOGACAO_BOLETO H, TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.CONTA_CORRENTE CC,"),
        QStringLiteral("       TALVO_FIN.AGENCIA A"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND C.SEQ_CONTA_CORRESPONDENTE IS NOT NULL"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"),
    });
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(codigoBanco);
    q.Open();
    return !q.IsEmpty();
}

// ---------------------------------------------------------------- TF_Banco

TF_Banco* F_Banco = nullptr;

TF_Banco::TF_Banco(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Banco"));
    SetCaption(QStringLiteral("Banco"));

    // The alias B is put before each name because the statement also joins CONTA_CORRENTE, which
    // has a NOME of its own; without the prefix the name would be ambiguous.
    QStringList selecao;
    for (const QString& c : ColunasBancoGravadas())
        selecao << QStringLiteral("B.") + c;
    for (const QString& c : colunasSomenteLeitura())
        selecao << QStringLiteral("B.") + c;
    Q_Banco = new db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->SetDatabase(&frame::Data_Base());
    // Posted changes stay in memory until they are applied, and then go out through the statements
    // of Upd_Banco.
    Q_Banco->SetCachedUpdates(true);
    // The outer join keeps banks without a current account in the list; for those NUMERO_CONTA and
    // NOME_CONTA_CORRENTE are null.
    Q_Banco->SQL().setLines({
        QStringLiteral("SELECT /*PRG# 3466*/ ") + selecao.join(QStringLiteral(", ")) + u',',
        QStringLiteral("       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE"),
        QStringLiteral("  FROM TALVO_FIN.BANCO B, TALVO_FIN.CONTA_CORRENTE C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY B.CODIGO_BANCO"),
    });
    // Builds one assignment and one parameter for each written column. The first remittance number
    // is the exception: it becomes NUMERO_INICIAL_REMESSA_PAGFOR =
    // NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1), so a null is stored as 1 even if it got past the
    // form.
    QStringList sets, params;
    for (const QString& c : ColunasBancoGravadas()) {
        params << u':' + c;
        sets << (c == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR")
                     ? c + QStringLiteral(" = NVL(:") + c + QStringLiteral(", 1)")
                     : c + QStringLiteral(" = :") + c);
    }
    Upd_Banco = new db::UpdateSQL(this);
    Upd_Banco->setObjectName(QStringLiteral("Upd_Banco"));
    // CODIGO_BANCO is itself among the assigned columns, so the row has to be found by the code it
    // had before the edit, which is what the OLD_ parameter carries.
    Upd_Banco->ModifySQL().setLines({
        QStringLiteral("UPDATE /*PRG# 3466*/ TALVO_FIN.BANCO SET ") + sets.join(QStringLiteral(", ")),
        QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"),
    });
    // The same NVL rule as in the update, applied here by replacing the parameter inside the
    // joined list. The replacement depends on the exact text, so renaming the column means
    // changing it here and in the loop above.
    Upd_Banco->InsertSQL().setLines({
        QStringLiteral("INSERT /*PRG# 3466*/ INTO TALVO_FIN.BANCO (") + ColunasBancoGravadas().join(QStringLiteral(", "))
            + u')',
        QStringLiteral("VALUES (") + params.join(QStringLiteral(", ")).replace(
            QStringLiteral(":NUMERO_INICIAL_REMESSA_PAGFOR"), QStringLiteral("NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)"))
            + u')',
    });
    Upd_Banco->DeleteSQL().setLines({
        QStringLiteral("DELETE /*PRG# 3466*/ FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"),
    });
    Q_Banco->SetUpdateObject(Upd_Banco);
    Q_Banco->AfterInsert = [this](db::DataSet& d) { Q_BancoAfterInsert(d); };
    Q_Banco->BeforePost = [this](db::DataSet& d) { Q_BancoBeforePost(d); };
    DS_Banco = new dataaware::DataSource(this);
    DS_Banco->setObjectName(QStringLiteral("DS_Banco"));
    DS_Banco->SetDataSet(Q_Banco);
    // Typing in a bound control does not start an edit by itself; the record has to be put in
    // insert or edit state explicitly. That is why several handlers of the detail form call Edit
    // on the bank before going on.
    DS_Banco->SetAutoEdit(false);

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Banco);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
    DBGrid1->SetColumns({
        {QStringLiteral("CODIGO_BANCO"), S("Código")},
        {QStringLiteral("NOME"), QStringLiteral("Nome")},
        {QStringLiteral("HOME_PAGE"), QStringLiteral("Home Page")},
    });
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(6, 4, 6, 6);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);
    B_Print->SetEnabled(true);

    MainTable = Q_Banco;
    B_Novo->OnClick = [this](QObject* s) { ui::guarded(this, [&] { B_NovoClick(s); }); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded(this, [&] { OnCliqueTitulo(c); }); };
    // Has to follow the creation of DS_Banco, because the constructor of the detail form reads
    // that source from this list and binds its controls to it.
    F_Banco_Detalhe = new TF_Banco_Detalhe(this);
    resize(640, 460);
}

// The detail form is bound to this form's query and source, so it goes first, while they still
// exist. Deleting a QObject also takes it off its parent's list of children, so it is not
// destroyed a second time.
TF_Banco::~TF_Banco()
{
    delete F_Banco_Detalhe;
}

void TF_Banco::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // The query is opened on the first show and left alone afterwards, so coming back to the list
    // does not read the table again.
    if (!Q_Banco->Active())
        Q_Banco->Open();
}

void TF_Banco::B_NovoClick(QObject*)
{
    F_Banco_Detalhe->NovoRegistro(MainTable);
}

// The base handler runs first, and an exception from it keeps the detail form from opening. The
// detail form then works on MainTable, which the constructor set to Q_Banco, at the grid's current
// row.
void TF_Banco::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Banco_Detalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Banco_Detalhe->ExcluiRegistro(MainTable);
}

void TF_Banco::B_PrintClick(QObject* Sender)
{
    // Set before the base handler runs, so that it finds this grid when it prints.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

// Starting values of a new bank. CODIGO_BANCO is left empty for the user to type, and so are
// LINHA_VENCIMENTO and COLUNA_VENCIMENTO, which are not in posicoesCheque.
void TF_Banco::Q_BancoAfterInsert(db::DataSet& DataSet)
{
    auto f = [&](const char* nome) { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    f("BANCO_CORRESPONDENTE")->SetAsInteger(0);
    f("TIPO_NUMERACAO_BOLETO")->SetAsString(QStringLiteral("B"));
    f("NUMERO_DOCUMENTO_BOLETO")->SetAsString(QStringLiteral("T"));
    for (const QString& c : posicoesCheque())
        DataSet.FieldByName(c)->SetAsInteger(0);
    f("ANO_QUANTIDADE_CASAS")->SetAsInteger(4);
    f("DESCRICAO_VENCIMENTO")->SetAsString(QStringLiteral("BOM PARA "));
    // Must match one of the items of cbLeiaute, a drop-down list without free text.
    f("LEIAUTE_PAGFOR")->SetAsString(QStringLiteral("CNAB 240"));
    f("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsInteger(1);
}

// Corrects the first remittance number before the record is posted: null, 0 or a negative value
// becomes 1, and a valid number such as 12 is not touched. The NVL in the SQL covers just null, so
// this is the step that catches numbers below 1.
void TF_Banco::Q_BancoBeforePost(db::DataSet& DataSet)
{
    db::Field* n = DataSet.FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    if (n->IsNull() || n->AsFloat() < 1)
        n->SetAsFloat(NumeroInicialRemessa(n->Value()));
}

// ---------------------------------------------------------------- TF_Banco_Detalhe

TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco* lista) : framework::TF_DetailGrid2(lista), lista_(lista)
{
    // The controls are bound to the list's own data source, not to a copy: what is typed here goes
    // straight into the current row of Q_Banco. The tabs that follow each build their widgets, and
    // the child tabs also their query, update statements and source.
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Banco"));
    dataaware::DataSource* ds = lista->DS_Banco;
    // Wraps an action as a click handler that runs inside ui::guarded with this form. The function
    // is captured by copy because the handler is kept by a button and runs long after the
    // constructor's locals are gone.
    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };

    auto edit = [&](QWidget* dono, const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto botao = [&](QWidget* dono, const char* nome, const QString& texto) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), texto, QString(), dono);
    };

    // Header.
    auto* cabecalho = new QWidget(this);
    auto* gc = new QGridLayout(cabecalho);
    gc->setContentsMargins(10, 8, 10, 4);
    DBEdit1 = edit(cabecalho, "DBEdit1", "CODIGO_BANCO");
    DBEdit1->setMaximumWidth(90);
    DBEdit2 = edit(cabecalho, "DBEdit2", "NOME");
    DBEdit3 = edit(cabecalho, "DBEdit3", "HOME_PAGE");
    DBCheckBox1 = new dataaware::TDBCheckBox(cabecalho);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Banco Correspondente"));
    DBCheckBox1->SetDataSource(ds);
    DBCheckBox1->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    // The box writes "1" or "0" into the field. A new bank gets 0 in Q_BancoAfterInsert, so it
    // starts out unchecked rather than undefined.
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    gc->addWidget(new QLabel(QStringLiteral("Banco"), cabecalho), 0, 0);
    gc->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    gc->addWidget(DBCheckBox1, 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Nome"), cabecalho), 1, 0);
    gc->addWidget(DBEdit2, 1, 1, 1, 2);
    gc->addWidget(new QLabel(S("Página Web"), cabecalho), 2, 0);
    gc->addWidget(DBEdit3, 2, 1, 1, 2);
    gc->setColumnStretch(2, 1);
    formLayout()->addWidget(cabecalho);

    PageControl1 = new dataaware::TPageControl(QStringLiteral("PageControl1"), this);
    tsPagamentoEletronico = new dataaware::TTabSheet(QStringLiteral("tsPagamentoEletronico"), S("Pagamento Eletrônico"), PageControl1);
    tsCheque = new dataaware::TTabSheet(QStringLiteral("tsCheque"), QStringLiteral("Cheque"), PageControl1);
    tsTipoCodBar = new dataaware::TTabSheet(QStringLiteral("tsTipoCodBar"), S("Tipos de Códigos de Barra"), PageControl1);
    tsExtratoBancario = new dataaware::TTabSheet(QStringLiteral("tsExtratoBancario"), S("Extrato Bancário"), PageControl1);
    tsProdutoFinanceiro = new dataaware::TTabSheet(QStringLiteral("tsProdutoFinanceiro"), QStringLiteral("Produtos Financeiros"), PageControl1);
    formLayout()->addWidget(PageControl1, 1);

    // "Pagamento Eletrônico".
    {
        auto* g = new QGridLayout(tsPagamentoEletronico);
        edRemessa = edit(tsPagamentoEletronico, "edRemessa", "REMESSA_PAGAMENTO_ELETRONICO");
        edRemessa->SetCharCase(dataaware::ecLowerCase);
        edRetorno = edit(tsPagamentoEletronico, "edRetorno", "RETORNO_PAGAMENTO_ELETRONICO");
        edRetorno->SetCharCase(dataaware::ecLowerCase);
        cbLeiaute = new dataaware::TDBComboBox(tsPagamentoEletronico);
        cbLeiaute->setObjectName(QStringLiteral("cbLeiaute"));
        cbLeiaute->SetStyle(dataaware::csDropDownList);
        cbLeiaute->SetItems({"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"});
        cbLeiaute->SetDataSource(ds);
        cbLeiaute->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
        edCodigoISPB = edit(tsPagamentoEletronico, "edCodigoISPB", "CODIGO_ISPB");
        edVersaoLeiaute = edit(tsPagamentoEletronico, "edVersaoLeiaute", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
        edVersaoLeiaute->SetMaxLength(3);
        edVersaoLeiaute->SetCharCase(dataaware::ecLowerCase);
        edDensidade = edit(tsPagamentoEletronico, "edDensidade", "DENSIDADE_GRAVACAO_PAGFOR");
        edDensidade->SetMaxLength(5);
        edDensidade->SetCharCase(dataaware::ecLowerCase);
        edNumeroInicial = edit(tsPagamentoEletronico, "edNumeroInicial", "NUMERO_INICIAL_REMESSA_PAGFOR");
        edNumeroInicial->SetMaxLength(5);
        edNumeroInicial->SetCharCase(dataaware::ecUpperCase);
        int linha = 0;
        // Lays out one row per pair. The row number goes up only in the second addWidget, so the
        // label and its control share a row; it ends at 7, the first free row, which then takes
        // all the spare height and keeps the fields at the top.
        for (auto [texto, w] : std::initializer_list<std::pair<QString, QWidget*>>{
                 {QStringLiteral("Gera Remessa"), edRemessa},
                 {QStringLiteral("Processa Retorno"), edRetorno},
                 {QStringLiteral("Leiaute"), cbLeiaute},
                 {QStringLiteral("Codigo ISPB"), edCodigoISPB},
                 {S("Versão Layout Arquivo"), edVersaoLeiaute},
                 {S("Densidade Gravação Remessa"), edDensidade},
                 {S("Número Inícial Remessa"), edNumeroInicial}}) {
            g->addWidget(new QLabel(texto, tsPagamentoEletronico), linha, 0);
            g->addWidget(w, linha++, 1);
        }
        g->setColumnStretch(1, 1);
        g->setRowStretch(linha, 1);
        edCodigoISPB->OnKeyPress = [this](QObject*, QChar& k) { edCodigoISPBKeyPress(k); };
    }

    // "Cheque": a drawing of a cheque whose parts open their position editors.
    {
        auto* v = new QVBoxLayout(tsCheque);
        auto* medidas = new QGridLayout;
        edQuantidadeLinhas = edit(tsCheque, "edQuantidadeLinhas", "QUANTIDADE_LINHAS");
        edLargura = edit(tsCheque, "edLargura", "LARGURA");
        edDigitoImpressora = edit(tsCheque, "edDigitoImpressora", "DIGITO_IMPRESSORA_CHEQUE");
        edQuantidadeCheques = edit(tsCheque, "edQuantidadeCheques", "QUANTIDADE_CHEQUES");
        medidas->addWidget(new QLabel(QStringLiteral("Quantidade Linhas"), tsCheque), 0, 0);
        medidas->addWidget(edQuantidadeLinhas, 0, 1);
        medidas->addWidget(new QLabel(QStringLiteral("Largura"), tsCheque), 0, 2);
        medidas->addWidget(edLargura, 0, 3);
        medidas->addWidget(new QLabel(QStringLiteral("Digito Impressora"), tsCheque), 1, 0);
        medidas->addWidget(edDigitoImpressora, 1, 1);
        medidas->addWidget(new QLabel(QStringLiteral("Quantidade Cheques"), tsCheque), 1, 2);
        medidas->addWidget(edQuantidadeCheques, 1, 3);
        v->addLayout(medidas);
        auto* cheque = new QGroupBox(tsCheque);
        cheque->setObjectName(QStringLiteral("GroupBox1"));
        auto* g = new QGridLayout(cheque);
        b_valor = botao(cheque, "b_valor", QStringLiteral("&R$ 1.234,78"));
        b_extenso1 = botao(cheque, "b_extenso1", QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "));
        // The asterisks stand for the filler after the amount in words, and they widen the button,
        // since its width is taken from its text.
        b_extenso2 = botao(cheque, "b_extenso2", QStringLiteral("&Oito Centavos)") + QString(81, u'*'));
        b_nominal = botao(cheque, "b_nominal", QStringLiteral("No&me da Empresa"));
        b_cidade = botao(cheque, "b_cidade", S("C&idade, Dia de Mês "));
        b_ano = botao(cheque, "b_ano", QStringLiteral("&Ano"));
        btVencimento = botao(cheque, "btVencimento", QStringLiteral("&Vencimento"));
        // The parts of the drawing are as wide as their sample texts.
        for (auto* b : {b_valor, b_extenso1, b_extenso2, b_nominal, b_cidade, b_ano, btVencimento})
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        g->addWidget(b_valor, 0, 3, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("Pague por este cheque"), cheque), 1, 0);
        g->addWidget(b_extenso1, 1, 1, 1, 3, Qt::AlignRight);
        g->addWidget(b_extenso2, 2, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Nominal a"), cheque), 3, 0);
        g->addWidget(b_nominal, 3, 1, 1, 3, Qt::AlignRight);
        g->addWidget(b_cidade, 4, 1);
        g->addWidget(b_ano, 4, 2);
        g->addWidget(btVencimento, 5, 0);
        g->addWidget(new QLabel(QString(40, u'_'), cheque), 5, 2, 1, 2, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("Assinatura"), cheque), 6, 2, 1, 2, Qt::AlignRight);
        v->addWidget(cheque);
        v->addStretch(1);
        b_valor->OnClick = guarda([this] { b_valorClick(); });
        b_extenso1->OnClick = guarda([this] { b_extenso1Click(); });
        b_extenso2->OnClick = guarda([this] { b_extenso2Click(); });
        b_nominal->OnClick = guarda([this] { b_nominalClick(); });
        b_cidade->OnClick = guarda([this] { b_cidadeClick(); });
        b_ano->OnClick = guarda([this] { b_anoClick(); });
        btVencimento->OnClick = guarda([this] { btVencimentoClick(); });
    }

    // "Tipos de Códigos de Barra".
    {
        // Child rows of the bank for this tab. FormShow or AbreTipoCodBar must set :CODIGO_BANCO
        // before the query is opened.
        Q_TipoCodBar = new db::Query(this);
        Q_TipoCodBar->setObjectName(QStringLiteral("Q_TipoCodBar"));
        Q_TipoCodBar->SetDatabase(&frame::Data_Base());
        Q_TipoCodBar->SetCachedUpdates(true);
        // The mark after SELECT is a -- comment, which runs to the end of its line. Joining these
        // strings into one line would turn the rest of the statement into a comment; the other
        // statements written this way need their line breaks too.
        Q_TipoCodBar->SQL().setLines({
            QStringLiteral("SELECT --PRG# 3467"),
            QStringLiteral("       ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO"),
            QStringLiteral("  FROM TALVO_FIN.TIPO_CODBAR"),
            QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral(" ORDER BY ID_TIPO_CODBAR"),
        });
        Upd_TipoCodBar = new db::UpdateSQL(this);
        Upd_TipoCodBar->setObjectName(QStringLiteral("Upd_TipoCodBar"));
        Upd_TipoCodBar->ModifySQL().setLines({
            QStringLiteral("UPDATE TALVO_FIN.TIPO_CODBAR --PRG# 3467"),
            QStringLiteral("   SET CODIGO_BANCO = :CODIGO_BANCO, DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"),
            QStringLiteral(" WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"),
        });
        // ID_TIPO_CODBAR arrives already filled: Q_TipoCodBarAfterInsert draws it from a sequence
        // when the row is created.
        Upd_TipoCodBar->InsertSQL().setLines({
            QStringLiteral("INSERT INTO TALVO_FIN.TIPO_CODBAR --PRG# 3467"),
            QStringLiteral("  (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"),
            QStringLiteral("VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"),
        });
        Upd_TipoCodBar->DeleteSQL().setLines({
            QStringLiteral("DELETE FROM TALVO_FIN.TIPO_CODBAR --PRG# 3467"),
            QStringLiteral(" WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"),
        });
        Q_TipoCodBar->SetUpdateObject(Upd_TipoCodBar);
        Q_TipoCodBar->AfterInsert = [this](db::DataSet& d) { Q_TipoCodBarAfterInsert(d); };
        Q_TipoCodBar->BeforePost = [this](db::DataSet& d) { Q_TipoCodBarBeforePost(d); };
        DS_TipoCodBar = new dataaware::DataSource(this);
        DS_TipoCodBar->setObjectName(QStringLiteral("DS_TipoCodBar"));
        DS_TipoCodBar->SetDataSet(Q_TipoCodBar);
        DS_TipoCodBar->SetAutoEdit(false);

        auto* v = new QVBoxLayout(tsTipoCodBar);
        DBGridTipoCodBar = new dataaware::TDBGrid(tsTipoCodBar);
        DBGridTipoCodBar->setObjectName(QStringLiteral("DBGridTipoCodBar"));
        DBGridTipoCodBar->SetDataSource(DS_TipoCodBar);
        DBGridTipoCodBar->SetReadOnly(true);
        DBGridTipoCodBar->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                                     | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
        DBGridTipoCodBar->SetColumns({{QStringLiteral("ID_TIPO_CODBAR"), S("Código")},
                                      {QStringLiteral("DESCRICAO"), S("Descrição")}});
        // The bank's default type in blue (white on the selection).
        DBGridTipoCodBar->OnDrawColumnCell = [](dataaware::TDrawCellInfo& info) {
            const bool padrao = info.Value(QStringLiteral("CODIGO_BARRA_PADRAO")).toInt() == 1;
            info.FontColor = padrao ? (info.Selected ? QColor(Qt::white) : QColor(Qt::blue)) : QColor(Qt::black);
        };
        v->addWidget(DBGridTipoCodBar, 1);
        auto* h = new QHBoxLayout;
        // A small square beside the label that serves as the legend for the default type's colour
        // in the grid.
        auto* quadrado = new QLabel(tsTipoCodBar);
        quadrado->setFixedSize(12, 12);
        quadrado->setStyleSheet(QStringLiteral("background-color: navy;"));
        lblCodigoBarraPadrao = new QLabel(S("Código de Barra Padrão"), tsTipoCodBar);
        lblCodigoBarraPadrao->setObjectName(QStringLiteral("lblCodigoBarraPadrao"));
        bt_AdicionaTpCodBar = botao(tsTipoCodBar, "bt_AdicionaTpCodBar", QStringLiteral("Adiciona"));
        bt_ModificaTpCodBar = botao(tsTipoCodBar, "bt_ModificaTpCodBar", QStringLiteral("Modifica"));
        bt_ExcluirTpCodBar = botao(tsTipoCodBar, "bt_ExcluirTpCodBar", QStringLiteral("Exclui"));
        b_copiaTpCodBar = botao(tsTipoCodBar, "b_copiaTpCodBar", QStringLiteral("&Copia"));
        h->addWidget(quadrado);
        h->addWidget(lblCodigoBarraPadrao);
        h->addStretch(1);
        for (auto* b : {bt_AdicionaTpCodBar, bt_ModificaTpCodBar, bt_ExcluirTpCodBar, b_copiaTpCodBar})
            h->addWidget(b);
        v->addLayout(h);
        PopupTipoCodBar = new dataaware::TPopupMenu(QStringLiteral("PopupTipoCodBar"), this);
        // Gives a grid's context menu an entry that presses the matching button, so both run the
        // same handler. The button is tested first, because otherwise the menu or its shortcut
        // could start an action whose button is disabled. It is also used for the statement tab
        // below, which is why both tabs are built in this one block.
        auto item = [&](dataaware::TPopupMenu* menu, const char* nome, const QString& texto, const QKeySequence& atalho,
                        dataaware::TSpeedButton* b) {
            auto* m = menu->add(new dataaware::TMenuItem(QString::fromLatin1(nome), texto, atalho, menu));
            m->OnClick = [b](QObject*) {
                if (b->isEnabled())
                    b->Click();
            };
        };
        item(PopupTipoCodBar, "Adiciona2", QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), bt_AdicionaTpCodBar);
        item(PopupTipoCodBar, "Modifica2", QStringLiteral("Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), bt_ModificaTpCodBar);
        item(PopupTipoCodBar, "Exclui2", QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), bt_ExcluirTpCodBar);
        item(PopupTipoCodBar, "Copia2", S("Cópia"), QKeySequence(), b_copiaTpCodBar);
        SetControlPopupMenu(DBGridTipoCodBar, PopupTipoCodBar);
        bt_AdicionaTpCodBar->OnClick = guarda([this] { bt_AdicionaTpCodBarClick(); });
        bt_ModificaTpCodBar->OnClick = guarda([this] { bt_ModificaTpCodBarClick(); });
        bt_ExcluirTpCodBar->OnClick = guarda([this] { bt_ExcluirTpCodBarClick(); });
        b_copiaTpCodBar->OnClick = guarda([this] { b_copiaTpCodBarClick(); });
        // Goes through the button's Click, so a double click follows the same guarded path as the
        // button itself.
        DBGridTipoCodBar->OnDblClick = [this](QObject*) { bt_ModificaTpCodBar->Click(); };
        DBGridTipoCodBar->OnTitleClick = [this](dataaware::TColumn* c) {
            ui::guarded(this, [&] {
                dataaware::DataGrid* g = DBGridTipoCodBar;
                framework::CliqueTituloGrid(g, c);
            });
        };

        // "Extrato Bancário".
        Q_HistConcBanco = new db::Query(this);
        Q_HistConcBanco->setObjectName(QStringLiteral("Q_HistConcBanco"));
        Q_HistConcBanco->SetDatabase(&frame::Data_Base());
        Q_HistConcBanco->SetCachedUpdates(true);
        // HISTORICO_BANCARIO is joined twice, as C for the credit history and as D for the debit
        // one. Both are outer joins, so a mapping with only one of them, or with neither, is still
        // listed. The last two columns turn the codes into text: 1 gives 'Texto Iniciado Por' or
        // 'Sim', and any other value, null included, gives 'Texto Exato' or 'Não'.
        Q_HistConcBanco->SQL().setLines({
            QStringLiteral("SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,"),
            QStringLiteral("       H.CODIGO_HISTORICO_BANCARIO, H.CODIGO_HISTORICO_BANCARIO_DEB, H.FORMA_BUSCA_HIST_BANCARIO,"),
            QStringLiteral("       H.ATUALIZA_EXTRATO, C.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB,"),
            QStringLiteral("       DECODE(H.FORMA_BUSCA_HIST_BANCARIO, 1, 'Texto Iniciado Por', 'Texto Exato') DESC_FORMA_BUSCA,"),
            QStringLiteral("       DECODE(H.ATUALIZA_EXTRATO, 1, 'Sim', 'Não') DESC_ATUALIZA_EXTRATO"),
            QStringLiteral("  FROM TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO H, TALVO_FIN.HISTORICO_BANCARIO C,"),
            QStringLiteral("       TALVO_FIN.HISTORICO_BANCARIO D"),
            QStringLiteral(" WHERE C.CODIGO_HISTORICO(+) = H.CODIGO_HISTORICO_BANCARIO"),
            QStringLiteral("   AND D.CODIGO_HISTORICO(+) = H.CODIGO_HISTORICO_BANCARIO_DEB"),
            QStringLiteral("   AND H.CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral(" ORDER BY H.HISTORICO_CORRESPONDENTE"),
        });
        Upd_HistConcBanco = new db::UpdateSQL(this);
        Upd_HistConcBanco->setObjectName(QStringLiteral("Upd_HistConcBanco"));
        // Writes the codes only. The descriptive columns come from joins and DECODEs in the select
        // and have no column in this table.
        Upd_HistConcBanco->ModifySQL().setLines({
            QStringLiteral("UPDATE /*PRG# 3467*/ TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO"),
            QStringLiteral("   SET CODIGO_BANCO = :CODIGO_BANCO, HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"),
            QStringLiteral("       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
            QStringLiteral("       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,"),
            QStringLiteral("       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO"),
            QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"),
        });
        Upd_HistConcBanco->InsertSQL().setLines({
            QStringLiteral("INSERT /*PRG# 3467*/ INTO TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO"),
            QStringLiteral("  (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO,"),
            QStringLiteral("   CODIGO_HISTORICO_BANCARIO_DEB, FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO)"),
            QStringLiteral("VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,"),
            QStringLiteral("   :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :FORMA_BUSCA_HIST_BANCARIO, :ATUALIZA_EXTRATO)"),
        });
        Upd_HistConcBanco->DeleteSQL().setLines({
            QStringLiteral("DELETE /*PRG# 3467*/ FROM TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO"),
            QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"),
        });
        Q_HistConcBanco->SetUpdateObject(Upd_HistConcBanco);
        Q_HistConcBanco->AfterInsert = [this](db::DataSet& d) { Q_HistConcBancoAfterInsert(d); };
        Q_HistConcBanco->BeforePost = [this](db::DataSet& d) { Q_HistConcBancoBeforePost(d); };
        DS_HistConcBanco = new dataaware::DataSource(this);
        DS_HistConcBanco->setObjectName(QStringLiteral("DS_HistConcBanco"));
        DS_HistConcBanco->SetDataSet(Q_HistConcBanco);
        DS_HistConcBanco->SetAutoEdit(false);
        auto* ve = new QVBoxLayout(tsExtratoBancario);
        DBGridExtrato = new dataaware::TDBGrid(tsExtratoBancario);
        DBGridExtrato->setObjectName(QStringLiteral("DBGridExtrato"));
        DBGridExtrato->SetDataSource(DS_HistConcBanco);
        DBGridExtrato->SetReadOnly(true);
        DBGridExtrato->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                                  | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
        DBGridExtrato->SetColumns({{QStringLiteral("HISTORICO_CORRESPONDENTE"), S("Descrição Extrato")},
                                   {QStringLiteral("CODIGO_HISTORICO_BANCARIO"), S("Histórico Crédito")},
                                   {QStringLiteral("DESC_HIST_CRE"), S("Descrição")},
                                   {QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), S("Histórico Débito")},
                                   {QStringLiteral("DESC_HIST_DEB"), S("Descrição")},
                                   {QStringLiteral("DESC_FORMA_BUSCA"), QStringLiteral("Forma Busca")},
                                   {QStringLiteral("DESC_ATUALIZA_EXTRATO"), QStringLiteral("Atualiza Extrato")}});
        ve->addWidget(DBGridExtrato, 1);
        auto* he = new QHBoxLayout;
        he->addStretch(1);
        b_adiciona = botao(tsExtratoBancario, "b_adiciona", QStringLiteral("&Adiciona"));
        b_modifica = botao(tsExtratoBancario, "b_modifica", QStringLiteral("&Modifica"));
        b_exclui = botao(tsExtratoBancario, "b_exclui", QStringLiteral("&Exclui"));
        for (auto* b : {b_adiciona, b_modifica, b_exclui})
            he->addWidget(b);
        ve->addLayout(he);
        PopupExtrato = new dataaware::TPopupMenu(QStringLiteral("PopupExtrato"), this);
        item(PopupExtrato, "Adiciona3", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), b_adiciona);
        item(PopupExtrato, "Modifica3", QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), b_modifica);
        item(PopupExtrato, "Exclui3", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui);
        SetControlPopupMenu(DBGridExtrato, PopupExtrato);
        b_adiciona->OnClick = guarda([this] { b_adicionaClick(); });
        b_modifica->OnClick = guarda([this] { b_modificaClick(); });
        b_exclui->OnClick = guarda([this] { b_excluiClick(); });
        DBGridExtrato->OnDblClick = [this](QObject*) { b_modifica->Click(); };
        DBGridExtrato->OnTitleClick = [this](dataaware::TColumn* c) {
            ui::guarded(this, [&] {
                dataaware::DataGrid* g = DBGridExtrato;
                framework::CliqueTituloGrid(g, c);
            });
        };
    }

    // "Produtos Financeiros".
    {
        Q_ProdutoFinanceiro = new db::Query(this);
        Q_ProdutoFinanceiro->setObjectName(QStringLiteral("Q_ProdutoFinanceiro"));
        Q_ProdutoFinanceiro->SetDatabase(&frame::Data_Base());
        Q_ProdutoFinanceiro->SetCachedUpdates(true);
        // DESCRICAO comes from the joined product table and is there for the grid; the insert and
        // update below leave it out, and SpeedButton2Click fills it by hand for a new row.
        Q_ProdutoFinanceiro->SQL().setLines({
            QStringLiteral("SELECT /*PRG# 3466*/ BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO,"),
            QStringLiteral("       P.DESCRICAO"),
            QStringLiteral("  FROM TALVO_FIN.BANCO_PRODUTO_FINANCEIRO BP, TALVO_FIN.PRODUTO_FINANCEIRO P"),
            QStringLiteral(" WHERE P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO"),
            QStringLiteral("   AND BP.CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral(" ORDER BY BP.ID_PRODUTO_FINANCEIRO"),
        });
        Upd_ProdutoFinanceiro = new db::UpdateSQL(this);
        Upd_ProdutoFinanceiro->setObjectName(QStringLiteral("Upd_ProdutoFinanceiro"));
        Upd_ProdutoFinanceiro->InsertSQL().setLines({
            QStringLiteral("INSERT /*PRG# 3466*/ INTO TALVO_FIN.BANCO_PRODUTO_FINANCEIRO"),
            QStringLiteral("  (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"),
            QStringLiteral("VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"),
        });
        Upd_ProdutoFinanceiro->ModifySQL().setLines({
            QStringLiteral("UPDATE /*PRG# 3466*/ TALVO_FIN.BANCO_PRODUTO_FINANCEIRO"),
            QStringLiteral("   SET ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO, CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral(" WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"),
        });
        Upd_ProdutoFinanceiro->DeleteSQL().setLines({
            QStringLiteral("DELETE /*PRG# 3466*/ FROM TALVO_FIN.BANCO_PRODUTO_FINANCEIRO"),
            QStringLiteral(" WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"),
        });
        // This query has no AfterInsert handler, unlike the other two child queries:
        // SpeedButton2Click, the place where rows are added, sets the key and the bank itself.
        Q_ProdutoFinanceiro->SetUpdateObject(Upd_ProdutoFinanceiro);
        DS_ProdutoFinanceiro = new dataaware::DataSource(this);
        DS_ProdutoFinanceiro->setObjectName(QStringLiteral("DS_ProdutoFinanceiro"));
        DS_ProdutoFinanceiro->SetDataSet(Q_ProdutoFinanceiro);
        DS_ProdutoFinanceiro->SetAutoEdit(false);
        auto* vp = new QVBoxLayout(tsProdutoFinanceiro);
        DBGridProduto = new dataaware::TDBGrid(tsProdutoFinanceiro);
        DBGridProduto->setObjectName(QStringLiteral("DBGridProduto"));
        DBGridProduto->SetDataSource(DS_ProdutoFinanceiro);
        DBGridProduto->SetReadOnly(true);
        DBGridProduto->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                                  | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
        DBGridProduto->SetColumns({{QStringLiteral("ID_PRODUTO_FINANCEIRO"), S("Código")},
                                   {QStringLiteral("DESCRICAO"), S("Descrição")}});
        vp->addWidget(DBGridProduto, 1);
        auto* hp = new QHBoxLayout;
        hp->addStretch(1);
        SpeedButton2 = botao(tsProdutoFinanceiro, "SpeedButton2", QStringLiteral("Adiciona"));
        SpeedButton4 = botao(tsProdutoFinanceiro, "SpeedButton4", QStringLiteral("Exclui"));
        hp->addWidget(SpeedButton2);
        hp->addWidget(SpeedButton4);
        vp->addLayout(hp);
        SpeedButton2->OnClick = guarda([this] { SpeedButton2Click(); });
        SpeedButton4->OnClick = guarda([this] { SpeedButton4Click(); });
    }

    DBEdit1->OnExit = guarda([this] { DBEdit1Exit(DBEdit1); });
    FirstTabField = DBEdit1;
    // The two child dialogs receive this form and are created last, when the queries and sources
    // above already exist.
    F_TipoCodBar = new TF_TipoCodBar(this);
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(this);
    resize(720, 520);
}

// Deletes the child dialogs before the queries and sources of this form go, as they were created
// after them.
TF_Banco_Detalhe::~TF_Banco_Detalhe()
{
    delete F_TipoCodBar;
    delete F_Banco_Detalhe_Extrato_Bancario;
}

// Prepares the form for the current bank on every show. The base runs first, then the code is
// remembered for DBEdit1Exit, the three child queries are read again for that code, and the
// identity fields are locked or released.
void TF_Banco_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    PageControl1->SetActivePage(tsExtratoBancario);
    const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    // Starting from the code on display means that merely passing through the code field does not
    // overwrite the name and page of the bank.
    ultimoCodigo_ = banco;
    // A new bank has no code yet, so the parameter is null; a comparison with null matches nothing
    // in SQL and the child grids start empty.
    for (db::Query* q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
        q->Open();
    }
    // A new bank can be filled in freely and needs no query. For an existing one, a single
    // homologation found by Possui_Homologacao_Boleto locks the code, the name and the
    // correspondent flag.
    if (MainTable->State() == db::dsInsert)
        Habilita_Dados_Banco(true);
    else
        Habilita_Dados_Banco(!Possui_Homologacao_Boleto(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsInteger()));
}

// The edits become read-only instead of disabled, with the window's colour as background to show
// it; an empty style sheet brings the normal look back. HOME_PAGE and the tabs are not affected.
void TF_Banco_Detalhe::Habilita_Dados_Banco(bool on)
{
    for (dataaware::TDBEdit* e : {DBEdit1, DBEdit2}) {
        e->SetReadOnly(!on);
        e->setStyleSheet(on ? QString() : QStringLiteral("background-color: palette(window);"));
    }
    DBCheckBox1->setEnabled(on);
}

// Looks up the name and page stored for the code just typed and puts them in the record, so a code
// that is already registered shows its data. When the lookup gives null the field is cleared,
// which also removes what belonged to the previously typed code.
void TF_Banco_Detalhe::DBEdit1Exit(QObject*)
{
    db::DataSet& b = *lista_->Q_Banco;
    // The handler writes to fields, which is possible only while the bank is being inserted or
    // edited.
    if (b.State() != db::dsInsert && b.State() != db::dsEdit)
        return;
    const QVariant codigo = b.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    // Leaving the edit again with the same code keeps what was typed since.
    if (codigo == ultimoCodigo_)
        return;
    // Remembered before the lookups. Example: with 900 typed in a new bank and no such bank
    // stored, the name is cleared; the user types one, passes through the code field again, 900
    // equals the remembered value and the name survives.
    ultimoCodigo_ = codigo;
    for (const char* coluna : {"NOME", "HOME_PAGE"}) {
        const QVariant v = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QString::fromLatin1(coluna),
                                                   QStringLiteral("CODIGO_BANCO"), QString(), codigo);
        db::Field* f = b.FieldByName(QString::fromLatin1(coluna));
        if (v.isNull())
            f->Clear();
        else
            f->SetValue(v);
    }
}

// Filters the keys of the ISPB field down to digits, at most eight. With seven characters in the
// field another digit is accepted; with eight, further digits are dropped. Setting Key to a null
// character is what swallows the key.
void TF_Banco_Detalhe::edCodigoISPBKeyPress(QChar& Key)
{
    // Character 8 is backspace. It must pass before the length test, or a full field could not be
    // corrected.
    if (Key == QChar(8))
        return;
    // isDigit also accepts digits of other scripts; the comparison with '9' leaves only 0 to 9.
    if (!Key.isDigit() || Key.unicode() > '9' || (!edCodigoISPB->text().isEmpty() && edCodigoISPB->text().size() >= 8))
        Key = QChar();
}

// Saves the bank if it is being inserted or edited, then returns it to edit state so the user can
// carry on. MainTable is set to the bank so that Grava works on that record. In browse state there
// is nothing to save and nothing happens. An exception from Grava passes to the caller, which then
// never reaches its work on the child rows.
void TF_Banco_Detalhe::gravaBancoAntes()
{
    db::Query* banco = lista_->Q_Banco;
    if (banco->State() == db::dsInsert || banco->State() == db::dsEdit) {
        MainTable = banco;
        Grava();
        banco->Edit();
    }
}

// ---- financial products

void TF_Banco_Detalhe::SpeedButton2Click()
{
    // Adds a product to the bank: save the bank, let the user pick one, then insert and commit the
    // link at once. The link is therefore stored independently of the bank's own save, and
    // cancelling later edits of the bank does not remove it.
    gravaBancoAntes();
    const QVariant banco = lista_->Q_Banco->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    framework::TF_PesquisaGlobal5 pesquisa(this);
    // Offers only products that the bank does not have yet, which keeps the same product from
    // being picked twice.
    const QString sql = QStringLiteral(
        "SELECT /*PRG# 3466*/ ID_PRODUTO_FINANCEIRO \"Código\", DESCRICAO \"Descrição\" FROM TALVO_FIN.PRODUTO_FINANCEIRO "
        "WHERE ID_PRODUTO_FINANCEIRO NOT IN (SELECT ID_PRODUTO_FINANCEIRO FROM TALVO_FIN.BANCO_PRODUTO_FINANCEIRO "
        "WHERE CODIGO_BANCO = :CODIGO_BANCO)");
    // The text goes in before the parameter is set, because :CODIGO_BANCO comes from it.
    pesquisa.Query->SQL().SetText(sql);
    pesquisa.Query->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
    const QVariant escolhido = pesquisa.Open(sql, 1, 2, 1, framework::pgWordSearch, QString());
    if (escolhido.isNull())
        return;
    db::Database& base = frame::Data_Base();
    // A transaction that is already open is reused, and the Commit below then ends it together
    // with whatever else was pending in it.
    if (!base.InTransaction())
        base.StartTransaction();
    // Post puts the row in the cache, ApplyUpdates sends it to the database and Commit makes it
    // final. A failure at any of these steps lands in the catch block, so the table and the grid
    // stay in agreement.
    try {
        Q_ProdutoFinanceiro->Append();
        Q_ProdutoFinanceiro->FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
            ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
        Q_ProdutoFinanceiro->FieldByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
        Q_ProdutoFinanceiro->FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO"))->SetValue(escolhido);
        // The new row is not read back from the database, so the description is fetched here;
        // without it the grid would show an empty name until the query is reopened.
        Q_ProdutoFinanceiro->FieldByName(QStringLiteral("DESCRICAO"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), escolhido));
        Q_ProdutoFinanceiro->Post();
        Q_ProdutoFinanceiro->ApplyUpdates();
        base.Commit();
    } catch (...) {
        // Asked first because the failure may have come at a point where no transaction was left
        // to undo.
        if (base.InTransaction())
            base.Rollback();
        // Drops the failed row from the cache; otherwise it would remain in the grid and be sent
        // again with the next ApplyUpdates.
        Q_ProdutoFinanceiro->CancelUpdates();
        throw;
    }
    // Marks the cached changes as done. It comes after the database commit, since until then a
    // rollback still needs them to be cancellable.
    Q_ProdutoFinanceiro->CommitUpdates();
}

// Removes the current product from the bank after a question. As with adding, the deletion is
// committed on the spot, so cancelling the bank's edit afterwards does not bring the product back.
void TF_Banco_Detalhe::SpeedButton4Click()
{
    db::Query* banco = lista_->Q_Banco;
    if (banco->State() == db::dsBrowse)
        banco->Edit();
    if (Q_ProdutoFinanceiro->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Database& base = frame::Data_Base();
    if (!base.InTransaction())
        base.StartTransaction();
    try {
        Q_ProdutoFinanceiro->Delete();
        Q_ProdutoFinanceiro->ApplyUpdates();
        base.Commit();
    } catch (...) {
        if (base.InTransaction())
            base.Rollback();
        // Brings the deleted row back into the grid, because the database still has it after the
        // rollback.
        Q_ProdutoFinanceiro->CancelUpdates();
        throw;
    }
    Q_ProdutoFinanceiro->CommitUpdates();
}

// ---- bar-code types

void TF_Banco_Detalhe::AbreTipoCodBar()
{
    // The code is bound again rather than reused: the query may have been opened by FormShow while
    // a new bank had no code.
    Q_TipoCodBar->Close();
    Q_TipoCodBar->ParamByName(QStringLiteral("CODIGO_BANCO"))
        ->SetValue(lista_->Q_Banco->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    Q_TipoCodBar->Open();
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick()
{
    // After this call a bank that was being edited is saved and in edit state again. The test
    // below covers the remaining case, a bank in browse state, so the bank is editable either way
    // when the dialog opens.
    gravaBancoAntes();
    if (lista_->Q_Banco->State() == db::dsBrowse)
        lista_->Q_Banco->Edit();
    if (bt_AdicionaTpCodBar->isEnabled() && bt_AdicionaTpCodBar->Visible())
        F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick()
{
    // Same preparation as for adding; the extra test at the end is needed because an empty list
    // has no row to open.
    gravaBancoAntes();
    if (lista_->Q_Banco->State() == db::dsBrowse)
        lista_->Q_Banco->Edit();
    if (bt_ModificaTpCodBar->isEnabled() && bt_ModificaTpCodBar->Visible() && !Q_TipoCodBar->IsEmpty())
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

// Deletes the current bar-code type together with its CONFIG_BOLETO rows, if there are any and the
// user agrees. The order is: check the button, check that a row exists, count the dependent rows
// and ask, then let the type's dialog run its own delete. The outcome of the question travels in
// the member tipoComCampos.
void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick()
{
    if (!bt_ExcluirTpCodBar->isEnabled() || !bt_ExcluirTpCodBar->Visible())
        return;
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        ui::Application->MessageBox(S("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"),
                                    S(".:: Advertência ::."), ui::MB_ICONWARNING);
        // The code below reads the current row and relies on Abort not returning here.
        ui::Abort();
    }
    const QVariant tipo = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value();
    // COUNT(*) is passed where a column name goes, so the lookup returns the number of
    // CONFIG_BOLETO rows for this type. Null and 0 both mean that there is nothing to ask.
    const QVariant campos = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(*)"),
                                                    QStringLiteral("ID_TIPO_CODBAR"), QString(), tipo);
    // Cleared before the question, so an answer of No leaves no type marked from here.
    tipoComCampos = QVariant();
    if (!campos.isNull() && campos.toDouble() > 0) {
        if (ui::Application->MessageBox(S("Existem registros de campos para esse tipo de CodBar.\n"
                                          "Deseja excluir eles para poder continuar?"),
                                        S(".:: Confirmação ::."), ui::MB_ICONQUESTION | ui::MB_YESNO)
            != ui::IDYES)
            ui::Abort();
        // The fields go in the type's own delete, after its question: a No there keeps both.
        tipoComCampos = tipo;
    }
    // Clears the mark when the method is left, by return or by exception. Without it, a delete
    // that is aborted halfway would leave the type marked, and a later delete could take the
    // fields along without having asked.
    struct Limpa {
        QVariant& v;
        ~Limpa() { v = QVariant(); }
    } limpa{tipoComCampos};
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    if (lista_->Q_Banco->State() == db::dsBrowse)
        lista_->Q_Banco->Edit();
}

// Opens the copy dialog with the current bank and type as its source, then refreshes the list and
// returns to the same type. Unlike the other buttons of this tab it does not save or edit the bank
// first.
void TF_Banco_Detalhe::b_copiaTpCodBarClick()
{
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        ui::Application->MessageBox(S("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                                    S(".:: Advertência ::."), ui::MB_ICONWARNING);
        return;
    }
    // Kept in a variable because AbreTipoCodBar closes the query, and Locate needs the key
    // afterwards to find the row again.
    const QVariant tipo = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value();
    db::DataSet& b = *lista_->Q_Banco;
    {
        // The inner block destroys the dialog before the list is read again.
        auto copia = std::make_unique<TF_Copia_Config_Boleto>(this);
        copia->codigoBancoOrigem = b.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
        copia->idTipoCodBarOrigem = tipo.toDouble();
        copia->L_BancoOrigem->setText(b.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString() + QStringLiteral(" - ")
                                      + b.FieldByName(QStringLiteral("NOME"))->AsString());
        copia->L_TipoCodBarOrigem->setText(tipo.toString() + QStringLiteral(" - ")
                                           + Q_TipoCodBar->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        copia->ShowModal();
    }
    AbreTipoCodBar();
    Q_TipoCodBar->Locate(QStringLiteral("ID_TIPO_CODBAR"), tipo);
}

// Looks for a default type of the bank other than the given one. The type itself is left out so
// that saving the present default again is not refused: if type 5 is the default, asking for 5
// gives false and asking for 8 gives true. It reads the table, so changes that are only in the
// cache of Q_TipoCodBar are not seen.
bool TF_Banco_Detalhe::Existe_Outro_Padrao(double codigoBanco, double idTipoCodBar)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT ID_TIPO_CODBAR --PRG# 3467"),
        QStringLiteral("  FROM TALVO_FIN.TIPO_CODBAR"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"),
        QStringLiteral("   AND CODIGO_BARRA_PADRAO = 1"),
    });
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetAsFloat(codigoBanco);
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsFloat(idTipoCodBar);
    q.Open();
    return !q.IsEmpty();
}

// Gives a new type its key, its bank and the non-default flag. The key is drawn when the row is
// created, not when it is saved, so an abandoned insert leaves a gap in the numbering.
void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TIPO_CODBAR")));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO"))
        ->SetValue(lista_->Q_Banco->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"))->SetAsInteger(0);
}

// Enforces one default bar-code type per bank. Rows whose flag is not 1 pass without a query; for
// the others Existe_Outro_Padrao decides, and Abort stops the post so the row stays open for
// correction. The old default has to be unmarked first.
void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(db::DataSet& DataSet)
{
    db::Field* padrao = DataSet.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"));
    if (padrao->AsInteger() != 1)
        return;
    if (Existe_Outro_Padrao(DataSet.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat(),
                            DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsFloat())) {
        ui::Application->MessageBox(
            S("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
            S(".:: Informação ::."), ui::MB_ICONINFORMATION);
        ui::Abort();
    }
    padrao->SetAsInteger(1);
}

// ---- statement history mapping

void TF_Banco_Detalhe::b_adicionaClick()
{
    // Saving first gives the bank its stored code, which Q_HistConcBancoAfterInsert then copies
    // into the new mapping.
    gravaBancoAntes();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick()
{
    gravaBancoAntes();
    // Tested after the save, since with no mapping in the list there is no current row to open.
    if (!Q_HistConcBanco->IsEmpty())
        F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick()
{
    gravaBancoAntes();
    if (!Q_HistConcBanco->IsEmpty())
        F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

// Starting values of a new mapping: key from a sequence, the bank on display, search by exact text
// (0) and updating of the statement switched on (1). The two display texts are not set here but in
// the BeforePost handler.
void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
    DataSet.FieldByName(QStringLiteral("CODIGO_BANCO"))
        ->SetValue(lista_->Q_Banco->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    DataSet.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"))->SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("ATUALIZA_EXTRATO"))->SetAsInteger(1);
}

// Refuses a mapping without a statement text and fills in the texts that the grid shows for the
// two codes. Only an empty string is refused here; one made of blanks is not empty and passes this
// test.
void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(db::DataSet& DataSet)
{
    if (DataSet.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE"))->AsString().isEmpty()) {
        ui::MessageDlg(S("Campo descrição precisa ser preenchido."), ui::mtInformation, ui::MsgDlgButtons{ui::mbOK});
        ui::Abort();
    }
    // The select works these texts out with DECODE, but a row edited in the cache is not selected
    // again. They are repeated here so the grid shows the new choice at once, and the wording must
    // stay the same in both places.
    DataSet.FieldByName(QStringLiteral("DESC_FORMA_BUSCA"))
        ->SetAsString(DataSet.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"))->AsInteger() == 1
                          ? QStringLiteral("Texto Iniciado Por")
                          : QStringLiteral("Texto Exato"));
    DataSet.FieldByName(QStringLiteral("DESC_ATUALIZA_EXTRATO"))
        ->SetAsString(DataSet.FieldByName(QStringLiteral("ATUALIZA_EXTRATO"))->AsInteger() == 1 ? QStringLiteral("Sim")
                                                                                               : S("Não"));
}

// ---- cheque layout

template <typename Editor>
void TF_Banco_Detalhe::abreEditorCheque()
{
    // The editor gets the list's data source, so it works on the same bank record as this form,
    // and its changes are saved or cancelled along with the bank. A new editor is made for each
    // click and destroyed when ShowModal returns.
    auto editor = std::make_unique<Editor>(this, lista_->DS_Banco);
    editor->ShowModal();
}

// Each part of the drawn cheque opens the editor for its own print positions. The city button
// leads to the date editor, because city, day and month form one part of the drawing while the
// year has a button and an editor of its own.
void TF_Banco_Detalhe::b_valorClick() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::b_extenso2Click() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
void TF_Banco_Detalhe::b_cidadeClick() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick() { abreEditorCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }

} // namespace talvo::finance
