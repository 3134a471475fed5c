// The header fields of the payable title editor and its favoured party: look-ups,
// exit rules and the gates on companies, species and suppliers.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarValores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// Shorthand for reaching a record field by its column name. The names passed here are plain ASCII
// column names, so Latin-1 conversion loses nothing.
db::Field* campo(db::Query* t, const char* nome)
{
    return t->FieldByName(QString::fromLatin1(nome));
}

// A code of the record as it enters a search text: a number, never typed text.
QString numero(db::Field* f)
{
    // The cast to an integer matters: QString::number on a double keeps six significant digits, so
    // code 1234567 would enter the SQL as 1.23457e+06. Cast first, it enters as 1234567, and a
    // fraction would be cut off.
    return QString::number(qlonglong(f->AsFloat()));
}

// Whether an edit holds text; the rules of a code field act only then.
bool preenchido(const QLineEdit* e)
{
    // Text made only of blanks counts as empty, so a rule guarded by this test does not run on it.
    return !e->text().trimmed().isEmpty();
}

} // namespace

// Gate shared by the exit rules of both company fields. It returns quietly when
// empresas_permitidas holds the code and throws otherwise, so the caller's later steps, such as
// filling in the company name, do not run for a refused company.
void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(double codigoEmpresa, QWidget* controle)
{
    const QVariant permitida = valorConsulta(
        QStringLiteral("select * from talvo.empresas_permitidas where codigo_empresa = :codigo_empresa"),
        {{QStringLiteral("codigo_empresa"), codigoEmpresa}});
    if (permitida.isValid())
        return;
    // Focus goes back to the field only when it can take it; the exception below is thrown in
    // either case. A null control is accepted and just skips the focus step.
    if (controle && controle->isEnabled() && controle->isVisible())
        controle->setFocus(Qt::OtherFocusReason);
    throw std::runtime_error("Empresa não permitida!");
}

// Looks for a collection company fixed for the current database user within the title's company.
// When there is one, it is written to the record and its field is locked; when there is none, the
// field is left open for typing. DBEdit20Exit calls this after each accepted company, because the
// answer depends on CODIGO_EMPRESA.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario()
{
    db::Query* t = MainTable;
    // Only titles with ORIGEM 'M' are handled. For others neither the values nor the enabled state
    // of DBEdit13 and B_Local change here.
    if (!t || !t->Active() || campo(t, "ORIGEM")->AsString() != QLatin1String("M"))
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral(
        "SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social FROM talvo_fin.parametro_local_cobranca p, "
        "talvo_fis.empresa e WHERE p.codigo_empresa_local = e.codigo_empresa AND p.codigo_empresa = :codigo_empresa "
        "AND upper(p.usuario) = upper(USER)"));
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(campo(t, "CODIGO_EMPRESA")->Value());
    q.Open();
    // No fixed company for this user: the field and its button are opened again, since an earlier
    // call for another company may have locked them.
    if (q.IsEmpty()) {
        DBEdit13->setEnabled(true);
        dataaware::showReadOnlyLook(DBEdit13, false);
        B_Local->SetEnabled(true);
        return;
    }
    // A new title takes the fixed company even over a value already present. A title being edited
    // takes it only when its code is 0, so a stored company such as 7 is kept although the field
    // is locked below.
    if (editando(t)
        && (t->State() == db::dsInsert || campo(t, "CODIGO_EMPRESA_LOCAL")->AsFloat() == 0)) {
        // Fields are read by position: 0 is codigo_empresa_local and 1 is razao_social. Changing
        // the column order of the SELECT would swap code and name.
        campo(t, "CODIGO_EMPRESA_LOCAL")->SetValue(q.Fields()[0]->Value());
        campo(t, "RAZAO_SOCIAL_LOCAL")->SetValue(q.Fields()[1]->Value());
    }
    DBEdit13->setEnabled(false);
    dataaware::showReadOnlyLook(DBEdit13, true);
    B_Local->SetEnabled(false);
}

