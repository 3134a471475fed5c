/*
 * Edits one line of a title's cost distribution: its value, the empenho or account it goes to, the
 * cost object, a note and an accounting history. The form works on the cost dataset owned by the
 * title editor, so its changes are seen there at once. FormShow reads the chart-of-accounts
 * setting and opens or locks the fields, and must run before the exit rules, which branch on that
 * setting. The exit rules check codes and fill in descriptions; each search button writes its
 * choice to the record and then calls the matching exit rule. Saving goes through the base form,
 * except while a goods return is edited, when the form only posts and applies. Closing reopens the
 * editor's totals.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarDetalheSql.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// Codes enter the search texts as whole numbers. Without the cast QString::number would write
// 1234567 as 1.23457e+06.
QString numero(double v)
{
    return QString::number(qlonglong(v));
}

} // namespace

// Builds the controls in code and binds them to two sources: the cost line itself, and the
// editor's totals for the distributed and remaining amounts. `editor` is kept as a plain pointer
// and used by nearly every method, so it must outlive the form.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(EditorTituloPagar* editor)
    : framework::TF_DetailGrid2(editor->janelaEditor()), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QStringLiteral("Distribuição Financeira"));
    DS_Custo = new dataaware::DataSource(this);
    DS_Custo->setObjectName(QStringLiteral("DS_Custo"));
    // The dataset belongs to the editor and is shared, not copied: posting or cancelling here acts
    // on the editor's own cost lines.
    DS_Custo->SetDataSet(editor->custosTitulo());
    // Makes either a read-only display or an editable field. The lambda's return type is deduced,
    // so both branches have to yield the same pointer type.
    auto edit = [](QWidget* dono, const char* nome, const char* campo, dataaware::DataSource* ds, bool leitura) {
        if (leitura)
            return texto(dono, nome, ds, campo);
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto botao = [](QWidget* dono, const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), dono);
    };
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    auto* topo = new QHBoxLayout;
    // These two show figures of the whole title, not of this line, and so read from
    // fonteTotalCusto. They are brought up to date when FormClose calls reabreTotalCusto.
    DBTextDistribuido = edit(corpo, "DBTextDistribuido", "VALOR_DISTRIBUIDO", editor->fonteTotalCusto(), true);
    DBTextADistribuir = edit(corpo, "DBTextADistribuir", "A_DISTRIBUIR", editor->fonteTotalCusto(), true);
    DBEdit1 = edit(corpo, "DBEdit1", "VALOR", DS_Custo, false);
    topo->addWidget(new QLabel(QStringLiteral("Valor"), corpo));
    topo->addWidget(DBEdit1);
    topo->addWidget(new QLabel(QStringLiteral("Distribuído"), corpo));
    topo->addWidget(DBTextDistribuido);
    topo->addWidget(new QLabel(QStringLiteral("A Distribuir"), corpo));
    topo->addWidget(DBTextADistribuir);
    coluna->addLayout(topo);
    auto* destino = new QGroupBox(QStringLiteral("Destino"), corpo);
    auto* g = new QGridLayout(destino);
    LabelEmpenho = new QLabel(QStringLiteral("Empenho"), destino);
    DBEdit3 = edit(destino, "DBEdit3", "CODIGO_EMPENHO", DS_Custo, false);
    b_empenho = botao(destino, "b_empenho");
    DBText2 = edit(destino, "DBText2", "DESCRICAO_EMPENHO", DS_Custo, true);
    DBEdit2 = edit(destino, "DBEdit2", "CODIGO_OBJETO_CUSTO", DS_Custo, false);
    b_objeto = botao(destino, "b_objeto");
    DBText1 = edit(destino, "DBText1", "DESCRICAO_OBJETO_CUSTO", DS_Custo, true);
    L_Conta_Contabil = new QLabel(destino);
    L_Conta_Contabil->setObjectName(QStringLiteral("L_Conta_Contabil"));
    QFont negrito = L_Conta_Contabil->font();
    negrito.setBold(true);
    L_Conta_Contabil->setFont(negrito);
    DBMemo1 = new dataaware::TDBMemo(destino);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_Custo);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The history controls sit in a panel of their own so that FormShow can show or hide them
    // together.
    Panelhistorico = new QWidget(destino);
    Panelhistorico->setObjectName(QStringLiteral("Panelhistorico"));
    DBEdit4 = edit(Panelhistorico, "DBEdit4", "CODIGO_HISTORICO", DS_Custo, false);
    btn_historico = botao(Panelhistorico, "btn_historico");
    DBText4 = edit(Panelhistorico, "DBText4", "DESCRICAO_HISTORICO", DS_Custo, true);
    {
        auto* h = new QHBoxLayout(Panelhistorico);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Histórico Contábil"), Panelhistorico));
        h->addWidget(DBEdit4);
        h->addWidget(btn_historico);
        h->addWidget(DBText4, 1);
    }
    g->addWidget(LabelEmpenho, 0, 0);
    g->addWidget(DBEdit3, 0, 1);
    g->addWidget(b_empenho, 0, 2);
    g->addWidget(DBText2, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Objeto Custo"), destino), 1, 0);
    g->addWidget(DBEdit2, 1, 1);
    g->addWidget(b_objeto, 1, 2);
    g->addWidget(DBText1, 1, 3);
    g->addWidget(L_Conta_Contabil, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Observação"), destino), 3, 0);
    g->addWidget(DBMemo1, 3, 1, 1, 3);
    g->addWidget(Panelhistorico, 4, 0, 1, 4);
    g->setColumnStretch(3, 1);
    coluna->addWidget(destino, 1);
    formLayout()->addWidget(corpo, 1);

    Q_ContaContabil = novaConsulta(this, "Q_ContaContabil", sqlContaContabil());

    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_objeto->OnClick = [this](QObject* s) { b_objetoClick(s); };
    btn_historico->OnClick = [this](QObject* s) { btn_historicoClick(s); };
    f3(*DBEdit3, b_empenho);
    f3(*DBEdit2, b_objeto);
    f3(*DBEdit4, btn_historico);
    resize(620, 330);
}

// Fetched from the editor on each call rather than stored, so the form follows whatever dataset
// the editor currently hands out.
db::Query* TF_Titulo_Pagar_Detalhe_Custo::custo() const
{
    return editor_->custosTitulo();
}

// The company comes from the title, not from the cost line; accounts, empenhos and cost objects
// are all checked against it.
double TF_Titulo_Pagar_Detalhe_Custo::empresaTitulo() const
{
    return editor_->tituloEditado()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// Reads one figure about the account last loaded by verifica_conta_contabil. It answers 0 when
// nothing is loaded or no account was found, so callers treat an unknown account like one without
// cost centre or cost object.
double TF_Titulo_Pagar_Detalhe_Custo::FatoConta(const char* coluna) const
{
    if (!Q_ContaContabil->Active() || Q_ContaContabil->IsEmpty())
        return 0;
    return Q_ContaContabil->FieldByName(QString::fromLatin1(coluna))->AsFloat();
}

// Loads the facts of one account for the title's company and sets the cost object field by them.
// It puts the cost record in edit state even when it ends up changing no value. Used only with the
// unified chart of accounts.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigoEmpenho)
{
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho"))->SetAsFloat(codigoEmpenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresaTitulo());
    Q_ContaContabil->Open();
    db::Query* c = custo();
    if (!editando(c))
        c->Edit();
    const bool origemA = c->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A");
    // Three cases by the two figures. Centre 1 and object 1: the single object is filled in and
    // locked. Centre 1 and object 3: the user chooses. Centre 0: the object is emptied and locked,
    // which also covers an account that was not found.
    if (FatoConta("POSSUI_CENTRO_CUSTO") == 1 && FatoConta("POSSUI_OBJETO_CUSTO") == 1) {
        c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            ->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
        c->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            ->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        b_objeto->SetEnabled(false);
        // The field is made read-only, not disabled. DBEdit2Exit tests isEnabled to recognise
        // lines locked by origin, so disabling it here would send it down the other path.
        DBEdit2->SetReadOnly(true);
    } else if (FatoConta("POSSUI_CENTRO_CUSTO") != 0) {
        // Lines of origin 'A' stay as FormShow locked them; only other lines get the field and
        // button opened again.
        if (!origemA) {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
    } else {
        c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        c->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
    }
}

// Answers whether a check statement returns any row. The lines are joined with line breaks, so the
// fragments passed in need no trailing blanks.
bool TF_Titulo_Pagar_Detalhe_Custo::existe(const QStringList& sql) const
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    db::Query* c = custo();
    // The check statements use different sets of parameters, so each value is set only if the
    // statement names it.
    auto poe = [&q](const char* nome, const QVariant& v) {
        if (db::Param* p = q.Params().FindParam(QString::fromLatin1(nome)))
            p->SetValue(v);
    };
    poe("codigo_empresa", empresaTitulo());
    poe("codigo_empenho", c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    poe("objeto_custo", c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
    // The account is known only after verifica_conta_contabil has found a row; otherwise the value
    // is null. The one condition that uses it is added only when FatoConta gives more than 1,
    // which needs such a row.
    poe("codigo_conta", Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
                            ? Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value()
                            : QVariant());
    q.Open();
    return !q.IsEmpty();
}

// Exit rule of the empenho, which under the unified chart is an account number. It refuses a code
// that fails the check for the current mode and otherwise fills in the description. A disabled or
// blank field is passed over.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(QObject*)
{
    db::Query* c = custo();
    if (!DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    // Unified chart: the code must be an active financial empenho of group type 'D' or 'I' whose
    // number is also an account without child accounts. The account may belong to the title's
    // company or to one that has it as a branch: for company 12, a branch of 10, accounts of 12
    // and of 10 both pass.
    const QStringList unificadoSql = {
        QStringLiteral("SELECT /*PRG #4046*/ p.codigo_empenho FROM talvo_ger.empenho p, talvo_ger.grupo_empenho g, "
                       "talvo_fis.conta_contabil cc"),
        QStringLiteral("WHERE p.codigo_empenho = :codigo_empenho And p.ativo = 1 And p.tipo_empenho_financeiro = 1"),
        QStringLiteral("AND g.codigo_grupo_empenho = p.codigo_grupo_empenho AND g.tipo in ('D','I')"),
        QStringLiteral("AND cc.conta = p.codigo_empenho AND (cc.codigo_empresa = :codigo_empresa OR cc.codigo_empresa in "
                       "(select f.codigo_empresa from talvo_fis.filial f where f.codigo_empresa_filial = :codigo_empresa))"),
        QStringLiteral("AND talvo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")};
    // Separate empenhos: the code must be linked, for the title's company, to at least one cost
    // object assigned to the employee whose username is the current database user. That makes this
    // check one of permission as well as of existence.
    const QStringList empenhoSql = {
        QStringLiteral("SELECT /*PRG #4046*/ p.codigo_empenho FROM talvo_ger.empenho p, talvo_ger.grupo_empenho g, "
                       "talvo_ger.empenho_conta e, talvo_ger.objeto_custo_funcionario o, talvo_rh.funcionario f"),
        QStringLiteral("WHERE p.codigo_empenho = :codigo_empenho AND e.codigo_empenho = p.codigo_empenho AND "
                       "e.codigo_empresa = :codigo_empresa"),
        QStringLiteral("AND o.codigo_objeto_custo = e.codigo_objeto_custo AND f.codigo_funcionario = o.codigo_funcionario "
                       "AND f.username = user"),
        QStringLiteral("And p.ativo = 1 And p.tipo_empenho_financeiro = 1 AND g.codigo_grupo_empenho = "
                       "p.codigo_grupo_empenho AND g.tipo in ('D','I')")};
    if (!existe(unificado ? unificadoSql : empenhoSql)) {
        ui::MessageDlg(unificado ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                                                  "não estar marcada como visível para o módulo financeiro! Verifique o "
                                                  "cadastro de Conta Contábil!")
                                 : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o "
                                                  "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                                                  "Verifique no cadastro de empenho!"),
                       ui::mtWarning, {ui::mbOK});
        // Focus returns to the field before the abort, so the user can correct the code straight
        // away.
        DBEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // Without the unified chart nothing has put the record in edit state yet, and the description
    // below could not be written while it is in browse.
    if (!editando(c))
        c->Edit();
    // The code is shown inside the description: empenho 310 called Frete gives "(310) Frete".
    c->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        ->SetValue(buscaCampo(QStringLiteral("TALVO_GER.Empenho"),
                              QStringLiteral("'('||trim(Codigo_Empenho)||') '||trim(Descricao)"),
                              QStringLiteral("Codigo_Empenho"), c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value()));
}

