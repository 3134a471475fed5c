// The header row's defaults and save rules: the events of the list's Q_Nota_Saida.
// Every check runs inside the editor's save transaction, so a refusal rolls back
// whatever the steps before it wrote.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <cmath>

namespace talvo::standalone_invoice {

namespace {

// Fills, checks and completes the header row as it moves through insert, post and delete. The
// insert event gives the row its id and starting values, the before-post event refuses or
// completes it in numbered steps, and the after-post event posts a hand-printed note a second time
// as issued. Two flags link these events: bloqueouNumeracao_ tells a refusal that this save holds
// the numbering lock, and gravandoEmitida_ lets the second post pass without repeating the checks.
// A refusal leaves by an exception or by Abort, so the code after it counts on not being reached.
db::Field* campo(db::DataSet& d, const char* nome)
{
    return d.FieldByName(QString::fromLatin1(nome));
}

// Text made of blanks counts as missing too: "   " is trimmed to nothing and gets the same answer
// as null.
bool vazio(const db::Field* f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

// A query of the save's own, on the shared connection, freed at the end of the step.
struct Consulta {
    // The constructor sets connection and text. Parameters are then filled through p before the
    // query is opened or executed, since p looks them up by the names in that text.
    db::Query q;
    explicit Consulta(const QStringList& linhas)
    {
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(linhas);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// Does nothing for a null, disabled or hidden field. Callers therefore bring the right page to the
// front before they call it.
void foca(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(db::DataSet& DataSet)
{
    campo(DataSet, "ORIGEM")->SetAsString(QStringLiteral("M"));
    // The id is taken at insert, not at save, because later steps use it as a key before the row
    // is stored: the stored-number lookup, the titles and the free-number check.
    campo(DataSet, "SEQUENCIAL_NOTA_SAIDA")
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_MAT.SQ_NOTA_SAIDA")));
    // Only the server's day is kept, with the time at midnight: 14:30 becomes 00:00 of that day.
    // The issue date is copied from this field on the next line, so the order matters.
    campo(DataSet, "DATA_SAIDA")->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    campo(DataSet, "DATA_EMISSAO")->SetValue(campo(DataSet, "DATA_SAIDA")->Value());
    campo(DataSet, "CODIGO_EMPRESA")->SetAsFloat(empresaSelecionada());
    campo(DataSet, "TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    // This is the value of a new note. If the user empties the field, step 12 of the save puts '2'
    // there, not '1'.
    campo(DataSet, "FINALIDADE_EMISSAO")->SetAsString(QStringLiteral("1"));
    campo(DataSet, "SITUACAO")->Clear();
    campo(DataSet, "SITUACAO_NOTA")->SetAsString(QStringLiteral("P"));
    // Zero and null differ at save: step 3 refuses a null TOTAL_PRODUTOS but accepts 0.
    // NOTA_MANUAL at 0 also keeps the after-post event from marking the note as issued.
    for (const char* nome : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE"})
        campo(DataSet, nome)->SetAsFloat(0);
    campo(DataSet, "CODIGO_INDICE")->SetAsFloat(frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble());
    campo(DataSet, "NOTA_PDV")->SetAsInteger(0);
    campo(DataSet, "NFE_PRODUTOR_RURAL")->SetAsInteger(0);
}

// Both tables are locked because the next number is the highest of the two plus one. Oracle keeps
// the locks until the transaction commits or rolls back. Other sessions can still read, but their
// writes wait.
void TF_Nota_Avulsa::travaNumeracao()
{
    Consulta c({QStringLiteral("BEGIN"), QStringLiteral("  LOCK TABLE talvo_mat.nota_saida IN EXCLUSIVE MODE; /*PRG #4486*/"),
                QStringLiteral("  LOCK TABLE talvo_mat.nota_entrada IN EXCLUSIVE MODE;"), QStringLiteral("END;")});
    c.q.ExecSQL();
}

// Refuses the save with a dialog. The rollback comes before the dialog, so the table locks are not
// held while the user reads the message. When this save has not taken the lock, the transaction is
// left to the caller.
void TF_Nota_Avulsa::recusa(const QString& mensagem, int tipo)
{
    if (bloqueouNumeracao_ && frame::Data_Base().InTransaction())
        frame::Data_Base().Rollback();
    bloqueouNumeracao_ = false;
    ui::MessageDlg(mensagem, ui::MsgDlgType(tipo), {ui::mbOK});
    ui::Abort();
}

// Same unlocking as recusa, but the message travels in the exception, and no dialog is opened
// here.
void TF_Nota_Avulsa::recusaComErro(const QString& mensagem)
{
    if (bloqueouNumeracao_ && frame::Data_Base().InTransaction())
        frame::Data_Base().Rollback();
    bloqueouNumeracao_ = false;
    throw std::runtime_error(mensagem.toStdString());
}

// The order of the steps matters. Most checks that can stop for the user come before the numbering
// lock of step 18, and the refusals after it go through recusa, which gives the lock back. Steps
// 7, 13, 14 and 15 also write into the row, so the values stored can differ from the ones typed.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(db::DataSet& DataSet)
{
    // The hand-printed note re-posted as issued by the after-post step: checked already.
    if (gravandoEmitida_)
        return;
    // A query that failed after step 18 of an earlier save would have left this set. Cleared here,
    // it speaks for the present save alone.
    bloqueouNumeracao_ = false;
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    const bool inserindo = DataSet.State() == db::dsInsert;
    const bool editando = DataSet.State() == db::dsEdit;

    // 1 to 4: the values a note cannot go without.
    if (campo(DataSet, "DATA_EMISSAO")->IsNull())
        recusa(QStringLiteral("É necessário informar a Data de Emissão da Nota! Por favor, verifique!"), ui::mtError);
    if (campo(DataSet, "DATA_SAIDA")->IsNull())
        recusa(QStringLiteral("É necessário informar a Data de Saída da Nota! Por favor, verifique!"), ui::mtError);
    if (campo(DataSet, "TOTAL_PRODUTOS")->IsNull())
        recusa(QStringLiteral("É necessário informar o Total dos Produtos! Por favor, verifique!"), ui::mtError);
    if (campo(DataSet, "CODIGO_INDICE")->IsNull())
        recusa(QStringLiteral("É necessário informar a Moeda! Por favor, verifique!"), ui::mtError);

    // 5: the series range of a rural producer's NF-e.
    if (d.vCategoria == 1 && SerieProdutorRuralForaDoIntervalo(campo(DataSet, "SERIE")->AsString())) {
        ui::MessageDlg(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, "
                                      "verifique configuração nos Parametros Comerciais, aba Faturamento!"),
                       ui::mtError, {ui::mbOK});
        foca(d.DBEdit5);
        ui::Abort();
    }

    // 6
    if (!campo(DataSet, "NUMERO_CUPOM_FISCAL")->IsNull() && campo(DataSet, "NUMERO_CUPOM_FISCAL")->AsFloat() == 0)
        campo(DataSet, "NUMERO_CUPOM_FISCAL")->Clear();

    // 7: the number already stored wins over an edited one.
    {
        // Closed first so that the new id takes effect at the open. With 1500 stored and 1510
        // typed, 1500 goes back into the row; when no row is found, as for a note not yet stored,
        // the typed number stays.
        Q_buscaNumeroAtual->Close();
        Q_buscaNumeroAtual->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            ->SetValue(campo(DataSet, "SEQUENCIAL_NOTA_SAIDA")->Value());
        Q_buscaNumeroAtual->Open();
        if (!Q_buscaNumeroAtual->IsEmpty())
            campo(DataSet, "NOTA_SAIDA")->SetValue(Q_buscaNumeroAtual->FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
        Q_buscaNumeroAtual->Close();
    }

    // 8: the category must still be active.
    db::Field* categoria = campo(DataSet, "SEQUENCIAL_CATEGORIA_PEDIDO");
    // An edited note is tested only if its category changed. An old note can thus still be saved
    // after its category was deactivated.
    if (inserindo || (editando && categoria->Value() != categoria->OldValue())) {
        if (!frame::CategoriaPedidoAtiva(categoria->AsFloat())) {
            foca(d.DBEdit17);
            ui::Abort();
        }
    }

    // 9: the referenced note.
    if (!d.PainelNotaReferencia->isHidden() && vazio(campo(DataSet, "ID_NOTA_FISCAL_REFERENCIA"))) {
        // The page comes first because foca ignores a field that is not visible. The panel is
        // tested with isHidden, which in Qt stays false for a panel that merely sits on a page not
        // in front, so the rule holds whatever page the user is on.
        d.AtivaPagina(d.TabSheet1);
        ui::MessageDlg(QStringLiteral("Nota Referencia deve ser informada."), ui::mtInformation, {ui::mbOK});
        foca(d.DBEdtNotaRef);
        ui::Abort();
    }

    // 10: the referenced fiscal coupon.
    if (!d.PainelCupomFiscal->isHidden()) {
        // Equipment, number and date are asked for in this order, and the first one missing ends
        // the save. Each test brings the page forward for the focus change that may follow.
        d.AtivaPagina(d.TabSheet1);
        if (vazio(campo(DataSet, "CODIGO_PDV"))) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"),
                           ui::mtInformation, {ui::mbOK});
            foca(d.DBEdit26);
            ui::Abort();
        }
        d.AtivaPagina(d.TabSheet1);
        // A coupon number typed as 0 is refused here as missing, since step 6 has already turned
        // it into null.
        if (vazio(campo(DataSet, "NUMERO_CUPOM_FISCAL"))) {
            foca(d.DBEdit25);
            throw std::runtime_error("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!");
        }
        d.AtivaPagina(d.TabSheet1);
        if (campo(DataSet, "DATA_EMISSAO_CUPOM_FISCAL")->IsNull()) {
            ui::MessageDlg(
                QStringLiteral("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"),
                ui::mtInformation, {ui::mbOK});
            foca(d.cxDBDateEdit1);
            ui::Abort();
        }
    }

    // 11: no sale to a blocked client.
    if (campo(DataSet, "OPERACAO")->AsString() == QLatin1String("V")) {
        Q_VerificaCliente->Close();
        Q_VerificaCliente->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(campo(DataSet, "CODIGO_CLIENTE")->Value());
        Q_VerificaCliente->Open();
        // The answer is kept in a local because the query is closed before the dialog opens. A
        // client without a row counts as not blocked.
        const bool bloqueado = !Q_VerificaCliente->IsEmpty()
            && Q_VerificaCliente->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("B");
        Q_VerificaCliente->Close();
        if (bloqueado) {
            ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado."),
                           QStringLiteral("Cliente bloqueado"), ui::MB_ICONERROR);
            ui::Abort();
        }
    }

    // 12: the referenced-note group is always on the first page.
    if (vazio(campo(DataSet, "FINALIDADE_EMISSAO")))
        campo(DataSet, "FINALIDADE_EMISSAO")->SetAsString(QStringLiteral("2"));

    // 13
    campo(DataSet, "SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("talvo_ven.condicao_pagamento"),
                                           QStringLiteral("sequencial_condicao_pagamento"),
                                           QStringLiteral("codigo_condicao_pagamento"), QString(),
                                           campo(DataSet, "CODIGO_CONDICAO_PAGAMENTO")->Value()));

    // 14: the order, by its number in the note's company.
    if (!vazio(campo(DataSet, "NUMERO_PEDIDO"))) {
        // The order number is searched within the note's company, so the same number in another
        // company does not match. A match copies the ids of the order and its packing list into
        // the row.
        Consulta c({QStringLiteral("SELECT /*PRG #4486*/ sequencial_pedido, sequencial_romaneio, data_emissao "
                                   "FROM TALVO_VEN.PEDIDO"),
                    QStringLiteral(" WHERE numero_pedido = :pedido"), QStringLiteral("   AND codigo_empresa = :empresa")});
        c.p("pedido")->SetAsString(campo(DataSet, "NUMERO_PEDIDO")->AsString().trimmed());
        c.p("empresa")->SetValue(campo(DataSet, "CODIGO_EMPRESA")->Value());
        c.q.Open();
        if (c.q.IsEmpty())
            recusa(QStringLiteral("Pedido inexistente!"), ui::mtError);
        campo(DataSet, "SEQUENCIAL_PEDIDO")->SetValue(c.q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
        campo(DataSet, "SEQUENCIAL_ROMANEIO")->SetValue(c.q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    } else {
        // Removing the order number also has to remove the ids, or the note would stay tied to the
        // order it named before.
        campo(DataSet, "SEQUENCIAL_PEDIDO")->Clear();
        campo(DataSet, "SEQUENCIAL_ROMANEIO")->Clear();
    }

    // 15: the state of a rural property, from the city of its postal code.
    const QString metodo = frame::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // With any other calculation method, or with the property field blank on the screen, UF keeps
    // the value it had.
    if ((metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_F"))
        && !d.DBEdit13->text().trimmed().isEmpty()) {
        // The left joins keep the property's row even when its postal code or city is not
        // registered. UF then comes back null, the same result as for a property that is not
        // found.
        Consulta c({
            QStringLiteral("SELECT /*PRG #4486*/ CI.UF"),
            QStringLiteral("  FROM TALVO_VEN.ENTIDADE EN"),
            QStringLiteral(" INNER JOIN TALVO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = EN.ID_ENTIDADE"),
            QStringLiteral("  LEFT JOIN TALVO_FIN.CEP CE ON CE.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN TALVO_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE"),
            QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :id_propriedade_rural"),
        });
        c.p("id_propriedade_rural")->SetValue(campo(DataSet, "ID_PROPRIEDADE_RURAL")->Value());
        c.q.Open();
        campo(DataSet, "UF")->SetValue(c.q.IsEmpty() ? QVariant() : c.q.Fields()[0]->Value());
    }

    // 16: a stored note whose total changed has its titles made again.
    db::Field* total = campo(DataSet, "VALOR_TOTAL");
    // Half a cent is the limit, because doubles rarely match exactly. From 100.00 to 100.004
    // counts as unchanged, while 100.00 to 100.01 has the titles removed.
    if (editando && std::fabs(total->AsFloat() - total->OldValue().toDouble()) >= 0.005) {
        const QVariant nota = campo(DataSet, "SEQUENCIAL_NOTA_SAIDA")->Value();
        {
            // Tested before anything is deleted: one title with a payment date is enough to refuse
            // the new total. COUNT returns a row even when nothing matches, so the first field can
            // be read without an empty test.
            Consulta c({QStringLiteral("SELECT /*PRG #4486*/ COUNT(1) TOTAL FROM TALVO_FIN.TITULO_RECEBER"),
                        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                        QStringLiteral("   AND DATA_BAIXA IS NOT NULL")});
            c.p("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
            c.q.Open();
            if (c.q.Fields()[0]->AsInteger() > 0)
                recusaComErro(QStringLiteral(
                    "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota"));
        }
        db::Query& titulos = *d.Q_Titulo_Receber;
        if (titulos.Active()) {
            // Goes through the titles loaded in the editor. An instruction of origin 'M' refuses
            // the save, while those of origin 'A' are deleted before their title. If the third
            // title refuses, the instructions of the first two are already gone and come back with
            // the rollback of the save.
            for (titulos.First(); !titulos.Eof(); titulos.Next()) {
                const QVariant titulo = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value();
                Consulta c({QStringLiteral("SELECT /*PRG #4486*/ COUNT(1) TOTAL FROM TALVO_FIN.INSTRUCAO_TITULO"),
                            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                            QStringLiteral("   AND ORIGEM = 'M'")});
                c.p("SEQUENCIAL_TITULO_RECEBER")->SetValue(titulo);
                c.q.Open();
                if (c.q.Fields()[0]->AsInteger() > 0)
                    recusaComErro(QStringLiteral("A Atualização do valor do Titulo não será permitida, pois existem "
                                                 "instruções cadastras para este Título"));
                Consulta apaga({QStringLiteral("DELETE /*PRG #4486*/ FROM TALVO_FIN.INSTRUCAO_TITULO"),
                                QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                                QStringLiteral("   AND ORIGEM = 'A'")});
                apaga.p("SEQUENCIAL_TITULO_RECEBER")->SetValue(titulo);
                apaga.q.ExecSQL();
            }
        }
        // Deletes by the note's id and not title by title, so titles are removed even when the
        // editor's query was closed and the loop did not run.
        Consulta apaga({QStringLiteral("DELETE /*PRG #4486*/ FROM TALVO_FIN.TITULO_RECEBER"),
                        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")});
        apaga.p("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
        apaga.q.ExecSQL();
    }

    // 17
    if (!categoria->IsNull()) {
        // Anything but 1 refuses, and a null flag reads as 0. A note without a category skips this
        // step and is judged by step 19.
        const QVariant permite = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.CATEGORIA_PEDIDO"),
                                                         QStringLiteral("permite_nota_avulsa"),
                                                         QStringLiteral("sequencial_categoria_pedido"), QString(),
                                                         categoria->Value());
        if (permite.toInt() != 1)
            recusa(QStringLiteral("Categoria informada não permite fazer nota avulsa."), ui::mtError);
    }

    // 18: the numbering lock of a new note in NF-e production, held to the end of the save.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && inserindo) {
        // The lock comes before its flag: if locking fails, the flag stays false and no later
        // refusal takes the lock for granted. Only new notes need it, as an edited one keeps its
        // stored number.
        travaNumeracao();
        bloqueouNumeracao_ = true;
    }

    // 19: the category must be allowed for the note's company (no category reads as 0).
    {
        // A row comes back when the category admits standalone notes and suits the company.
        // PERMISSAO_EMPRESA null or 0 admits every company; 1 needs a row for this company in
        // CATEGORIA_PEDIDO_EMPRESA; any other value returns nothing and refuses.
        Consulta c({
            QStringLiteral("SELECT /*PRG# 4488*/ 1"),
            QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO C"),
            QStringLiteral(" WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("   AND C.PERMITE_NOTA_AVULSA = 1"),
            QStringLiteral("   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0"),
            QStringLiteral("        OR (C.PERMISSAO_EMPRESA = 1"),
            QStringLiteral("            AND EXISTS (SELECT 1 FROM TALVO_VEN.CATEGORIA_PEDIDO_EMPRESA CE"),
            QStringLiteral("                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("                           AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))"),
        });
        c.p("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(categoria->IsNull() ? 0 : categoria->AsFloat());
        c.p("CODIGO_EMPRESA")->SetValue(campo(DataSet, "CODIGO_EMPRESA")->Value());
        c.q.Open();
        if (c.q.IsEmpty())
            recusa(QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!"), ui::mtError);
    }

    // 20: an export note needs its port, unless exempted ('F').
    if (!d.pnlEmbarque->isHidden() && campo(DataSet, "SEQUENCIAL_PORTO")->IsNull()
        && campo(DataSet, "SITUACAO")->AsString() != QLatin1String("F"))
        recusa(QStringLiteral("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório "
                              "informar o Porto Embarque da aba transportes! Por favor verifique!"),
               ui::mtError);

    // 21 and 22: client and carrier must be active entities.
    auto entidadeInativa = [&](const char* tabela, const char* chave) {
        // A null or zero code means that no client or carrier was given, so there is nothing to
        // refuse. Otherwise the code leads to the entity id in its own table, and the status is
        // asked of that entity.
        const db::Field* f = campo(DataSet, chave);
        if (f->IsNull() || f->AsFloat() == 0)
            return false;
        const QVariant entidade = frame::BuscaCampoTabela(QString::fromLatin1(tabela), QStringLiteral("ID_ENTIDADE"),
                                                          QString::fromLatin1(chave), QString(), f->Value());
        return frame::EntidadeAtiva(entidade.toDouble()) == 0;
    };
    if (entidadeInativa("TALVO_FIN.Cliente", "CODIGO_CLIENTE"))
        recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               ui::mtError);
    if (entidadeInativa("TALVO_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA"))
        recusa(QStringLiteral(
                   "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
               ui::mtError);
    // All checks passed, so just the flag is cleared. The lock itself stays with the transaction
    // until the save ends.
    bloqueouNumeracao_ = false;
}

// Posting inside this event fires the before-post and after-post events again. The flag makes both
// return at once, which avoids repeated checks and endless recursion. A note already at 'I' is
// left alone.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterPost(db::DataSet& DataSet)
{
    if (gravandoEmitida_ || campo(DataSet, "NOTA_MANUAL")->AsInteger() != 1
        || campo(DataSet, "SITUACAO")->AsString() == QLatin1String("I"))
        return;
    // Still in the cache: the apply of the same save writes the issued status.
    gravandoEmitida_ = true;
    // Clears the flag even if Edit or Post throws. Left set, it would let every later save through
    // without checks.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{gravandoEmitida_};
    DataSet.Edit();
    campo(DataSet, "SITUACAO")->SetAsString(QStringLiteral("I"));
    campo(DataSet, "SITUACAO_NOTA")->SetAsString(QStringLiteral("I"));
    DataSet.Post();
}

// Runs while the row still exists, since its id is the key. The titles are found through the
// relationship table, unlike step 16 of the save, which uses the note id held in the title itself.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(db::DataSet& DataSet)
{
    Consulta c({
        QStringLiteral("DELETE /*PRG #4486*/ FROM talvo_fin.titulo_receber"),
        QStringLiteral(" WHERE sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber"),
        QStringLiteral("                                       FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r"),
        QStringLiteral("                                      WHERE r.sequencial_nota_saida = :sequencial_nota_saida)"),
    });
    c.p("sequencial_nota_saida")->SetValue(campo(DataSet, "SEQUENCIAL_NOTA_SAIDA")->Value());
    c.q.ExecSQL();
}

} // namespace talvo::standalone_invoice
