// The title editor's instructions, observations and comments pages, and the title read
// again after an instruction.

#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "finance/receivables/titles/RegrasPaginas.h"
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::finance {

using namespace paginas_titulo;

// Counts the title's instructions whose collection instruction carries the given code in
// CAMPO_MODIFICACAO, and answers true for one or more. Only the argument is put in upper case, so
// the stored code must be in upper case to match. With the title list closed the answer is false,
// which locks nothing.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucaoCampo(const QString& campo)
{
    const db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!t.Active())
        return false;
    return le({QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC"),
               QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
               QStringLiteral("   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
               QStringLiteral("   AND IC.CAMPO_MODIFICACAO = :CAMPO")},
              {{QStringLiteral("SEQUENCIAL"), t.FieldByName(QStringLiteral("CHAVE"))->Value()},
               {QStringLiteral("CAMPO"), campo.toUpper()}})
               .toInt()
        > 0;
}

// Code L among the instructions closes the company and place field, and code T closes the discount
// and its date. Each switch is computed afresh, so the same call also reopens a field once the
// last instruction with its code is gone.
void TF_Titulo_Receber_Novo_Detalhe::TravaPorInstrucoes()
{
    HabilitaEmpresaLocal(!PossuiInstrucaoCampo(QStringLiteral("L")));
    HabilitaDesconto(!PossuiInstrucaoCampo(QStringLiteral("T")));
    // The instruction handlers can leave the title posted, and the pages need it back in edit
    // state before the user types again.
    if (!editando())
        titulos_->Q_Titulo_Receber->Edit();
}

// Binds the key of the current title and reads its instructions again. The query is closed first
// so that the new key takes effect on Open and no rows of a previous title stay on the grid.
void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes()
{
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_Instrucao->Open();
    Q_Instrucao->FieldByName(QStringLiteral("DATA"))->SetDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
}

// Stores pending changes of the title before the instruction form opens, so that the instruction
// starts from the stored row. Grava may leave the title out of edit state, hence the return to
// Edit.
void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (editando() && frame::RegistroAlterado(&t)) {
        Grava();
        if (!editando())
            t.Edit();
    }
    if (!Q_Instrucao->Active())
        AbreInstrucoes();
    // The callback is assigned before the form gets the query, so a commit made during the call
    // already finds it. It captures this editor, and the add, change and delete buttons each
    // assign it again before use.
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    // Read after the form call, so it sees the amount AtualizaTituloAposInstrucao copied in if the
    // callback ran. Zero marks the title as fully abated: 500 due less an abatement of 500 sets
    // the flag, 500 less 200 does not.
    if (t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat() == 0)
        gerou_abatimento_integral = 1;
    TravaPorInstrucoes();
}

// Differs from adding in that a title under edit is saved without first asking whether anything
// changed. The form then works on the current row of Q_Instrucao, and the title ends in edit state
// whether or not the reread took place.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (editando()) {
        Grava();
        if (!editando())
            t.Edit();
    }
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    if (!editando())
        t.Edit();
}

// Deleting needs leave from two sources, read in one row: the employee's own
// PERMITE_EXCLUIR_INSTRUCOES and the package's answer for this instruction code. The title is not
// saved first, unlike when adding or changing.
void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(QObject*)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT F.PERMITE_EXCLUIR_INSTRUCOES,"),
                      QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) PERMISSAO_USUARIO"),
                      QStringLiteral("  FROM TALVO_RH.FUNCIONARIO F WHERE F.USERNAME = :USUARIO")});
    q.ParamByName(QStringLiteral("CODIGO"))->SetValue(Q_Instrucao->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value());
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed());
    q.Open();
    // A filled result is a refusal carrying the text to show; an empty one lets the deletion go
    // on. When no employee row matches the user, both permissions go in as null and the rule
    // decides on that.
    if (const auto r = RecusaExcluirInstrucaoUsuario(
            q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES"))->Value(),
            q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->Value(), frame::UsuarioBanco())) {
        ui::MessageDlg(r->texto, ui::mtInformation, {ui::mbOK});
        return;
    }
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    // The deleted instruction may have been the last with code L or T. If the count for T falls
    // from 1 to 0, the discount fields open again here.
    TravaPorInstrucoes();
}

