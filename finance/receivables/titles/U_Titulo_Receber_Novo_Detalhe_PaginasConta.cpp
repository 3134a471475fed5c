// The title editor's current account: the bank and account searches and the checks of
// the account the title is kept in.

#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::finance {

using namespace paginas_titulo;

namespace {

// The company filter of accounts, on the given column of the row.
const char* const kFiltroEmpresa =
    "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F"
    "        WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

} // namespace

// Keeps the bank code held when the field is entered, so that DBEdit27Exit can tell a real change
// from merely passing through. OldCodBanco and NewCodBanco serve only this pair of handlers;
// ValidaContaCorrente compares its own old_banco and new_banco.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(QObject*)
{
    OldCodBanco = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
}

// On leaving the bank field, refreshes the bank name and, where the configuration asks for it,
// proposes the account registered on the bank's own row. Outside edit mode, or with no bank, only
// NewCodBanco changes.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant banco = t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    NewCodBanco = banco.isNull() ? 0 : banco.toDouble();
    if (!editando() || banco.isNull())
        return;
    nomeDaTabela("NOME_BANCO", QStringLiteral("SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO"), banco);
    // The proposal needs the setting to be 1 and a different bank. Entering with 10 and leaving
    // with 10 keeps the account already chosen; leaving with 20 looks up the account of bank 20. A
    // setting that is not a number converts to 0 and turns the proposal off.
    if (frame::ValorConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    QStringList sql = {QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA"),
                       QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.BANCO B"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                       QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO")};
    // kFiltroEmpresa starts with AND and names the alias C, so it must follow a WHERE condition in
    // a query that calls CONTA_CORRENTE C. It also brings in the EMPRESA parameter, which is why
    // the same test guards the binding below.
    if (nUtilizaEmpresaLocal == 1)
        sql << QString::fromLatin1(kFiltroEmpresa);
    q.SQL().setLines(sql);
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
    if (nUtilizaEmpresaLocal == 1)
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    // When the bank has no registered account, or that account has no number, the title keeps the
    // account it had. The account name is not written here; ValidaContaCorrente fills it once it
    // accepts the pair.
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("NUMERO_CONTA"))->IsNull()) {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Value());
        t.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetValue(q.FieldByName(QStringLiteral("NUMERO_CONTA"))->Value());
    }
}

// Opens the search window over the accounts of the title's bank and returns the chosen row's value
// from column colunaRetorno, or null when nothing was chosen, which both callers test for. Nothing
// is written to the title here.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    framework::TF_PesquisaGlobal janela(this);
    QStringList sql = {QStringLiteral("SELECT /*PRG #6025*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\","),
                       QStringLiteral("       A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\""),
                       QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A, TALVO_FIN.BANCO B"),
                       QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                       QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"),
                       QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"),
                       QStringLiteral("   AND C.NOME LIKE :WORDSEARCH")};
    if (nUtilizaEmpresaLocal == 1)
        sql << QString::fromLatin1(kFiltroEmpresa);
    janela.Query->SQL().setLines(sql);
    janela.Query->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    if (nUtilizaEmpresaLocal == 1)
        janela.Query->ParamByName(QStringLiteral("EMPRESA"))
            ->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
    // Columns count from 1 in the order of the SELECT: 5 is "ID", the SEQUENCIAL_CONTA_CORRENTE
    // the callers store. Adding or moving a column means changing the number they pass.
    janela.ResultField = colunaRetorno;
    janela.WordSearch = true;
    return janela.Open();
}

// Lets the user choose the account from the search, then derives number and name from the chosen
// key, so the three fields describe the same account. A cancelled search leaves the title
// untouched and does not put it in edit mode.
void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(QObject*)
{
    DBEdit17->setFocus(Qt::OtherFocusReason);
    const QVariant r = pesquisaContaCorrente(5);
    if (r.isNull())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        t.Edit();
    t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(r);
    t.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), r));
    t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), r));
    // The focus is now in DBEdit17, whose exit handler will run later. Clearing the flag last,
    // after the number is written, keeps that handler from resolving the number again and
    // reopening the search when several accounts share it.
    PesquisarConta = false;
}

// Marks the number as needing a lookup on exit. Changes shown outside edit mode, such as moving to
// another title, are not marked.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(QObject*)
{
    if (editando())
        PesquisarConta = true;
}