// Shows the account that PROCURA_CONTA_EMPENHO finds for the line's empenho, company and cost
// object, as number and description, for example "1101 - Caixa". With comEmpenhoConta the line
// must also have its own row in Empenho_Conta; without it the function's answer is enough.
void TF_Titulo_Pagar_Detalhe_Custo::preencheContaContabil(bool comEmpenhoConta)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT /*PRG #4046*/ CC.Conta || ' - ' ||CC.Descricao Conta_Contabil"));
    if (comEmpenhoConta) {
        q.SQL().Add(QStringLiteral("FROM TALVO_FIS.conta_contabil CC, TALVO_GER.Empenho_Conta e"));
        // NVL turns a missing cost object into 0, so a line without one matches the Empenho_Conta
        // row stored under object 0. A plain comparison with null would match nothing.
        q.SQL().Add(QStringLiteral("WHERE e.codigo_empenho = :codigo_empenho and e.codigo_empresa = :codigo_empresa "
                                   "and e.codigo_objeto_custo = NVL(:objeto_custo, 0)"));
        q.SQL().Add(QStringLiteral("and CC.Conta             = "
                                   "TALVO_FIN.PROCURA_CONTA_EMPENHO(e.codigo_empenho,:codigo_empresa,:objeto_custo)"));
    } else {
        q.SQL().Add(QStringLiteral("FROM TALVO_FIS.conta_contabil CC"));
        q.SQL().Add(QStringLiteral(
            "WHERE CC.Conta = TALVO_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho,:codigo_empresa,:objeto_custo)"));
    }
    db::Query* c = custo();
    q.ParamByName(QStringLiteral("codigo_empenho"))->SetValue(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresaTitulo());
    q.ParamByName(QStringLiteral("objeto_custo"))->SetValue(c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
    q.Open();
    // The label is emptied when no account is found, so it cannot go on showing the account of an
    // earlier line.
    L_Conta_Contabil->setText(q.IsEmpty() ? QString() : q.Fields()[0]->AsString());
}