// Exit rule of the title's company. The order counts: permission first, because it throws, then
// the user's fixed collection company, then the name shown beside the code.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || !preenchido(DBEdit20))
        return;
    ValidaEmpresaPermitida(campo(t, "CODIGO_EMPRESA")->AsFloat(), DBEdit20);
    AplicaLocalCobrancaUsuario();
    campo(t, "RAZAO_SOCIAL_EMPRESA")
        ->SetAsString(buscaCampo(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                 QStringLiteral("Codigo_Empresa"), campo(t, "CODIGO_EMPRESA")->Value())
                          .toString());
}

// Exit rule of the collection company, with the same permission gate as the title's company. It
// does not call AplicaLocalCobrancaUsuario, so a company typed here is not replaced.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || !preenchido(DBEdit13))
        return;
    ValidaEmpresaPermitida(campo(t, "CODIGO_EMPRESA_LOCAL")->AsFloat(), DBEdit13);
    campo(t, "RAZAO_SOCIAL_LOCAL")
        ->SetAsString(buscaCampo(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                 QStringLiteral("Codigo_Empresa"), campo(t, "CODIGO_EMPRESA_LOCAL")->Value())
                          .toString());
}

// Exit rule of the title's species. One look-up both fetches the description and tests the user's
// right to the species, so an unknown code and a forbidden one give the same message. There is no
// test for blank text here, unlike most code fields in this file: a blank code goes through the
// look-up as well.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    // The table is passed with its alias E because the extra condition is a correlated subquery
    // that refers to it. The user name goes into the text as a literal, so it is upper-cased and
    // its quotes are doubled: o'neil becomes O''NEIL. B_EspecieClick filters by the same
    // condition, and the two must stay in step or the search would offer species that are refused
    // here.
    const QString descricao =
        frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_TITULO E"), QStringLiteral("Descricao"),
                                QStringLiteral("E.Codigo_Especie"),
                                QStringLiteral("exists (select 1 from talvo_fin.especie_titulo_usuario eu where "
                                               "eu.id_especie_titulo = e.sequencial_especie_titulo and eu.usuario = '%1')")
                                    .arg(frame::UsuarioBanco().trimmed().toUpper().replace(u'\'', QLatin1String("''"))),
                                campo(t, "CODIGO_ESPECIE")->Value())
            .toString();
    if (descricao.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       ui::mtInformation, {ui::mbOK});
        // Both the edit and the record are emptied before the abort, so the refused code cannot
        // stay behind and be saved.
        DBEdit15->clear();
        campo(t, "CODIGO_ESPECIE")->Clear();
        campo(t, "DESCRICAO_ESPECIE_TITULO")->Clear();
        ui::Abort();
    }
    campo(t, "DESCRICAO_ESPECIE_TITULO")->SetAsString(descricao);
}

// Exit rule of the title number, which is cleaned by LimpaNumeroTitulo before it is stored. A
// blank number is not skipped: the cleaned text replaces whatever the record held.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(QObject*)
{
    db::Query* t = MainTable;
    const QString limpo = LimpaNumeroTitulo(DBEdit1->text());
    if (!editando(t)) {
        // Outside an edit nothing reaches the record; the edit shows it cleaned.
        DBEdit1->setText(limpo);
        return;
    }
    campo(t, "NUMERO_TITULO")->SetAsString(limpo);
}

