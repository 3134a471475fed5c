/*
 * Cancels a stand-alone outgoing note from the list, after asking for a reason and a confirmation.
 * The list's handler first turns away notes that must be cancelled in the external issuer, then
 * opens a modal dialog and hands it the note, the company and the connection. The dialog passes
 * these to a worker object that checks the destination company's incoming notes and then updates
 * the note, its assets and its receivable titles in one transaction. A refusal or an error at any
 * step leaves by exception, so a transaction the worker started is undone as a whole.
 */
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"

#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <vector>

namespace talvo::standalone_invoice {

// Set only while b_cancelaClick has the dialog open; its scope guard deletes the dialog and sets
// this back to null.
TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela = nullptr;

// All four conditions must hold to send the user to the issuer. For example 1, 1, 1 and 0 give
// true, while the same flags with a paper result of 1 give false and the note is cancelled here.
bool cancelaNoEmissor(int utiliza_nfe, int tipo_ambiente, int tipo_emissor, int imprimeNotaAvulsaPapel)
{
    return utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && imprimeNotaAvulsaPapel == 0;
}

// Asks the database package about this one note. The bind variable has the same name as the result
// column, but it carries the note's sequential key in, not the answer.
int imprimeNotaAvulsaPapel(db::Database& banco, qint64 sequencialNotaSaida)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral(" select /*PRG #4486*/ talvo_mat.pkg_nota_saida.imprime_nota_avulsa_papel(:imprime_nota_avulsa_papel) "
                                     "imprime_nota_avulsa_papel from dual ")});
    q.ParamByName(QStringLiteral("imprime_nota_avulsa_papel"))->SetAsInteger(sequencialNotaSaida);
    q.Open();
    return q.FieldByName(QStringLiteral("imprime_nota_avulsa_papel"))->AsInteger();
}

// Turns a stored link name into one that can be written into SQL text, since a bind variable
// cannot stand for an identifier. " filial2 " is trimmed, looked up as FILIAL2 and returned as
// FILIAL2; an empty name, one with a dot or one the connection does not know raises the error.
QString linkDestino(db::Database& banco, const QString& nome)
{
    const QString link = nome.trimmed();
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    // The pattern is tested first, so the look-up only ever receives a well-formed name.
    if (!simples.match(link).hasMatch() || !banco.connection().link(link.toUpper().toStdString()))
        throw std::runtime_error(
            QStringLiteral("O link de banco de dados \"%1\" da empresa de destino não está configurado.").arg(link).toStdString());
    return link.toUpper();
}

CancelamentoNotaAvulsa::CancelamentoNotaAvulsa(db::Database& banco) : banco_(banco)
{
    Q_Transferencia.setObjectName(QStringLiteral("Q_Transferencia"));
    // Finds the transfer behind the note and the link of the company that owns the destination
    // warehouse. MIN keeps the supplier subquery to one value when the entity has several supplier
    // records: codes 12 and 57 give 12, where a plain select would fail with more than one row.
    Q_Transferencia.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4487*/ t.id_transferencia, e.dblink, n.nota_saida, n.data_emissao,"),
        QStringLiteral("       (SELECT MIN(f.codigo_fornecedor) FROM talvo_mat.fornecedor f"),
        QStringLiteral("         WHERE f.id_entidade = c.id_entidade) codigo_fornecedor"),
        QStringLiteral("  FROM talvo_mat.transferencia t, talvo_mat.almoxarifado ad, talvo_fis.empresa e,"),
        QStringLiteral("       talvo_mat.nota_saida n, talvo_fin.cliente c"),
        QStringLiteral(" WHERE t.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral("   AND ad.codigo_almoxarifado = t.codigo_almoxarifado_destino"),
        QStringLiteral("   AND e.codigo_empresa = ad.codigo_empresa"),
        QStringLiteral("   AND n.sequencial_nota_saida = t.sequencial_nota_saida"),
        QStringLiteral("   AND c.codigo_cliente = n.codigo_cliente"),
        QStringLiteral(" ORDER BY t.id_transferencia"),
    });
    Q_Destino.setObjectName(QStringLiteral("Q_Destino"));
    Q_Destino.SQL().setLines({
        QStringLiteral("SELECT /*PRG# 4487*/ n.Data_Entrada"),
        QStringLiteral("  FROM talvo_mat.nota_entrada@MASTER n"),
        QStringLiteral(" WHERE n.nota_entrada = :nota_entrada"),
        QStringLiteral("   AND n.codigo_fornecedor = :codigo_fornecedor"),
        QStringLiteral("   AND n.data_emissao = :data_emissao"),
    });
    // Keeps the text with its @MASTER mark, because verificaDestino overwrites the query's SQL
    // with a real link name.
    sql_Destino = Q_Destino.SQL().lines();
}