// Exit rule of the cost object, also called by FormShow to fill the account label of an existing
// line. It checks the object, fills in its description and then shows the account.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(QObject*)
{
    db::Query* c = custo();
    // A disabled field means FormShow locked the line because of its origin. Its object is not
    // checked again; only the account label is refreshed.
    if (!DBEdit2->isEnabled()) {
        preencheContaContabil(true);
        return;
    }
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // The account facts are loaded before the check is built, because the number of cost objects
    // decides which condition is added below.
    if (unificado)
        verifica_conta_contabil(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    // The base condition holds in both modes: the object is active and assigned to the employee
    // behind the current database user.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG #4046*/ O.DESCRICAO FROM TALVO_GER.Objeto_Custo O, TALVO_GER.Objeto_Custo_Funcionario "
                       "C, TALVO_RH.Funcionario F"),
        QStringLiteral("WHERE O.codigo_objeto_custo = :objeto_custo and O.Ativo = 1 and C.codigo_objeto_custo = "
                       "O.codigo_objeto_custo and F.codigo_funcionario = C.codigo_funcionario and F.Username = user")};
    // Separate empenhos also need the object linked to the empenho in the title's company. Under
    // the unified chart the link to the account is asked for only when the account has more than
    // one object: with 3 the object must be one of them, with 0 or 1 the base condition is enough.
    if (!unificado)
        sql << QStringLiteral("and exists (select 1 from TALVO_GER.Empenho_Conta e where e.codigo_objeto_custo = "
                              "O.codigo_objeto_custo and e.codigo_empenho = :codigo_empenho and e.codigo_empresa = "
                              ":codigo_empresa)");
    else if (FatoConta("POSSUI_OBJETO_CUSTO") > 1)
        sql << QStringLiteral("and exists (select 1 from talvo_fis.conta_contabil_objeto_custo co, "
                              "talvo_fis.conta_contabil cc, talvo_ger.empenho em where co.codigo_objeto_custo = "
                              "O.codigo_objeto_custo and co.codigo_conta_contabil = :codigo_conta and "
                              "cc.codigo_conta_contabil = co.codigo_conta_contabil and em.codigo_empenho = cc.conta and "
                              "em.codigo_empenho = :codigo_empenho)");
    // The message differs by mode because the user must look in a different register: that of
    // accounts or that of empenhos.
    if (!existe(sql)) {
        ui::MessageDlg(unificado ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                                  "para o usuário, pode não estar ativo ou não pertencer a esta conta "
                                                  "contábil! Verifique no cadastro de Conta Contábil!")
                                 : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                                  "para o usuário, pode não estar ativo ou não pertencer a este empenho! "
                                                  "Verifique no cadastro de empenho!"),
                       ui::mtWarning, {ui::mbOK});
        DBEdit2->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    if (!editando(c))
        c->Edit();
    c->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        ->SetValue(buscaCampo(QStringLiteral("TALVO_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_OBJETO_CUSTO"),
                              c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value()));
    // Comes last because the account depends on the cost object just accepted.
    preencheContaContabil(false);
}