// Exit rule of the supplier: copies name, tax number and person type into the title, then applies
// two gates, an inactive entity and a blocked supplier. Either one shows its message and aborts.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || !preenchido(DBEdit2))
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Two different values are called situacao here. In the WHERE it is the table's column, since
    // Oracle does not see select aliases there, while the SITUACAO field read further down is the
    // result of the SITUACAO_FORNECEDOR function. That is how a row with column 'A' can still
    // answer 'B'.
    q.SQL().Add(QStringLiteral(
        "SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, TALVO_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) "
        "situacao, tipo_pessoa, id_entidade FROM talvo_mat.fornecedor WHERE codigo_fornecedor = :codigo_fornecedor "
        "and situacao = 'A'"));
    q.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(campo(t, "CODIGO_FORNECEDOR")->Value());
    q.Open();
    // A code with no active supplier is not refused at this point: the name is emptied and the
    // exit goes on without a message.
    if (q.IsEmpty()) {
        campo(t, "RAZAO_SOCIAL_FORNECEDOR")->Clear();
        return;
    }
    campo(t, "RAZAO_SOCIAL_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
    campo(t, "CGC_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("CGC"))->Value());
    campo(t, "TIPO_PESSOA_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("TIPO_PESSOA"))->Value());
    db::Field* entidade = q.FieldByName(QStringLiteral("ID_ENTIDADE"));
    // A supplier without an entity skips this gate. With one, an answer of 0 from EntidadeAtiva
    // stops the exit before the blocked test is reached.
    if (!entidade->IsNull() && frame::EntidadeAtiva(entidade->AsFloat()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                      "de Entidades! "),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    if (q.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("B")) {
        ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       QStringLiteral("Fornecedor bloqueado"), ui::MB_OK | ui::MB_ICONWARNING);
        DBEdit2->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
}

// Fills in the bank's name for the code typed; it only looks up and refuses nothing.
void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || !preenchido(DBEdit10))
        return;
    campo(t, "NOME_BANCO")
        ->SetAsString(buscaCampo(QStringLiteral("TALVO_FIN.Banco"), QStringLiteral("Nome"),
                                 QStringLiteral("Codigo_Banco"), campo(t, "CODIGO_BANCO")->Value())
                          .toString());
}

// Proposes the original due date as the due date. It acts only while the due date is empty and its
// edit is enabled, so a date already entered is never overwritten.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || !DBDateEdit3->isEnabled() || !campo(t, "DATA_VENCIMENTO")->IsNull())
        return;
    if (!campo(t, "DATA_VENCIMENTO_ORIGINAL")->IsNull())
        campo(t, "DATA_VENCIMENTO")->SetValue(campo(t, "DATA_VENCIMENTO_ORIGINAL")->Value());
}

// Exit rule of the due date. A missing date is refused with an abort, even outside an edit. A
// discount limit later than the due date is only reported and cleared, and the exit goes on.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(QObject*)
{
    db::Query* t = MainTable;
    if (campo(t, "DATA_VENCIMENTO")->IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), ui::mtInformation, {ui::mbOK});
        DBDateEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // Only the calendar days are compared, so times of day play no part. With a due date of the
    // 10th, a discount limit of the 10th is accepted and one of the 11th is cleared.
    if (!campo(t, "DATA_DESCONTO")->IsNull()
        && campo(t, "DATA_VENCIMENTO")->AsDateTime().date() < campo(t, "DATA_DESCONTO")->AsDateTime().date()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                      "Vencimento do Título!"),
                       ui::mtInformation, {ui::mbOK});
        if (editando(t))
            campo(t, "DATA_DESCONTO")->Clear();
        if (DBDateEdit4->isEnabled() && DBDateEdit4->isVisible())
            DBDateEdit4->setFocus(Qt::OtherFocusReason);
    }
}

