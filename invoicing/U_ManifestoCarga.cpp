#include "invoicing/U_ManifestoCarga.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/CoresSituacao.h"
#include "invoicing/ImpressaoFreteCTRC.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// The query belongs to `dono`, so nobody deletes it by hand. It gets its database and text here
// but stays closed; parameters are bound and the query opened where it is used.
db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

} // namespace

TF_ManifestoCarga::TF_ManifestoCarga(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_ManifestoCarga"));
    SetCaption(QStringLiteral("Emissão de Manifesto Carga "));
    // The outer joins keep a manifest in the list when its freight bill, sender or recipient is
    // not found; the joined columns are then null. The editor relies on this, because it stores 0
    // in ID_FRETE_CTRC for an unknown bill number.
    Q_ManifestoCarga = novaQuery(this, "Q_ManifestoCarga", {
        QStringLiteral("SELECT M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO, M.DATA_EMISSAO, M.SITUACAO, M.USUARIO_EMISSAO,"),
        QStringLiteral("       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO,"),
        QStringLiteral("       M.OBSERVACAO, M.ID_FRETE_CTRC, M.CODIGO_EMPRESA, F.NUMERO_CTRC, F.VALOR_TOTAL,"),
        QStringLiteral("       R.NOME REMETENTE, D.NOME DESTINATARIO"),
        QStringLiteral("  FROM TALVO_PEC.MANIFESTO_CARGA M, TALVO_PEC.FRETE_CTRC F, TALVO_VEN.ENTIDADE R, TALVO_VEN.ENTIDADE D"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC(+) = M.ID_FRETE_CTRC"),
        QStringLiteral("   AND R.ID_ENTIDADE(+) = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("   AND D.ID_ENTIDADE(+) = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("   AND M.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND M.SITUACAO IN (:Geradas,:Impressos,:Cancelados)"),
    });
    Q_ManifestoCarga->SetCachedUpdates(true);
    // These are the manifest table's own columns. NUMERO_CTRC, VALOR_TOTAL, REMETENTE and
    // DESTINATARIO come from the joins and must stay out, since the statements built below write
    // to MANIFESTO_CARGA alone. A new stored column has to be added both here and to the SELECT
    // above.
    const QStringList colunas{QStringLiteral("ID_MANIFESTO_CARGA"), QStringLiteral("NUMERO_MANIFESTO"),
                              QStringLiteral("DATA_EMISSAO"), QStringLiteral("SITUACAO"), QStringLiteral("USUARIO_EMISSAO"),
                              QStringLiteral("USUARIO_CANCELAMENTO"), QStringLiteral("DATA_CANCELAMENTO"),
                              QStringLiteral("MOTIVO_CANCELAMENTO"), QStringLiteral("USUARIO_REEMISSAO"),
                              QStringLiteral("OBSERVACAO"), QStringLiteral("ID_FRETE_CTRC"), QStringLiteral("CODIGO_EMPRESA")};
    QStringList valores, atribuicoes;
    for (const QString& c : colunas) {
        // SITUACAO, for example, gives the value ":SITUACAO" and the assignment "SITUACAO =
        // :SITUACAO", while the remark gives "OBSERVACAO = UPPER(:OBSERVACAO)" and so is stored in
        // capitals whatever was typed.
        const QString v = c == QLatin1String("OBSERVACAO") ? QStringLiteral("UPPER(:OBSERVACAO)") : u':' + c;
        valores << v;
        atribuicoes << c + QStringLiteral(" = ") + v;
    }
    Upd_ManifestoCarga = new db::UpdateSQL(this);
    Upd_ManifestoCarga->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO_PEC.MANIFESTO_CARGA (")
                                              + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                                              + valores.join(QStringLiteral(", ")) + u')'});
    // The key is also in the SET list, so the row is found by the OLD_ parameter, the key as it
    // was before the change.
    Upd_ManifestoCarga->ModifySQL().setLines({QStringLiteral("UPDATE TALVO_PEC.MANIFESTO_CARGA SET ")
                                              + atribuicoes.join(QStringLiteral(", "))
                                              + QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA")});
    Upd_ManifestoCarga->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA")});
    Q_ManifestoCarga->SetUpdateObject(Upd_ManifestoCarga);
    // The ID is drawn as soon as the row is created, not when it is saved, because the editor
    // opens the item list by it and BeforePost compares against it.
    Q_ManifestoCarga->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))
            ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_PEC.SQ_MANIFESTO_CARGA")));
        // In freight-bill mode the new row takes the bill's number from the freight list's cursor,
        // provided that window exists. Just the number is copied; the editor's SaiFrete looks up
        // ID_FRETE_CTRC from it.
        if (frete && F_Fretes_CTRC)
            d.FieldByName(QStringLiteral("NUMERO_CTRC"))
                ->SetValue(F_Fretes_CTRC->Q_Fretes->FieldByName(QStringLiteral("NUMERO_CTRC"))->Value());
    };
    Q_ManifestoCarga->BeforePost = [this](db::DataSet& d) {
        // Numbers stay unique: a number another desktop took meanwhile is refused.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // There is no company condition, so a number is unique over all companies, in step with
        // the editor, which proposes the next number from the maximum of the whole table. The ID
        // condition keeps a manifest from clashing with itself: saving an edit of manifest 12
        // would otherwise find its own row and be refused.
        q.SQL().setLines({QStringLiteral("SELECT ID_MANIFESTO_CARGA FROM TALVO_PEC.MANIFESTO_CARGA"),
                          QStringLiteral(" WHERE NUMERO_MANIFESTO = :NUMERO AND ID_MANIFESTO_CARGA <> :ID")});
        q.ParamByName(QStringLiteral("NUMERO"))->SetValue(d.FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->Value());
        q.ParamByName(QStringLiteral("ID"))->SetValue(d.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value());
        q.Open();
        if (!q.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("O número de manifesto %1 já foi usado em outro manifesto!")
                               .arg(d.FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->AsString()),
                           ui::mtInformation, {ui::mbOK});
            // Abandons the post; the message above has already given the user the reason.
            ui::Abort();
        }
        // The number check covers inserts and edits alike, but the values below belong to the
        // moment of issue. A later edit by another user therefore leaves the issuing user, the
        // company and the state as they were.
        if (d.State() != db::dsInsert)
            return;
        d.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("G"));
        d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(DBLookupComboBox1->KeyValue());
        d.FieldByName(QStringLiteral("USUARIO_EMISSAO"))->SetAsString(frame::UsuarioBanco());
    };
    // The permitted commands depend on the state of the row under the cursor, so they are worked
    // out again when it moves.
    Q_ManifestoCarga->AfterScroll = [this](db::DataSet&) { comandos(); };
    // A deleted manifest takes its items along, in the deleting transaction.
    Q_ManifestoCarga->BeforeDelete = [](db::DataSet& d) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("DELETE FROM TALVO_PEC.ITEM_MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :ID")});
        q.ParamByName(QStringLiteral("ID"))->SetValue(d.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value());
        q.ExecSQL();
    };
    // Calling comandos here as well covers a result with no rows, where the buttons must go off
    // without relying on a scroll.
    Q_ManifestoCarga->AfterOpen = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral(",0.00"));
        comandos();
    };
    DS_ManifestoCarga = new dataaware::DataSource(this);
    DS_ManifestoCarga->setObjectName(QStringLiteral("DS_ManifestoCarga"));
    DS_ManifestoCarga->SetDataSet(Q_ManifestoCarga);
    DS_ManifestoCarga->SetAutoEdit(false);
    // Offers the companies for which PERMISSAO_EMPRESA answers 1. The alias razao_social holds a
    // label, not the bare name: to_char(3, '09') gives " 03" with a blank for the sign, so company
    // 3 reads "( 03) " followed by its name. ORDER BY 2 sorts by that label, and thus by the
    // two-digit code first.
    Q_Empresa = novaQuery(this, "Q_Empresa", {
        QStringLiteral("SELECT codigo_empresa, '(' || to_char(codigo_empresa, '09') || ') ' || razao_social razao_social, UF, cidade"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA WHERE TALVO.PERMISSAO_EMPRESA(codigo_empresa) = 1 ORDER BY 2"),
    });
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->SetDataSet(Q_Empresa);
    // One manifest's own items; a cancelled manifest prints nothing.
    Q_Relatorio = novaQuery(this, "Q_Relatorio", {
        QStringLiteral("SELECT F.NUMERO_CTRC, 'U' Serie_Conhecimento, N.NOTA_SAIDA, N.SERIE serie_nota, N.VALOR_TOTAL,"),
        QStringLiteral("       F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, M.OBSERVACAO, CL.RAZAO_SOCIAL CLIENTE,"),
        QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC F, TALVO_PEC.MANIFESTO_CARGA M, TALVO_PEC.ITEM_MANIFESTO_CARGA I,"),
        QStringLiteral("       TALVO_MAT.NOTA_SAIDA N, TALVO_FIS.EMPRESA E, TALVO_FIN.CLIENTE CL"),
        QStringLiteral(" WHERE M.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA"),
        QStringLiteral("   AND M.SITUACAO <> 'C'"),
        QStringLiteral("   AND F.ID_FRETE_CTRC = M.ID_FRETE_CTRC"),
        QStringLiteral("   AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA"),
    });

    B_Cancelar = new dataaware::TSpeedButton(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"), QString(), this);
    B_Liberar = new dataaware::TSpeedButton(QStringLiteral("B_Liberar"), QStringLiteral("Liberar"), QString(), this);
    // Both go in before B_Sair, one after the other, which leaves the order Cancelar, Liberar,
    // Sair.
    ToolBar1->insertBefore(B_Cancelar, B_Sair);
    ToolBar1->insertBefore(B_Liberar, B_Sair);
    B_Print->SetCaption(QStringLiteral("&Imprime"));

    auto* filtros = new QWidget(this);
    auto* linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(6, 4, 6, 0);
    DBLookupComboBox1 = new CaixaEmpresa(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), filtros);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    auto* grupo = new QGroupBox(filtros);
    auto* marcas = new QHBoxLayout(grupo);
    cbGeradas = new QCheckBox(QStringLiteral("Geradas"), grupo);
    cbGeradas->setObjectName(QStringLiteral("cbGeradas"));
    // The window starts with generated manifests alone; printed and cancelled ones appear once
    // their boxes are ticked.
    cbGeradas->setChecked(true);
    cbImpressos = new QCheckBox(QStringLiteral("Impressos"), grupo);
    cbImpressos->setObjectName(QStringLiteral("cbImpressos"));
    cbCancelados = new QCheckBox(QStringLiteral("Cancelados"), grupo);
    cbCancelados->setObjectName(QStringLiteral("cbCancelados"));
    for (QCheckBox* c : {cbGeradas, cbImpressos, cbCancelados}) {
        marcas->addWidget(c);
        // Qt emits clicked for the user's own action and not for setChecked, so code may set a box
        // without reopening the query.
        connect(c, &QCheckBox::clicked, this, [this] { ui::guarded([this] { Atualizar(); }); });
    }
    linha->addWidget(new QLabel(QStringLiteral("Empresa"), filtros));
    linha->addWidget(DBLookupComboBox1);
    linha->addWidget(grupo);
    linha->addStretch();
    // Likewise activated follows a choice by the user, not a change made in code. That is why
    // FormShow calls Atualizar itself after setting the company.
    connect(DBLookupComboBox1, QOverload<int>::of(&QComboBox::activated), this,
            [this] { ui::guarded([this] { Atualizar(); }); });

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_ManifestoCarga);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect
                        | dataaware::dgAlwaysShowSelection);
    DBGrid1->SetColumns({
        {QStringLiteral("NUMERO_MANIFESTO"), QStringLiteral("Manifesto")},
        {QStringLiteral("NUMERO_CTRC"), QStringLiteral("Número Frete")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão")},
        {QStringLiteral("REMETENTE"), QStringLiteral("Remetente")},
        {QStringLiteral("DESTINATARIO"), QStringLiteral("Destinatário")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")},
    });
    DBGrid1->SetRowColorRule(CoresPorSituacao(QLatin1String("G")));
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(filtros);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    RDprint = new textprint::TRDprint(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    ConfiguraFormularioManifesto(*RDprint);

    // The base window and the handlers below reach the manifests through MainTable, so it must
    // point at the finished query before a command can run.
    MainTable = Q_ManifestoCarga;
    // These three handlers override nothing in the base class and are wired here. Edit, delete and
    // print are overrides and get no wiring in this constructor.
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Cancelar->OnClick = [this](QObject* s) { B_CancelarClick(s); };
    B_Liberar->OnClick = [this](QObject* s) { B_LiberarClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) {
        // A double click follows the edit button's state; without this test it would open a
        // printed or cancelled manifest for editing.
        if (B_Altera->Enabled())
            B_AlteraClick(s);
    };
    resize(860, 460);
}

// The order matters: the combo is filled from the freshly opened company query, then set to the
// current company, and only then can Atualizar bind the combo's key as the company filter.
void TF_ManifestoCarga::FormShow(QObject* Sender)
{
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->reloadList();
    DBLookupComboBox1->SetKeyValue(frame::EmpresaAtual());
    Atualizar();
    TF_EntryGrid2::FormShow(Sender);
    // Showing the list ends freight-bill mode, so a manifest started from the visible window does
    // not take over a bill from the freight list.
    frete = false;
}

// Ticked boxes pass their letter and unticked ones pass none: with Geradas and Cancelados ticked
// the list holds states G and C. The query is closed first so that the new parameter values take
// effect on opening.
void TF_ManifestoCarga::Atualizar()
{
    Q_ManifestoCarga->Close();
    Q_ManifestoCarga->ParamByName(QStringLiteral("Geradas"))->SetAsString(cbGeradas->isChecked() ? QStringLiteral("G") : QString());
    Q_ManifestoCarga->ParamByName(QStringLiteral("Impressos"))->SetAsString(cbImpressos->isChecked() ? QStringLiteral("I") : QString());
    Q_ManifestoCarga->ParamByName(QStringLiteral("Cancelados"))->SetAsString(cbCancelados->isChecked() ? QStringLiteral("C") : QString());
    Q_ManifestoCarga->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(DBLookupComboBox1->KeyValue());
    Q_ManifestoCarga->Open();
}

void TF_ManifestoCarga::comandos()
{
    // Active is tested first because neither IsEmpty nor the field read below has a row to work on
    // while the query is closed.
    const bool vazio = !Q_ManifestoCarga->Active() || Q_ManifestoCarga->IsEmpty();
    const QString s = vazio ? QString() : Q_ManifestoCarga->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const bool gerado = s == QLatin1String("G");
    B_Altera->SetEnabled(!vazio && gerado);
    B_Exclui->SetEnabled(!vazio && gerado);
    B_Print->SetEnabled(!vazio && gerado);
    B_Liberar->SetEnabled(!vazio && !gerado);
    B_Cancelar->SetEnabled(!vazio && s != QLatin1String("C"));
}

// Takes the city from the company query already in memory. Locate moves that query's cursor even
// though the method is const. The result is an empty string when the query is closed or the
// selected company is not in it.
QString TF_ManifestoCarga::CidadeEmpresa() const
{
    if (Q_Empresa->Active() && Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), DBLookupComboBox1->KeyValue()))
        return Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
    return {};
}

