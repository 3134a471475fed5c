// The title editor's events on its payment modality rows: what the rows leave
// uncovered of the title, the defaults of a new row and the checks before a row is
// stored. The rules themselves are in TituloPagarModalidade.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::finance::payables {

using namespace apoio;

namespace {

db::Field* campo(db::DataSet* d, const char* nome)
{
    return d->FieldByName(QString::fromLatin1(nome));
}

// First row of Q_Total_Modalidade; a title without rows reads both as 0.
std::pair<double, double> totais(db::Query* q)
{
    if (q->IsEmpty())
        return {0, 0};
    // The order here is a contract with the callers, which unpack the pair with std::tie as total
    // first, settled amount second; both are doubles, so swapping them would still compile.
    return {campo(q, "VALOR_TOTAL")->AsFloat(), campo(q, "VALOR_MODALIDADE_BAIXADA")->AsFloat()};
}

} // namespace

// Connects the modality query, its grid, buttons and popup menu to the handlers below. It must run
// before Q_Titulo_Modalidade is first opened, because the title key is only bound by the
// BeforeOpen handler installed here.
void TF_Titulo_Pagar_Detalhe::criaControlesModalidade()
{
    Upd_Titulo_Modalidade = new db::UpdateSQL(this);
    Upd_Titulo_Modalidade->setObjectName(QStringLiteral("Upd_Titulo_Modalidade"));
    Upd_Titulo_Modalidade->InsertSQL().setLines(sqlInsereModalidade());
    Upd_Titulo_Modalidade->ModifySQL().setLines(sqlAlteraModalidade());
    Upd_Titulo_Modalidade->DeleteSQL().setLines(sqlExcluiModalidade());
    Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade->AfterOpen = [this](db::DataSet&) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade->AfterInsert = [this](db::DataSet&) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade->BeforePost = [this](db::DataSet&) { Q_Titulo_ModalidadeBeforePost(); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    // The double click looks at the button's state first, because SpeedButton2Click itself only
    // checks that there is a row to change.
    DBGrid3->OnDblClick = [this](QObject* s) {
        if (SpeedButton2->isEnabled())
            SpeedButton2Click(s);
    };
    PopupMenu3 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu3"), this);
    MenuItem1 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("MenuItem1"), QStringLiteral("Ad&iciona"),
                                                         QKeySequence(Qt::Key_Insert), this));
    MenuItem2 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("MenuItem2"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::Key_Return), this));
    MenuItem3 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("MenuItem3"), QStringLiteral("Excl&ui"),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    MenuItem1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    MenuItem2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    MenuItem3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SetControlPopupMenu(DBGrid3, PopupMenu3);
    // The key is bound at every open, so reabre can close and open this query without setting it.
    // Q_Total_Modalidade gets no such handler here, so the methods below set its parameter
    // themselves before opening it.
    Q_Titulo_Modalidade->BeforeOpen = [this](db::DataSet&) {
        Q_Titulo_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    };
}