// Refuses the cancellation when the destination company already holds an incoming note with the
// same number, supplier code and issue date. A note with no transfer, or whose destination has no
// link, passes without a remote query.
void CancelamentoNotaAvulsa::verificaDestino(qint64 nota)
{
    Q_Transferencia.Close();
    Q_Transferencia.SetDatabase(&banco_);
    Q_Transferencia.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsInteger(nota);
    Q_Transferencia.Open();
    if (Q_Transferencia.IsEmpty() || Q_Transferencia.FieldByName(QStringLiteral("DBLINK"))->IsNull())
        return;
    // The name comes from a table: it reaches the statement only as a link the server knows.
    const QString link = linkDestino(banco_, Q_Transferencia.FieldByName(QStringLiteral("DBLINK"))->AsString());
    Q_Destino.Close();
    Q_Destino.SetDatabase(&banco_);
    // Restores the template before each substitution; otherwise a second call would find no
    // @MASTER left and would query the previous link again.
    Q_Destino.SQL().setLines(sql_Destino);
    frame::SubstituiTextoSQL(Q_Destino, QStringLiteral("@MASTER"), QStringLiteral("@") + link);
    Q_Destino.ParamByName(QStringLiteral("nota_entrada"))->SetValue(Q_Transferencia.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    Q_Destino.ParamByName(QStringLiteral("codigo_fornecedor"))
        ->SetValue(Q_Transferencia.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    Q_Destino.ParamByName(QStringLiteral("data_emissao"))
        ->SetAsDateTime(Q_Transferencia.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    Q_Destino.Open();
    if (!Q_Destino.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo "
                                      "número ligada à ela! "),
                       ui::mtError, {ui::mbOK});
        // Leaves by the silent abort, which cancelar catches to roll back and then throws on, so
        // the user sees only the message above.
        ui::Abort();
    }
}

// Runs the whole cancellation in a fixed order: destination check, package procedure, status and
// reason, assets, titles. The company selects the parameter row used for the titles and is passed
// on to their cancellation.
void CancelamentoNotaAvulsa::cancelar(qint64 nota, const QString& motivo, const QVariant& empresa)
{
    // Only the call that opened the transaction ends it. Inside a caller's transaction neither the
    // commit nor the rollback below runs, and the exception tells the caller to undo its own work.
    const bool minha = !banco_.InTransaction();
    if (minha)
        banco_.StartTransaction();
    try {
        // Comes before any write, so a refused note has had nothing changed.
        verificaDestino(nota);

        db::Query q;
        q.SetDatabase(&banco_);
        q.SQL().setLines({QStringLiteral("BEGIN"),
                          QStringLiteral("  talvo_mat.pkg_nota_saida.cancela_nota_saida_avulsa(:sequencial_nota_saida);"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsInteger(nota);
        q.ExecSQL();

        q.SQL().setLines({QStringLiteral("Update /*PRG #4487*/ talvo_mat.nota_saida"),
                          QStringLiteral("   set Observacoes_Livros_Fiscais = :motivo,"), QStringLiteral("       Situacao = 'C'"),
                          QStringLiteral(" where sequencial_nota_saida = :sequencial_nota_saida")});
        q.ParamByName(QStringLiteral("motivo"))->SetAsString(motivo);
        q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsInteger(nota);
        q.ExecSQL();

        db::Query patrimonio;
        patrimonio.SetDatabase(&banco_);
        patrimonio.SQL().setLines({QStringLiteral("SELECT c.controle_patrimonial FROM talvo_ven.categoria_pedido c, talvo_mat.nota_saida n"),
                                   QStringLiteral(" WHERE c.sequencial_categoria_pedido = n.sequencial_categoria_pedido"),
                                   QStringLiteral("   AND n.sequencial_nota_saida = :sequencial_nota_saida")});
        patrimonio.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsInteger(nota);
        patrimonio.Open();
        // The join yields no row for a note without an order category; the empty text then skips
        // the asset step.
        const QString controle = patrimonio.IsEmpty() ? QString() : patrimonio.Fields()[0]->AsString();
        if (controle == QLatin1String("1")) {
            // Puts each asset on the note back to the cost object, place, person in charge,
            // situation and remark that the item row saved as its previous values. Items with no
            // asset are left out by the IS NOT NULL test.
            q.SQL().setLines({
                QStringLiteral("BEGIN /*PRG #4487*/"),
                QStringLiteral("  FOR r IN (SELECT i.id_bem, i.objeto_custo_bem_anterior, i.id_local_bem_anterior,"),
                QStringLiteral("                   i.responsavel_bem_anterior, i.situacao_anterior, i.observacao_local_bem_anterior"),
                QStringLiteral("              FROM talvo_mat.item_nota_servico i"),
                QStringLiteral("             WHERE i.sequencial_nota_saida = :sequencial_nota_saida"),
                QStringLiteral("               AND i.id_bem IS NOT NULL) LOOP"),
                QStringLiteral("    talvo_mat.pkg_item_nota_servico.atualiza_bem(:sequencial_nota_saida, r.id_bem, NULL, '',"),
                QStringLiteral("      r.objeto_custo_bem_anterior, r.id_local_bem_anterior, r.responsavel_bem_anterior, NULL, '',"),
                QStringLiteral("      r.situacao_anterior, r.observacao_local_bem_anterior);"),
                QStringLiteral("  END LOOP;"),
                QStringLiteral("END;"),
            });
            q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsInteger(nota);
            q.ExecSQL();
        }

        db::Query titulos;
        titulos.SetDatabase(&banco_);
        // Only titles that have at least one instruction row are taken. The grouping folds
        // repeated relationship rows of one title into a single row, so its cancellation is not
        // generated twice.
        titulos.SQL().setLines({
            QStringLiteral("SELECT p.modo_cancelamento_titulo, p.codigo_baixa_cancelamento_nota, p.codigo_instrucao_cancelamento,"),
            QStringLiteral("       r.sequencial_titulo_receber,"),
            QStringLiteral("       talvo_fin.pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber, SYSDATE) valor"),
            QStringLiteral("  FROM talvo_fin.relacionamento_titulo_receber r, talvo_ven.parametros p"),
            QStringLiteral(" WHERE r.sequencial_nota_saida = :nota"),
            QStringLiteral("   AND p.codigo_empresa = :empresa"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM talvo_fin.instrucao_titulo it"),
            QStringLiteral("                WHERE it.sequencial_titulo_receber = r.sequencial_titulo_receber)"),
            QStringLiteral(" GROUP BY p.modo_cancelamento_titulo, p.codigo_baixa_cancelamento_nota,"),
            QStringLiteral("          p.codigo_instrucao_cancelamento, r.sequencial_titulo_receber"),
            QStringLiteral(" ORDER BY r.sequencial_titulo_receber"),
        });
        titulos.ParamByName(QStringLiteral("nota"))->SetAsInteger(nota);
        titulos.ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
        titulos.Open();
        struct Aberto {
            QVariant titulo, valor;
        };
        // All open amounts are read and the cursor is closed before the first title is cancelled,
        // so the calls below do not run while this result is still being fetched.
        std::vector<Aberto> abertos;
        for (; !titulos.Eof(); titulos.Next())
            abertos.push_back({titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value(),
                               titulos.FieldByName(QStringLiteral("VALOR"))->Value()});
        titulos.Close();
        for (const Aberto& a : abertos) {
            q.SQL().setLines({QStringLiteral("BEGIN"),
                              QStringLiteral("  talvo_nfe.pkg_nota_fiscal.gera_cancelamento_titulo(:sequencial_titulo_receber,"),
                              QStringLiteral("    :codigo_empresa, :valor_atualizado, :valor_baixa);"),
                              QStringLiteral("END;")});
            q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(a.titulo);
            q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
            // The same open amount goes in as updated value and as write-off value: a title with
            // 150.00 open is sent 150.00 twice. A null amount becomes 0.
            q.ParamByName(QStringLiteral("valor_atualizado"))->SetAsFloat(a.valor.toDouble());
            q.ParamByName(QStringLiteral("valor_baixa"))->SetAsFloat(a.valor.toDouble());
            q.ExecSQL();
        }
        if (minha)
            banco_.Commit();
    } catch (...) {
        if (minha && banco_.InTransaction())
            banco_.Rollback();
        throw;
    }
}

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(QWidget* parent) : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Cancela"));
    SetCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída Avulsa"));
    auto* corpo = new QWidget(this);
    auto* l = new QVBoxLayout(corpo);
    Label1 = new QLabel(QStringLiteral("Motivo do Cancelamento"), corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new dataaware::TEdit(QStringLiteral("Edit1"), corpo);
    // Limits the reason to 40 characters; cancelar stores it in the note's
    // Observacoes_Livros_Fiscais.
    Edit1->setMaxLength(40);
    l->addWidget(Label1);
    l->addWidget(Edit1);
    l->addStretch(1);
    formLayout()->insertWidget(0, corpo, 1);
    Q_Transferencia = new db::Query(this);
    Q_Destino = new db::Query(this);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(400, 160);
}

TF_Nota_Avulsa_Cancela::~TF_Nota_Avulsa_Cancela() = default;

// Needs banco to be set before the dialog is shown; without it no worker is created here.
void TF_Nota_Avulsa_Cancela::FormShow(QObject*)
{
    if (!banco)
        return;
    cancelamento_ = std::make_unique<CancelamentoNotaAvulsa>(*banco);
    // These two queries only receive a copy of the SQL text, the second still with its @MASTER
    // mark. The cancellation runs the worker's own queries.
    Q_Transferencia->SQL().setLines(cancelamento_->Q_Transferencia.SQL().lines());
    Q_Destino->SQL().setLines(cancelamento_->sql_Destino);
}

// Answering anything but Yes ends here with the note untouched, and the dialog still closes.
void TF_Nota_Avulsa_Cancela::B_OKClick(QObject* Sender)
{
    // the dialog closes when this returns, whatever happens below
    framework::TFilter::B_OKClick(Sender);
    if (ui::MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), ui::mtInformation, {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    // Covers a confirmation that arrives without FormShow having created the worker.
    if (!cancelamento_ && banco)
        cancelamento_ = std::make_unique<CancelamentoNotaAvulsa>(*banco);
    if (cancelamento_)
        cancelamento_->cancelar(sequencial_nota_saida, Edit1->text(), empresa);
}

// Works on the current row of the list and does nothing when the list is closed or empty.
void TF_Nota_Avulsa::b_cancelaClick(QObject*)
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    const qint64 nota = Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger();
    db::Database& banco = *Q_Nota_Saida->GetDatabase();
    // The paper question is an argument, so its query runs for every note, even when the other
    // three flags already decide the answer.
    if (cancelaNoEmissor(utiliza_nfe, tipo_ambiente, tipo_emissor, imprimeNotaAvulsaPapel(banco, nota))) {
        ui::MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Talvo."), ui::mtInformation,
                       {ui::mbOK});
        return;
    }
    F_Nota_Avulsa_Cancela = new TF_Nota_Avulsa_Cancela(this);
    const auto libera = qScopeGuard([] {
        delete F_Nota_Avulsa_Cancela;
        F_Nota_Avulsa_Cancela = nullptr;
    });
    F_Nota_Avulsa_Cancela->sequencial_nota_saida = nota;
    F_Nota_Avulsa_Cancela->empresa = combo_empresas->KeyValue();
    F_Nota_Avulsa_Cancela->banco = &banco;
    // Guards run in reverse order of creation: the list is refreshed first, then the dialog is
    // deleted. The refresh also happens when the user gives up or an exception leaves ShowModal.
    const auto atualiza = qScopeGuard([this] { AtualizaListaNotas(); });
    F_Nota_Avulsa_Cancela->ShowModal();
}

} // namespace talvo::standalone_invoice