void TF_ManifestoCarga::B_NovoClick(QObject*)
{
    // The editor lives for this one call and is destroyed on return, so NovoRegistro has to finish
    // the user's work before it comes back. The list is its parent, but the unique_ptr deletes it
    // first and Qt then drops it from the parent's children.
    std::unique_ptr<TF_ManifestoCargaDetalhe> editor(new TF_ManifestoCargaDetalhe(this));
    editor->NovoRegistro(MainTable);
}

void TF_ManifestoCarga::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    std::unique_ptr<TF_ManifestoCargaDetalhe> editor(new TF_ManifestoCargaDetalhe(this));
    editor->AlteraRegistro(MainTable);
}

void TF_ManifestoCarga::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    std::unique_ptr<TF_ManifestoCargaDetalhe> editor(new TF_ManifestoCargaDetalhe(this));
    // The delete works on the shared dataset, so the BeforeDelete handler set in the constructor
    // removes the items too.
    editor->ExcluiRegistro(MainTable);
}

void TF_ManifestoCarga::B_CancelarClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"), ui::mtConfirmation, ui::mbYesNo)
        == ui::mrYes) {
        // Cancelling keeps the manifest and its items and records who did it and when, by the
        // database server's clock. If the Cancelados box is not ticked, the row leaves the list at
        // the refresh below.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PEC.MANIFESTO_CARGA "), QStringLiteral("   SET SITUACAO = 'C'"),
                          QStringLiteral("     , DATA_CANCELAMENTO = SYSDATE"),
                          QStringLiteral("     , USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO"),
                          QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA")});
        q.ParamByName(QStringLiteral("USUARIO_CANCELAMENTO"))->SetAsString(frame::UsuarioBanco());
        q.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
            ->SetValue(Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value());
        q.ExecSQL();
    }
    Atualizar();
}