// Runs after every open of the rows, also the reopening that follows an add or a change. It
// collects the title's figures in one structure, lets ApuraCarteiraModalidade decide, then applies
// the result to the controls and, if needed, to the title. Opening the rows can therefore write
// the title.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen()
{
    db::Query* m = Q_Titulo_Modalidade;
    for (const char* nome :
         {"valor", "valor_documento", "valor_receita_bruta_acumulada", "valor_honorario", "valor_outras_entidades"})
        campo(m, nome)->SetDisplayFormat(QStringLiteral("##,###,##0.00"));

    SituacaoModalidades s;
    s.valorLiquido = ApuraValorLiquido();
    s.baixadoSemModalidade = ValorBaixadoSemModalidade();
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave());
    // The server's date is taken at midnight, so every opening on the same day binds the same
    // value, whatever the workstation's clock says.
    Q_Baixa->ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    Q_Baixa->Open();
    // Both totals are columns of the row query itself and are read from its current row, so
    // without rows they keep the structure's initial values.
    s.temLinhas = !m->IsEmpty();
    if (s.temLinhas) {
        s.totalLancado = campo(m, "VALOR_TOTAL_LANCADO")->AsFloat();
        s.totalRejeitado = campo(m, "VALOR_TOTAL_REJEITADO")->AsFloat();
    }
    s.tituloAberto = campo(MainTable, "DATA_BAIXA")->IsNull();
    const CarteiraModalidade c = ApuraCarteiraModalidade(s);
    SpeedButton1->SetEnabled(c.adicionaHabilitado);
    // A view-only opening writes nothing, not even the uncovered share.
    if (c.atualizaTitulo && !SomenteVisualizacao()) {
        // A title already being edited or inserted keeps its pending changes; only one at rest has
        // to enter edit before a field is assigned.
        if (!editando(MainTable))
            MainTable->Edit();
        campo(MainTable, "VALOR_CARTEIRA")->SetAsFloat(c.valorCarteira);
        Calcula_Valor_Liquido();
        // Only a title in dsEdit is stored here. One still in dsInsert just carries the new
        // figures until its own first save.
        if (MainTable->State() == db::dsEdit) {
            // A refusal of the title's own rules has shown its message; the opening goes
            // on with the new figures pending in the title, stored by its next save.
            try {
                if (ModoDevolucao())
                    Gravar(MainTable);
                else
                    Grava();
            } catch (const ui::SilentAbort&) {
            }
            // A successful save may end the edit state, so it is resumed here; after a refusal the
            // title is normally still in dsEdit and nothing happens.
            if (MainTable->State() != db::dsEdit)
                MainTable->Edit();
        }
    }
    edtFavorecido->setEnabled(c.favorecidoHabilitado);
    btnFavorecido->SetEnabled(c.favorecidoHabilitado);
}

// Gathers the starting values of a new row in one structure and lets AplicaPadroesNovaModalidade
// write them while the row is still in insert. In the wizard's mode the Insert call in
// SpeedButton1Click leads here before the form is shown.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert()
{
    PadroesNovaModalidade p;
    // The number is drawn from the sequence as soon as the row is begun, so a cancelled insert
    // uses it up and leaves a gap.
    p.id = double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    p.sequencialTitulo = chave();
    // Reopened so the totals come from the rows stored at this moment; the row being inserted is
    // not among them yet.
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    Q_Total_Modalidade->Open();
    std::tie(p.valorTotal, p.valorModalidadeBaixada) = totais(Q_Total_Modalidade);
    p.valorAtualizado = campo(MainTable, "VALOR_ATUALIZADO")->AsFloat();
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT /*PRG #4044*/ tipo_conta FROM TALVO_MAT.FORNECEDOR "
                                   "WHERE codigo_fornecedor = :codigo_fornecedor"));
        q.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(campo(MainTable, "CODIGO_FORNECEDOR")->Value());
        q.Open();
        // A title without a supplier code compares with NULL and finds no row, just like an
        // unknown supplier; the account type then keeps its initial value.
        if (!q.IsEmpty())
            p.tipoContaFornecedor = q.Fields()[0]->Value();
    }
    RegistroDataSet r(*Q_Titulo_Modalidade);
    AplicaPadroesNovaModalidade(r, p);
}