// Exit rule of the accounting history. It only fills in the description and, unlike the other two
// exit rules, does not put a browsed record in edit state by itself.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(QObject*)
{
    db::Query* c = custo();
    if (!editando(c))
        return;
    c->FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        ->SetValue(buscaCampo(QStringLiteral("TALVO_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_HISTORICO"), c->FieldByName(QStringLiteral("CODIGO_HISTORICO"))->Value()));
}

// Searches for an empenho or, under the unified chart, an account. The conditions repeat those of
// DBEdit3Exit, so what the list offers passes the check; a change to one belongs in the other.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(QObject*)
{
    DBEdit3->setFocus(Qt::OtherFocusReason);
    const QString empresa = numero(empresaTitulo());
    // The first text holds %1 twice and a single arg call fills both, since Qt replaces every
    // occurrence of the lowest marker. The second needs DISTINCT because its joins give one row
    // for each cost object and employee.
    const QString sql = plano_contas_unificado == 1
        ? QStringLiteral("SELECT /*PRG #4046*/ p.descricao \"Descrição\", p.codigo_empenho \"Conta Contábil\" FROM "
                         "talvo_ger.empenho p, talvo_ger.grupo_empenho g, talvo_fis.conta_contabil cc WHERE p.ativo = 1 "
                         "AND p.tipo_empenho_financeiro = 1 AND g.codigo_grupo_empenho = p.codigo_grupo_empenho AND "
                         "g.tipo in ('D','I') AND cc.conta = p.codigo_empenho AND (cc.codigo_empresa = %1 OR "
                         "cc.codigo_empresa in (select f.codigo_empresa from talvo_fis.filial f where "
                         "f.codigo_empresa_filial = %1)) AND talvo_fis.pkg_conta_contabil.possui_filhos("
                         "cc.codigo_conta_contabil) = 0")
              .arg(empresa)
        : QStringLiteral("SELECT DISTINCT /*PRG #4046*/ p.descricao \"Descrição\", p.codigo_empenho \"Código Empenho\" "
                         "FROM talvo_ger.empenho p, talvo_ger.grupo_empenho g, talvo_ger.empenho_conta e, "
                         "talvo_ger.objeto_custo_funcionario o, talvo_rh.funcionario f WHERE p.ativo = 1 AND "
                         "p.tipo_empenho_financeiro = 1 AND g.codigo_grupo_empenho = p.codigo_grupo_empenho AND g.tipo "
                         "in ('D','I') AND e.codigo_empenho = p.codigo_empenho AND e.codigo_empresa = %1 AND "
                         "o.codigo_objeto_custo = e.codigo_objeto_custo AND f.codigo_funcionario = o.codigo_funcionario "
                         "AND f.username = user")
              .arg(empresa);
    // The 2 matches the position of the code in both statements. A cancelled search answers null
    // and leaves the record untouched.
    const QVariant escolha = framework::F_PesquisaGlobal2->Open(sql, 2, 1, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    db::Query* c = custo();
    if (!editando(c))
        c->Edit();
    // The choice is stored first and then put through the exit rule, which reads the code from the
    // record.
    c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(escolha);
    DBEdit3Exit(DBEdit3);
}

// Searches for a cost object under the same conditions as DBEdit2Exit. The empenho comes from the
// record, so the list depends on the one already entered.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(QObject*)
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    db::Query* c = custo();
    const QString empenho = numero(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    QString sql = QStringLiteral("SELECT /*PRG #4046*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM "
                                 "TALVO_GER.Objeto_Custo O, TALVO_GER.Objeto_Custo_Funcionario C, TALVO_RH.Funcionario F "
                                 "WHERE O.Ativo = 1 and C.codigo_objeto_custo = O.codigo_objeto_custo and "
                                 "F.codigo_funcionario = C.codigo_funcionario and F.Username = user");
    // The account facts are reloaded so that the filter fits the empenho now in the record. With
    // more than one object the list is cut to those of the account; otherwise every active object
    // assigned to the user is offered.
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
        if (FatoConta("POSSUI_OBJETO_CUSTO") > 1)
            sql += QStringLiteral(" and exists (select 1 from talvo_fis.conta_contabil_objeto_custo co where "
                                  "co.codigo_objeto_custo = O.codigo_objeto_custo and co.codigo_conta_contabil = %1)")
                       .arg(numero(FatoConta("CODIGO_CONTA_CONTABIL")));
    } else {
        // This text is appended directly to the statement, so its leading blank is needed; without
        // it "user" and "and" would run together.
        sql += QStringLiteral(" and exists (select 1 from TALVO_GER.Empenho_Conta e where e.codigo_objeto_custo = "
                              "O.codigo_objeto_custo and e.codigo_empenho = %1 and e.codigo_empresa = %2)")
                   .arg(empenho, numero(empresaTitulo()));
    }
    const QVariant escolha = framework::F_PesquisaGlobal2->Open(sql, 2, 1, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    if (!editando(c))
        c->Edit();
    c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(escolha);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(QObject*)
{
    DBEdit4->setFocus(Qt::OtherFocusReason);
    // Here the code is the first column, so the first number is 1, where the other two searches of
    // this form pass 2.
    const QVariant escolha = framework::F_PesquisaGlobal2->Open(
        QStringLiteral(" SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" FROM "
                       "talvo_fis.historico order by descricao"),
        1, 2, 3, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    db::Query* c = custo();
    if (!editando(c))
        c->Edit();
    c->FieldByName(QStringLiteral("CODIGO_HISTORICO"))->SetValue(escolha);
    // The search gives back only the code, so the history's id is fetched by a second look-up and
    // stored beside it.
    c->FieldByName(QStringLiteral("ID_HISTORICO"))
        ->SetValue(buscaCampo(QStringLiteral("TALVO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                              QStringLiteral("CODIGO_HISTORICO"), escolha));
    DBEdit4Exit(DBEdit4);
}

// Prepares the form for the current cost line each time it is shown. The steps depend on each
// other: the chart setting is read first, then the fields are opened or locked by origin, and only
// then do the exit rules run, since they test both.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject* Sender)
{
    db::Query* c = custo();
    // Set before the base FormShow runs, so that the base finds it in place.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    // While a goods return is being edited no further lines can be started from this form.
    B_Novo->SetEnabled(!editor_->editaDevolucao());
    // Read again at each showing, so a changed setting takes effect the next time the form opens.
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    const bool livre = c->FieldByName(QStringLiteral("ORIGEM"))->AsString() != QLatin1String("A");
    // Lines of origin 'A' keep their empenho and cost object; value, note and history stay open
    // for change.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit2, b_empenho, b_objeto})
        w->setEnabled(livre);
    // A new line has no account to show yet. For an existing one the cost object's exit rule does
    // the work, taking its short path when the field was just disabled.
    if (c->State() == db::dsInsert)
        L_Conta_Contabil->clear();
    else
        DBEdit2Exit(DBEdit2);
    // DBEdit2Exit returns before loading the account when the field is disabled or blank. This
    // call makes sure that the facts and locks fit the stored account in those cases too.
    if (c->State() == db::dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    // Under the unified chart the empenho code is itself the account number, so the field is
    // renamed and the separate account label is hidden.
    LabelEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    const QVariant visualiza = valorConsulta(QStringLiteral("SELECT /*PRG #6101*/ h.valor_n visualiza FROM "
                                                            "talvo_fis.parametro_contabil h WHERE h.nome "
                                                            "='p$_visualiza_historico_titulo_pagar'"));
    // The history panel appears only when the parameter exists and equals 1; a missing row hides
    // it.
    Panelhistorico->setVisible(visualiza.isValid() && visualiza.toInt() == 1);
}

// Saves the line after making sure it has an empenho. For an ordinary title the base form does the
// rest; while a goods return is edited the steps are done here, and the form closes once they
// succeed.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject* Sender)
{
    db::Query* c = custo();
    if (c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->IsNull()) {
        ui::MessageDlg(QStringLiteral("Cadastre um empenho válido!"), ui::mtInformation, {ui::mbOK});
        DBEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    if (!editor_->editaDevolucao()) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // The goods-return wizard owns the transaction: post and apply only.
    try {
        // Comes before Post, so that what the exit rules still change goes into the posted record
        // and a refusal stops the save.
        ExecutaOnExit();
        if (editando(c))
            c->Post();
        c->ApplyUpdates();
        c->CommitUpdates();
    } catch (...) {
        // After a failed apply the record may already be posted. It is put back in edit state so
        // that the user can correct it, and the error goes on to the caller. The form stays open,
        // as Close is not reached.
        if (!editando(c))
            c->Edit();
        throw;
    }
    Close();
}

// An ordinary title closes through the base form. While a goods return is edited, this method
// itself asks whether to save, and only if changes are pending or the record was altered.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    db::Query* c = custo();
    if (!editor_->editaDevolucao()) {
        TF_DetailGrid2::FormClose(Sender, Action);
        // The base form refused to close, so the form stays up and the totals are not reopened
        // yet.
        if (Action == framework::caNone)
            return;
    } else if ((c->UpdatesPending() || frame::RegistroAlterado(c))
               && ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::mtConfirmation,
                                 ui::mbYesNo)
                   == ui::mrYes) {
        if (editando(c))
            c->Post();
        c->ApplyUpdates();
        c->CommitUpdates();
    }
    // Done last, after the changes have been applied, so that the distributed and remaining
    // amounts include them.
    editor_->reabreTotalCusto();
}

} // namespace talvo::finance::payables