void TF_ManifestoCarga::B_LiberarClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"), ui::mtConfirmation,
                       ui::mbYesNo)
        == ui::mrYes) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // Only the state goes back to G, which makes editing, deleting and printing possible
        // again. A cancellation date and user stay on the row, so SITUACAO alone tells whether a
        // manifest is cancelled now.
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PEC.MANIFESTO_CARGA SET SITUACAO = 'G'"),
                          QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA")});
        q.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
            ->SetValue(Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value());
        q.ExecSQL();
    }
    Atualizar();
}

void TF_ManifestoCarga::B_PrintClick(QObject*)
{
    // The ID is kept in a local so that the UPDATE after printing hits the manifest that was
    // printed, whatever happens to the cursor meanwhile.
    const QVariant id = Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->Value();
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))->SetValue(id);
    Q_Relatorio->Open();
    std::vector<LinhaManifesto> linhas;
    for (Q_Relatorio->First(); !Q_Relatorio->Eof(); Q_Relatorio->Next()) {
        const auto c = [&](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n)); };
        // The values fill LinhaManifesto by position. Several neighbours have the same type, so
        // swapping two of them would still compile and print in the wrong places. They must follow
        // the order in which the struct declares its members.
        linhas.push_back({c("NUMERO_CTRC")->Value(), c("SERIE_CONHECIMENTO")->AsString(), c("NOTA_SAIDA")->Value(),
                          c("SERIE_NOTA")->AsString(), c("VALOR_TOTAL")->AsFloat(), c("PLACA")->AsString(),
                          c("NUMERO_MANIFESTO")->Value(), c("ID_MANIFESTO_CARGA")->Value(), c("OBSERVACAO")->AsString(),
                          c("CLIENTE")->AsString(), c("EMPRESA")->AsString(), c("CIDADE_EMPRESA")->AsString()});
    }
    // No rows come back when the manifest has no items, when its freight bill is not found or when
    // it is cancelled. Leaving here means no print job is opened and the state does not change.
    if (linhas.empty()) {
        ui::MessageDlg(QStringLiteral("O manifesto não possui notas fiscais para imprimir!"), ui::mtInformation, {ui::mbOK});
        return;
    }
    // The manifest becomes printed only once its job reached the printer.
    RDprint->Abrir();
    // If printing or closing the job fails, the exception goes on to the caller after the list is
    // refreshed. The UPDATE below is then not reached, so the manifest stays in state G and can be
    // printed again.
    try {
        ImprimeRelatorioManifesto(*RDprint, linhas, CidadeEmpresa(), QDate::currentDate());
        RDprint->Fechar();
    } catch (...) {
        Atualizar();
        throw;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("UPDATE TALVO_PEC.MANIFESTO_CARGA"), QStringLiteral("   SET SITUACAO = 'I'"),
                      QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA")});
    q.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))->SetValue(id);
    q.ExecSQL();
    Atualizar();
}

} // namespace talvo::invoicing