// Builds the context for ValidaModalidadeAntesGravar and turns a refusal into a message and an
// abort. An empty result lets the post go on.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost()
{
    db::Query* m = Q_Titulo_Modalidade;
    ContextoGravacaoModalidade c;
    c.validarCnpjCpf = frame::ValorConfiguracao(QStringLiteral("validar_cnpj_cpf")).toString() == QLatin1String("1");
    // The row form may not have been created; the layout then keeps its default, and further down
    // the callback for the boleto fields stays unset.
    if (F_Titulo_Pagar_Detalhe_Modalidade)
        c.leiautePagfor = F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor;
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    Q_Total_Modalidade->Open();
    std::tie(c.valorTotal, c.valorModalidadeBaixada) = totais(Q_Total_Modalidade);
    // The stored totals still count an edited row with its old amount, so the rules need both this
    // flag and the old value. On an insert there is no old value and it converts to 0.
    c.inserindo = m->State() == db::dsInsert;
    c.valorAntigo = campo(m, "valor")->OldValue().toDouble();
    c.valorLiquido = campo(MainTable, "valor_liquido")->AsFloat();
    c.valor = campo(MainTable, "valor")->AsFloat();
    c.valorAberto = campo(MainTable, "valor_aberto")->AsFloat();
    c.valorAtualizado = campo(MainTable, "valor_atualizado")->AsFloat();
    if (F_Titulo_Pagar_Detalhe_Modalidade)
        c.copiaCamposBoleto = [this] { F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true); };
    RegistroDataSet r(*m);
    const ResultadoModalidade recusa = ValidaModalidadeAntesGravar(r, c);
    if (!recusa)
        return;
    // The message has to come first, since ui::Abort ends the post without showing anything.
    ui::MessageDlg(recusa->mensagem, recusa->erro ? ui::mtError : ui::mtWarning, {ui::mbOK});
    ui::Abort();
}

namespace {

// The close is needed: opening a query that is already open would keep the old rows.
void reabre(db::Query* q)
{
    q->Close();
    q->Open();
}

} // namespace

// The title is stored before a row refers to it: in the wizard's mode by its plain
// post, otherwise by the framework's save; it goes on in edit.
void TF_Titulo_Pagar_Detalhe::gravaTituloParaModalidade()
{
    if (ModoDevolucao()) {
        Gravar(MainTable);
        return;
    }
    // The qualified name calls the base class's save directly, without going through an override
    // in this class.
    TF_DetailGrid2::Grava();
    if (!editando(MainTable))
        MainTable->Edit();
}

// The rows are reopened before the totals, because their AfterOpen can store the title.
void TF_Titulo_Pagar_Detalhe::reabreModalidades()
{
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    reabre(Q_Titulo_Modalidade);
    reabre(Q_Total_Modalidade);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(QObject*)
{
    if (SpeedButton1->isEnabled() && editando(MainTable)) {
        // The title goes first so that the new row has a stored title to refer to through chave().
        gravaTituloParaModalidade();
        if (ModoDevolucao()) {
            Q_Titulo_Modalidade->Insert();
            F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
        } else {
            F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
        }
    }
    // Editing resumes here whether or not a row was added, before the rows are read again.
    if (!editando(MainTable))
        MainTable->Edit();
    reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(QObject*)
{
    if (Q_Titulo_Modalidade->IsEmpty())
        return;
    // Only a title never stored needs saving before its row is changed; one in dsEdit already
    // exists in the database.
    if (MainTable->State() == db::dsInsert) {
        gravaTituloParaModalidade();
        if (!editando(MainTable))
            MainTable->Edit();
    }
    if (ModoDevolucao()) {
        // The row may already be in edit, so Edit is only called when it is not.
        if (!editando(Q_Titulo_Modalidade))
            Q_Titulo_Modalidade->Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    }
    reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(QObject*)
{
    if (!SpeedButton3->isEnabled() || Q_Titulo_Modalidade->IsEmpty())
        return;
    if (ModoDevolucao()) {
        // Applied in the wizard's transaction, which the wizard finishes.
        Q_Titulo_Modalidade->Delete();
        // ApplyUpdates sends the deletion to the database and CommitUpdates then clears it from
        // the cache, so it is not sent again. Neither one ends the transaction.
        Q_Titulo_Modalidade->ApplyUpdates();
        Q_Titulo_Modalidade->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
        // The reopening also runs AfterOpen, which works out the uncovered share again without the
        // deleted row.
        reabre(Q_Titulo_Modalidade);
    }
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    reabre(Q_Total_Modalidade);
}

} // namespace talvo::finance::payables