// Turns a typed account number into its key and name. It works only when PesquisarConta is set, by
// typing or by a refusal in ValidaContaCorrente.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(QObject*)
{
    if (!PesquisarConta)
        return;
    // Cleared before the work starts, so that leaving the field again without a new change does
    // not repeat the lookup or its message.
    PesquisarConta = false;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    // An erased number takes its key and name with it; otherwise the title would still point to
    // the old account.
    if (t.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString().isEmpty()) {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Clear();
        t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->Clear();
        return;
    }
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        QStringList sql = {QStringLiteral("SELECT /*PRG #4050*/ COUNT(1) QTDE"),
                           QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A"),
                           QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                           QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"),
                           QStringLiteral("   AND C.NUMERO_CONTA IN (:CONTA)")};
        if (nUtilizaEmpresaLocal == 1)
            sql << QString::fromLatin1(kFiltroEmpresa);
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
        q.ParamByName(QStringLiteral("CONTA"))->SetAsString(t.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString());
        if (nUtilizaEmpresaLocal == 1)
            q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
        q.Open();
        // The count covers the title's bank and, when enabled, its company. With 0 or 1 matches
        // the number is looked up directly; from 2 on it does not identify an account and the user
        // has to choose.
        if (q.Fields()[0]->AsInteger() < 2) {
            const QVariant numero = t.FieldByName(QStringLiteral("NUMERO_CONTA"))->Value();
            t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
                QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QString(), numero));
            t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
                QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("NUMERO_CONTA"), QString(), numero));
            return;
        }
        ui::MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente "
                                      "desejada na pesquisa a seguir!"),
                       ui::mtWarning, {ui::mbOK});
        const QVariant r = pesquisaContaCorrente(5);
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(r);
        // A cancelled search returns null, so the assignment above has already emptied the key;
        // number and name are emptied too, leaving no ambiguous number behind.
        if (r.isNull()) {
            t.FieldByName(QStringLiteral("NUMERO_CONTA"))->Clear();
            t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->Clear();
        }
    } catch (const ui::SilentAbort&) {
        // A silent abort must reach the caller to stop the action under way, so it has to be
        // caught ahead of the general handler, which would absorb it.
        throw;
    } catch (...) {
        // Any other failure leaves the title with no account rather than a partly resolved one.
        LimpaContaTitulo();
    }
}

// Empties the key, number and name together. The fields of the corresponding account stay as they
// are; ValidaContaCorrente clears those when it finds no number.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaTitulo()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        t.FieldByName(QString::fromLatin1(c))->Clear();
}

