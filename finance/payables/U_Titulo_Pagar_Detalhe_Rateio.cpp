// The cost split of the payable title editor: its datasets and events, the add,
// change and delete actions with their right check, the checks before a row is
// stored, the total against the title's value and the generation of the split from
// the entry invoice or from a split table.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarDetalheSql.h"
#include "finance/payables/TituloPagarValores.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/UpdateSQL.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// Shared by the delete hook and the last refusal in Q_Custo_Titulo_PagarBeforePost, so both ways
// of altering a split that RateioTravadoPelaNota finds locked give the user the same text.
const QString kNotaEntrada = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!");

db::Field* campo(db::DataSet* d, const char* nome)
{
    return d->FieldByName(QString::fromLatin1(nome));
}

} // namespace

// Wires the split dataset and builds the controls of its tab. Q_Custo_Titulo_Pagar, TabSheet2,
// Panel12, DS_TituloPagar, the three action buttons, their menu items and DBGrid2 are used here
// without being created, so they must exist before this runs.
void TF_Titulo_Pagar_Detalhe::criaControlesRateio()
{
    Upd_Custo_Titulo_Pagar = new db::UpdateSQL(this);
    Upd_Custo_Titulo_Pagar->setObjectName(QStringLiteral("Upd_Custo_Titulo_Pagar"));
    Upd_Custo_Titulo_Pagar->InsertSQL().setLines(sqlInsereCusto());
    Upd_Custo_Titulo_Pagar->ModifySQL().setLines(sqlAlteraCusto());
    Upd_Custo_Titulo_Pagar->DeleteSQL().setLines(sqlExcluiCusto());
    Q_Custo_Titulo_Pagar->SetUpdateObject(Upd_Custo_Titulo_Pagar);
    Q_Total_Custo = novaConsulta(this, "Q_Total_Custo", sqlTotalCusto());
    DS_Total_Custo = new dataaware::DataSource(this);
    DS_Total_Custo->setObjectName(QStringLiteral("DS_Total_Custo"));
    DS_Total_Custo->SetDataSet(Q_Total_Custo);

    Q_Custo_Titulo_Pagar->AfterOpen = [](db::DataSet& c) {
        campo(&c, "VALOR")->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_Custo_Titulo_Pagar->AfterInsert = [this](db::DataSet& c) {
        // The key comes from the database sequence as soon as the row is inserted, and the title's
        // key links the row to its title, so both are in place before the dialog shows the row.
        campo(&c, "ID_CUSTO_TITULO_PAGAR")->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_CUSTO_TITULO_PAGAR"))));
        campo(&c, "SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(chave());
        // The total has to be fresh before a value is proposed, because the next statement reads
        // it. With 1000.00 on the title, an empty total proposes 1000.00, while an A_DISTRIBUIR of
        // 400.00 proposes 400.00.
        ReabreTotalCusto();
        // A first row proposes the whole value, a further one what is left.
        campo(&c, "VALOR")->SetValue(Q_Total_Custo->IsEmpty() ? campo(MainTable, "VALOR")->Value()
                                                               : campo(Q_Total_Custo, "A_DISTRIBUIR")->Value());
    };
    Q_Custo_Titulo_Pagar->AfterScroll = [this](db::DataSet&) {
        // The split can scroll while the title is closed, and ReabreTotalCusto reads MASCARA from
        // the title, hence the test.
        if (MainTable && MainTable->Active())
            ReabreTotalCusto();
    };
    Q_Custo_Titulo_Pagar->BeforePost = [this](db::DataSet&) { Q_Custo_Titulo_PagarBeforePost(); };
    // After a row is stored, a title with an entry invoice may have its split generated again.
    // GeraCustoTituloPagar leaves the rows alone when there are some and the title's value equals
    // the stored one.
    Q_Custo_Titulo_Pagar->AfterPost = [this](db::DataSet&) { GeraCustoTituloPagar(); };
    Q_Custo_Titulo_Pagar->BeforeDelete = [this](db::DataSet&) {
        if (RateioTravadoPelaNota())
            recusa(kNotaEntrada, ui::mtError);
    };

    DBTextValorTitulo = texto(TabSheet2, "DBTextValorTitulo", DS_TituloPagar, "VALOR");
    DBTextDistribuido = texto(TabSheet2, "DBTextDistribuido", DS_Total_Custo, "VALOR_DISTRIBUIDO");
    DBTextADistribuir = texto(TabSheet2, "DBTextADistribuir", DS_Total_Custo, "A_DISTRIBUIR");
    // The figures are placed in a row only when the tab has a vertical layout. The controls are
    // created either way, since ReabreTotalCusto rebinds DBTextADistribuir.
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheet2->layout())) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("Valor Título"), TabSheet2));
        h->addWidget(DBTextValorTitulo);
        h->addWidget(new QLabel(QStringLiteral("Distribuído"), TabSheet2));
        h->addWidget(DBTextDistribuido);
        h->addWidget(new QLabel(QStringLiteral("A Distribuir"), TabSheet2));
        h->addWidget(DBTextADistribuir);
        l->addLayout(h);
    }
    Edit2 = new QLineEdit(Panel12);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SpeedButton4 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton4"), QStringLiteral("..."), QString(), Panel12);
    SpeedButton5 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton5"), QStringLiteral("Incluir"), QString(), Panel12);
    Label44 = new QLabel(Panel12);
    Label44->setObjectName(QStringLiteral("Label44"));
    {
        auto* h = new QHBoxLayout(Panel12);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Tabela"), Panel12));
        h->addWidget(Edit2);
        h->addWidget(SpeedButton4);
        h->addWidget(SpeedButton5);
        h->addWidget(Label44, 1);
    }
    // Buttons, menu items and the grid's double click share the same handlers, so the right check
    // at the top of each handler covers all these routes.
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    Adiciona1->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    Modifica1->OnClick = [this](QObject* s) { b_modificaClick(s); };
    Exclui1->OnClick = [this](QObject* s) { b_excluiClick(s); };
    DBGrid2->OnDblClick = [this](QObject* s) { b_modificaClick(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton5Click(s); };
    // Qt emits this when Enter is pressed or the edit loses the focus, so a typed table number
    // gets its description just as one picked through SpeedButton4 does.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { MostraTabelaRateio(); }); });
}