// Shows the whole observation of the current instruction for reading only. The window shares the
// grid's data source, so it follows the row that was double-clicked, and it is a local object that
// ends with this call. An empty list or a blank observation opens nothing.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(QObject*)
{
    if (Q_Instrucao->IsEmpty() || Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO"))->AsString().isEmpty())
        return;
    TF_Titulo_Receber_Novo_Observacao_Instrucao observacao(this, DSQ_Instrucao_Titulo);
    observacao.DBMemo1->SetReadOnly(true);
    observacao.ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_observacaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    // A title still being inserted has no stored row for the observation to belong to, so it is
    // saved first and put back in edit. In other states the observation is added without saving
    // the title.
    if (t.State() == db::dsInsert) {
        Grava();
        t.Edit();
    }
    Q_Observacao->Append();
    DBGrid3->setFocus(Qt::OtherFocusReason);
}

// On an empty list no edit starts, but the focus still moves to the grid.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_observacaoClick(QObject*)
{
    if (!Q_Observacao->IsEmpty())
        Q_Observacao->Edit();
    DBGrid3->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_observacaoClick(QObject*)
{
    if (Q_Observacao->IsEmpty())
        return;
    // Delete only takes the row out of the cached set; ApplyUpdates sends that to the database and
    // CommitUpdates then clears the pending change. The order matters, since clearing first would
    // leave nothing to send.
    Q_Observacao->Delete();
    Q_Observacao->ApplyUpdates();
    Q_Observacao->CommitUpdates();
}

// Closes before binding the key, so that Open brings the comments of the title now current.
void TF_Titulo_Receber_Novo_Detalhe::AbreComentarios()
{
    Q_Comentario->Close();
    Q_Comentario->ParamByName(QStringLiteral("SEQUENCIAL"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_Comentario->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_comentarioClick(QObject*)
{
    // The form appends through this query, so it must be open; a query already open is kept, with
    // its position.
    if (!Q_Comentario->Active())
        AbreComentarios();
    F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_comentarioClick(QObject*)
{
    if (Q_Comentario->IsEmpty())
        return;
    // Only the user who wrote the comment may change it, so the author's name in the row is set
    // against the connected user.
    if (!PodeAlterarComentario(Q_Comentario->FieldByName(QStringLiteral("USUARIO"))->AsString(), frame::UsuarioBanco())) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação "
                                                   "poderá altera-lo!"),
                                    QStringLiteral("Mensagem do Sistema"), ui::MB_OK);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

// The right to delete comes from the sales parameters for the title's company and the connected
// user, read at each click so that a changed parameter counts at once.
void TF_Titulo_Receber_Novo_Detalhe::b_del_comentarioClick(QObject*)
{
    if (Q_Comentario->IsEmpty())
        return;
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    QParametroVenda->ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco());
    QParametroVenda->Open();
    const bool vazio = QParametroVenda->IsEmpty();
    // The rule weighs the leave to delete one's own comments, the leave to delete those of others,
    // whether this user is the author, and whether the parameter row names a user. Without a
    // parameter row the test stops at vazio, so no field is read and the deletion is refused.
    const bool pode = !vazio
        && PodeExcluirComentario(QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR"))->AsInteger(),
                                 QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR"))->AsInteger(),
                                 Q_Comentario->FieldByName(QStringLiteral("USUARIO"))->AsString() == frame::UsuarioBanco(),
                                 !QParametroVenda->FieldByName(QStringLiteral("USUARIO"))->IsNull());
    if (!pode) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os "
                                                   "parametros de \"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                                    QStringLiteral("Mensagem do Sistema"), ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true, 0);
}

// ---- title refresh after an instruction ----

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloAposInstrucao(int)
{
    db::Query* t = titulos_->Q_Titulo_Receber;
    db::UpdateSQL* upd = t->UpdateObject();
    // The text is copied before it is replaced, because the guard below puts it back from this
    // copy. Like antes and depois, it must be declared before the guard, which holds references to
    // them.
    const QString modifica = upd->ModifySQL().Text();
    // The stored row only comes into the list's cache: nothing is written and the
    // record rules, which guard what the user types, do not run.
    upd->ModifySQL().SetText(QStringLiteral("/* recarga do título: nada a gravar */"));
    auto antes = std::move(t->BeforePost);
    auto depois = std::move(t->AfterPost);
    // A moved-from handler is not sure to be empty, so both are cleared explicitly.
    t->BeforePost = nullptr;
    t->AfterPost = nullptr;
    // Its destructor runs on the normal end, on the early return and on an exception, so the list
    // never keeps the empty update text or loses its handlers. They return before Edit, which
    // leaves the title ready for typing. A destructor must not let an exception out, hence the
    // guarded call.
    struct Devolve {
        db::Query* t;
        db::UpdateSQL* upd;
        const QString& modifica;
        db::DataSet::NotifyEvent& antes;
        db::DataSet::NotifyEvent& depois;
        ~Devolve()
        {
            upd->ModifySQL().SetText(modifica);
            t->BeforePost = std::move(antes);
            t->AfterPost = std::move(depois);
            if (t->Active() && t->State() != db::dsEdit && t->State() != db::dsInsert)
                ui::guarded([this] { t->Edit(); });
        }
    } devolve{t, upd, modifica, antes, depois};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The outer joins keep the title when it has no bank, account or charge kind; plain joins
    // would return no row for it. The aliases give the joined names the field names looked up in
    // the list.
    q.SQL().setLines({QStringLiteral(" SELECT /*PRG #4050*/ "),
                      QStringLiteral("       Titulo_Receber.*,  "),
                      QStringLiteral("       B.NOME NOME_BANCO, "),
                      QStringLiteral("       CC.NUMERO_CONTA, "),
                      QStringLiteral("       CC.NOME NOME_CONTA_CORRENTE, "),
                      QStringLiteral("       BC.NOME NOME_BANCO_CORRESPONDENTE, "),
                      QStringLiteral("       CCC.NUMERO_CONTA NUMERO_CONTA_CORRES,  "),
                      QStringLiteral("       CCC.NOME NOME_CONTA_CORRES, "),
                      QStringLiteral("       ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, "),
                      QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:sequencial) VALOR_ATUALIZADO "),
                      QStringLiteral("  FROM TALVO_FIN.Titulo_Receber, TALVO_FIN.BANCO B, TALVO_FIN.ESPECIE_COBRANCA,"),
                      QStringLiteral("       TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.BANCO BC, TALVO_FIN.CONTA_CORRENTE CCC"),
                      QStringLiteral(" WHERE B.CODIGO_BANCO(+) = Titulo_Receber.CODIGO_BANCO"),
                      QStringLiteral("   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = Titulo_Receber.ID_ESPECIE_COBRANCA"),
                      QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = Titulo_Receber.SEQUENCIAL_CONTA_CORRENTE"),
                      QStringLiteral("   AND BC.CODIGO_BANCO(+) = Titulo_Receber.BANCO_CORRESPONDENTE"),
                      QStringLiteral("   AND CCC.SEQUENCIAL_CONTA_CORRENTE(+) = Titulo_Receber.SEQ_CONTA_CORRESPONDENTE"),
                      QStringLiteral("   AND Titulo_Receber.sequencial_titulo_receber = :sequencial")});
    q.ParamByName(QStringLiteral("sequencial"))->SetValue(t->FieldByName(QStringLiteral("CHAVE"))->Value());
    q.Open();
    // The title may no longer exist in the database; the list row then keeps its values and the
    // guard still restores everything.
    if (q.IsEmpty())
        return;
    if (t->State() != db::dsEdit && t->State() != db::dsInsert)
        t->Edit();
    // Columns are matched by name. Those the list lacks are skipped, and list fields the query
    // does not return keep their present value.
    for (int i = 0; i < q.FieldCount(); ++i)
        if (db::Field* f = t->FindField(q.Fields()[i]->FieldName()))
            f->SetValue(q.Fields()[i]->Value());
    // Post moves the values into the cache, ApplyUpdates runs the replaced text, and CommitUpdates
    // marks the row as unchanged, so a later save does not take the reread values for edits by the
    // user.
    t->Post();
    t->ApplyUpdates();
    t->CommitUpdates();
}

} // namespace talvo::finance