// Checks the title's account against its bank and company, and replaces an account that has a
// linked one by that linked account. A refusal shows a message and leaves through Abort, so
// returning normally means the title was not refused.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    new_banco = f("CODIGO_BANCO")->AsFloat();
    new_conta = f("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    // Its destructor runs on every way out, Abort included, and records the codes as they stand at
    // that moment, not as they were on entry. After a swap the old values are therefore those of
    // the linked account, so the next call sees no change and does not process the title again.
    struct Lembra {
        TF_Titulo_Receber_Novo_Detalhe& e;
        db::Query& t;
        ~Lembra()
        {
            e.old_banco = t.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
            e.old_conta = t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
        }
    } lembra{*this, t};
    // A title with DATA_BAIXA filled is not checked, but its codes are still remembered by lembra.
    if (!f("DATA_BAIXA")->IsNull())
        return;
    // Each refusal ends in Abort, and the code after the calls relies on not being reached. The
    // number stays while its key is cleared, and PesquisarConta makes DBEdit17Exit resolve it
    // again. Only an error clears the account name; a warning keeps it.
    auto recusa = [&](const QString& m, ui::MsgDlgType tipo) {
        PesquisarConta = true;
        ui::MessageDlg(m, tipo, {ui::mbOK});
        f("SEQUENCIAL_CONTA_CORRENTE")->Clear();
        if (tipo == ui::mtError)
            f("NOME_CONTA_CORRENTE")->Clear();
        if (DBEdit17->isVisible())
            DBEdit17->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    };
    // A change of bank alone also counts, since the query tests the pair: account 7 kept while the
    // bank goes from 10 to 20 finds no row and is refused.
    if (!f("NUMERO_CONTA")->IsNull() && (old_conta != new_conta || old_banco != new_banco)) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // The outer joins on cc and ac keep the row of an account with no linked account. With
        // plain joins such an account would give an empty result and be refused as invalid.
        q.SQL().setLines({QStringLiteral("select /*PRG #4049*/ c.nome, c.sequencial_conta_corrente, c.numero_conta, a.codigo_banco,"),
                          QStringLiteral("       b.banco_correspondente correspondente, c.seq_conta_correspondente,"),
                          QStringLiteral("       cc.numero_conta nro_correspondente, ac.codigo_banco banco_correspondente, c.codigo_empresa"),
                          QStringLiteral("  from talvo_fin.conta_corrente c, talvo_fin.agencia a, talvo_fin.banco b,"),
                          QStringLiteral("       talvo_fin.conta_corrente cc, talvo_fin.agencia ac"),
                          QStringLiteral(" where a.sequencial_agencia = c.sequencial_agencia"),
                          QStringLiteral("   and b.codigo_banco = a.codigo_banco"),
                          QStringLiteral("   and cc.sequencial_conta_corrente(+) = c.seq_conta_correspondente"),
                          QStringLiteral("   and ac.sequencial_agencia(+) = cc.sequencial_agencia"),
                          QStringLiteral("   and c.sequencial_conta_corrente = :sequencial_conta_corrente"),
                          QStringLiteral("   and a.codigo_banco = :codigo_banco")});
        q.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetValue(f("SEQUENCIAL_CONTA_CORRENTE")->Value());
        q.ParamByName(QStringLiteral("codigo_banco"))->SetValue(f("CODIGO_BANCO")->Value());
        q.Open();
        if (q.IsEmpty())
            recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"), ui::mtError);
        if (nUtilizaEmpresaLocal == 1
            && f("CODIGO_EMPRESA_LOCAL")->AsFloat() != q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())
            recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), ui::mtError);
        f("NOME_CONTA_CORRENTE")->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
        const db::Field* ligada = q.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
        // The swap needs the bank's flag at 1 and a link that is neither null nor 0; a 0 counts as
        // no link.
        if (q.FieldByName(QStringLiteral("CORRESPONDENTE"))->AsInteger() == 1 && !ligada->IsNull() && ligada->AsFloat() != 0) {
            // The typed values are copied first, because the assignments below overwrite the same
            // fields. Typed account 7 of bank 10, linked to account 9 of bank 20, ends with 9 and
            // 20 as the title's account and bank, and 7 and 10 in SEQ_CONTA_CORRESPONDENTE and
            // BANCO_CORRESPONDENTE.
            const QVariant digitada = f("SEQUENCIAL_CONTA_CORRENTE")->Value();
            const QVariant bancoDigitado = f("CODIGO_BANCO")->Value();
            const QVariant numeroDigitado = f("NUMERO_CONTA")->Value();
            const QVariant nomeBanco = le({QStringLiteral("SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO")},
                                          {{QStringLiteral("CODIGO"), bancoDigitado}});
            const QVariant numeroLigado = q.FieldByName(QStringLiteral("NRO_CORRESPONDENTE"))->Value();
            auto nomePorNumero = [](const QVariant& numero) {
                return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                               QStringLiteral("NUMERO_CONTA"), QString(), numero);
            };
            f("SEQUENCIAL_CONTA_CORRENTE")->SetValue(ligada->Value());
            f("CODIGO_BANCO")->SetValue(q.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->Value());
            f("NUMERO_CONTA")->SetValue(numeroLigado);
            f("NOME_CONTA_CORRENTE")->SetValue(nomePorNumero(numeroLigado));
            f("NOME_BANCO_CORRESPONDENTE")->SetValue(nomeBanco);
            f("NOME_CONTA_CORRES")->SetValue(nomePorNumero(numeroDigitado));
            f("SEQ_CONTA_CORRESPONDENTE")->SetValue(digitada);
            f("BANCO_CORRESPONDENTE")->SetValue(bancoDigitado);
            f("NUMERO_CONTA_CORRES")->SetValue(numeroDigitado);
        } else {
            f("SEQ_CONTA_CORRESPONDENTE")->Clear();
            f("BANCO_CORRESPONDENTE")->Clear();
        }
    } else if (old_conta != new_conta && !f("BANCO_CORRESPONDENTE")->IsNull()) {
        const QVariant ativa = le({QStringLiteral("Select /*PRG #4049*/ ativa from talvo_fin.conta_corrente "),
                                   QStringLiteral(" where sequencial_conta_corrente = :sequencial_conta_corrente")},
                                  {{QStringLiteral("sequencial_conta_corrente"), f("SEQUENCIAL_CONTA_CORRENTE")->Value()}});
        // Accounts are flagged 1/0 here and "S"/"N" elsewhere: both refusals count.
        const QString a = ativa.toString().trimmed().toUpper();
        if (a == QLatin1String("N") || a == QLatin1String("0"))
            recusa(QStringLiteral("Número da conta inválido! Verifique!"), ui::mtWarning);
    }
    // Without a number nothing of the account may remain, so the corresponding account's fields
    // are emptied along with the title's own.
    if (f("NUMERO_CONTA")->IsNull())
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                              "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
            f(c)->Clear();
}

} // namespace talvo::finance