// Exit rule of the title's value. Cost, fine and daily interest are worked out again for new and
// existing titles alike; the converted amounts below are set only while the title is being
// inserted.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(QObject*)
{
    db::Query* t = MainTable;
    GeraCustoTituloPagar();
    dbMultaPercExit(DBEdit7);
    dbMoraPercExit(DBEdit7);
    if (t->State() != db::dsInsert)
        return;
    // Closing and opening again runs the query afresh, so the two quotation fields copied at the
    // end come from a current result.
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    const double taxa = CotacaoIndiceHoje(campo(t, "CODIGO_INDICE")->AsFloat());
    const double valor = campo(t, "VALOR")->AsFloat();
    // Which total takes the rate depends on whether the index is 1. With VALOR 100 and a rate of
    // 5, index 2 gives VALOR_TOTAL 100 and VALOR_TITULO 500, while index 1 gives VALOR_TOTAL 500
    // and VALOR_TITULO 100. VALOR_ATUALIZADO is 500 and VALOR_ABERTO 100 in both cases.
    if (campo(t, "CODIGO_INDICE")->AsFloat() != 1) {
        campo(t, "VALOR_TOTAL")->SetAsFloat(valor);
        campo(t, "VALOR_TITULO")->SetAsFloat(valor * taxa);
    } else {
        campo(t, "VALOR_TOTAL")->SetAsFloat(valor * taxa);
        campo(t, "VALOR_TITULO")->SetAsFloat(valor);
    }
    campo(t, "VALOR_ATUALIZADO")->SetAsFloat(valor * taxa);
    campo(t, "VALOR_ABERTO")->SetAsFloat(valor);
    campo(t, "VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
    campo(t, "COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    // Fixed interest and daily interest exclude each other.
    if (campo(t, "VALOR_JUROS")->AsFloat() != 0 && campo(t, "MORA_DIARIA")->AsFloat() != 0) {
        // Fixed interest wins here: with VALOR_JUROS 50 and MORA_DIARIA 2, the 50 stays and the
        // daily values become 0. This comes before the net value is worked out, which would
        // otherwise still see both.
        campo(t, "MORA_DIARIA")->SetAsFloat(0);
        campo(t, "JUROS_MORA")->SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(QObject*)
{
    Calcula_Valor_Liquido();
}

// Exit rule of the daily discount, which wins over a fixed one: DESCONTO 10 with DESCONTO_DIARIO 1
// becomes 0 and 1, and the limit date goes with the fixed discount. DBComboBox1Exit settles the
// same conflict the other way, so the field left last decides.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    if (campo(t, "DESCONTO_DIARIO")->AsFloat() > 0 && campo(t, "DESCONTO")->AsFloat() > 0) {
        campo(t, "DESCONTO")->SetAsFloat(0);
        campo(t, "DATA_DESCONTO")->Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    if (campo(t, "DESCONTO")->AsFloat() != 0) {
        // The date edit is enabled before it is given focus, because Qt does not give focus to a
        // disabled widget. A fixed discount then sets any daily one to 0.
        DBDateEdit4->setEnabled(true);
        DBDateEdit4->setFocus(Qt::OtherFocusReason);
        if (campo(t, "DESCONTO_DIARIO")->AsFloat() != 0)
            campo(t, "DESCONTO_DIARIO")->SetAsFloat(0);
    } else {
        // Without a fixed discount the limit date has no use: it is emptied and its edit disabled,
        // and focus passes to the daily discount instead.
        campo(t, "DATA_DESCONTO")->Clear();
        DBDateEdit4->setEnabled(false);
        DBEdit16->setFocus(Qt::OtherFocusReason);
    }
    Calcula_Valor_Liquido();
}

// Sets the label and edit mask of the favoured party's tax number by person type. 'J' is labelled
// CNPJ and any other value, an empty one included, CPF. A type for which Q_Aux finds no row gets
// an empty mask.
void TF_Titulo_Pagar_Detalhe::AplicaMascaraFavorecido(const QString& tipoPessoa)
{
    lblCNPJ->setText(tipoPessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    Q_Aux->Close();
    Q_Aux->ParamByName(QStringLiteral("TIPO_ENTIDADE"))->SetAsString(tipoPessoa);
    Q_Aux->Open();
    campo(MainTable, "CGC_FAVORECIDO")
        ->SetEditMask(Q_Aux->IsEmpty() ? QString() : Q_Aux->FieldByName(QStringLiteral("MASCARA"))->AsString());
}

// Exit rule of the favoured party. The code is accepted only if the title's supplier has a bank
// account registered in that party's favour; its identity and account data are then copied to the
// title. A code of 0 means no favoured party and is left alone.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t) || campo(t, "CODIGO_FAVORECIDO")->AsFloat() == 0)
        return;
    // TALVO_MAT.FORNECEDOR is joined twice: F is the favoured party, matched by the code typed,
    // and F2 is the title's supplier, who owns the account record. Mixing them up would look for
    // accounts in the wrong direction.
    const auto conta = frame::BuscaRegistroTabela(
        QStringLiteral("TALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE, TALVO_MAT.FORNECEDOR F, TALVO_MAT.FORNECEDOR F2, "
                       "TALVO_FIN.BANCO B"),
        QStringLiteral("F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, "
                       "CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral("F.CODIGO_FORNECEDOR"),
        QStringLiteral("CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND "
                       "CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = %1")
            .arg(numero(campo(t, "CODIGO_FORNECEDOR"))),
        campo(t, "CODIGO_FAVORECIDO")->Value());
    if (!conta) {
        for (const char* nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            campo(t, nome)->Clear();
        ui::MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    auto valor = [&conta](const char* nome) { return conta->ParamByName(QString::fromLatin1(nome))->AsString(); };
    campo(t, "RAZAO_FAVORECIDO")->SetAsString(valor("RAZAO_SOCIAL"));
    campo(t, "CGC_FAVORECIDO")->SetAsString(valor("CGC"));
    // The same account data is kept in two shapes. The _FAV fields join number and digit for
    // display, so agency 1234 with digit 5 reads 1234-5, and the _CCE fields below keep the parts
    // separate.
    campo(t, "BANCO_FAV")->SetAsString(valor("CODIGO_BANCO") + QLatin1Char('-') + valor("NOME_BANCO"));
    campo(t, "CODIGO_AGENCIA_FAV")->SetAsString(valor("AGENCIA") + QLatin1Char('-') + valor("DIGITO_AGENCIA"));
    campo(t, "CONTA_CORRENTE_FAV")->SetAsString(valor("CONTA") + QLatin1Char('-') + valor("DIGITO_CONTA"));
    campo(t, "CODIGO_BANCO_FAVORECIDO_CCE")->SetAsString(valor("CODIGO_BANCO"));
    campo(t, "TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(valor("TIPO_PESSOA_FAVORECIDO"));
    campo(t, "CONTA_FAVORECIDO_CCE")->SetAsString(valor("CONTA"));
    campo(t, "DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(valor("DIGITO_CONTA"));
    campo(t, "AGENCIA_FAVORECIDO_CCE")->SetAsString(valor("AGENCIA"));
    campo(t, "DIGITO_AGENCIA_CCE")->SetAsString(valor("DIGITO_AGENCIA"));
    // The mask follows the person type held on the account record, not F.TIPO_PESSOA, which is
    // selected too.
    AplicaMascaraFavorecido(valor("TIPO_PESSOA_FAVORECIDO"));
}

// ---- look-ups ----

namespace {

// The search's choice goes into the field and through its exit rule, as if typed;
// a cancelled search or a record in browse changes nothing.
void escolhe(db::Query* t, const char* nomeCampo, const QVariant& escolha, const std::function<void()>& saida)
{
    if (escolha.isNull() || !editando(t))
        return;
    // The field must be set before the exit rule runs, because the rule reads the code from the
    // record and may do nothing if the edit is still blank.
    t->FieldByName(QString::fromLatin1(nomeCampo))->SetValue(escolha);
    saida();
}

// Runs a search on the one shared search form. Its previous SQL has to be cleared first, since Add
// appends to what is there. `resultado` is the column, counted from 1, whose value comes back: the
// code is second in the statements passed here, hence 2.
QVariant pesquisa1(const QString& sql, int resultado, bool palavra)
{
    framework::TF_PesquisaGlobal* p = framework::F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().Clear();
    p->Query->SQL().Add(sql);
    p->ResultField = resultado;
    p->WordSearch = palavra;
    return p->Open();
}

// Shared by both company searches. It offers only permitted companies, in line with
// ValidaEmpresaPermitida. The inner select * works only while empresas_permitidas has a single
// column.
const QString kEmpresas = QStringLiteral(
    "SELECT /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" FROM talvo_fis.empresa "
    "where codigo_empresa in (select * from talvo.empresas_permitidas)");

} // namespace

// In this and the other TF_PesquisaGlobal5 searches, the first number after the SQL matches the
// position of the code column: 1 here, 2 in the supplier search. Reordering the columns means
// changing that number.
void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(QObject*)
{
    DBEdit20->setFocus(Qt::OtherFocusReason);
    escolhe(MainTable, "CODIGO_EMPRESA",
            framework::F_PesquisaGlobal5->Open(kEmpresas, 1, 2, 1, framework::pgWordSearch, QString()),
            [this] { DBEdit20Exit(DBEdit20); });
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(QObject*)
{
    DBEdit13->setFocus(Qt::OtherFocusReason);
    escolhe(MainTable, "CODIGO_EMPRESA_LOCAL",
            framework::F_PesquisaGlobal5->Open(kEmpresas, 1, 2, 1, framework::pgWordSearch, QString()),
            [this] { DBEdit13Exit(DBEdit13); });
}

// The list holds suppliers with situacao 'A' that also appear in v_entidade. The choice still
// passes through DBEdit2Exit, which can refuse it as inactive or blocked.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(QObject*)
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    escolhe(MainTable, "CODIGO_FORNECEDOR",
            framework::F_PesquisaGlobal5->Open(
                QStringLiteral("SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc "
                               "\"CNPJ\", F.nome_fantasia \"Nome Fantasia\" FROM TALVO_MAT.Fornecedor F, "
                               "talvo_ven.v_entidade e where F.situacao = 'A' and F.id_entidade = e.id_entidade"),
                2, 1, 1, framework::pgWordSearch, QString()),
            [this] { DBEdit2Exit(DBEdit2); });
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(QObject*)
{
    DBEdit15->setFocus(Qt::OtherFocusReason);
    const QString usuario = frame::UsuarioBanco().trimmed().toUpper().replace(u'\'', QLatin1String("''"));
    escolhe(MainTable, "CODIGO_ESPECIE",
            pesquisa1(QStringLiteral("SELECT /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\" FROM "
                                     "TALVO_FIN.ESPECIE_TITULO E where exists (select 1 from "
                                     "talvo_fin.especie_titulo_usuario eu where eu.id_especie_titulo = "
                                     "e.sequencial_especie_titulo and eu.usuario = '%1') order by descricao")
                          .arg(usuario),
                      2, false),
            [this] { DBEdit15Exit(DBEdit15); });
}

// The statement carries the :wordsearch parameter, which is why this call passes true for the word
// search while the species and index searches pass false.
void TF_Titulo_Pagar_Detalhe::b_BancoClick(QObject*)
{
    DBEdit10->setFocus(Qt::OtherFocusReason);
    escolhe(MainTable, "CODIGO_BANCO",
            pesquisa1(QStringLiteral("SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\" FROM TALVO_FIN.Banco "
                                     "where nome like :wordsearch"),
                      2, true),
            [this] { DBEdit10Exit(DBEdit10); });
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(QObject*)
{
    DBEdit4->setFocus(Qt::OtherFocusReason);
    escolhe(MainTable, "CODIGO_INDICE",
            pesquisa1(QStringLiteral("SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\" FROM "
                                     "TALVO_FIN.Indice"),
                      2, false),
            [this] { DBEdit4Exit(DBEdit4); });
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(QObject*)
{
    db::Query* t = MainTable;
    edtFavorecido->setFocus(Qt::OtherFocusReason);
    // The supplier has to be known first, because the list is limited to accounts that this
    // supplier registered. The join is the one edtFavorecidoExit checks, so the two should be
    // changed together.
    if (campo(t, "CODIGO_FORNECEDOR")->IsNull()) {
        ui::MessageDlg(QStringLiteral("Informe o Fornecedor!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    escolhe(t, "CODIGO_FAVORECIDO",
            framework::F_PesquisaGlobal5->Open(
                QStringLiteral("SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\", "
                               "CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || "
                               "CCE.DIGITO_AGENCIA \"Agência\", F.CGC \"CNPJ\" FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE, "
                               "TALVO_MAT.FORNECEDOR F, TALVO_MAT.FORNECEDOR F2 WHERE F.ID_ENTIDADE = "
                               "CCE.ID_ENTIDADE_FAVORECIDO AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND "
                               "F2.CODIGO_FORNECEDOR = %1")
                    .arg(numero(campo(t, "CODIGO_FORNECEDOR"))),
                1, 2, 3, framework::pgWordSearch, QString()),
            [this] { edtFavorecidoExit(edtFavorecido); });
}

} // namespace talvo::finance::payables