// Compares the title's value in the editor with the one in the database, exactly and without a
// tolerance. An invalid result counts as different, which makes the callers save the title before
// they touch its split.
bool TF_Titulo_Pagar_Detalhe::valorIgualAoGravado()
{
    const QVariant gravado = valorConsulta(QStringLiteral("SELECT VALOR FROM TALVO_FIN.TITULO_PAGAR WHERE "
                                                          "SEQUENCIAL_TITULO_PAGAR = :sequencial"),
                                           {{QStringLiteral("sequencial"), chave()}});
    return gravado.isValid() && gravado.toDouble() == campo(MainTable, "VALOR")->AsFloat();
}

// Reads the distributed and remaining totals again and points the remaining figure at the right
// source. It runs on insert, on scroll and after a deletion, and code that reads Q_Total_Custo
// after a change must call it first.
void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto()
{
    reabreChave(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // The mask comes from the title, so the totals are formatted like the title prescribes; it is
    // applied again after each reopening.
    const QString mascara = campo(MainTable, "MASCARA")->AsString();
    for (const char* nome : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        campo(Q_Total_Custo, nome)->SetDisplayFormat(mascara);
    // Without rows the title's value is all there is to distribute.
    const bool semLinhas = Q_Total_Custo->IsEmpty();
    // The tab and the cost dialog show the same figure, so both edits are switched together. A
    // title of 500.00 without split rows shows its own VALOR; once the total query returns a row,
    // both show A_DISTRIBUIR.
    for (dataaware::TDBEdit* e : {DBTextADistribuir, F_Titulo_Pagar_Detalhe_Custo->DBTextADistribuir}) {
        e->SetDataSource(semLinhas ? DS_TituloPagar : DS_Total_Custo);
        e->SetDataField(semLinhas ? QStringLiteral("VALOR") : QStringLiteral("A_DISTRIBUIR"));
    }
}

// Checks two rights in turn: the general one to touch a split, then the one for titles already
// approved. The argument indexes the verb used in the messages, 0 to add, 1 to change and 2 to
// delete, and must stay in that range. The callers ignore the returned bool, so a refusal depends
// on recusa not returning.
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int acao)
{
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString palavra = QString::fromLatin1(palavras[acao]);
    const QVariant permite = valorConsulta(
        QStringLiteral("SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // An invalid or null result converts to 0, so a user without a value for this right is
    // refused.
    if (permite.toInt() == 0)
        recusa(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(palavra),
               ui::mtInformation);
    // Without the approval setting the general right is enough, and the title's situation is not
    // looked at.
    if (!configuracao("APROVACAO_PAGAMENTO", "1"))
        return true;
    const QString situacao = campo(MainTable, "SITUACAO_APROVACAO")->AsString();
    // The second right matters just for situations A and V, which the refusal calls "Aprovados ou
    // Vistados". A title of origin P is exempt even in those situations.
    if ((situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        || campo(MainTable, "ORIGEM")->AsString() == QLatin1String("P"))
        return true;
    const QVariant altera = valorConsulta(
        QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // An invalid result lets the action through here, the opposite of the first right, where it
    // converts to 0 and refuses.
    if (altera.isValid() && altera.toInt() == 0)
        recusa(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
                              "Vistados !")
                   .arg(palavra),
               ui::mtInformation);
    return true;
}

// Adds a split row. A title that is neither being inserted nor edited, and whose value matches the
// stored one, is just switched to edit; otherwise the title is saved first and the dialog then
// opens on a new row.
void TF_Titulo_Pagar_Detalhe::b_adicionaClick(QObject*)
{
    VerificaPermissaoDistribuicao(0);
    db::Query* t = MainTable;
    const bool soEdita = t->State() != db::dsInsert && t->State() != db::dsEdit && valorIgualAoGravado();
    if (!soEdita) {
        // Saving first puts the title in the database with its current value before a split row
        // refers to its key.
        Gravar(MainTable);
        if (ModoDevolucao()) {
            // Insert fires AfterInsert, so the row already has its key and its proposed value when
            // the dialog appears. In the goods-return mode the dialog is only shown, without being
            // handed the dataset through NovoRegistro, as the wizard owns the transaction.
            Q_Custo_Titulo_Pagar->Insert();
            F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        } else {
            if (!editando(t))
                t->Edit();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        }
    }
    // Saving or the dialog may have left the title out of edit, and it is put back so the user can
    // go on changing it.
    if (!editando(t))
        t->Edit();
    desabilita_origem_avulso();
}

// Changes the current split row, saving the title first when it is new or its value differs from
// the stored one. Unlike the add action, it opens the dialog whatever the title's edit state is.
void TF_Titulo_Pagar_Detalhe::b_modificaClick(QObject*)
{
    VerificaPermissaoDistribuicao(1);
    // The menu item and the grid's double click also arrive here, so the button's enabled state is
    // tested to hold them to the same condition. An empty split has no row to change.
    if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    db::Query* t = MainTable;
    if (t->State() == db::dsInsert || !valorIgualAoGravado()) {
        Gravar(MainTable);
        Q_Custo_Titulo_Pagar->Edit();
    }
    if (ModoDevolucao()) {
        // The row may already be in edit from the branch above, so Edit is called just when it is
        // not.
        if (!editando(Q_Custo_Titulo_Pagar))
            Q_Custo_Titulo_Pagar->Edit();
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
}

// Deletes the current split row, then warns when part of the title's value is no longer
// distributed.
void TF_Titulo_Pagar_Detalhe::b_excluiClick(QObject*)
{
    VerificaPermissaoDistribuicao(2);
    if (Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    if (ModoDevolucao()) {
        // In the goods-return mode the deletion is applied here and not through ExcluiRegistro.
        // Delete still fires BeforeDelete, so a split locked by its invoice is refused before
        // anything is applied.
        Q_Custo_Titulo_Pagar->Delete();
        Q_Custo_Titulo_Pagar->ApplyUpdates();
        Q_Custo_Titulo_Pagar->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    }
    // The totals must be read again after the deletion, or the warning below would be based on the
    // figures from before it.
    ReabreTotalCusto();
    const double falta = Q_Total_Custo->IsEmpty() ? campo(MainTable, "VALOR")->AsFloat()
                                                  : campo(Q_Total_Custo, "A_DISTRIBUIR")->AsFloat();
    // With a title of 1000.00, an A_DISTRIBUIR of 300.00 after the deletion warns about 300.00,
    // and an empty split warns about the full 1000.00. A remainder of zero or below gives no
    // warning.
    if (Q_Total_Custo->IsEmpty() || falta > 0)
        ui::MessageDlg(QStringLiteral("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!")
                           .arg(format::FloatToStr(falta)),
                       ui::mtWarning, {ui::mbOK});
}

// Tells whether the split follows the entry invoice and must be adjusted there. The title needs an
// invoice and origin M, the invoice itself must have origin M, and its entry date must not be
// before the configured start of the invoice cost system. A missing invoice, start date or entry
// date means not locked.
bool TF_Titulo_Pagar_Detalhe::RateioTravadoPelaNota()
{
    db::Query* t = MainTable;
    if (campo(t, "SEQUENCIAL_NOTA_ENTRADA")->IsNull() || campo(t, "ORIGEM")->AsString() != QLatin1String("M"))
        return false;
    db::Query n;
    n.SetDatabase(&frame::Data_Base());
    n.SQL().Add(QStringLiteral("select /*PRG #1754*/ n.origem, n.data_entrada from talvo_mat.nota_entrada n where "
                               "n.sequencial_nota_entrada = :sequencial_nota_entrada"));
    n.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(campo(t, "SEQUENCIAL_NOTA_ENTRADA")->Value());
    n.Open();
    const QVariant inicio = frame::ValorConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // Fields are read by position, 0 for the origin and 1 for the entry date, so the order in the
    // select matters. Times are dropped and the start day counts: an invoice entered on that day
    // is locked, one entered the day before is not.
    return !n.IsEmpty() && n.Fields()[0]->AsString() == QLatin1String("M") && !inicio.isNull()
        && !n.Fields()[1]->IsNull() && inicio.toDateTime().date() <= n.Fields()[1]->AsDateTime().date();
}

// Last gate before a split row is stored. The access checks come first, then the account's group,
// the shortest due term, the rules of the unified chart and the invoice lock; the history's id is
// filled in last, once nothing has refused the row.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost()
{
    db::Query* c = Q_Custo_Titulo_Pagar;
    db::Query* t = MainTable;
    TF_Titulo_Pagar_Detalhe_Custo* dlg = F_Titulo_Pagar_Detalhe_Custo;
    const bool unificado = dlg->plano_contas_unificado == 1;
    // In the unified chart the user's checks only refuse an account with several objects.
    const bool recusaUsuario = !unificado || dlg->FatoConta("POSSUI_OBJETO_CUSTO") > 1;
    // This setting switches off checks 1 and 2 below; checks 3 and 4 still run.
    const bool metodoC = configuracao("calculo_faturamento", "METODO_C");
    const bool comObjeto = !campo(c, "CODIGO_OBJETO_CUSTO")->IsNull();
    // Opens a statement with the values of the row and its title. One list of parameters serves
    // all the checks: a name that the statement doesn't contain is skipped, so a new check can use
    // any of these names without further code.
    auto consulta = [&](const QStringList& sql, db::Query& q) {
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(sql);
        auto poe = [&q](const char* nome, const QVariant& v) {
            if (db::Param* p = q.Params().FindParam(QString::fromLatin1(nome)))
                p->SetValue(v);
        };
        poe("codigo_empenho", campo(c, "CODIGO_EMPENHO")->Value());
        // An empty cost object is looked for as 0.
        poe("codigo_objeto_custo", comObjeto ? campo(c, "CODIGO_OBJETO_CUSTO")->Value() : QVariant(0));
        poe("codigo_empresa", campo(t, "CODIGO_EMPRESA")->Value());
        poe("codigo_conta_contabil", dlg->FatoConta("CODIGO_CONTA_CONTABIL"));
        poe("sequencial", chave());
        q.Open();
    };
    // Checks 1 and 2 return a count in their first column, so 0 means not found or not permitted.
    // Checks 3 and 4 go through existe instead, where any row at all is a pass.
    auto conta = [&](int verificacao) {
        db::Query q;
        consulta(sqlValidaRateio(verificacao, unificado), q);
        return q.Fields()[0]->AsInteger();
    };
    auto existe = [&](const QStringList& sql) {
        db::Query q;
        consulta(sql, q);
        return !q.IsEmpty();
    };
    if (!metodoC && conta(1) == 0 && recusaUsuario)
        recusa(unificado ? QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!")
                         : QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"),
               ui::mtWarning);
    if (!metodoC && comObjeto && conta(2) == 0 && recusaUsuario)
        recusa(unificado ? QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado "
                                          "para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!")
                         : QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"),
               ui::mtWarning);
    // This check runs even for a row without a cost object, which is bound as 0. Checks 2 and 4
    // are skipped for such a row.
    if (!existe(sqlValidaRateio(3, unificado)) && recusaUsuario)
        recusa(unificado ? QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!")
                         : QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"),
               ui::mtWarning);
    if (comObjeto && !existe(sqlValidaRateio(4, unificado)) && recusaUsuario)
        recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), ui::mtWarning);
    // The group rule is independent of the user's checks: neither the unified chart nor the
    // calculation setting relaxes it.
    if (!existe({QStringLiteral("select /*PRG #4044*/ g.tipo from talvo_ger.empenho e, talvo_ger.grupo_empenho g"),
                 QStringLiteral("where e.codigo_grupo_empenho = g.codigo_grupo_empenho"),
                 QStringLiteral("and e.codigo_empenho = :codigo_empenho"), QStringLiteral("and g.tipo in ('D','I')")}))
        recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
               ui::mtError);

    // The shortest term between issue and due date.
    db::Query p;
    p.SetDatabase(&frame::Data_Base());
    // The term is counted in the database on truncated dates, so times of day don't shorten it.
    // The parameters are those of the title's local company, CODIGO_EMPRESA_LOCAL.
    p.SQL().Add(QStringLiteral("select /*PRG #4044*/ dias_minimo_vencimento, (trunc(:data_vencimento) - "
                               "trunc(:data_emissao)) dias from talvo_fin.parametros where codigo_empresa = :empresa"));
    p.ParamByName(QStringLiteral("data_vencimento"))->SetValue(campo(t, "DATA_VENCIMENTO")->Value());
    p.ParamByName(QStringLiteral("data_emissao"))->SetValue(campo(t, "DATA_EMISSAO")->Value());
    p.ParamByName(QStringLiteral("empresa"))->SetValue(campo(t, "CODIGO_EMPRESA_LOCAL")->Value());
    p.Open();
    // Without a parameter row, or with a settlement date on the title, the company's minimum
    // counts as 0 and asks for nothing.
    int minimo = p.IsEmpty() || !campo(t, "DATA_BAIXA")->IsNull() ? 0 : p.Fields()[0]->AsInteger();
    const int dias = p.IsEmpty() ? 0 : p.Fields()[1]->AsInteger();
    db::Query e;
    // An aggregate without a group returns one row even when nothing matches, and nvl turns the
    // missing minimum into -1. The first field can therefore be read without testing for an empty
    // result.
    consulta({QStringLiteral("select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento"),
              QStringLiteral("from talvo_fin.parametros_empenho e, talvo_fin.parametros p, talvo_fin.titulo_pagar t"),
              QStringLiteral("where t.sequencial_titulo_pagar = :sequencial and p.codigo_empresa = t.codigo_empresa"),
              QStringLiteral("and p.id_parametro = e.id_parametro and e.codigo_empenho = :codigo_empenho")},
             e);
    // A minimum set for the account replaces the company's, also when it is lower or 0. With 10
    // days for the company, 5 for the account and a term of 7, the row passes; without the
    // account's setting, 7 is below 10 and a release is needed.
    if (e.Fields()[0]->AsInteger() >= 0)
        minimo = e.Fields()[0]->AsInteger();
    // The release is looked up just when the term is too short. A result of 0 refuses the row; any
    // other lets the short term stand.
    if (minimo > 0 && dias < minimo
        && frame::ConsultaLiberacaoVencimento(campo(t, "NUMERO_TITULO")->AsString(),
                                              frame::UsuarioBanco().trimmed().toUpper(),
                                              campo(t, "CODIGO_EMPRESA")->AsFloat(),
                                              campo(t, "CODIGO_FORNECEDOR")->AsFloat(),
                                              campo(t, "DATA_VENCIMENTO")->AsDateTime())
            == 0)
        recusa(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), ui::mtInformation);

    if (unificado) {
        dlg->verifica_conta_contabil(campo(c, "CODIGO_EMPENHO")->AsFloat());
        // An account that takes cost objects accepts an active one linked to it. A row without an
        // object is looked for as 0, so it passes only if such an object exists.
        if (dlg->FatoConta("POSSUI_OBJETO_CUSTO") >= 1
            && !existe({QStringLiteral("SELECT /*PRG #1754*/ O.CODIGO_OBJETO_CUSTO FROM TALVO_GER.OBJETO_CUSTO O"),
                        QStringLiteral("WHERE O.ATIVO = 1"),
                        QStringLiteral("AND EXISTS (SELECT 1 FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO co WHERE "
                                       "co.codigo_objeto_custo = O.codigo_objeto_custo"),
                        QStringLiteral("AND co.codigo_conta_contabil = :codigo_conta_contabil)"),
                        QStringLiteral("AND O.codigo_objeto_custo = :codigo_objeto_custo")}))
            recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   ui::mtError);
        // For an account without cost centres the object is removed rather than refused. As this
        // happens before the post, the row is stored without it.
        if (dlg->FatoConta("POSSUI_CENTRO_CUSTO") == 0 && !campo(c, "CODIGO_OBJETO_CUSTO")->IsNull())
            campo(c, "CODIGO_OBJETO_CUSTO")->Clear();
        // The account must be active, of the financial type, in a group of type D or I, and
        // without child accounts. It may belong to the title's company or to one that has that
        // company as a branch.
        if (!campo(c, "CODIGO_EMPENHO")->IsNull()
            && !existe({QStringLiteral("SELECT /*PRG #1754*/ E.CODIGO_EMPENHO FROM TALVO_GER.EMPENHO E, "
                                       "TALVO_GER.GRUPO_EMPENHO G, TALVO_FIS.CONTA_CONTABIL CC"),
                        QStringLiteral("WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
                        QStringLiteral("AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D','I')"),
                        QStringLiteral("AND CC.CONTA = E.CODIGO_EMPENHO AND (CC.CODIGO_EMPRESA = :codigo_empresa OR "
                                       "CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F WHERE "
                                       "F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))"),
                        QStringLiteral("AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                        QStringLiteral("AND E.CODIGO_EMPENHO = :codigo_empenho")}))
            recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
                                  "no cadastro de Plano de Contas! "),
                   ui::mtError);
    }

    // A locked split still accepts changes to other fields, such as the value. A new row, another
    // account or another cost object is refused. Since this follows the clearing above, an object
    // removed there counts as a change too.
    if (RateioTravadoPelaNota()) {
        auto mudou = [c](const char* nome) {
            db::Field* f = campo(c, nome);
            // Old and new values are compared as text, so a field that was blank and stays blank
            // is not taken as changed.
            return f->OldValue().toString() != f->Value().toString();
        };
        if (c->State() == db::dsInsert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            recusa(kNotaEntrada, ui::mtError);
    }
    // The user works with the history's code, while the row also stores its id, looked up here so
    // the two agree on each post.
    campo(c, "ID_HISTORICO")
        ->SetValue(buscaCampo(QStringLiteral("TALVO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                              QStringLiteral("Codigo_Historico"), campo(c, "CODIGO_HISTORICO")->Value()));
}

// Refuses to go on while the split doesn't add up to the title's value. It does nothing when the
// check is switched off, the title is closed or worth zero, or its kind doesn't require a split.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    db::Query* t = MainTable;
    if (!AtivaOuDesativa || !t || !t->Active() || campo(t, "VALOR")->AsFloat() == 0)
        return;
    if (buscaCampo(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("obrigatorio_rateio_custo_pagar"),
                   QStringLiteral("Codigo_especie"), campo(t, "CODIGO_ESPECIE")->Value())
            .toInt()
        != 1)
        return;
    const double valor = campo(t, "VALOR")->AsFloat();
    // The sum comes from the stored rows and not from the dataset, so a row still being edited
    // doesn't count. A title without rows gives a null sum, which converts to 0 and is compared
    // with the title's value like any other total.
    const double total = valorConsulta(QStringLiteral("SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM "
                                                      "TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = "
                                                      ":sequencial_titulo"),
                                       {{QStringLiteral("sequencial_titulo"), chave()}})
                             .toDouble();
    if (RateioConfere(valor, total))
        return;
    // Done ahead of the refusal, which ends the method: the title is back in edit, so the user can
    // correct the value or the split.
    F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (!editando(t))
        t->Edit();
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    recusa(QStringLiteral("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !")
               .arg(format::FormatFloat(mascara, total), format::FormatFloat(mascara, valor)),
           ui::mtError);
}

// Has the database build the split from the entry invoice. It goes ahead only for a title with an
// invoice, issued on or after the start of the invoice cost system, and outside the goods-return
// mode.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    if (DBEdit7->hasFocus())
        dbMultaPerc->setFocus(Qt::OtherFocusReason);
    db::Query* t = MainTable;
    if (!t || !t->Active() || campo(t, "SEQUENCIAL_NOTA_ENTRADA")->IsNull())
        return;
    // Existing rows are kept while the title's value is the stored one. An empty split or a
    // changed value leads to a new generation.
    if (Q_Custo_Titulo_Pagar->Active() && !Q_Custo_Titulo_Pagar->IsEmpty() && valorIgualAoGravado())
        return;
    const QVariant inicio = frame::ValorConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // The title's issue date is compared here, whereas RateioTravadoPelaNota uses the invoice's
    // entry date. The start day itself is included, and a missing date on either side ends the
    // method.
    if (inicio.isNull() || campo(t, "DATA_EMISSAO")->IsNull()
        || inicio.toDateTime().date() > campo(t, "DATA_EMISSAO")->AsDateTime().date())
        return;
    // The title of a goods return has no entry invoice, and the wizard owns the transaction.
    if (ModoDevolucao())
        return;
    // The edited value must be in the database before the package runs, since the block passes
    // only keys and the due date, not the value.
    if (t->State() == db::dsEdit) {
        db::Query u;
        u.SetDatabase(&frame::Data_Base());
        u.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR"),
                          QStringLiteral("SET VALOR                   = :VALOR"),
                          QStringLiteral("WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
        u.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(campo(t, "VALOR")->AsFloat());
        u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
        u.ExecSQL();
        Gravar(MainTable);
    }
    db::Query b;
    b.SetDatabase(&frame::Data_Base());
    // The block commits on its own, which also ends the transaction holding the update above. That
    // is why the goods-return mode has to leave before this point.
    b.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("TALVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                                     ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO);"),
                      QStringLiteral("COMMIT;"), QStringLiteral("END;")});
    b.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(campo(t, "SEQUENCIAL_NOTA_ENTRADA")->Value());
    b.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    b.ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(campo(t, "DATA_VENCIMENTO")->Value());
    b.ExecSQL();
    // The package wrote the rows on the server, so the dataset has to be reopened to show them.
    reabreChave(Q_Custo_Titulo_Pagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(QObject*)
{
    Edit2->setFocus(Qt::OtherFocusReason);
    const QVariant tabela = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM "
                       "talvo_ger.tabela_rateio t"),
        1, 2, 1, framework::pgWordSearch, QString());
    // No choice leaves the edit and its description as they were.
    if (tabela.isNull())
        return;
    Edit2->setText(tabela.toString());
    // Setting the text from code doesn't emit editingFinished, so the description is refreshed by
    // hand.
    MostraTabelaRateio();
}

// The split table typed or chosen, by its description.
void TF_Titulo_Pagar_Detalhe::MostraTabelaRateio()
{
    // Text that is not a number, an empty edit included, clears the label without a lookup: "12"
    // is searched for, "12a" is not.
    bool numero = false;
    const double tabela = Edit2->text().trimmed().toDouble(&numero);
    Label44->setText(numero ? buscaCampo(QStringLiteral("talvo_ger.tabela_rateio"), QStringLiteral("descricao"),
                                         QStringLiteral("id_tabela_rateio"), tabela)
                                  .toString()
                            : QString());
}

// Fills the split from the chosen table. The title is saved first when needed, then the user
// confirms, the package writes the rows and the dataset is reopened to show them.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(QObject*)
{
    db::Query* t = MainTable;
    // A matching value is not enough for a title in edit: unless it has a settlement date it is
    // saved anyway, so its other pending changes are stored before the split is generated.
    const bool inalterado = valorIgualAoGravado() && (t->State() != db::dsEdit || !campo(t, "DATA_BAIXA")->IsNull());
    if (t->State() == db::dsInsert || !inalterado) {
        if (ModoDevolucao())
            Gravar(MainTable);
        else
            Grava();
        if (!editando(t))
            t->Edit();
    }
    // Tested after the save, so a click without a table still stores the title.
    if (Edit2->text().trimmed().isEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label44->text()),
                       ui::mtConfirmation, ui::mbYesNo)
        != ui::mrYes)
        return;
    const double tabela = format::StrToFloat(Edit2->text().trimmed());
    db::Query b;
    b.SetDatabase(&frame::Data_Base());
    // In the goods-return wizard the block runs without its commit: the wizard commits
    // the title, the return and this split together, or drops them together.
    QStringList bloco = {QStringLiteral("begin"),
                         QStringLiteral("talvo_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
                                        ":p_sequencial_titulo_pagar);")};
    // Outside the wizard nobody else commits this block, so it carries its own commit.
    if (!ModoDevolucao())
        bloco << QStringLiteral("commit;");
    bloco << QStringLiteral("end;");
    b.SQL().setLines(bloco);
    b.ParamByName(QStringLiteral("p_id_tabela_rateio"))->SetAsFloat(tabela);
    b.ParamByName(QStringLiteral("p_sequencial_titulo_pagar"))->SetAsFloat(chave());
    b.ExecSQL();
    reabreChave(Q_Custo_Titulo_Pagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
}

} // namespace talvo::finance::payables
